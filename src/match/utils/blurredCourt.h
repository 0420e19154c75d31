#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"

namespace lobwick::match {

// The backdrop of the cards over a match's court, at display size: the venue's court as the match
// draws it (so a court the match start drew comes from the bake cache, and one drawn here is there
// for the match), its net, the match's blur and the vignette. An empty class draws no court.
std::shared_ptr<platform::BitmapData> blurredCourt(const std::string& courtClass);
// The same picture drawn off the main thread: what must be read here is read now, and the job
// (run once, on any thread) draws the rest; it gives null when the court's cached picture turns
// out damaged. Empty when the picture can only be drawn here (art with text).
std::function<std::shared_ptr<platform::BitmapData>()> blurredCourtJob(const std::string& courtClass);

}  // namespace lobwick::match

#pragma once

#include <memory>

#include "engine/display/BitmapFrames.h"
#include "platform/display/MovieClip.h"

namespace lobwick::engine {

// Bakes every frame of `clip` at `scale`. A frame that repeats the last kept picture at the same
// place is dropped; at another place it shares that picture. The clip's last frame always keeps its
// own entry and picture. Leaves the clip stopped on its last frame.
std::shared_ptr<BitmapFrames> convertClipToBitmaps(platform::MovieClip& clip, double frameRate, double scale = 1);

}  // namespace lobwick::engine

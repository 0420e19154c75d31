#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"

namespace lobwick::widgets {

// A new art object with `text` in its `label` field, shrunk to fit the field's box.
std::shared_ptr<platform::DisplayObjectContainer> labelledArt(std::string_view className,
                                                              const std::string& text);

// Writes `text` into the field `name` of `art` and fits it; a missing field is logged by the art
// library and skipped.
void setFittedText(platform::DisplayObjectContainer& art, std::string_view name, const std::string& text);

// Puts a button's face where the art's stand-in is: at its position and depth, scaled on both axes
// by its width's scale, and takes the stand-in off. A stand-in off any parent is left alone.
void replaceStandIn(platform::DisplayObject& standIn, const std::shared_ptr<platform::DisplayObject>& face);

}  // namespace lobwick::widgets

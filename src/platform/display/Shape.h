#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/WithGraphics.h"

namespace lobwick::platform {

// A vector drawing without children; never the target of pointer events (its parent is).
class Shape : public WithGraphics<DisplayObject> {};

}  // namespace lobwick::platform

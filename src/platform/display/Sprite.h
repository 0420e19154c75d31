#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/WithGraphics.h"

namespace lobwick::platform {

// A container with its own vector drawing beneath its children.
class Sprite : public WithGraphics<DisplayObjectContainer> {};

}  // namespace lobwick::platform

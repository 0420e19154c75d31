#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace lobwick::widgets {

// Frees a child the container owns: taken off the container if still on it, disposed, and its
// pointer cleared, so disposing the container twice is harmless.
template <class Owned>
void disposeChild(platform::DisplayObjectContainer& owner, Owned& object) {
    if (!object) return;
    if (object->parent() == &owner) owner.removeChild(object.get());
    object->dispose();
    object.reset();
}

}  // namespace lobwick::widgets

#pragma once

#include "platform/display/Event.h"

namespace lobwick::platform {

// A pointer event: the mouse or the primary touch. Positions are stage pixels and the target's
// own coordinates.
class MouseEvent : public Event {
  public:
    static constexpr const char* mouseDown = "mouseDown";
    static constexpr const char* mouseUp = "mouseUp";
    static constexpr const char* mouseMove = "mouseMove";
    static constexpr const char* click = "click";

    MouseEvent(std::string type, double stageX, double stageY, double localX = 0, double localY = 0)
        : Event(std::move(type), true, false),
          stageX(stageX),
          stageY(stageY),
          localX(localX),
          localY(localY) {}

    double stageX;
    double stageY;
    double localX;
    double localY;
};

}  // namespace lobwick::platform

#pragma once

#include "platform/display/Event.h"

namespace lobwick::platform {

// Key codes the stage reports.
namespace Keyboard {
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
// The device back key (Escape on the desktop).
inline constexpr int back = 0x01000016;
}  // namespace Keyboard

class KeyboardEvent : public Event {
  public:
    static constexpr const char* keyDown = "keyDown";

    explicit KeyboardEvent(std::string type, int keyCode)
        : Event(std::move(type), true, true), keyCode(keyCode) {}

    int keyCode;
};

}  // namespace lobwick::platform

#pragma once

#include "engine/core/UserTouchControl.h"

namespace lobwick::engine {

// The mouse plays exactly like a finger: the button is the touch.
class UserMouseControl final : public UserTouchControl {
  public:
    using UserTouchControl::UserTouchControl;
};

}  // namespace lobwick::engine

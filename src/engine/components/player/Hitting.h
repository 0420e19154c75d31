#pragma once

#include <limits>

#include "platform/math/Point.h"
#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// The state of the player's swing and shot. NaN means not set: every comparison with it fails.
struct Hitting {
    double hitTimingY = std::numeric_limits<double>::quiet_NaN();
    bool hitting = false;
    bool dropShot = false;
    double hitTimingOffset = std::numeric_limits<double>::quiet_NaN();
    platform::Vector3D target;
    platform::Point swipeDirection;
};

}  // namespace lobwick::engine

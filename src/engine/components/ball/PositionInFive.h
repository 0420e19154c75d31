#pragma once

#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// Where the ball will be one racquet-swing time from now, and its velocity then.
struct PositionInFive {
    platform::Vector3D point;
    platform::Vector3D velocity;
};

}  // namespace lobwick::engine

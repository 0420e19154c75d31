#pragma once

#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// Place in court feet. The point is only ever changed in place, so holders of it see every move.
struct Position {
    Position() = default;
    explicit Position(const platform::Vector3D& p) : point(p) {}
    Position(double x, double y, double z) : point(x, y, z) {}

    platform::Vector3D point;
};

}  // namespace lobwick::engine

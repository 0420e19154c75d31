#pragma once

#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// The fading mark where the ball in play first landed after a hit or a toss.
struct BounceDisplay {
    double duration = 0;
    double timeRemaining = 0;
    bool bounce = false;
    platform::Vector3D bounceLocation;

    // Only the first bounce of a ball in play makes a mark; every bounce moves the location.
    void bounceMessage(const platform::Vector3D& location, int count, bool inPlay) {
        bounce = count == 1 && inPlay;
        bounceLocation = location;
    }
};

}  // namespace lobwick::engine

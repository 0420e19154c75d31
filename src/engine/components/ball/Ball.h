#pragma once

#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// The ball's motion state.
struct Ball {
    bool active = false;
    bool inPlay = false;
    double bounciness = 0;  // set from the surface by the creator
    double friction = 0;
    double backSpin = 1;
    bool runningAlongGround = false;
    int bounces = 0;
    platform::Vector3D velocity;

    // The bounce factors and the spin of the last shot stay.
    void reset() {
        active = false;
        inPlay = false;
        runningAlongGround = false;
        bounces = 0;
        velocity = {};
    }
};

}  // namespace lobwick::engine

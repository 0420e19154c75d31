#pragma once

#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// The events and the pending outcome of the current point.
struct PointState {
    bool serveHitNetAndOver = false;
    int pointCompleteState = 0;  // 0 none, 1 fault, 2 let, 3 toss not swung at, 4 server won, 5 receiver won
    double pointCompleteCountdown = 0;
    bool pointCompleteAnimated = false;
    bool bounce = false;
    int bounceCount = 0;
    bool hitNet = false;
    bool hitNetAndOver = false;
    bool outOfBounds = false;
    bool winner = false;
    bool playerSwungAtBall = false;
    platform::Vector3D bounceLocation;

    void bounceMessage(const platform::Vector3D& location, int count, bool inPlay) {
        bounce = inPlay;
        bounceCount = count;
        bounceLocation = location;
    }
    void hitNetMessage() { hitNet = true; }
    void hitNetAndOverMessage() { hitNetAndOver = true; }
    void outOfBoundsMessage() { outOfBounds = true; }
    // A swing counts whether it met the ball or not.
    void swingAtBall(bool /*flaming*/ = false) { playerSwungAtBall = true; }
    // The countdown, the animated flag and the last bounce location carry over.
    void reset() {
        serveHitNetAndOver = false;
        bounce = false;
        hitNet = false;
        hitNetAndOver = false;
        outOfBounds = false;
        winner = false;
        playerSwungAtBall = false;
        bounceCount = 0;
        pointCompleteState = 0;
    }
};

}  // namespace lobwick::engine

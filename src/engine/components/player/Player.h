#pragma once

#include <memory>

#include "engine/components/ball/BallEntityWrapper.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "platform/math/Rectangle.h"

namespace lobwick::engine {

// The player's role and situation.
struct Player {
    bool leftHanded = false;
    platform::Rectangle bounds;  // court feet; top is the smaller y
    int courtSide = 0;           // -1 near end (the user), +1 far end
    bool isServing = false;
    bool secondServe = false;
    int serviceSide = 1;
    bool approachingNet = false;
    double serveSpeed = 0;  // miles per hour shown, 0 when none
    std::shared_ptr<BallEntityWrapper> ball;
    std::shared_ptr<PlayerEntityWrapper> opponent;
    bool hitBall = false;
};

}  // namespace lobwick::engine

/*
 * Ties a moving ball's place, motion, sound and pause state into one node, so that code stepping
 * the ball needs no component lookups of its own.
 */
#pragma once

#include "engine/components/ball/Ball.h"
#include "engine/components/common/Audio.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The ball as the physics moves it.
struct BallPhysicsNode : platform::ecs::Node<BallPhysicsNode> {
    Position* position = nullptr;
    // The Ball component goes by the name motion, as it does in PositionInFiveNode.
    Ball* motion = nullptr;
    Audio* audio = nullptr;
    Pause* pause = nullptr;

    static constexpr auto fields = platform::ecs::fields(&BallPhysicsNode::position, &BallPhysicsNode::motion,
                                                         &BallPhysicsNode::audio, &BallPhysicsNode::pause);
};

}  // namespace lobwick::engine

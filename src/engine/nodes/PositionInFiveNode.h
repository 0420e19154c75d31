/*
 * Puts the ball's present place and motion beside the PositionInFive component of the same entity,
 * so a prediction can be worked out from one node.
 */
#pragma once

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The ball as the look-ahead sees it.
struct PositionInFiveNode : platform::ecs::Node<PositionInFiveNode> {
    Position* position = nullptr;
    Ball* motion = nullptr;
    // The one component that BallPhysicsNode does not ask for; a ball without it still moves.
    PositionInFive* positionInFive = nullptr;
    Pause* pause = nullptr;

    static constexpr auto fields =
        platform::ecs::fields(&PositionInFiveNode::position, &PositionInFiveNode::motion,
                              &PositionInFiveNode::positionInFive, &PositionInFiveNode::pause);
};

}  // namespace lobwick::engine

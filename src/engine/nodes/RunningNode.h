/*
 * Gathers what moving a player takes: the run itself, the place it changes, the animation that
 * goes with it, and the player's state, skills and pause.
 */
#pragma once

#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/Running.h"
#include "engine/vo/PlayerConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// A running player.
struct RunningNode : platform::ecs::Node<RunningNode> {
    // The Running component marks the family; a player without one is not a member, whatever else
    // it holds.
    Running* runner = nullptr;
    PlayerAnimation* animation = nullptr;
    Position* position = nullptr;
    Player* player = nullptr;
    PlayerConfig* skills = nullptr;
    Pause* pause = nullptr;

    static constexpr auto fields =
        platform::ecs::fields(&RunningNode::runner, &RunningNode::animation, &RunningNode::position,
                              &RunningNode::player, &RunningNode::skills, &RunningNode::pause);
};

}  // namespace lobwick::engine

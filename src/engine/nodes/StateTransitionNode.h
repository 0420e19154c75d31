/*
 * Gives the rally code a wide view of one player: state, skills, racquet, place, animation, shot,
 * sounds and events. It asks for neither HitAi nor HitUser, so players driven by the computer and
 * by the user can share this family.
 */
#pragma once

#include "engine/components/common/Audio.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// A player as the rally systems see it.
struct StateTransitionNode : platform::ecs::Node<StateTransitionNode> {
    PlayerEvents* events = nullptr;
    Player* player = nullptr;
    PlayerConfig* skills = nullptr;
    Racquet* racquet = nullptr;
    Position* position = nullptr;
    PlayerAnimation* animation = nullptr;
    Hitting* hitting = nullptr;
    Audio* audio = nullptr;
    Pause* pause = nullptr;

    // The pointers here are the entity's own components, so a change made through this node is
    // seen at once by the hitting and running nodes of the same player.
    static constexpr auto fields = platform::ecs::fields(
        &StateTransitionNode::events, &StateTransitionNode::player, &StateTransitionNode::skills,
        &StateTransitionNode::racquet, &StateTransitionNode::position, &StateTransitionNode::animation,
        &StateTransitionNode::hitting, &StateTransitionNode::audio, &StateTransitionNode::pause);
};

}  // namespace lobwick::engine

/*
 * Joins a player's animation with the state and events that go with it, so that playback can
 * follow the player and stop with its pause state.
 */
#pragma once

#include "engine/components/common/Pause.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/PlayerEvents.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// A player whose baked animation is played.
struct PlayerAnimationNode : platform::ecs::Node<PlayerAnimationNode> {
    Player* player = nullptr;
    PlayerAnimation* animation = nullptr;
    PlayerEvents* events = nullptr;
    Pause* pause = nullptr;

    // All four are required, so a player without a PlayerAnimation is not in this family.
    static constexpr auto fields =
        platform::ecs::fields(&PlayerAnimationNode::player, &PlayerAnimationNode::animation,
                              &PlayerAnimationNode::events, &PlayerAnimationNode::pause);
};

}  // namespace lobwick::engine

/*
 * Selects players that hold a Reaction, with the events and pause state that go with it.
 */
#pragma once

#include "engine/components/common/Pause.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/components/player/Reaction.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// A player waiting out a reaction.
struct ReactionNode : platform::ecs::Node<ReactionNode> {
    Reaction* reaction = nullptr;
    PlayerEvents* events = nullptr;
    Pause* pause = nullptr;

    // Removing the Reaction from a player takes it out of this family.
    static constexpr auto fields =
        platform::ecs::fields(&ReactionNode::reaction, &ReactionNode::events, &ReactionNode::pause);
};

}  // namespace lobwick::engine

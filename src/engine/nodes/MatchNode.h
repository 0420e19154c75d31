/*
 * Gathers the state of a running match, from the current point and the game to the players, events
 * and sounds, so that the systems behind flow and score work on the same component instances.
 */
#pragma once

#include "engine/components/common/Audio.h"
#include "engine/components/common/Pause.h"
#include "engine/components/match/GameState.h"
#include "engine/components/match/Match.h"
#include "engine/components/match/MatchEvents.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/PointState.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The match entity as the match flow and the score keeper see it.
struct MatchNode : platform::ecs::Node<MatchNode> {
    // Match and MatchConfig are separate components; the latter is reached through config.
    Match* match = nullptr;
    PointState* point = nullptr;
    Participants* participants = nullptr;
    MatchEvents* events = nullptr;
    Audio* audio = nullptr;
    MatchConfig* config = nullptr;
    Pause* pause = nullptr;
    GameState* gameState = nullptr;

    // A new pointer must be added here as well as above, or it stays null.
    static constexpr auto fields = platform::ecs::fields(
        &MatchNode::match, &MatchNode::point, &MatchNode::participants, &MatchNode::events, &MatchNode::audio,
        &MatchNode::config, &MatchNode::pause, &MatchNode::gameState);
};

}  // namespace lobwick::engine

/*
 * Joins the scoreboard with the players and settings it shows.
 */
#pragma once

#include "engine/components/match/Participants.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The scoreboard, which shares the match's Participants and MatchConfig.
struct ScoreboardNode : platform::ecs::Node<ScoreboardNode> {
    Scoreboard* scoreboard = nullptr;
    Participants* participants = nullptr;
    // Despite its name this is the MatchConfig, not the Match component that MatchNode calls
    // match.
    MatchConfig* match = nullptr;

    static constexpr auto fields = platform::ecs::fields(
        &ScoreboardNode::scoreboard, &ScoreboardNode::participants, &ScoreboardNode::match);
};

}  // namespace lobwick::engine

/*
 * Joins the scorecard and its display with the players and settings of the match, so it can be
 * filled in from one node.
 */
#pragma once

#include "engine/components/common/Display.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/Scorecard.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The scorecard, which shares the match's Participants and MatchConfig.
struct ScorecardNode : platform::ecs::Node<ScorecardNode> {
    Scorecard* scorecard = nullptr;
    Participants* participants = nullptr;
    Display* display = nullptr;
    // The same component type that ScoreboardNode calls match and MatchNode calls config.
    MatchConfig* matchConfig = nullptr;

    static constexpr auto fields =
        platform::ecs::fields(&ScorecardNode::scorecard, &ScorecardNode::participants,
                              &ScorecardNode::display, &ScorecardNode::matchConfig);
};

}  // namespace lobwick::engine

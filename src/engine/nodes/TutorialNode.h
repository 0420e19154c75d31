/*
 * Gives the tutorial its own state next to the match, point, players and events of the same
 * entity, so it can steer a match through the components the match flow uses.
 */
#pragma once

#include "engine/components/common/Audio.h"
#include "engine/components/match/Match.h"
#include "engine/components/match/MatchEvents.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/PointState.h"
#include "engine/components/match/TutorialState.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The tutorial's match entity.
struct TutorialNode : platform::ecs::Node<TutorialNode> {
    // Sets this family apart from MatchNode: an ordinary match without a TutorialState is not a
    // member.
    TutorialState* tutorial = nullptr;
    Match* match = nullptr;
    PointState* point = nullptr;
    Participants* participants = nullptr;
    MatchEvents* events = nullptr;
    Audio* audio = nullptr;
    MatchConfig* config = nullptr;

    static constexpr auto fields = platform::ecs::fields(
        &TutorialNode::tutorial, &TutorialNode::match, &TutorialNode::point, &TutorialNode::participants,
        &TutorialNode::events, &TutorialNode::audio, &TutorialNode::config);
};

}  // namespace lobwick::engine

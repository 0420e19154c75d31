#pragma once

#include "engine/components/common/Audio.h"
#include "engine/components/finish/FinishDailyChallenge.h"
#include "engine/components/match/Participants.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::match {

// The match entity once the FinishDailyChallenge component joins it at the end of the match.
struct FinishDailyChallengeNode : platform::ecs::Node<FinishDailyChallengeNode> {
    using Component = engine::FinishDailyChallenge;
    engine::FinishDailyChallenge* finish = nullptr;
    engine::Participants* participants = nullptr;
    engine::Audio* audio = nullptr;
    engine::MatchConfig* config = nullptr;

    static constexpr auto fields =
        platform::ecs::fields(&FinishDailyChallengeNode::finish, &FinishDailyChallengeNode::participants,
                              &FinishDailyChallengeNode::audio, &FinishDailyChallengeNode::config);
};

}  // namespace lobwick::match

#pragma once

#include "engine/components/common/Audio.h"
#include "engine/components/finish/FinishFriendChallenge.h"
#include "engine/components/match/Participants.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::match {

// The match entity once the FinishFriendChallenge component joins it at the end of the match.
struct FinishFriendChallengeNode : platform::ecs::Node<FinishFriendChallengeNode> {
    using Component = engine::FinishFriendChallenge;
    engine::FinishFriendChallenge* finish = nullptr;
    engine::Participants* participants = nullptr;
    engine::Audio* audio = nullptr;
    engine::MatchConfig* config = nullptr;

    static constexpr auto fields =
        platform::ecs::fields(&FinishFriendChallengeNode::finish, &FinishFriendChallengeNode::participants,
                              &FinishFriendChallengeNode::audio, &FinishFriendChallengeNode::config);
};

}  // namespace lobwick::match

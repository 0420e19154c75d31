#pragma once

#include "engine/components/common/Audio.h"
#include "engine/components/finish/FinishClub.h"
#include "engine/components/match/Participants.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::match {

// The match entity once the FinishClub component joins it at the end of the match.
struct FinishClubNode : platform::ecs::Node<FinishClubNode> {
    using Component = engine::FinishClub;
    engine::FinishClub* finish = nullptr;
    engine::Participants* participants = nullptr;
    engine::Audio* audio = nullptr;
    engine::MatchConfig* config = nullptr;

    static constexpr auto fields =
        platform::ecs::fields(&FinishClubNode::finish, &FinishClubNode::participants, &FinishClubNode::audio,
                              &FinishClubNode::config);
};

}  // namespace lobwick::match

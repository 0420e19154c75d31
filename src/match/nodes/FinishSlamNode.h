#pragma once

#include "engine/components/common/Audio.h"
#include "engine/components/finish/FinishSlam.h"
#include "engine/components/match/Participants.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::match {

// The match entity once the FinishSlam component joins it at the end of the match.
struct FinishSlamNode : platform::ecs::Node<FinishSlamNode> {
    using Component = engine::FinishSlam;
    engine::FinishSlam* finish = nullptr;
    engine::Participants* participants = nullptr;
    engine::Audio* audio = nullptr;
    engine::MatchConfig* config = nullptr;

    static constexpr auto fields =
        platform::ecs::fields(&FinishSlamNode::finish, &FinishSlamNode::participants, &FinishSlamNode::audio,
                              &FinishSlamNode::config);
};

}  // namespace lobwick::match

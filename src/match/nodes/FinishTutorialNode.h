#pragma once

#include "engine/components/common/Audio.h"
#include "engine/components/finish/FinishTutorial.h"
#include "engine/components/match/Participants.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::match {

// The match entity once the FinishTutorial component joins it at the end of the match.
struct FinishTutorialNode : platform::ecs::Node<FinishTutorialNode> {
    using Component = engine::FinishTutorial;
    engine::FinishTutorial* finish = nullptr;
    engine::Participants* participants = nullptr;
    engine::Audio* audio = nullptr;
    engine::MatchConfig* config = nullptr;

    static constexpr auto fields =
        platform::ecs::fields(&FinishTutorialNode::finish, &FinishTutorialNode::participants,
                              &FinishTutorialNode::audio, &FinishTutorialNode::config);
};

}  // namespace lobwick::match

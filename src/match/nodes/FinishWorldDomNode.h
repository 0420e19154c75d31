#pragma once

#include "engine/components/common/Audio.h"
#include "engine/components/finish/FinishWorldDom.h"
#include "engine/components/match/Participants.h"
#include "engine/vo/MatchConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::match {

// The match entity once the FinishWorldDom component joins it at the end of the match.
struct FinishWorldDomNode : platform::ecs::Node<FinishWorldDomNode> {
    using Component = engine::FinishWorldDom;
    engine::FinishWorldDom* finish = nullptr;
    engine::Participants* participants = nullptr;
    engine::Audio* audio = nullptr;
    engine::MatchConfig* config = nullptr;

    static constexpr auto fields =
        platform::ecs::fields(&FinishWorldDomNode::finish, &FinishWorldDomNode::participants,
                              &FinishWorldDomNode::audio, &FinishWorldDomNode::config);
};

}  // namespace lobwick::match

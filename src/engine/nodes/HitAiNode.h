/*
 * Selects the players that hold a HitAi and hands the hitting code their shot state, events,
 * skills, racquet and place in one node. HitAi is what parts this shape from HitUserNode: a player
 * given HitAi instead of HitUser turns up here.
 */
#pragma once

#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/player/HitAi.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// A player driven by the computer: what its hitting decisions read and write.
struct HitAiNode : platform::ecs::Node<HitAiNode> {
    HitAi* hit = nullptr;
    Hitting* hitting = nullptr;
    PlayerEvents* events = nullptr;
    PlayerConfig* skills = nullptr;
    // Required here but not in HitUserNode, so a computer player without a Racquet is not a
    // member.
    Racquet* racquet = nullptr;
    Player* player = nullptr;
    Position* position = nullptr;
    Pause* pause = nullptr;

    static constexpr auto fields = platform::ecs::fields(
        &HitAiNode::hit, &HitAiNode::hitting, &HitAiNode::events, &HitAiNode::skills, &HitAiNode::racquet,
        &HitAiNode::player, &HitAiNode::position, &HitAiNode::pause);
};

}  // namespace lobwick::engine

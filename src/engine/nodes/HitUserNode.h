/*
 * Selects the players that hold a HitUser and gives the code acting on the input their shot state,
 * events, skills and place in one node. Swapping HitUser for HitAi on an entity takes it out of
 * this family.
 */
#pragma once

#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/player/HitUser.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/vo/PlayerConfig.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// A player driven by the user's input.
struct HitUserNode : platform::ecs::Node<HitUserNode> {
    HitUser* hit = nullptr;
    Hitting* hitting = nullptr;
    PlayerEvents* events = nullptr;
    // PlayerConfig is held as a component of the entity, under the name skills in the player
    // nodes.
    PlayerConfig* skills = nullptr;
    Player* player = nullptr;
    Position* position = nullptr;
    Pause* pause = nullptr;

    static constexpr auto fields = platform::ecs::fields(
        &HitUserNode::hit, &HitUserNode::hitting, &HitUserNode::events, &HitUserNode::skills,
        &HitUserNode::player, &HitUserNode::position, &HitUserNode::pause);
};

}  // namespace lobwick::engine

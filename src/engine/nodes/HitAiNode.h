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

// What the computer's hitting decisions read and write on a player.
struct HitAiComponents {
    HitAi* hit = nullptr;
    Hitting* hitting = nullptr;
    PlayerEvents* events = nullptr;
    PlayerConfig* skills = nullptr;
    Racquet* racquet = nullptr;
    Player* player = nullptr;
    Position* position = nullptr;
    Pause* pause = nullptr;
};

// The fields of HitAiComponents, followed by those of a shape's own.
template <class... Own>
constexpr auto hitAiFields(Own... own) {
    using C = HitAiComponents;
    return platform::ecs::fields(&C::hit, &C::hitting, &C::events, &C::skills, &C::racquet, &C::player,
                                 &C::position, &C::pause, own...);
}

// A player driven by the computer.
struct HitAiNode : platform::ecs::Node<HitAiNode>, HitAiComponents {
    static constexpr auto fields = hitAiFields();
};

}  // namespace lobwick::engine

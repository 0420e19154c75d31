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

// The computer-hitting shape of automatic play.
struct HitAiNodeUser : platform::ecs::Node<HitAiNodeUser> {
    HitAi* hit = nullptr;
    Hitting* hitting = nullptr;
    PlayerEvents* events = nullptr;
    PlayerConfig* skills = nullptr;
    Racquet* racquet = nullptr;
    Player* player = nullptr;
    Position* position = nullptr;
    Pause* pause = nullptr;
    // Listed as a required component: no entity holds a bool, so this family stays empty and
    // the hitting system built for automatic play iterates nothing. Never read.
    bool isUser = true;

    static constexpr auto fields =
        platform::ecs::fields(&HitAiNodeUser::hit, &HitAiNodeUser::hitting, &HitAiNodeUser::events,
                              &HitAiNodeUser::skills, &HitAiNodeUser::racquet, &HitAiNodeUser::player,
                              &HitAiNodeUser::position, &HitAiNodeUser::pause, &HitAiNodeUser::isUser);
};

}  // namespace lobwick::engine

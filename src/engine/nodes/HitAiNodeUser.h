#pragma once

#include "engine/nodes/HitAiNode.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The shape of the computer-hitting system that automatic play builds in the user's hitting system's
// place. Its family is empty by design: under automatic play the user's player holds HitAi instead of
// HitUser, so it is a member of HitAiNode and the ordinary computer-hitting system drives it with the
// opponent; were it also a member here, each of its decisions would be taken twice.
struct HitAiNodeUser : platform::ecs::Node<HitAiNodeUser>, HitAiComponents {
    // Keeps the family empty: no entity holds one.
    const platform::ecs::NeverHeld* never = nullptr;
    // A constant of the shape, not a component.
    bool isUser = true;

    static constexpr auto fields = hitAiFields(&HitAiNodeUser::never);
};

}  // namespace lobwick::engine

#pragma once

#include "engine/components/player/Hitting.h"
#include "engine/components/player/Pracometer.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The timing meter, which shares the user's Hitting.
struct PracometerNode : platform::ecs::Node<PracometerNode> {
    Pracometer* pracometer = nullptr;
    Hitting* hitting = nullptr;

    static constexpr auto fields =
        platform::ecs::fields(&PracometerNode::pracometer, &PracometerNode::hitting);
};

}  // namespace lobwick::engine

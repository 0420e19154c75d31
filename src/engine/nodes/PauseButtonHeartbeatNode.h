/*
 * Pairs the pulse's state with the display it animates.
 */
#pragma once

#include "engine/components/common/Display.h"
#include "engine/components/match/PauseButtonHeartbeat.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The pulse over the pause button.
struct PauseButtonHeartbeatNode : platform::ecs::Node<PauseButtonHeartbeatNode> {
    PauseButtonHeartbeat* heartbeat = nullptr;
    Display* display = nullptr;

    // No Pause is required, so the pulse can belong to an entity that has none.
    static constexpr auto fields =
        platform::ecs::fields(&PauseButtonHeartbeatNode::heartbeat, &PauseButtonHeartbeatNode::display);
};

}  // namespace lobwick::engine

/*
 * Brings together a trail's state, its display and the pause state of the same entity.
 */
#pragma once

#include "engine/components/ball/FlameTrail.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Pause.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The trail behind the ball.
struct FlameTrailNode : platform::ecs::Node<FlameTrailNode> {
    FlameTrail* flame = nullptr;
    Display* display = nullptr;
    Pause* pause = nullptr;

    // A trail entity needs its own Pause to join, even if it is never paused.
    static constexpr auto fields =
        platform::ecs::fields(&FlameTrailNode::flame, &FlameTrailNode::display, &FlameTrailNode::pause);
};

}  // namespace lobwick::engine

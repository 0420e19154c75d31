/*
 * Pairs a place with a display for drawing.
 */
#pragma once

#include "engine/components/common/Display.h"
#include "engine/components/common/Position.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// Anything drawn.
struct RenderNode : platform::ecs::Node<RenderNode> {
    Position* position = nullptr;
    Display* display = nullptr;

    // Pause is not asked for, so paused entities and those without a Pause stay members.
    static constexpr auto fields = platform::ecs::fields(&RenderNode::position, &RenderNode::display);
};

}  // namespace lobwick::engine

/*
 * Groups what is needed to place and show a bounce mark and to halt it while paused.
 */
#pragma once

#include "engine/components/ball/BounceDisplay.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The bounce mark.
struct BounceDisplayNode : platform::ecs::Node<BounceDisplayNode> {
    BounceDisplay* bounce = nullptr;
    Display* display = nullptr;
    Position* position = nullptr;
    Pause* pause = nullptr;

    // Each component named here is required: an entity lacking one does not join the family, so
    // systems may use the pointers unchecked.
    static constexpr auto fields =
        platform::ecs::fields(&BounceDisplayNode::bounce, &BounceDisplayNode::display,
                              &BounceDisplayNode::position, &BounceDisplayNode::pause);
};

}  // namespace lobwick::engine

/*
 * Pairs the court blur's state with the display it shows on.
 */
#pragma once

#include "engine/components/common/Display.h"
#include "engine/components/match/CourtBlur.h"
#include "platform/ecs/Node.h"

namespace lobwick::engine {

// The blurred court overlay.
struct CourtBlurNode : platform::ecs::Node<CourtBlurNode> {
    CourtBlur* court = nullptr;
    Display* display = nullptr;

    // Neither Position nor Pause is asked for, so an overlay without them still joins.
    static constexpr auto fields = platform::ecs::fields(&CourtBlurNode::court, &CourtBlurNode::display);
};

}  // namespace lobwick::engine

/*
 * When a meter asks for an update, the user's swing timing offset is turned into a limited needle
 * position.
 */
#include "engine/systems/PracometerSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

void PracometerSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<PracometerNode>();
}

void PracometerSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void PracometerSystem::update(double) {
    if (!_nodes) return;
    for (PracometerNode& node : *_nodes) {
        Pracometer& meter = *node.pracometer;
        if (!meter.update) continue;
        // The request is used up even if the needle cannot be moved.
        meter.update = false;
        const double offset = node.hitting->hitTimingOffset;
        // Before the user's first swing there is no offset: the needle stays where it is.
        if (!std::isfinite(offset) || !meter.needle) continue;
        // An offset of 0.5 gives 75, and 1.2 gives 180, cut to 160. The screen scale comes after
        // the limit, so the stop scales too.
        const double n = std::clamp(offset * pixelsPerOffset, -limit, limit);
        meter.needle->setY(n * ScreenSize::scale);
    }
}

}  // namespace lobwick::engine

/*
 * Each tick turns a raised `bounce` flag into a placed, visible mark with a full countdown, then
 * runs that countdown down and uses the share left as the opacity. A paused entity keeps its flag
 * and its countdown until play resumes.
 */
#include "engine/systems/BounceDisplaySystem.h"

#include "platform/display/DisplayObject.h"
#include "platform/ecs/Engine.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

void BounceDisplaySystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<BounceDisplayNode>();
}

void BounceDisplaySystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void BounceDisplaySystem::update(double time) {
    if (!_nodes) return;
    for (BounceDisplayNode& node : *_nodes) {
        if (node.pause->paused) continue;
        BounceDisplay& mark = *node.bounce;
        Display& display = *node.display;
        if (mark.bounce) {
            node.position->point = mark.bounceLocation;
            mark.timeRemaining = mark.duration;
            display.visible = true;
            mark.bounce = false;
        }
        // A mark placed above loses this tick's time at once: with a duration of 2 and a tick of
        // 0.5, its first opacity is 0.75.
        if (mark.timeRemaining > 0) {
            mark.timeRemaining -= time;
            double alpha = 0;
            if (platform::ticks::ranOut(mark.timeRemaining))
                display.visible = false;
            else
                alpha = mark.duration > 0 ? mark.timeRemaining / mark.duration : 0;
            if (display.displayObject) display.displayObject->setAlpha(alpha);
        }
    }
}

}  // namespace lobwick::engine

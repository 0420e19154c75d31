/*
 * While the game is paused, a countdown that wraps every second is turned into the opacity of the
 * glow; otherwise the glow is hidden.
 */
#include "engine/systems/PauseButtonHeartbeatSystem.h"

#include "platform/display/DisplayObject.h"
#include "platform/ecs/Engine.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

void PauseButtonHeartbeatSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<PauseButtonHeartbeatNode>();
}

void PauseButtonHeartbeatSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void PauseButtonHeartbeatSystem::update(double time) {
    if (!_nodes) return;
    for (PauseButtonHeartbeatNode& node : *_nodes) {
        PauseButtonHeartbeat& beat = *node.heartbeat;
        Display& display = *node.display;
        if (!beat.gamePaused) {
            if (display.visible) display.visible = false;
            continue;
        }
        // Being hidden marks a new pause, so every pulse starts from the same phase.
        if (!display.visible) {
            display.visible = true;
            beat.countdown = 1;
        }
        beat.countdown -= time;
        // Adding 1 keeps the overshoot, and the loop copes with ticks longer than a second.
        while (platform::ticks::ranOut(beat.countdown))
            beat.countdown += 1;
        // Countdown 0.75 gives 1.5, folded back to 0.5; 0.5 gives the peak of 1; 0.25 gives 0.5.
        const double a = 2 * beat.countdown;
        if (display.displayObject) display.displayObject->setAlpha(a > 1 ? 2 - a : a);
    }
}

}  // namespace lobwick::engine

/*
 * Runs a reaction through two branches on different unpaused ticks: the lower one counts down and
 * sets the named flag, the upper one clears that flag and gives the component back.
 */
#include "engine/systems/ReactionSystem.h"

#include "engine/systems/helpers/PlayerComponents.h"
#include "platform/ecs/ComponentPool.h"
#include "platform/ecs/Engine.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

void ReactionSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<ReactionNode>();
}

void ReactionSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void ReactionSystem::update(double time) {
    if (!_nodes) return;
    for (ReactionNode& node : *_nodes) {
        if (node.pause->paused) continue;
        Reaction& reaction = *node.reaction;
        // With a null flag there is nothing to raise; the reaction still counts down and is
        // disposed of on the following unpaused tick.
        bool* flag = reactionFlag(*node.events, reaction.eventName);
        // Raised on the tick it ran out: this is the tick after.
        if (platform::ticks::ranOut(reaction.timeRemaining) && (!flag || *flag)) {
            if (flag) *flag = false;
            // `reaction` goes back to the pool here, so the rest of the loop body must not touch
            // it.
            platform::ecs::ComponentPool<Reaction>::dispose(node.entity->remove<Reaction>());
            continue;
        }
        reaction.timeRemaining -= time;
        if (platform::ticks::ranOut(reaction.timeRemaining) && flag) *flag = true;
    }
}

}  // namespace lobwick::engine

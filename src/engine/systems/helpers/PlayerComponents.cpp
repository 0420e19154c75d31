/*
 * Puts Reaction and Running components on a player and takes them off, drawing them from their
 * pools and giving them back. A reaction names a flag in PlayerEvents, so cancelling one also
 * lowers that flag, and starting one cancels the pending one first.
 */
#include "engine/systems/helpers/PlayerComponents.h"

#include "engine/components/player/PlayerEvents.h"
#include "engine/components/player/Reaction.h"
#include "engine/components/player/Running.h"
#include "platform/ecs/ComponentPool.h"
#include "platform/ecs/Entity.h"

namespace lobwick::engine {

using platform::ecs::ComponentPool;

// The pointer aims into `events` itself, so it must not outlive that component.
bool* reactionFlag(PlayerEvents& events, const std::string& eventName) {
    if (eventName == Reaction::setRunTargetHitting) return &events.setRunTargetHitting;
    if (eventName == Reaction::setRunTargetWaiting) return &events.setRunTargetWaiting;
    return nullptr;
}

void cancelReaction(platform::ecs::Entity& player) {
    if (!player.has<Reaction>()) return;
    std::shared_ptr<Reaction> reaction = player.remove<Reaction>();
    // The name is read before dispose, which gives the reaction up. Without PlayerEvents, or with
    // an unknown name, no flag changes.
    if (auto* events = player.get<PlayerEvents>())
        if (bool* flag = reactionFlag(*events, reaction->eventName)) *flag = false;
    ComponentPool<Reaction>::dispose(std::move(reaction));
}

Reaction& startReaction(platform::ecs::Entity& player, double time, const char* eventName) {
    cancelReaction(player);
    std::shared_ptr<Reaction> reaction = ComponentPool<Reaction>::get();
    reaction->timeRemaining = time;
    reaction->eventName = eventName;
    player.add(reaction);
    return *reaction;
}

// An existing run is handed back as it stands; no target is written here, so the caller sets it.
Running& runningOf(platform::ecs::Entity& player) {
    if (auto* running = player.get<Running>()) return *running;
    std::shared_ptr<Running> running = ComponentPool<Running>::get();
    player.add(running);
    return *running;
}

void stopRunning(platform::ecs::Entity& player) {
    if (player.has<Running>()) ComponentPool<Running>::dispose(player.remove<Running>());
}

}  // namespace lobwick::engine

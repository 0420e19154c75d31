#pragma once

#include <string>

namespace lobwick::platform::ecs {
class Entity;
}

namespace lobwick::engine {

struct PlayerEvents;
struct Reaction;
struct Running;

// The flag of `events` that a reaction names, or nullptr for a name that is none of the two.
bool* reactionFlag(PlayerEvents& events, const std::string& eventName);

// Lowers the flag the player's pending reaction names and returns the reaction to its pool; nothing
// when he has none.
void cancelReaction(platform::ecs::Entity& player);
// Replaces any pending reaction with a pooled one that raises `eventName` after `time` seconds.
Reaction& startReaction(platform::ecs::Entity& player, double time, const char* eventName);

// The player's run target, taking a pooled Running and adding it when he has none.
Running& runningOf(platform::ecs::Entity& player);
// Returns the player's Running to its pool; nothing when he has none.
void stopRunning(platform::ecs::Entity& player);

}  // namespace lobwick::engine

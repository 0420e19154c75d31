#pragma once

#include "engine/nodes/ReactionNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Counts each player's pending reaction down and raises the flag it names for one tick: the
// systems after it in the tick that runs out, and the match systems at the start of the next,
// see it; the next unpaused tick lowers it and returns the reaction to its pool. A reaction made
// with no time left still raises its flag once, so a player with a reaction time of 0 still
// plans his run and recovers.
class ReactionSystem : public platform::ecs::System {
  public:
    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    platform::ecs::NodeList<ReactionNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine

#pragma once

#include "engine/nodes/StateTransitionNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/random/RandomSource.h"

namespace lobwick::engine {

// The recovery planner: once a player's follow-through is over it sends him back behind the
// baseline or in to the net, a random pull short of the base point, with his chance of following
// a serve in.
class SetRunTargetWaitingSystem : public platform::ecs::System {
  public:
    // A second serve makes coming in this many times less likely.
    static constexpr double secondServeApproachDivisor = 5;

    // Every draw comes from `random`, which must outlive the system.
    explicit SetRunTargetWaitingSystem(platform::RandomSource& random) : _random(random) {}

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    bool goesToNet(StateTransitionNode& node);

    platform::RandomSource& _random;
    platform::ecs::NodeList<StateTransitionNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine

#pragma once

#include "engine/nodes/RunningNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Runs each player with a run target straight at it at his run speed, inside his bounds, with the
// running animation of the direction seen from his end; on arrival he shows his ready pose.
class RunningSystem : public platform::ecs::System {
  public:
    // Nearer than this (0.01 ft, squared) the player has arrived.
    static constexpr double arrivedDistanceSquared = 0.0001;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    platform::ecs::NodeList<RunningNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine

#pragma once

#include "engine/nodes/PauseButtonHeartbeatNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Pulses the glow over the pause button while the match is paused: a triangle wave of opacity
// with a period of 1 s, starting from 0. It runs while paused, as long as the world ticks.
class PauseButtonHeartbeatSystem : public platform::ecs::System {
  public:
    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    platform::ecs::NodeList<PauseButtonHeartbeatNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine

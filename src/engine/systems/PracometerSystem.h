#pragma once

#include "engine/nodes/PracometerNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Moves the timing meter's needle to the user's last swing: up when early, down when late.
class PracometerSystem : public platform::ecs::System {
  public:
    // Scaled pixels per whole window of timing error, and where the needle stops.
    static constexpr double pixelsPerOffset = 150;
    static constexpr double limit = 160;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    platform::ecs::NodeList<PracometerNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine

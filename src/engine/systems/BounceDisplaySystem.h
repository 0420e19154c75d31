#pragma once

#include "engine/nodes/BounceDisplayNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Puts the mark where a ball in play first bounced and fades it out linearly over its duration.
class BounceDisplaySystem : public platform::ecs::System {
  public:
    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    platform::ecs::NodeList<BounceDisplayNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine

#pragma once

#include "engine/nodes/RenderNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::engine {

// Draws the match: keeps every drawn entity's picture in the container, places the projected ones
// through the camera with their shadows on the ground, and keeps the drawing order sorted by depth
// (nearer in front) with one incremental exchange sweep per pass. The family's head is drawn in
// front, its tail at the back.
class RenderSystem : public platform::ecs::System {
  public:
    // The container outlives the system.
    explicit RenderSystem(platform::DisplayObjectContainer& container);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    // The step is not used: every call is a full pass.
    void update(double time) override;

  private:
    void addToDisplay(RenderNode& node);
    void removeFromDisplay(RenderNode& node);

    platform::DisplayObjectContainer& _container;
    platform::ecs::NodeList<RenderNode>* _nodes = nullptr;
    platform::ScopedConnection _added;
    platform::ScopedConnection _removed;
};

}  // namespace lobwick::engine

#pragma once

#include "engine/core/MessageBus.h"
#include "engine/nodes/CourtBlurNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Fades the blurred court in behind the scorecard and out again, and at a change of ends
// cross-fades to the other end's blurred picture before the sharp court swaps unseen beneath.
// One fade runs per tick: fade-in first, then a pending cross-fade (only once fully blurred),
// then the fade-out.
class CourtBlurSystem : public platform::ecs::System {
  public:
    explicit CourtBlurSystem(MessageBus& messageBus) : _messageBus(messageBus) {}

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // Fully blurred at once; a pending cross-fade or fade-out is kept.
    void blurInstantaneously();

  private:
    void crossFade(CourtBlurNode& node, double time);

    MessageBus& _messageBus;
    platform::ecs::NodeList<CourtBlurNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine

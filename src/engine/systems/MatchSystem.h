#pragma once

#include "engine/core/MessageBus.h"
#include "engine/nodes/MatchNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// The match flow: starts the match, resets the service sides at each new game, and prepares and
// starts every point on the requests that the bus signals leave on the match entity.
class MatchSystem : public platform::ecs::System {
  public:
    static constexpr const char* crowdIntro = "CrowdIntro";
    static constexpr const char* encourage = "Encourage";

    explicit MatchSystem(MessageBus& bus) : _bus(bus) {}

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    void startMatch(MatchNode& node);
    void loopAmbience(MatchNode& node);
    void startGame(MatchNode& node);
    void preparePoint(MatchNode& node);
    void startPoint(MatchNode& node);

    MessageBus& _bus;
    platform::ecs::NodeList<MatchNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine

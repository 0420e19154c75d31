#pragma once

#include "engine/core/MessageBus.h"
#include "engine/nodes/StateTransitionNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/random/RandomSource.h"

namespace lobwick::engine {

// Turns a player's one-tick events into his state: the serve and receive stands, the toss and the
// ball's release, the stroke a swing becomes and its grunts, the poses at the end of a point and of
// the match, whether he still counts as the server, and the reaction timer after the opponent's hit.
// The events are taken in a fixed order, several in one tick.
class StateTransitionSystem : public platform::ecs::System {
  public:
    static constexpr const char* whoosh = "Whoosh";
    // Where the ball leaves the server's hand, relative to his feet: forward, to the racquet side, up.
    static constexpr double releaseForward = 1;
    static constexpr double releaseSide = 0.5;
    static constexpr double releaseHeight = 5;

    // Every draw comes from `random`, which must outlive the system.
    StateTransitionSystem(MessageBus& bus, platform::RandomSource& random) : _bus(bus), _random(random) {}

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    void prepareServe(StateTransitionNode& node);
    void prepareReceive(StateTransitionNode& node);
    void releaseBall(StateTransitionNode& node);
    void swing(StateTransitionNode& node);
    void finishPoint(StateTransitionNode& node);
    void finishMatch(StateTransitionNode& node, const char* label);
    void opponentHit(StateTransitionNode& node);

    [[maybe_unused]] MessageBus& _bus;
    platform::RandomSource& _random;
    platform::ecs::NodeList<StateTransitionNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine

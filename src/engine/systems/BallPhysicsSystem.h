#pragma once

#include "engine/core/MessageBus.h"
#include "engine/nodes/BallPhysicsNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// Flies the ball: gravity, bounces on the court, the net and its tape, the walls around the court.
// Reports each event on the bus as it happens within the step, so listeners see the ball where the
// event took place. A step in which the ball both crosses the net line and lands is split at both
// events in the order they really happen, so a ball that clears the net and lands within one step
// bounces where it lands, whatever the step length.
class BallPhysicsSystem : public platform::ecs::System {
  public:
    explicit BallPhysicsSystem(MessageBus& messageBus);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // Below this vertical speed a bounce turns into a roll; a rolling ball slower than this stops.
    static constexpr double rollSpeed = 1;
    // A bounce is heard when the ball comes down faster than this.
    static constexpr double bounceSoundSpeed = 10;

  private:
    void step(BallPhysicsNode& node, double dt);
    void bounce(BallPhysicsNode& node);
    void netTest(BallPhysicsNode& node);
    void walls(BallPhysicsNode& node);

    MessageBus& _bus;
    platform::ecs::NodeList<BallPhysicsNode>* _nodes = nullptr;
    // Scratch, reused by every step.
    platform::Vector3D _startPosition, _startVelocity, _from, _fromVelocity, _to;
    bool _reportedBadState = false;
};

}  // namespace lobwick::engine

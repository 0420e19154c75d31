#pragma once

#include "engine/nodes/PositionInFiveNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// Predicts where the ball will be, and how it will move, one racquet-swing time from now, through
// at most one bounce. Swings are decided on this prediction. No net, walls or roll: the players
// only need it over a fraction of a second.
class PositionInFiveSystem : public platform::ecs::System {
  public:
    PositionInFiveSystem();

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    void predict(PositionInFiveNode& node);

    const double _lookAhead;
    platform::ecs::NodeList<PositionInFiveNode>* _nodes = nullptr;
    // Scratch, reused by every prediction.
    platform::Vector3D _point, _velocity, _atBounce, _bounceVelocity, _afterBounce;
};

}  // namespace lobwick::engine

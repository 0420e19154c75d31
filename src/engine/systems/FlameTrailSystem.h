#pragma once

#include <memory>

#include "engine/nodes/FlameTrailNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::platform {
class Shape;
}

namespace lobwick::engine {

// Draws the fading trail behind a struck ball: the canvas follows the ball's screen point, what
// is drawn stays put on the screen, each tick adds the segment from the previous point and fades
// everything by a quarter. Red and wider after a flaming shot, white otherwise.
class FlameTrailSystem : public platform::ecs::System {
  public:
    static constexpr double fadePerTick = 0.75;

    FlameTrailSystem();
    ~FlameTrailSystem() override;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    void drawSegment(FlameTrailNode& node, double dx, double dy);

    platform::ecs::NodeList<FlameTrailNode>* _nodes = nullptr;
    // The segment is drawn through this one shape, reused every tick.
    std::shared_ptr<platform::Shape> _pen;
    // The part of the shift not yet applied in whole pixels.
    double _restX = 0;
    double _restY = 0;
};

}  // namespace lobwick::engine

#pragma once

#include <memory>

#include "engine/nodes/FlameTrailNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Draws the fading trail behind a struck ball: the canvas follows the ball's screen point, what
// is drawn stays put on the screen, each tick adds the segment from the previous point and fades
// everything by a quarter. Red and wider after a flaming shot, white otherwise.
// The ticks' segments are only recorded; they are drawn, tick by tick as recorded, when the canvas
// is next used (a rendered frame), so ticks that are never shown cost no drawing. Segments whose
// pixels have provably faded to nothing by then are forgotten on the way.
class FlameTrailSystem : public platform::ecs::System {
  public:
    static constexpr double fadePerTick = 0.75;

    FlameTrailSystem();
    ~FlameTrailSystem() override;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    class Painter;

    void recordSegment(FlameTrailNode& node, double dx, double dy);

    platform::ecs::NodeList<FlameTrailNode>* _nodes = nullptr;
    // The part of the shift not yet applied in whole pixels.
    double _restX = 0;
    double _restY = 0;
    // Of the canvas drawn last; owed drawing keeps it alive past this system.
    std::shared_ptr<Painter> _painter;
};

}  // namespace lobwick::engine

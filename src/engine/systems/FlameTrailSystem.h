#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nodes/FlameTrailNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::platform {
class BitmapData;
class Shape;
}  // namespace lobwick::platform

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
    // Pixels [x0, x1) x [y0, y1) of the canvas; nothing outside it is drawn.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        Box clippedTo(int w, int h) const {
            return {std::max(x0, 0), std::max(y0, 0), std::min(x1, w), std::min(y1, h)};
        }
        Box unitedWith(const Box& o) const {
            return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
        }
    };

    void drawSegment(FlameTrailNode& node, double dx, double dy);
    void shift(platform::BitmapData& canvas, int dx, int dy);
    void fade(platform::BitmapData& canvas, double factor);

    platform::ecs::NodeList<FlameTrailNode>* _nodes = nullptr;
    // The segment is drawn through this one shape, reused every tick.
    std::shared_ptr<platform::Shape> _pen;
    // The part of the shift not yet applied in whole pixels.
    double _restX = 0;
    double _restY = 0;
    // Where the canvas holds anything: the shift and the fade touch only that.
    Box _box;
    const platform::BitmapData* _boxCanvas = nullptr;
    std::vector<std::uint32_t> _scratch;
};

}  // namespace lobwick::engine

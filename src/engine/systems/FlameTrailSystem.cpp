#include "engine/systems/FlameTrailSystem.h"

#include <cmath>
#include <cstdint>

#include "engine/display/drawWithQuality.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

namespace {

// Moves the content by whole pixels; what comes in from beyond an edge is transparent.
void shift(platform::BitmapData& canvas, int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    const int w = canvas.width(), h = canvas.height();
    if (std::abs(dx) >= w || std::abs(dy) >= h) {
        canvas.fillRect(canvas.rect(), 0);
        return;
    }
    canvas.scroll(dx, dy);
    if (dx > 0) canvas.fillRect({0, 0, double(dx), double(h)}, 0);
    if (dx < 0) canvas.fillRect({double(w + dx), 0, double(-dx), double(h)}, 0);
    if (dy > 0) canvas.fillRect({0, 0, double(w), double(dy)}, 0);
    if (dy < 0) canvas.fillRect({0, double(h + dy), double(w), double(-dy)}, 0);
}

// Multiplies every pixel's opacity, colour kept: on premultiplied pixels every channel scales.
void fade(platform::BitmapData& canvas, double factor) {
    cairo_surface_flush(canvas.surface());
    const auto f = static_cast<std::uint32_t>(std::lround(factor * 256));
    unsigned char* rows = canvas.data();
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * canvas.stride());
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t p = row[x];
            if (p == 0) continue;
            const std::uint32_t rb = (((p & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
            const std::uint32_t ag = (((p >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
            row[x] = rb | ag;
        }
    }
    canvas.markDirty();
}

}  // namespace

FlameTrailSystem::FlameTrailSystem() : _pen(std::make_shared<platform::Shape>()) {}
FlameTrailSystem::~FlameTrailSystem() = default;

void FlameTrailSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<FlameTrailNode>();
}

void FlameTrailSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void FlameTrailSystem::update(double) {
    if (!_nodes) return;
    for (FlameTrailNode& node : *_nodes) {
        if (node.pause->paused) continue;
        FlameTrail& trail = *node.flame;
        Display& display = *node.display;
        if (trail.trailOn != display.visible) {
            if (trail.trailOn) {
                trail.locationSet = false;
            } else if (trail.data) {
                trail.data->fillRect(trail.data->rect(), 0);
            }
            display.visible = trail.trailOn;
            continue;
        }
        if (!trail.trailOn || !display.displayObject) continue;
        const platform::Point now{display.displayObject->x(), display.displayObject->y()};
        if (!trail.locationSet) {
            trail.location = now;
            trail.locationSet = true;
            _restX = _restY = 0;
            continue;
        }
        drawSegment(node, trail.location.x - now.x, trail.location.y - now.y);
        display.displayObject->setScaleX(1);
        display.displayObject->setScaleY(1);
        trail.location = now;
    }
}

void FlameTrailSystem::drawSegment(FlameTrailNode& node, double dx, double dy) {
    FlameTrail& trail = *node.flame;
    if (!trail.data || !std::isfinite(dx) || !std::isfinite(dy)) return;
    platform::BitmapData& canvas = *trail.data;
    _restX += dx;
    _restY += dy;
    const int sx = static_cast<int>(std::lround(_restX));
    const int sy = static_cast<int>(std::lround(_restY));
    _restX -= sx;
    _restY -= sy;
    shift(canvas, sx, sy);

    const double c = FlameTrail::canvasSize / 2.0;
    auto& g = _pen->graphics();
    g.clear();
    if (trail.flameOn)
        g.lineStyle(4 * ScreenSize::scale, 0xFF0000, 1, platform::CapsStyle::Round);
    else
        g.lineStyle(3 * ScreenSize::scale, 0xFFFFFF, 0.9, platform::CapsStyle::Round);
    g.moveTo(c, c);
    g.lineTo(c + dx, c + dy);
    drawWithQuality(canvas, *_pen, {}, platform::Quality::High);
    fade(canvas, fadePerTick);
}

}  // namespace lobwick::engine

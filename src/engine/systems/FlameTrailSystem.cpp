#include "engine/systems/FlameTrailSystem.h"

#include <algorithm>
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

std::uint32_t* row(platform::BitmapData& canvas, int y) {
    return reinterpret_cast<std::uint32_t*>(canvas.data() + static_cast<std::ptrdiff_t>(y) * canvas.stride());
}

}  // namespace

// Moves the content by whole pixels; what is shifted past an edge is lost. Only the box holds
// anything, so only the box is moved.
void FlameTrailSystem::shift(platform::BitmapData& canvas, int dx, int dy) {
    if ((dx == 0 && dy == 0) || _box.empty()) return;
    cairo_surface_flush(canvas.surface());
    const int w = _box.x1 - _box.x0;
    _scratch.resize(static_cast<std::size_t>(w) * (_box.y1 - _box.y0));
    for (int y = _box.y0; y < _box.y1; ++y) {
        std::uint32_t* line = row(canvas, y) + _box.x0;
        std::copy(line, line + w, _scratch.begin() + static_cast<std::ptrdiff_t>(y - _box.y0) * w);
        std::fill(line, line + w, 0u);
    }
    const Box moved{_box.x0 + dx, _box.y0 + dy, _box.x1 + dx, _box.y1 + dy};
    const Box kept = moved.clippedTo(canvas.width(), canvas.height());
    if (kept.empty()) {
        _box = {};
    } else {
        for (int y = kept.y0; y < kept.y1; ++y) {
            const auto from =
                _scratch.begin() + static_cast<std::ptrdiff_t>(y - moved.y0) * w + (kept.x0 - moved.x0);
            std::copy(from, from + (kept.x1 - kept.x0), row(canvas, y) + kept.x0);
        }
        _box = kept;
    }
    canvas.markDirty();
}

// Multiplies every pixel's opacity, colour kept: on premultiplied pixels every channel scales.
// The box shrinks to what is still visible.
void FlameTrailSystem::fade(platform::BitmapData& canvas, double factor) {
    if (_box.empty()) return;
    cairo_surface_flush(canvas.surface());
    const auto f = static_cast<std::uint32_t>(std::lround(factor * 256));
    Box left{_box.x1, _box.y1, _box.x0, _box.y0};
    for (int y = _box.y0; y < _box.y1; ++y) {
        std::uint32_t* line = row(canvas, y);
        for (int x = _box.x0; x < _box.x1; ++x) {
            const std::uint32_t p = line[x];
            if (p == 0) continue;
            const std::uint32_t rb = (((p & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
            const std::uint32_t ag = (((p >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
            line[x] = rb | ag;
            if (line[x] == 0) continue;
            left.x0 = std::min(left.x0, x), left.x1 = std::max(left.x1, x + 1);
            left.y0 = std::min(left.y0, y), left.y1 = std::max(left.y1, y + 1);
        }
    }
    _box = left.empty() ? Box{} : left;
    canvas.markDirty();
}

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
                _box = {};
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
    // Another canvas than the one the box was kept for: assume it all holds something.
    if (&canvas != _boxCanvas) {
        _boxCanvas = &canvas;
        _box = Box{0, 0, canvas.width(), canvas.height()};
    }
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
    // The segment's bounds, widened by its half width and a pixel of smoothing.
    const double reach = 2.5 * ScreenSize::scale + 1;
    const Box drawn = Box{static_cast<int>(std::floor(std::min(c, c + dx) - reach)),
                          static_cast<int>(std::floor(std::min(c, c + dy) - reach)),
                          static_cast<int>(std::ceil(std::max(c, c + dx) + reach)),
                          static_cast<int>(std::ceil(std::max(c, c + dy) + reach))}
                          .clippedTo(canvas.width(), canvas.height());
    _box = _box.empty() ? drawn : _box.unitedWith(drawn);
    fade(canvas, fadePerTick);
}

}  // namespace lobwick::engine

#include "engine/systems/FlameTrailSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/components/ball/FlameTrail.h"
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

std::uint32_t fadeFactor() {
    return static_cast<std::uint32_t>(std::lround(FlameTrailSystem::fadePerTick * 256));
}

// Fades that take any 8-bit channel to zero.
int fadesToNothing() {
    int n = 0;
    for (std::uint32_t c = 255; c != 0; c = (c * fadeFactor()) >> 8)
        ++n;
    return n;
}

// Pixels [x0, x1) x [y0, y1) of the canvas.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Box clippedTo(int w, int h) const {
        return {std::max(x0, 0), std::max(y0, 0), std::min(x1, w), std::min(y1, h)};
    }
    Box unitedWith(const Box& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    bool meets(const Box& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    Box moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

}  // namespace

// Holds what one canvas is owed and draws it. The drawing of a tick is: move the content by the
// whole pixels the ball moved, draw the segment at the centre, fade everything.
class FlameTrailSystem::Painter {
  public:
    explicit Painter(const platform::BitmapData& canvas)
        // A canvas not drawn by us before: assume it all holds something.
        : _canvas(&canvas), _w(canvas.width()), _h(canvas.height()), _box{0, 0, _w, _h} {}

    const platform::BitmapData* canvas() const { return _canvas; }

    void record(int sx, int sy, double dx, double dy, bool flame) {
        _owed.push_back({sx, sy, dx, dy, flame, ScreenSize::scale});
        if (_owed.size() >= _forgetAt) {
            forgetFaded();
            _forgetAt = std::max(minForgetAt, 2 * _owed.size());
        }
    }

    // Draws every owed tick in order: the pixels come out as if each had been drawn in its tick.
    void paint(platform::BitmapData& canvas) {
        if (_blankFirst) {
            // What the canvas held before the forgotten ticks has faded away by now.
            _blankFirst = false;
            if (!_box.empty()) {
                cairo_surface_flush(canvas.surface());
                for (int y = _box.y0; y < _box.y1; ++y)
                    std::fill(row(canvas, y) + _box.x0, row(canvas, y) + _box.x1, 0u);
                canvas.markDirty();
            }
            _box = {};
        }
        for (const Segment& s : _owed) {
            shift(canvas, s.sx, s.sy);
            draw(canvas, s);
            _box = _box.unitedWith(drawnBox(s));
            fade(canvas);
        }
        _owed.clear();
        _forgetAt = minForgetAt;
    }

    // The canvas was cleared: nothing is owed and nothing is held.
    void cleared() {
        _owed.clear();
        _blankFirst = false;
        _box = {};
        _forgetAt = minForgetAt;
    }

  private:
    struct Segment {
        int sx, sy;     // the whole pixels the content moves
        double dx, dy;  // the segment from the centre
        bool flame;
        double scale;
    };
    static constexpr std::size_t minForgetAt = 48;

    Box drawnBox(const Segment& s) const {
        // The segment's bounds, widened by its half width and a pixel of smoothing.
        const double c = FlameTrail::canvasSize / 2.0;
        const double reach = 2.5 * s.scale + 1;
        return Box{static_cast<int>(std::floor(std::min(c, c + s.dx) - reach)),
                   static_cast<int>(std::floor(std::min(c, c + s.dy) - reach)),
                   static_cast<int>(std::ceil(std::max(c, c + s.dx) + reach)),
                   static_cast<int>(std::ceil(std::max(c, c + s.dy) + reach))}
            .clippedTo(_w, _h);
    }

    // Whether what the canvas holds after the first `k` owed ticks has faded to nothing by the last
    // one, whatever its pixels: every pixel it may cover goes through enough fades untouched by a
    // later segment. Moving, drawing and fading all work pixel by pixel, so those pixels are the
    // only ones it can still affect.
    bool fadedAfter(std::size_t k, const Box& heldAtK) const {
        const int w = _w, h = _h;
        Box held = heldAtK;
        std::size_t lastTouched = k;
        for (std::size_t j = k; j < _owed.size(); ++j) {
            held = held.empty() ? held : held.moved(_owed[j].sx, _owed[j].sy).clippedTo(w, h);
            if (held.meets(drawnBox(_owed[j]))) lastTouched = j + 1;
        }
        return _owed.size() - lastTouched >= static_cast<std::size_t>(fadesToNothing());
    }

    // Drops the oldest owed ticks whose pixels are gone by the newest one; the canvas is then
    // drawn from blank.
    void forgetFaded() {
        const int w = _w, h = _h;
        const std::size_t n = _owed.size();
        const auto fades = static_cast<std::size_t>(fadesToNothing());
        if (n <= fades) return;
        // Where the canvas may hold anything after each owed tick.
        std::vector<Box> held(n + 1);
        held[0] = _blankFirst ? Box{} : _box;
        for (std::size_t j = 0; j < n; ++j) {
            const Box moved =
                held[j].empty() ? held[j] : held[j].moved(_owed[j].sx, _owed[j].sy).clippedTo(w, h);
            held[j + 1] = moved.unitedWith(drawnBox(_owed[j]));
        }
        // Faded after k ticks implies faded after fewer: the largest such k by bisection.
        std::size_t lo = 0, hi = n - fades;
        while (lo < hi) {
            const std::size_t mid = (lo + hi + 1) / 2;
            if (fadedAfter(mid, held[mid]))
                lo = mid;
            else
                hi = mid - 1;
        }
        if (lo == 0) return;
        _owed.erase(_owed.begin(), _owed.begin() + static_cast<std::ptrdiff_t>(lo));
        _blankFirst = true;
    }

    // Moves the content by whole pixels; what is shifted past an edge is lost. Only the box holds
    // anything, so only the box is moved.
    void shift(platform::BitmapData& canvas, int dx, int dy) {
        if ((dx == 0 && dy == 0) || _box.empty()) return;
        cairo_surface_flush(canvas.surface());
        const int w = _box.x1 - _box.x0;
        _scratch.resize(static_cast<std::size_t>(w) * (_box.y1 - _box.y0));
        for (int y = _box.y0; y < _box.y1; ++y) {
            std::uint32_t* line = row(canvas, y) + _box.x0;
            std::copy(line, line + w, _scratch.begin() + static_cast<std::ptrdiff_t>(y - _box.y0) * w);
            std::fill(line, line + w, 0u);
        }
        const Box moved = _box.moved(dx, dy);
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

    void draw(platform::BitmapData& canvas, const Segment& s) {
        const double c = FlameTrail::canvasSize / 2.0;
        auto& g = _pen->graphics();
        g.clear();
        if (s.flame)
            g.lineStyle(4 * s.scale, 0xFF0000, 1, platform::CapsStyle::Round);
        else
            g.lineStyle(3 * s.scale, 0xFFFFFF, 0.9, platform::CapsStyle::Round);
        g.moveTo(c, c);
        g.lineTo(c + s.dx, c + s.dy);
        drawWithQuality(canvas, *_pen, {}, platform::Quality::High);
    }

    // Multiplies every pixel's opacity, colour kept: on premultiplied pixels every channel scales.
    // The box shrinks to what is still visible.
    void fade(platform::BitmapData& canvas) {
        if (_box.empty()) return;
        cairo_surface_flush(canvas.surface());
        const std::uint32_t f = fadeFactor();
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

    // Only told apart by address: the painter may outlive the canvas.
    const platform::BitmapData* _canvas;
    int _w, _h;
    std::vector<Segment> _owed;
    // The canvas's pixels are to be blanked before the owed ticks are drawn.
    bool _blankFirst = false;
    std::size_t _forgetAt = minForgetAt;
    // Where the canvas holds anything, as drawn so far: the shift and the fade touch only that.
    Box _box;
    // The segment is drawn through this one shape, reused every tick.
    std::shared_ptr<platform::Shape> _pen = std::make_shared<platform::Shape>();
    std::vector<std::uint32_t> _scratch;
};

FlameTrailSystem::FlameTrailSystem() = default;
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
                // Owed drawing would only be cleared away.
                if (_painter && _painter->canvas() == trail.data.get()) {
                    trail.data->setDeferredDrawing(nullptr);
                    _painter->cleared();
                }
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
        recordSegment(node, trail.location.x - now.x, trail.location.y - now.y);
        display.displayObject->setScaleX(1);
        display.displayObject->setScaleY(1);
        trail.location = now;
    }
}

void FlameTrailSystem::recordSegment(FlameTrailNode& node, double dx, double dy) {
    FlameTrail& trail = *node.flame;
    if (!trail.data || !std::isfinite(dx) || !std::isfinite(dy)) return;
    platform::BitmapData& canvas = *trail.data;
    if (!_painter || _painter->canvas() != &canvas) {
        // Whatever another painter still owes this canvas is drawn first.
        (void)canvas.surface();
        _painter = std::make_shared<Painter>(canvas);
    }
    _restX += dx;
    _restY += dy;
    const int sx = static_cast<int>(std::lround(_restX));
    const int sy = static_cast<int>(std::lround(_restY));
    _restX -= sx;
    _restY -= sy;
    _painter->record(sx, sy, dx, dy, trail.flameOn);
    if (!canvas.owesDrawing())
        canvas.setDeferredDrawing([painter = _painter, &canvas] { painter->paint(canvas); });
}

}  // namespace lobwick::engine

#include "platform/display/Stage.h"

#include <cmath>
#include <functional>
#include <span>

#include "platform/display/Bitmap.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Renderer.h"
#include "platform/display/SimpleButton.h"

namespace lobwick::platform {

namespace {

std::shared_ptr<DisplayObject> keep(DisplayObject* o) {
    return o ? o->weak_from_this().lock() : nullptr;
}

SimpleButton* buttonOf(DisplayObject* o) {
    return dynamic_cast<SimpleButton*>(o);
}

void dispatchPointer(DisplayObject& target, const char* type, double x, double y) {
    const Point local = target.globalToLocal({x, y});
    MouseEvent e(type, x, y, local.x, local.y);
    target.dispatchEvent(e);
}

}  // namespace

Stage::Stage(int width, int height, int dpi) : _width(width), _height(height), _dpi(dpi) {
    setName("stage");
}

void Stage::setSize(int width, int height) {
    _width = width;
    _height = height;
}

DisplayObject* Stage::hitTest(double x, double y) {
    DisplayObject* t = findTarget(Point{x, y});
    return t ? t : this;
}

void Stage::pointerDown(double x, double y) {
    _pointer = {x, y};
    auto target = keep(hitTest(x, y));
    DisplayObject* t = target ? target.get() : this;
    _pressed = t->weak_from_this();
    if (auto* b = buttonOf(t)) {
        b->setState(SimpleButton::State::Down);
        _pressedButton = t->weak_from_this();
    }
    dispatchPointer(*t, MouseEvent::mouseDown, x, y);
}

void Stage::pointerMove(double x, double y) {
    _pointer = {x, y};
    auto target = keep(hitTest(x, y));
    DisplayObject* t = target ? target.get() : this;
    auto pressed = _pressedButton.lock();
    auto over = _overButton.lock();
    if (over && over.get() != t && over != pressed) buttonOf(over.get())->setState(SimpleButton::State::Up);
    if (pressed) {
        // A pressed button shows its down state only while the pointer stays on it.
        buttonOf(pressed.get())
            ->setState(pressed.get() == t ? SimpleButton::State::Down : SimpleButton::State::Up);
    } else if (auto* b = buttonOf(t)) {
        b->setState(SimpleButton::State::Over);
        _overButton = t->weak_from_this();
    }
    dispatchPointer(*t, MouseEvent::mouseMove, x, y);
}

void Stage::pointerUp(double x, double y) {
    _pointer = {x, y};
    auto target = keep(hitTest(x, y));
    DisplayObject* t = target ? target.get() : this;
    if (auto pressed = _pressedButton.lock()) buttonOf(pressed.get())->setState(SimpleButton::State::Up);
    _pressedButton.reset();
    auto pressed = _pressed.lock();
    _pressed.reset();
    dispatchPointer(*t, MouseEvent::mouseUp, x, y);
    // The release listeners may have moved or hidden the object; the click goes to it as pressed.
    if (pressed && pressed.get() == t) dispatchPointer(*t, MouseEvent::click, x, y);
}

bool Stage::keyDown(int keyCode) {
    KeyboardEvent e(KeyboardEvent::keyDown, keyCode);
    return dispatchEvent(e);
}

namespace {

// Tree order, visiting only the branches that hold a playing clip or an enterFrame listener.
void collectFrameWants(const DisplayObjectPtr& o, std::vector<std::shared_ptr<MovieClip>>& clips,
                       std::vector<DisplayObjectPtr>& listeners) {
    if (o->frameWantsBelow() == 0) return;
    const int own = int{o->advancesWithFrames()} + int{o->hearsEnterFrame()};
    if (o->advancesWithFrames()) clips.push_back(std::static_pointer_cast<MovieClip>(o));
    if (o->hearsEnterFrame()) listeners.push_back(o);
    // Only containers have children in the tree.
    if (o->frameWantsBelow() > own)
        for (const auto& child : static_cast<const DisplayObjectContainer&>(*o).children())
            collectFrameWants(child, clips, listeners);
}

}  // namespace

void Stage::advanceFrame(double seconds) {
    // Taken before anything moves: what frame changes and listeners add hear the next frame.
    std::vector<std::shared_ptr<MovieClip>> clips;
    std::vector<DisplayObjectPtr> listeners;
    for (const auto& child : children())
        collectFrameWants(child, clips, listeners);
    for (auto& clip : clips)
        clip->advance(seconds);
    Event stageFrame(Event::enterFrame);
    EventDispatcher::dispatchEvent(stageFrame);
    for (auto& o : listeners) {
        Event e(Event::enterFrame);
        o->EventDispatcher::dispatchEvent(e);
    }
}

namespace {

// Drawn as it is (no colour change, filter or layer): the renderer paints its content straight on.
bool drawnPlain(const DisplayObject& o) {
    return o.alpha() >= 1 && o.colorTransform().isAlphaOnly() && o.colorTransform().alphaMultiplier >= 1 &&
           o.filters().empty();
}

// The last picture drawn that is an unscaled opaque picture on whole pixels covering 0..width x
// 0..height: nothing drawn before it can show. Only plain containers without content of their own
// may lie above it in the tree.
const Bitmap* findOpaqueBase(std::span<const DisplayObjectPtr> children, const Matrix& parent, int width,
                             int height) {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (!child || !child->visible()) continue;
        // Drawn through a layer or a clip: neither it nor anything below it covers for sure.
        if (!drawnPlain(*child) || child->scrollRect()) continue;
        const Matrix m = child->matrix().concatenated(parent);
        if (auto* bitmap = dynamic_cast<const Bitmap*>(child.get())) {
            const auto& data = bitmap->bitmapData();
            if (!data || data->disposed() || bitmap->smoothing()) continue;
            if (m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1) continue;
            if (bitmap->pixelSnapping() == PixelSnapping::Never &&
                (m.tx != std::round(m.tx) || m.ty != std::round(m.ty)))
                continue;
            const double x = std::round(m.tx), y = std::round(m.ty);
            if (x > 0 || y > 0 || x + data->width() < width || y + data->height() < height) continue;
            // Only the part on the stage has to be opaque: the rest is clipped away.
            const int ox = static_cast<int>(-x), oy = static_cast<int>(-y);
            if (data->opaqueWithin(ox, oy, width, height)) return bitmap;
            continue;
        }
        if (child->contentBounds().isEmpty() && !child->cachesContent())
            if (const Bitmap* base = findOpaqueBase(child->displayChildren(), m, width, height)) return base;
    }
    return nullptr;
}

}  // namespace

void Stage::render(BitmapData& target) const {
    if (!target.surface()) return;
    target.markDirty();
    cairo_t* cr = cairo_create(target.surface());
    cairo_rectangle(cr, 0, 0, _width, _height);
    cairo_clip(cr);
    RenderContext ctx;
    ctx.cr = cr;
    ctx.quality = _quality;
    ctx.live = true;
    ctx.stage = this;
    ctx.opaqueBase = findOpaqueBase(children(), Matrix{}, _width, _height);
    if (!ctx.opaqueBase) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, ((_color >> 16) & 0xFF) / 255.0, ((_color >> 8) & 0xFF) / 255.0,
                             (_color & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    const auto& shown = children();
    for (std::size_t i = Renderer::firstShownChild(*this, shown, ctx); i < shown.size(); ++i)
        Renderer::drawObject(*shown[i], ctx);
    cairo_destroy(cr);
    Renderer::endFrame(this);
}

std::shared_ptr<BitmapData> Stage::snapshot() const {
    // The last frame's picture is drawn over again when nobody kept it: a fresh full-stage picture
    // each frame is a fresh mapping whose every page faults in. render() sets every pixel.
    if (!_lastSnapshot || _lastSnapshot.use_count() > 1 || _lastSnapshot->disposed() ||
        _lastSnapshot->owesDrawing() || _lastSnapshot->width() != _width ||
        _lastSnapshot->height() != _height)
        _lastSnapshot = BitmapData::create(_width, _height);
    render(*_lastSnapshot);
    return _lastSnapshot;
}

}  // namespace lobwick::platform

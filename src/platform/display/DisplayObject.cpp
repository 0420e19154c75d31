/*
 * Implements the geometry, hit testing and event dispatch of a node in the display tree. Position,
 * scale and two skews are composed into a matrix on request, and walking the parent pointers
 * chains those matrices up to the root. Bounds and hit tests recurse down through the children,
 * mapping rectangles up or points down by the same matrices. Frame wants are counted up the tree
 * whenever one changes, so every ancestor holds the total for its branch.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/ContentCache.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace lobwick::platform {

namespace {
constexpr double degPerRad = 180 / std::numbers::pi;
}

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() {
    // Among the layers' holders until the end of the frame that lets its layer go.
    if (_heldFadeLayer) Renderer::forgetFadeLayer(*this);
}

void DisplayObject::listenerTypeChanged(std::string_view type, bool present) {
    if (type == Event::enterFrame) setFrameWant(hearing, present);
}

// Only a real change reaches the counts, so repeating a call cannot count a want twice. An object
// that both advances and hears adds 2 to itself and to each ancestor.
void DisplayObject::setFrameWant(int want, bool on) {
    const bool was = (_frameWants & want) != 0;
    if (was == on) return;
    _frameWants ^= want;
    addFrameWantsBelow(on ? 1 : -1);
}

void DisplayObject::addFrameWantsBelow(int n) {
    if (n == 0) return;
    for (DisplayObject* o = this; o; o = o->_parent)
        o->_frameWantsBelow += n;
}

void DisplayObject::setContentCache(std::unique_ptr<ContentCache> c) const {
    _cache = std::move(c);
}

// The flag stays set when the layer is later cleared, because the destructor relies on it rather
// than on the pointer.
void DisplayObject::setFadeLayer(std::unique_ptr<FadeLayer> layer) const {
    if (layer) _heldFadeLayer = true;
    _fadeLayer = std::move(layer);
}

Stage* DisplayObject::stage() const {
    // Null when the topmost ancestor is not a Stage, as in a detached branch.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->_parent)
        o = o->_parent;
    return o;
}

double DisplayObject::rotation() const {
    // The remainder lies in [-180, 180], so 270 degrees reads as -90; the lower end is then folded
    // onto 180.
    double r = std::remainder(_skewY * degPerRad, 360.0);
    if (r <= -180) r += 360;
    return r;
}

void DisplayObject::setRotation(double degrees) {
    // Both skews turn by the same amount, which keeps any slant between the axes.
    const double delta = degrees / degPerRad - _skewY;
    _skewY += delta;
    _skewX += delta;
}

Matrix DisplayObject::matrix() const {
    // Without rotation or skew the trigonometry is skipped and the scales pass through exactly.
    if (_skewX == 0 && _skewY == 0) return {_scaleX, 0, 0, _scaleY, _x, _y};
    return {_scaleX * std::cos(_skewY),
            _scaleX * std::sin(_skewY),
            -_scaleY * std::sin(_skewX),
            _scaleY * std::cos(_skewX),
            _x,
            _y};
}

// Splits the matrix into the fields that matrix() recombines. A collapsed axis has no direction,
// so its skew is set to 0.
void DisplayObject::setMatrix(const Matrix& m) {
    _x = m.tx;
    _y = m.ty;
    _scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    _scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    _skewY = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a);
    _skewX = (m.c == 0 && m.d == 0) ? 0 : std::atan2(-m.c, m.d);
    // A mirror (negative determinant) is kept as a negative vertical scale rather than a half turn.
    if (m.a * m.d - m.b * m.c < 0) {
        // For a = 1, d = -1 and no skew, the scale becomes -1 and the skew 0, where the angle
        // above came out as a half turn.
        _scaleY = -_scaleY;
        _skewX = (m.c == 0 && m.d == 0) ? 0 : std::atan2(m.c, -m.d);
    }
}

Matrix DisplayObject::displayMatrix() const {
    if (!_scrollRect) return matrix();
    // The scroll comes first, in content units, so the window's top-left corner lands on the
    // object's position at any scale or rotation.
    return Matrix::translation(-_scrollRect->x, -_scrollRect->y).concatenated(matrix());
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = displayMatrix();
    for (const DisplayObject* p = _parent; p; p = p->_parent)
        m.concat(p->displayMatrix());
    return m;
}

// Here `m` already includes this object's own placement; each child's displayMatrix() is put in
// front of it on the way down. Visibility is not consulted.
void DisplayObject::accumulateBounds(const Matrix& m, Rectangle& acc) const {
    // A clipped object measures as its window, whatever its content.
    if (_scrollRect) {
        acc = acc.unionWith(m.transformRect(*_scrollRect));
        return;
    }
    acc = acc.unionWith(m.transformRect(contentBounds()));
    for (const auto& child : displayChildren())
        if (child) child->accumulateBounds(child->displayMatrix().concatenated(m), acc);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix m;
    // In its own space the matrix stays the identity. Otherwise the path goes up to the root and
    // back down through the target's inverse, so both objects should share a root.
    if (targetSpace != this) {
        m = concatenatedMatrix();
        if (targetSpace) m.concat(targetSpace->concatenatedMatrix().inverted());
    }
    Rectangle r;
    accumulateBounds(m, r);
    return r;
}

double DisplayObject::width() const {
    return _parent ? getBounds(_parent).width : displayMatrix().transformRect(getBounds(this)).width;
}

double DisplayObject::height() const {
    return _parent ? getBounds(_parent).height : displayMatrix().transformRect(getBounds(this)).height;
}

// The base width leaves out the object's own scale, so repeated calls do not compound: a base of
// 50 set to 100 gives scale 2, or -2 if mirrored. With no width to scale, the call changes
// nothing.
void DisplayObject::setWidth(double w) {
    const double base = getBounds(this).width;
    if (base > 0) _scaleX = (_scaleX < 0 ? -w : w) / base;
}

void DisplayObject::setHeight(double h) {
    const double base = getBounds(this).height;
    if (base > 0) _scaleY = (_scaleY < 0 ? -h : h) / base;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().transformPoint(p);
}

// `ignoreOwnVisibility` covers this object alone; children are called with the default, so hidden
// ones still miss.
bool DisplayObject::hitsAnything(Point local, bool ignoreOwnVisibility) const {
    if (!_visible && !ignoreOwnVisibility) return false;
    if (_scrollRect && !_scrollRect->contains(local)) return false;
    if (hitTestContent(local)) return true;
    for (const auto& child : displayChildren())
        if (child && child->hitsAnything(child->displayMatrix().inverted().transformPoint(local)))
            return true;
    return false;
}

// A hidden ancestor hides the whole branch, so the chain is checked before the point is mapped
// into local space.
bool DisplayObject::hitTestPoint(double x, double y) const {
    for (const DisplayObject* o = this; o; o = o->_parent)
        if (!o->_visible) return false;
    return hitsAnything(globalToLocal({x, y}));
}

// A hit on a descendant also returns this object, since this version does not hand the event to
// children.
DisplayObject* DisplayObject::findTarget(Point local) {
    if (!_visible || !isInteractive() || !_mouseEnabled) return nullptr;
    return hitsAnything(local) ? this : nullptr;
}

bool DisplayObject::dispatchEvent(Event& event) {
    // The path is fixed when dispatch starts and kept alive through it.
    std::vector<std::shared_ptr<DisplayObject>> keep;
    std::vector<DisplayObject*> path;  // parent first, root last
    for (DisplayObject* p = _parent; p; p = p->_parent) {
        path.push_back(p);
        // Listeners may detach or release nodes while the event travels; these references keep the
        // raw pointers in `path` valid. A node not owned by a shared_ptr yields an empty lock and
        // is not held.
        if (auto s = p->weak_from_this().lock()) keep.push_back(std::move(s));
    }
    if (auto self = weak_from_this().lock()) keep.push_back(std::move(self));

    setTarget(event, this);
    // Walks the path backwards, from the root to the parent. A stop is checked before each node,
    // and it also skips the target and bubbling phases.
    for (auto it = path.rbegin(); it != path.rend() && !event._stopped; ++it)
        (*it)->invokeListeners(event, EventPhase::Capturing);
    if (!event._stopped) invokeListeners(event, EventPhase::AtTarget);
    if (event.bubbles())
        for (auto it = path.begin(); it != path.end() && !event._stopped; ++it)
            (*it)->invokeListeners(event, EventPhase::Bubbling);
    // The event drops its current node and phase once dispatch ends, but its target stays set.
    event._currentTarget = nullptr;
    event._phase = EventPhase::None;
    return !event.isDefaultPrevented();
}

}  // namespace lobwick::platform

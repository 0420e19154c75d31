#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Matrix.h"
#include "platform/display/RenderContext.h"
#include "platform/math/Rectangle.h"

namespace lobwick::platform {

class DisplayObjectContainer;
class Stage;

using DisplayObjectPtr = std::shared_ptr<class DisplayObject>;

// A node of the display tree. Owned by std::shared_ptr (a container owns its children); the parent
// is a plain pointer. Create with std::make_shared so events can keep their path alive.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }

    DisplayObjectContainer* parent() const { return _parent; }
    // The stage this object is shown on, or null.
    Stage* stage() const;
    // The topmost ancestor (this when it has no parent).
    const DisplayObject* root() const;

    // Virtual with setX: bitmap classes place their picture by a registration point.
    virtual double x() const { return _x; }
    virtual double y() const { return _y; }
    virtual void setX(double v) { _x = v; }
    virtual void setY(double v) { _y = v; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v) { _scaleX = v; }
    void setScaleY(double v) { _scaleY = v; }
    void setScale(double v) { _scaleX = _scaleY = v; }
    // Degrees, clockwise on the screen, in (-180, 180].
    double rotation() const;
    void setRotation(double degrees);
    double alpha() const { return _alpha; }
    void setAlpha(double v) { _alpha = v; }
    bool visible() const { return _visible; }
    void setVisible(bool v) { _visible = v; }
    // Whether the object itself takes pointer events (its children decide for themselves).
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool v) { _mouseEnabled = v; }

    // Position, scale, rotation and skew as one transform to the parent's space.
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    // The clipping rectangle: only this part of the object (in its own coordinates) is shown and
    // takes pointer input, with its top-left corner at the object's position. Own coordinates stay
    // those of the content, so moving the rectangle scrolls what is shown and nothing else.
    const std::optional<Rectangle>& scrollRect() const { return _scrollRect; }
    void setScrollRect(std::optional<Rectangle> r) { _scrollRect = r; }
    // matrix() preceded by the clipping rectangle's scroll: own (content) space to the parent's.
    Matrix displayMatrix() const;
    // To the root's space (the stage's when on stage).
    Matrix concatenatedMatrix() const;

    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& ct) { _colorTransform = ct; }
    const std::vector<std::shared_ptr<const BitmapFilter>>& filters() const { return _filters; }
    void setFilters(std::vector<std::shared_ptr<const BitmapFilter>> f) { _filters = std::move(f); }

    // Bounds in the space of `targetSpace` (null: the root's space). In the object's own space its
    // own transform is left out while its children's transforms apply. Hidden children count.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle getBounds(const DisplayObject& targetSpace) const { return getBounds(&targetSpace); }
    // Size in the parent's space; setting it changes the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Whether a root-space point falls on visible content of this object (by shape bounds).
    bool hitTestPoint(double x, double y) const;

    // Capture (root to parent), target, then bubble (parent to root) when the event bubbles.
    bool dispatchEvent(Event& event) override;

    // --- The content protocol for subclasses (Shape, Bitmap, text fields...) ---
    // Own content, in own coordinates, without children.
    virtual Rectangle contentBounds() const { return {}; }
    virtual void renderContent(RenderContext&) const {}
    // Whether a local point falls on own content (by default its bounds).
    virtual bool hitTestContent(Point local) const { return contentBounds().contains(local); }
    // Vector content: the stage rasterises it once per transform and quality and keeps the picture
    // until contentVersion changes.
    virtual bool cachesContent() const { return false; }
    virtual std::uint64_t contentVersion() const { return _contentVersion; }
    // Objects that can be the target of pointer events (containers, buttons, text fields).
    virtual bool isInteractive() const { return false; }
    // Content that applies RenderContext::alpha itself, so opacity needs no layer.
    virtual bool rendersWithAlpha() const { return false; }
    // Children drawn after the own content, back to front.
    virtual std::span<const DisplayObjectPtr> displayChildren() const { return {}; }

    // Bounds of this subtree through `m` (from own space to the wanted one).
    void accumulateBounds(const Matrix& m, Rectangle& acc) const;
    // Whether any visible content of the subtree lies under a local point.
    bool hitsAnything(Point local, bool ignoreOwnVisibility = false) const;
    // The object that takes a pointer event at a local point, or null to let it pass below.
    virtual DisplayObject* findTarget(Point local);

    // What the stage's per-frame walk looks for, kept up to date as it changes: a clip that moves on
    // with the frames, a listener of enterFrame; and how many of those this object and everything
    // below it in the tree hold, so the walk skips the branches with none.
    bool advancesWithFrames() const { return _frameWants & advancing; }
    bool hearsEnterFrame() const { return _frameWants & hearing; }
    int frameWantsBelow() const { return _frameWantsBelow; }

    // Cached raster of vector content for the stage (owned here, freed with the object).
    struct ContentCache;
    ContentCache* contentCache() const { return _cache.get(); }
    void setContentCache(std::unique_ptr<ContentCache> c) const;

    // A group that fades in and out unchanged (a card): from its first faded frame on the stage,
    // its layer is kept from one frame to the next, for as long as nothing drawn in it changes.
    // The layer goes at the end of the first frame that does not draw the group.
    void setKeepsFadeLayer(bool on) { _keepsFadeLayer = on; }
    bool keepsFadeLayer() const { return _keepsFadeLayer; }
    struct FadeLayer;
    FadeLayer* fadeLayer() const { return _fadeLayer.get(); }
    void setFadeLayer(std::unique_ptr<FadeLayer> layer) const;

  protected:
    // Call when own content changed (for objects using the default contentVersion).
    void invalidateContent() { ++_contentVersion; }
    void listenerTypeChanged(std::string_view type, bool present) override;

  private:
    friend class DisplayObjectContainer;
    friend class MovieClip;

    // Only clips say that the stage's frames move them on (the stage takes them for clips).
    void setAdvancesWithFrames(bool on) { setFrameWant(advancing, on); }

    static constexpr int advancing = 1, hearing = 2;
    void setFrameWant(int want, bool on);
    // Adds `n` to the count below this object and every ancestor.
    void addFrameWantsBelow(int n);

    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    double _x = 0, _y = 0;
    double _scaleX = 1, _scaleY = 1;
    double _skewX = 0, _skewY = 0;  // radians; rotation turns both
    double _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    std::optional<Rectangle> _scrollRect;
    ColorTransform _colorTransform;
    std::vector<std::shared_ptr<const BitmapFilter>> _filters;
    std::uint64_t _contentVersion = 0;
    int _frameWants = 0;
    int _frameWantsBelow = 0;
    mutable std::unique_ptr<ContentCache> _cache;
    bool _keepsFadeLayer = false;
    mutable bool _heldFadeLayer = false;
    mutable std::unique_ptr<FadeLayer> _fadeLayer;
};

}  // namespace lobwick::platform

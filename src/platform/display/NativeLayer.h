#pragma once

#include <memory>
#include <vector>

using cairo_t = struct _cairo;

namespace lobwick::platform {

class BitmapData;

// Something a device's native side draws over the application, outside the display tree (an ad
// network's banner or full-screen card).
class NativeOverlay {
  public:
    virtual ~NativeOverlay() = default;

    // Draws into the frame, in stage pixels from the stage's top left.
    virtual void draw(cairo_t* cr, int stageWidth, int stageHeight) const = 0;
    // Whether a press at this stage point is the overlay's; every point is when it covers.
    virtual bool takes(double x, double y) const = 0;
    // Lies over the whole stage: it takes every press, whatever the point.
    virtual bool coversStage() const { return false; }
    // The press it took, and the release that follows it (wherever the release lands).
    virtual void pointerDown(double /*x*/, double /*y*/) {}
    virtual void pointerUp(double /*x*/, double /*y*/) {}
};

// The overlays of the native sides, over the stage. The window host draws them after the stage
// every frame; every host's pointer input passes through here first, and what an overlay takes
// never reaches the stage. Covering overlays lie over the others; otherwise the one added last
// lies on top.
class NativeLayer {
  public:
    static NativeLayer& main();

    // Puts the overlay on top of its kind; adding one that is there already changes nothing.
    void add(std::shared_ptr<NativeOverlay> overlay);
    void remove(const NativeOverlay* overlay);
    bool contains(const NativeOverlay* overlay) const;
    // Front to back.
    std::vector<std::shared_ptr<NativeOverlay>> overlays() const;
    bool empty() const { return _overlays.empty(); }
    // An overlay covers the whole stage.
    bool covered() const;
    // The overlay that would take a press there, or null.
    NativeOverlay* overlayAt(double x, double y) const;

    // Draws every overlay over the frame's stage picture (its top left `stageWidth` by
    // `stageHeight` pixels).
    void draw(BitmapData& frame, int stageWidth, int stageHeight) const;

    // Pointer input in stage pixels, before the stage sees it: true when the layer took it. A
    // press goes to the top overlay that takes its point; the moves and the release after it go
    // where the press went (the release of a press the stage had is the stage's, and the release
    // of a press an overlay had is that overlay's, even if it has gone meanwhile).
    bool pointerDown(double x, double y);
    bool pointerMove(double x, double y);
    bool pointerUp(double x, double y);

    // No overlays and no press held (tests, a new run).
    void clear();

  private:
    enum class Press { none, stage, overlay };

    std::vector<std::shared_ptr<NativeOverlay>> _overlays;  // back to front
    Press _press = Press::none;
    std::weak_ptr<NativeOverlay> _pressed;
};

}  // namespace lobwick::platform

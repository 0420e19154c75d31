#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quality.h"

namespace lobwick::platform {

// The root of the shown tree: its size and dpi are the device profile's. Hosts feed it pointer and
// key input in stage pixels, call advanceFrame once per frame and render it.
class Stage : public DisplayObjectContainer {
  public:
    Stage(int width = 1334, int height = 750, int dpi = 326);

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    void setSize(int width, int height);
    int dpi() const { return _dpi; }
    void setDpi(int dpi) { _dpi = dpi; }
    Quality quality() const { return _quality; }
    void setQuality(Quality q) { _quality = q; }
    // Background, 0xRRGGBB.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t c) { _color = c; }

    // The object a press at this stage point would reach (the stage itself when nothing else).
    DisplayObject* hitTest(double x, double y);

    // Pointer input: the mouse or the primary touch. A click follows a release on the object that
    // took the press.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    // Where the pointer was last seen (pressed, moved or released), in stage pixels.
    Point pointer() const { return _pointer; }
    // Dispatched at the stage; false when a listener prevented the default.
    bool keyDown(int keyCode);

    // Playing clips move on, then every object in the tree listening for enterFrame hears it.
    void advanceFrame(double seconds);

    // Draws the stage (background included) into the top-left of `target`.
    void render(BitmapData& target) const;
    std::shared_ptr<BitmapData> snapshot() const;

  private:
    int _width, _height, _dpi;
    Quality _quality = Quality::High;
    std::uint32_t _color = 0xFFFFFF;
    Point _pointer;
    std::weak_ptr<DisplayObject> _pressed;
    std::weak_ptr<DisplayObject> _pressedButton;
    std::weak_ptr<DisplayObject> _overButton;
    mutable std::shared_ptr<BitmapData> _lastSnapshot;
};

}  // namespace lobwick::platform

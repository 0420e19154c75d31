#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace lobwick::platform {

enum class PixelSnapping { Never, Always, Auto };

// Shows a picture with its top-left at the origin. Auto snapping puts an unscaled, unrotated
// picture on whole pixels; Always snaps the position whatever the transform.
class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                    bool smoothing = false)
        : _data(std::move(data)), _snapping(snapping), _smoothing(smoothing) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<BitmapData> d) { _data = std::move(d); }
    PixelSnapping pixelSnapping() const { return _snapping; }
    void setPixelSnapping(PixelSnapping s) { _snapping = s; }
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool s) { _smoothing = s; }

    Rectangle contentBounds() const override;
    void renderContent(RenderContext& ctx) const override;
    bool rendersWithAlpha() const override { return true; }
    // Its pixels are bitmapData()'s alone, drawn by the position, snapping and smoothing.
    virtual bool drawsItsBitmapData() const { return true; }

  private:
    std::shared_ptr<BitmapData> _data;
    PixelSnapping _snapping;
    bool _smoothing;
};

}  // namespace lobwick::platform

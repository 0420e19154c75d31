#pragma once

#include <memory>

#include "engine/utils/Disposable.h"
#include "platform/display/Bitmap.h"

namespace lobwick::engine {

// A bitmap placed by a registration point plus the current picture's offset from it: the player's
// animation container, whose picture and offsets change with every animation frame.
class RegPointBitmap : public platform::Bitmap, public Disposable {
  public:
    explicit RegPointBitmap(std::shared_ptr<platform::BitmapData> data = nullptr,
                            platform::PixelSnapping snapping = platform::PixelSnapping::Auto,
                            bool smoothing = false)
        : platform::Bitmap(std::move(data), snapping, smoothing) {}

    double regPointX() const { return _regPointX; }
    double regPointY() const { return _regPointY; }
    double offsetX() const { return _offsetX; }
    double offsetY() const { return _offsetY; }
    void setOffsetX(double v);
    void setOffsetY(double v);

    // The registration point; DisplayObject::x() is the picture's left edge.
    double x() const override { return _regPointX; }
    double y() const override { return _regPointY; }
    void setX(double v) override;
    void setY(double v) override;

    // Frees the current picture. The player's container is never disposed this way: its pictures
    // belong to the baked animations.
    void dispose() override;

  private:
    double _regPointX = 0, _regPointY = 0;
    double _offsetX = 0, _offsetY = 0;
};

}  // namespace lobwick::engine

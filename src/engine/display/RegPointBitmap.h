#pragma once

#include <memory>

#include "engine/display/BitmapFrame.h"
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

    // Shows the frame's picture at its offsets. A trimmed frame is unpacked only when drawn (a
    // headless match never draws most of its frames), and let go when another frame is shown.
    void show(const BitmapFrame& frame);
    // Whether `frame`'s picture is the one shown, at its offsets.
    bool shows(const BitmapFrame& frame) const;

    platform::Rectangle contentBounds() const override;
    void renderContent(platform::RenderContext& ctx) const override;
    bool drawsItsBitmapData() const override { return false; }

    // Frees the current picture. The player's container is never disposed this way: its pictures
    // belong to the baked animations.
    void dispose() override;

  private:
    double _regPointX = 0, _regPointY = 0;
    double _offsetX = 0, _offsetY = 0;
    // The trimmed picture shown; bitmapData() holds its unpacked pixels once drawn.
    std::shared_ptr<const TrimmedPicture> _trimmed;
    mutable bool _unpacked = false;
};

}  // namespace lobwick::engine

#pragma once

#include <memory>

#include "engine/utils/Disposable.h"
#include "platform/display/Bitmap.h"

namespace lobwick::engine {

// A bitmap positioned by the centre of its picture (positions may fall on half pixels).
class CenteredBitmap : public platform::Bitmap, public Disposable {
  public:
    explicit CenteredBitmap(std::shared_ptr<platform::BitmapData> data = nullptr,
                            platform::PixelSnapping snapping = platform::PixelSnapping::Auto,
                            bool smoothing = false)
        : platform::Bitmap(std::move(data), snapping, smoothing) {}

    // The centre; DisplayObject::x() is the left edge.
    double x() const override;
    double y() const override;
    void setX(double v) override;
    void setY(double v) override;

    void dispose() override;

  private:
    double halfWidth() const;
    double halfHeight() const;
};

}  // namespace lobwick::engine

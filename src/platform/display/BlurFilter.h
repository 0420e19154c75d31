#pragma once

#include "platform/display/BitmapFilter.h"

namespace lobwick::platform {

// Box blur repeated `quality` times. Each pass averages a pixel with round(blur / 2) neighbours on
// either side; outside the picture counts as transparent.
class BlurFilter final : public BitmapFilter {
  public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1)
        : blurX(blurX), blurY(blurY), quality(quality) {}

    double blurX;
    double blurY;
    int quality;

    int radiusX() const;
    int radiusY() const;
    int paddingX() const override;
    int paddingY() const override;
    void apply(std::uint8_t* data, int width, int height, int stride) const override;
};

}  // namespace lobwick::platform

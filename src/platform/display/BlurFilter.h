#pragma once

#include "platform/display/BitmapFilter.h"

namespace lobwick::platform {

class WorkerPool;

// Box blur repeated `quality` times. Each pass averages a pixel with round(blur / 2) neighbours on
// either side. Outside the picture counts as transparent, so a blurred shape fades out into its
// padding; with Edges::Clamp it counts as the nearest edge pixel, so a picture that fills its
// frame (a whole court) keeps its colour up to the border instead of fading there. A large picture
// is blurred in bands on `pool` when one is given (it must outlive every apply), with the same
// pixels as on one thread.
class BlurFilter final : public BitmapFilter {
  public:
    enum class Edges { Transparent, Clamp };

    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1, Edges edges = Edges::Transparent)
        : blurX(blurX), blurY(blurY), quality(quality), edges(edges) {}

    double blurX;
    double blurY;
    int quality;
    Edges edges;
    WorkerPool* pool = nullptr;

    int radiusX() const;
    int radiusY() const;
    int paddingX() const override;
    int paddingY() const override;
    void apply(std::uint8_t* data, int width, int height, int stride) const override;
};

}  // namespace lobwick::platform

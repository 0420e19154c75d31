#pragma once

#include <array>

#include "platform/display/BitmapFilter.h"

namespace lobwick::platform {

// 4x5 matrix over unpremultiplied R, G, B, A (row-major; the fifth column is an offset in 0..255):
// R' = m[0]*R + m[1]*G + m[2]*B + m[3]*A + m[4], and so on for G', B', A'.
class ColorMatrixFilter final : public BitmapFilter {
  public:
    using Coefficients = std::array<double, 20>;
    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Coefficients& m) : matrix(m) {}

    Coefficients matrix;

    void apply(std::uint8_t* data, int width, int height, int stride) const override;
};

}  // namespace lobwick::platform

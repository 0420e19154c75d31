/*
 * Recolours premultiplied ARGB32 pixels in place: each one is unpremultiplied, put through the
 * matrix, rounded and clamped to 0..255, then premultiplied again by its new alpha.
 */
#include "platform/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lobwick::platform {

ColorMatrixFilter::ColorMatrixFilter() : matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0} {}

void ColorMatrixFilter::apply(std::uint8_t* data, int width, int height, int stride) const {
    const auto& m = matrix;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const double a = p >> 24;
            double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // A fully transparent pixel would divide by zero, so its channels go in as stored; the
            // offsets can still make it visible. Otherwise a red of 64 at alpha 128 becomes 127.5,
            // kept unrounded for the matrix.
            if (a > 0) {
                r = r * 255 / a;
                g = g * 255 / a;
                b = b * 255 / a;
            }
            auto out = [](double v) { return std::clamp(std::floor(v + 0.5), 0.0, 255.0); };
            const double na = out(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
            const double nr = out(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
            const double ng = out(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
            const double nb = out(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
            // Scales by the new alpha, not the old one; with c at most 255, no channel can exceed
            // the alpha.
            auto pre = [na](double c) { return static_cast<std::uint32_t>(std::floor(c * na / 255 + 0.5)); };
            row[x] = (static_cast<std::uint32_t>(na) << 24) | (pre(nr) << 16) | (pre(ng) << 8) | pre(nb);
        }
    }
}

}  // namespace lobwick::platform

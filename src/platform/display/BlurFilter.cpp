#include "platform/display/BlurFilter.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace lobwick::platform {

namespace {

// One box pass along a line of n pixels, `step` bytes apart; outside pixels are transparent, or
// with `clamp` copies of the end pixels.
void boxLine(std::uint8_t* p, int n, int step, int r, bool clamp, std::vector<std::uint32_t>& tmp) {
    tmp.assign(static_cast<std::size_t>(n) * 4, 0);
    const std::uint32_t div = static_cast<std::uint32_t>(2 * r + 1);
    std::uint32_t sum[4] = {0, 0, 0, 0};
    auto px = [&](int i) { return p + static_cast<std::ptrdiff_t>(i) * step; };
    // The pixel at i, or what stands for it beyond an end (null: transparent).
    auto at = [&](int i) -> const std::uint8_t* {
        if (i >= 0 && i < n) return px(i);
        if (!clamp) return nullptr;
        return px(i < 0 ? 0 : n - 1);
    };
    auto addTo = [&](int i, bool plus) {
        if (const std::uint8_t* q = at(i))
            for (int k = 0; k < 4; ++k)
                sum[k] = plus ? sum[k] + q[k] : sum[k] - q[k];
    };
    for (int i = -r; i <= r; ++i)
        addTo(i, true);
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 4; ++k)
            tmp[static_cast<std::size_t>(i) * 4 + k] = (sum[k] + div / 2) / div;
        addTo(i + r + 1, true);
        addTo(i - r, false);
    }
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k)
            px(i)[k] = static_cast<std::uint8_t>(tmp[static_cast<std::size_t>(i) * 4 + k]);
}

}  // namespace

int BlurFilter::radiusX() const {
    return blurX > 0 ? static_cast<int>(std::lround(blurX / 2)) : 0;
}
int BlurFilter::radiusY() const {
    return blurY > 0 ? static_cast<int>(std::lround(blurY / 2)) : 0;
}
int BlurFilter::paddingX() const {
    return radiusX() * (quality > 0 ? quality : 0);
}
int BlurFilter::paddingY() const {
    return radiusY() * (quality > 0 ? quality : 0);
}

void BlurFilter::apply(std::uint8_t* data, int width, int height, int stride) const {
    const int rx = radiusX(), ry = radiusY();
    const bool clamp = edges == Edges::Clamp;
    std::vector<std::uint32_t> tmp;
    for (int pass = 0; pass < quality; ++pass) {
        if (rx > 0)
            for (int y = 0; y < height; ++y)
                boxLine(data + static_cast<std::ptrdiff_t>(y) * stride, width, 4, rx, clamp, tmp);
        if (ry > 0)
            for (int x = 0; x < width; ++x)
                boxLine(data + static_cast<std::ptrdiff_t>(x) * 4, height, stride, ry, clamp, tmp);
    }
}

}  // namespace lobwick::platform

#include "platform/display/BlurFilter.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace lobwick::platform {

namespace {

// One box pass along a line of n pixels, `step` bytes apart; outside pixels are transparent.
void boxLine(std::uint8_t* p, int n, int step, int r, std::vector<std::uint32_t>& tmp) {
    tmp.assign(static_cast<std::size_t>(n) * 4, 0);
    const std::uint32_t div = static_cast<std::uint32_t>(2 * r + 1);
    std::uint32_t sum[4] = {0, 0, 0, 0};
    auto px = [&](int i) { return p + static_cast<std::ptrdiff_t>(i) * step; };
    for (int i = 0; i <= r && i < n; ++i)
        for (int k = 0; k < 4; ++k)
            sum[k] += px(i)[k];
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 4; ++k)
            tmp[static_cast<std::size_t>(i) * 4 + k] = (sum[k] + div / 2) / div;
        const int add = i + r + 1, sub = i - r;
        if (add < n)
            for (int k = 0; k < 4; ++k)
                sum[k] += px(add)[k];
        if (sub >= 0)
            for (int k = 0; k < 4; ++k)
                sum[k] -= px(sub)[k];
    }
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k)
            px(i)[k] = static_cast<std::uint8_t>(tmp[static_cast<std::size_t>(i) * 4 + k]);
}

// The same box pass down every column at once, row by row, so that memory is read in order: the
// sums and rounding are those of boxLine along each column.
void boxColumns(std::uint8_t* data, int width, int height, int stride, int r, std::vector<std::uint32_t>& sum,
                std::vector<std::uint8_t>& out) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    sum.assign(rowBytes, 0);
    out.resize(rowBytes * static_cast<std::size_t>(height));
    const std::uint32_t div = static_cast<std::uint32_t>(2 * r + 1);
    auto row = [&](int y) { return data + static_cast<std::ptrdiff_t>(y) * stride; };
    for (int y = 0; y <= r && y < height; ++y) {
        const std::uint8_t* src = row(y);
        for (std::size_t i = 0; i < rowBytes; ++i)
            sum[i] += src[i];
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* dst = out.data() + rowBytes * static_cast<std::size_t>(y);
        for (std::size_t i = 0; i < rowBytes; ++i)
            dst[i] = static_cast<std::uint8_t>((sum[i] + div / 2) / div);
        if (const int add = y + r + 1; add < height) {
            const std::uint8_t* src = row(add);
            for (std::size_t i = 0; i < rowBytes; ++i)
                sum[i] += src[i];
        }
        if (const int sub = y - r; sub >= 0) {
            const std::uint8_t* src = row(sub);
            for (std::size_t i = 0; i < rowBytes; ++i)
                sum[i] -= src[i];
        }
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(row(y), out.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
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
    std::vector<std::uint32_t> tmp;
    std::vector<std::uint8_t> out;
    for (int pass = 0; pass < quality; ++pass) {
        if (rx > 0)
            for (int y = 0; y < height; ++y)
                boxLine(data + static_cast<std::ptrdiff_t>(y) * stride, width, 4, rx, tmp);
        if (ry > 0) boxColumns(data, width, height, stride, ry, tmp, out);
    }
}

}  // namespace lobwick::platform

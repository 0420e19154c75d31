#include "platform/display/BlurFilter.h"

#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace lobwick::platform {

namespace {

// (x + div / 2) / div by a multiply and a shift: a division per channel and pixel is most of a blur's
// time. Exact for a box under 4096 pixels wide (x is at most 255 * div + div / 2); wider boxes divide.
class RoundedDivision {
  public:
    explicit RoundedDivision(std::uint32_t div)
        : _div(div), _half(div / 2), _inverse(div < 4096 ? (std::uint64_t{1} << 32) / div + 1 : 0) {}
    std::uint32_t operator()(std::uint32_t sum) const {
        const std::uint32_t x = sum + _half;
        return _inverse ? static_cast<std::uint32_t>((x * _inverse) >> 32) : x / _div;
    }

  private:
    std::uint32_t _div, _half;
    std::uint64_t _inverse;
};

// One box pass along a line of n pixels, `step` bytes apart; outside pixels are transparent, or
// with `clamp` copies of the end pixels.
void boxLine(std::uint8_t* p, int n, int step, int r, bool clamp, std::vector<std::uint32_t>& tmp) {
    tmp.assign(static_cast<std::size_t>(n) * 4, 0);
    const RoundedDivision divide(static_cast<std::uint32_t>(2 * r + 1));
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
            tmp[static_cast<std::size_t>(i) * 4 + k] = divide(sum[k]);
        addTo(i + r + 1, true);
        addTo(i - r, false);
    }
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k)
            px(i)[k] = static_cast<std::uint8_t>(tmp[static_cast<std::size_t>(i) * 4 + k]);
}

// The same box pass down every column at once, row by row, so that memory is read in order: the
// sums and rounding are those of boxLine along each column.
void boxColumns(std::uint8_t* data, int width, int height, int stride, int r, bool clamp,
                std::vector<std::uint32_t>& sum, std::vector<std::uint8_t>& out) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (rowBytes == 0 || height <= 0) return;
    sum.assign(rowBytes, 0);
    out.resize(rowBytes * static_cast<std::size_t>(height));
    const RoundedDivision divide(static_cast<std::uint32_t>(2 * r + 1));
    // Row y, or what stands for it beyond an end (null: transparent).
    auto row = [&](int y) -> std::uint8_t* {
        if (y < 0 || y >= height) {
            if (!clamp) return nullptr;
            y = y < 0 ? 0 : height - 1;
        }
        return data + static_cast<std::ptrdiff_t>(y) * stride;
    };
    for (int y = -r; y <= r; ++y)
        if (const std::uint8_t* src = row(y))
            for (std::size_t i = 0; i < rowBytes; ++i)
                sum[i] += src[i];
    for (int y = 0; y < height; ++y) {
        std::uint8_t* dst = out.data() + rowBytes * static_cast<std::size_t>(y);
        for (std::size_t i = 0; i < rowBytes; ++i)
            dst[i] = static_cast<std::uint8_t>(divide(sum[i]));
        if (const std::uint8_t* src = row(y + r + 1))
            for (std::size_t i = 0; i < rowBytes; ++i)
                sum[i] += src[i];
        if (const std::uint8_t* src = row(y - r))
            for (std::size_t i = 0; i < rowBytes; ++i)
                sum[i] -= src[i];
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(row(y), out.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
}

// Runs band(0..bands-1), on the pool's workers and this thread when there is a pool.
void inBands(WorkerPool* pool, int bands, const std::function<void(int)>& band) {
    if (pool && bands > 1) {
        pool->forEachPart(bands, band);
        return;
    }
    for (int b = 0; b < bands; ++b)
        band(b);
}

// Pictures this large are blurred in bands: each band is whole rows for the
// horizontal pass and whole columns for the vertical one, so no band reads what another writes and
// the pixels are those of one thread.
constexpr int kBandPixels = 256 * 256;
constexpr int kMaxBands = 4;
// Columns blurred at once by the vertical pass: its scratch is this many columns of the whole height.
constexpr int kStripColumns = 64;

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
    const int bands = std::clamp(static_cast<int>(std::min<long long>(
                                     static_cast<long long>(width) * height / kBandPixels, kMaxBands)),
                                 1, std::max(1, std::min(width, height)));
    for (int pass = 0; pass < quality; ++pass) {
        if (rx > 0)
            inBands(pool, bands, [&](int b) {
                std::vector<std::uint32_t> tmp;
                for (int y = height * b / bands; y < height * (b + 1) / bands; ++y)
                    boxLine(data + static_cast<std::ptrdiff_t>(y) * stride, width, 4, rx, clamp, tmp);
            });
        if (ry > 0)
            inBands(pool, bands, [&](int b) {
                std::vector<std::uint32_t> sum;
                std::vector<std::uint8_t> out;
                const int x0 = width * b / bands, x1 = width * (b + 1) / bands;
                // Columns are independent: narrow strips keep the band's scratch small.
                for (int x = x0; x < x1; x += kStripColumns)
                    boxColumns(data + static_cast<std::ptrdiff_t>(x) * 4, std::min(kStripColumns, x1 - x),
                               height, stride, ry, clamp, sum, out);
            });
    }
}

}  // namespace lobwick::platform

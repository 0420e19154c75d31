/*
 * Packs a picture into spans of kept pixels and rebuilds it on request. fromRows scans each row
 * into three running lists: the number of spans per row, the spans, and their pixels end to end,
 * optionally deflated into one stream. unpack walks the same lists in the same order, so nothing
 * but that order ties a pixel to its span.
 */
#include "engine/display/TrimmedPicture.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

namespace lobwick::engine {

namespace {

// A transparent run shorter than this stays inside its span: each span costs its own entry and copy.
constexpr std::size_t kGap = 8;
// Fastest: the pixels are mostly flat runs, and a large stage's start deflates all its clips.
constexpr int kLevel = 1;

}  // namespace

std::shared_ptr<const TrimmedPicture> TrimmedPicture::of(const platform::BitmapData& picture, bool deflate) {
    if (picture.disposed()) return nullptr;
    // Drawing cairo still holds back must reach memory before the pixels are read directly.
    cairo_surface_flush(picture.surface());
    const unsigned char* base = picture.data();
    const std::ptrdiff_t stride = picture.stride();
    return fromRows(
        picture.width(), picture.height(),
        [base, stride](int y) {
            // The stride counts bytes, so the row is found on the byte pointer before the cast.
            return reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
        },
        deflate);
}

std::shared_ptr<const TrimmedPicture> TrimmedPicture::fromRows(
    int width, int height, const std::function<const std::uint32_t*(int y)>& row, bool deflate) {
    auto out = std::make_shared<TrimmedPicture>();
    out->_width = width;
    out->_height = height;
    out->_spansOfRow.reserve(static_cast<std::size_t>(std::max(height, 0)));
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* px = row(y);
        if (!px) return nullptr;
        std::uint16_t spans = 0;
        // Premultiplied: a pixel of alpha 0 is 0 in every channel.
        for (std::size_t x = 0;;) {
            while (x < w && px[x] == 0)
                ++x;
            if (x == w) break;
            const std::size_t left = x;
            std::size_t right = x, zeros = 0;
            // Extends the span over short gaps. With 5 clear pixels, 10 coloured, 3 clear and 4
            // coloured, the row gives one span at 5 of 17 pixels; with 9 clear in the middle it
            // gives two, at 5 of 10 and at 24 of 4.
            for (; x < w; ++x) {
                if (px[x] != 0) {
                    zeros = 0;
                    right = x + 1;
                } else if (++zeros >= kGap) {
                    break;
                }
            }
            // Both numbers are 16-bit, so a row may be at most 65535 pixels wide.
            out->_spans.push_back(
                {static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right - left)});
            out->_pixels.insert(out->_pixels.end(), px + left, px + right);
            ++spans;
            // Goes back to the span's end; the clear pixels already looked at are skipped at the
            // top of the loop. A span holds at least one pixel, so the scan always moves on.
            x = right;
        }
        out->_spansOfRow.push_back(spans);
    }
    out->_spans.shrink_to_fit();
    // Taken before the pixels may be dropped: unpack needs it to size its buffer and check the
    // result.
    out->_pixelCount = out->_pixels.size();
    if (deflate && !out->_pixels.empty()) {
        // Deflated into a scratch buffer of the worst case, then kept at its own size.
        thread_local std::vector<unsigned char> scratch;
        const uLong plain = static_cast<uLong>(out->_pixels.size() * sizeof(std::uint32_t));
        scratch.resize(compressBound(plain));
        uLongf packed = static_cast<uLongf>(scratch.size());
        // If deflating fails, the plain pixels stay and _deflated remains false, so unpack still
        // works from them.
        if (compress2(scratch.data(), &packed, reinterpret_cast<const Bytef*>(out->_pixels.data()), plain,
                      kLevel) == Z_OK) {
            out->_packed.assign(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(packed));
            out->_deflated = true;
            // Swapping with an empty vector gives the memory back, which clear() would not do.
            std::vector<std::uint32_t>().swap(out->_pixels);
        }
    }
    out->_pixels.shrink_to_fit();
    return out;
}

std::shared_ptr<platform::BitmapData> TrimmedPicture::unpack() const {
    // Created fully transparent: only the kept pixels are written.
    auto picture = platform::BitmapData::create(_width, _height);
    unsigned char* base = picture->data();
    const std::ptrdiff_t stride = picture->stride();
    const std::uint32_t* from = _pixels.data();
    if (_deflated) {
        // Inflated whole, not span by span: zlib inflates short outputs on its slow path.
        thread_local std::vector<std::uint32_t> scratch;
        scratch.resize(_pixelCount);
        uLongf plain = static_cast<uLongf>(_pixelCount * sizeof(std::uint32_t));
        // plain goes in as the room available and comes back as the bytes written, so a stream
        // that inflates to too few pixels is refused as well.
        if (uncompress(reinterpret_cast<Bytef*>(scratch.data()), &plain, _packed.data(),
                       static_cast<uLong>(_packed.size())) != Z_OK ||
            plain != _pixelCount * sizeof(std::uint32_t)) {
            platform::log::warning("trimmed picture", "deflated pixels do not inflate; drawn transparent");
            return picture;
        }
        from = scratch.data();
    }
    const Span* span = _spans.data();
    for (std::size_t y = 0; y < _spansOfRow.size(); ++y) {
        unsigned char* line = base + static_cast<std::ptrdiff_t>(y) * stride;
        // Neither span nor from starts over at a new row; a row with no spans moves neither and
        // stays transparent.
        for (std::uint16_t n = _spansOfRow[y]; n > 0; --n, ++span) {
            std::memcpy(line + std::ptrdiff_t{span->left} * 4, from, std::size_t{span->count} * 4);
            from += span->count;
        }
    }
    picture->markDirty();
    return picture;
}

std::size_t TrimmedPicture::bytes() const {
    return sizeof *this + _spansOfRow.size() * sizeof(std::uint16_t) + _spans.size() * sizeof(Span) +
           _pixels.size() * sizeof(std::uint32_t) + _packed.size();
}

}  // namespace lobwick::engine

#include "engine/display/TrimmedPicture.h"

#include <algorithm>
#include <cstring>

namespace lobwick::engine {

std::shared_ptr<const TrimmedPicture> TrimmedPicture::of(const platform::BitmapData& picture) {
    if (picture.disposed()) return nullptr;
    cairo_surface_flush(picture.surface());
    const unsigned char* base = picture.data();
    const std::ptrdiff_t stride = picture.stride();
    return fromRows(picture.width(), picture.height(), [base, stride](int y) {
        return reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
    });
}

std::shared_ptr<const TrimmedPicture> TrimmedPicture::fromRows(
    int width, int height, const std::function<const std::uint32_t*(int y)>& row) {
    auto out = std::make_shared<TrimmedPicture>();
    out->_width = width;
    out->_height = height;
    out->_rows.reserve(static_cast<std::size_t>(std::max(height, 0)));
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* px = row(y);
        if (!px) return nullptr;
        std::size_t left = 0, right = w;
        // Premultiplied: a pixel of alpha 0 is 0 in every channel.
        while (left < right && px[left] == 0)
            ++left;
        while (right > left && px[right - 1] == 0)
            --right;
        out->_rows.push_back({static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right - left)});
        out->_pixels.insert(out->_pixels.end(), px + left, px + right);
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
    for (std::size_t y = 0; y < _rows.size(); ++y) {
        const Row& r = _rows[y];
        std::memcpy(base + static_cast<std::ptrdiff_t>(y) * stride + std::ptrdiff_t{r.left} * 4, from,
                    std::size_t{r.count} * 4);
        from += r.count;
    }
    picture->markDirty();
    return picture;
}

std::size_t TrimmedPicture::bytes() const {
    return sizeof *this + _rows.size() * sizeof(Row) + _pixels.size() * sizeof(std::uint32_t);
}

}  // namespace lobwick::engine

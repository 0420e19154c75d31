#pragma once

#include <cstdint>

namespace lobwick::platform {

// A filter over premultiplied ARGB32 pixels, in place.
class BitmapFilter {
  public:
    virtual ~BitmapFilter() = default;
    // How far the filter can spread content beyond its source, in pixels each side.
    virtual int paddingX() const { return 0; }
    virtual int paddingY() const { return 0; }
    virtual void apply(std::uint8_t* data, int width, int height, int stride) const = 0;
};

}  // namespace lobwick::platform

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"

namespace lobwick::engine {

// A picture kept without its fully transparent runs (a row's ends, and the gaps of 8 pixels or more
// inside it): a player's pose fills about half its box, and the match holds hundreds of them. unpack() gives
// back a picture of the same size with the very same pixels, cheaply enough to be done when a frame is drawn.
// Its pixels may be kept deflated as well (a large stage's clips): a few times smaller, inflated on unpack().
class TrimmedPicture {
  public:
    // Null for a disposed picture.
    static std::shared_ptr<const TrimmedPicture> of(const platform::BitmapData& picture,
                                                    bool deflate = false);
    // The same, made a row at a time: `row` gives row y (top first) of `width` pixels as a picture
    // holds them (premultiplied ARGB32), or null to give up, and then so does this. A reader of
    // stored pixels never has to make the whole picture.
    static std::shared_ptr<const TrimmedPicture> fromRows(
        int width, int height, const std::function<const std::uint32_t*(int y)>& row, bool deflate = false);

    int width() const { return _width; }
    int height() const { return _height; }
    bool deflated() const { return _deflated; }
    std::shared_ptr<platform::BitmapData> unpack() const;
    // What it holds, in bytes.
    std::size_t bytes() const;

  private:
    struct Span {
        std::uint16_t left, count;
    };
    int _width = 0;
    int _height = 0;
    std::vector<std::uint16_t> _spansOfRow;
    std::vector<Span> _spans;            // row after row, left to right
    std::vector<std::uint32_t> _pixels;  // the spans' pixels as the picture holds them, unless deflated
    bool _deflated = false;
    std::size_t _pixelCount = 0;
    std::vector<unsigned char> _packed;  // the spans' pixels as one zlib stream, when deflated
};

}  // namespace lobwick::engine

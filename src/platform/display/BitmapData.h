#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Quality.h"
#include "platform/math/Rectangle.h"

namespace lobwick::platform {

class DisplayObject;
class WorkerPool;

// A picture: ARGB32 premultiplied in a Cairo image surface, 8 bits per channel, created fully
// transparent. Pixel values passed in and out are unpremultiplied 0xAARRGGBB.
class BitmapData {
  public:
    enum class CompareResult { Equal, DifferentWidth, DifferentHeight, DifferentPixels };

    // Sizes below 1 are taken as 1.
    BitmapData(int width, int height, std::uint32_t fillColor = 0x00000000);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    static std::shared_ptr<BitmapData> create(int width, int height, std::uint32_t fillColor = 0x00000000) {
        return std::make_shared<BitmapData>(width, height, fillColor);
    }

    int width() const { return _width; }
    int height() const { return _height; }
    Rectangle rect() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }

    // 0 outside the picture.
    std::uint32_t getPixel32(int x, int y) const;
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, std::uint32_t argb);

    // Replaces the pixels of the rectangle (no blending).
    void fillRect(const Rectangle& r, std::uint32_t argb);
    // Copies a rectangle of `source` to `dest`; with mergeAlpha it is composited over instead.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest,
                    bool mergeAlpha = false);
    // Moves the content by whole pixels; uncovered pixels keep their old values.
    void scroll(int dx, int dy);
    void colorTransform(const Rectangle& r, const ColorTransform& ct);
    // Filters a rectangle of `source` into this picture at `dest` (source may be this picture).
    void applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point dest,
                     const BitmapFilter& filter);

    // Draws an object through `m` (its own transform, alpha and colour transform are left out), or a
    // picture. Vector content is rasterised at `quality`; `smoothing` smooths scaled pictures.
    // `clipRect`, in this picture's pixels, limits what the drawing touches.
    void draw(const DisplayObject& source, const Matrix& m = {}, const ColorTransform* ct = nullptr,
              Quality quality = Quality::Best, bool smoothing = false, const Rectangle* clipRect = nullptr);
    void draw(const BitmapData& source, const Matrix& m = {}, const ColorTransform* ct = nullptr,
              Quality quality = Quality::Best, bool smoothing = false);

    // Exact: equal only in size and in the colour and alpha of every pixel.
    CompareResult compare(const BitmapData& other) const;
    // Every pixel fully opaque. Found by a scan that is kept until the pixels change (writers through
    // data() or surface() call markDirty()).
    bool opaque() const;
    // Every pixel of the part x, y, width, height (clipped to the picture) fully opaque; the last
    // part asked about keeps its answer until the pixels change.
    bool opaqueWithin(int x, int y, int width, int height) const;
    std::shared_ptr<BitmapData> clone() const;

    // Frees the pixels now (they are freed with the object otherwise).
    void dispose();
    bool disposed() const { return _surface == nullptr; }

    // A picture kept for later can wait deflated: pack() compresses the pixels and frees them (until
    // unpack() the picture is empty, as if disposed); unpack() brings back the very same bytes and
    // keeps the deflated ones until the pixels change, so packing an unchanged picture again is free. False
    // (and an error in the log) when zlib fails; the picture is then left as it was.
    // `pool` (null: this thread alone) may deflate or inflate bands of rows side by side.
    bool pack(WorkerPool* pool = nullptr);
    bool unpack(WorkerPool* pool = nullptr);
    bool packed() const { return !_packed.empty(); }
    // Unpacked and unchanged since: pack() would cost nothing.
    bool keepsDeflatedRows() const { return !_repack.empty(); }
    // An unpacked copy of a packed picture, which stays packed (null when it is not packed).
    std::shared_ptr<BitmapData> unpacked(WorkerPool* pool = nullptr) const;
    // Unpacks a packed picture with the pixels of `copy`, made from it by unpacked(), which leaves
    // empty: as unpack() would, the deflated rows are kept for the next pack(). False (nothing
    // changed) when this is not packed or `copy` has another size or no pixels.
    bool unpackFrom(BitmapData& copy);
    // A packed picture made straight from its rows, read one at a time by `readRow` (width * 4 bytes
    // each, top first; false: no more rows): the pixels are never all unpacked at once. Null (and an
    // error in the log) when a row is missing or zlib fails.
    static std::shared_ptr<BitmapData> packedFrom(int width, int height,
                                                  const std::function<bool(unsigned char* row)>& readRow);
    // Exchanges the pixels (or packed pixels) and sizes of two pictures; each keeps its identity.
    void swapPixels(BitmapData& other);

    bool encodePng(const std::string& path) const;
    std::vector<unsigned char> encodePng() const;
    // Null (and an error in the log) when the file is missing or not a PNG.
    static std::shared_ptr<BitmapData> decodePng(const std::string& path);
    static std::shared_ptr<BitmapData> decodePng(const unsigned char* bytes, std::size_t size);

    // Drawing its owner has put off: it runs once, just before the pixels are next used by anyone
    // (read or written, through any call here), so a picture nobody looks at costs nothing. It
    // replaces what was owed before; null cancels it.
    void setDeferredDrawing(std::function<void()> drawing) { _deferred = std::move(drawing); }
    bool owesDrawing() const { return static_cast<bool>(_deferred); }

    // For drawing with Cairo directly: flush() before reading pixels, markDirty() after writing them.
    cairo_surface_t* surface() const {
        settle();
        return _surface;
    }
    unsigned char* data();
    const unsigned char* data() const;
    int stride() const;
    void markDirty();

    // Changes each time the pixels may have changed, and differs between any two pictures: equal
    // values mean the same pixels (packed or not: see disposed()).
    std::uint64_t changes() const { return _changes; }

    // Pixel buffers alive right now, for leak tests.
    static std::size_t liveCount();

  private:
    explicit BitmapData(cairo_surface_t* adopted);

    static std::uint64_t nextChange();
    void touched() {
        _changes = nextChange();
        _opaque = Opacity::Unknown;
        _partOpaque = Opacity::Unknown;
        _repack = {};
    }
    void settle() const {
        if (_deferred) runDeferred();
    }
    void runDeferred() const;

    enum class Opacity { Unknown, Opaque, Translucent };
    cairo_surface_t* _surface = nullptr;
    int _width = 0;
    int _height = 0;
    mutable Opacity _opaque = Opacity::Unknown;
    mutable Opacity _partOpaque = Opacity::Unknown;
    mutable int _partX = 0, _partY = 0, _partW = 0, _partH = 0;
    mutable std::function<void()> _deferred;
    mutable std::uint64_t _changes = nextChange();
    // Deflated rows in bands of rows, each a stream of its own: bands are deflated and inflated side by side.
    using Packed = std::vector<std::vector<unsigned char>>;
    Packed _packed;  // while packed
    Packed _repack;  // after unpack(), the deflated rows until the pixels change
};

}  // namespace lobwick::platform

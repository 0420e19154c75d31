/*
 * Keeps pictures as premultiplied 32-bit cairo surfaces and edits, compares, draws, packs and
 * PNG-codes them. Colours passed to the pixel methods are unpremultiplied and converted on the way
 * in and out. The pixels live either in _surface or, deflated in bands, in _packed; pack() and
 * unpack() move them between the two, and _repack keeps the bands after unpacking so that an
 * unchanged picture can be packed again without deflating. Pixel access goes through settle()
 * first, and a picture without a surface gives an empty result or ignores the edit.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>

#include <zlib.h>

#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"

namespace lobwick::platform {

namespace {

// Raised when a constructor takes a surface, lowered when dispose() or pack() gives one up. Code
// that moves a surface between pictures must leave the total right.
std::atomic<std::size_t> liveBuffers{0};
// At this limit a square picture takes 16384 * 16384 * 4 bytes, which is 1 GiB.
constexpr int maxSide = 16384;

// Rounds each channel to the nearest value: 0x80FF0000 has alpha 128, so red becomes (255 * 128 +
// 127) / 255 = 128 and the result is 0x80800000. At alpha 0 the colour is lost.
std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto m = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (m((argb >> 16) & 0xFF) << 16) | (m((argb >> 8) & 0xFF) << 8) | m(argb & 0xFF);
}

// The inverse is inexact at low alpha: red 100 at alpha 2 is stored as 1 and comes back as (255 +
// 2 / 2) / 2 = 128. The cap at 255 matters when a channel is larger than its alpha, and alpha 0 is
// handled first to avoid dividing by it.
std::uint32_t unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto u = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (u((p >> 16) & 0xFF) << 16) | (u((p >> 8) & 0xFF) << 8) | u(p & 0xFF);
}

// Out-of-range sizes are logged and pulled to the nearest limit, so 0 becomes 1 and 20000 becomes
// 16384.
int clampSide(int v, const char* what) {
    if (v >= 1 && v <= maxSide) return v;
    log::warning("BitmapData", std::string("picture ") + what + " out of range: " + std::to_string(v));
    return std::clamp(v, 1, maxSide);
}

// Integer rectangle of `r` inside 0..w x 0..h.
struct Span {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
Span clipTo(const Rectangle& r, int w, int h) {
    const int x0 = std::max(0, static_cast<int>(std::floor(r.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(r.y)));
    const int x1 = std::min(w, static_cast<int>(std::floor(r.x + r.width)));
    const int y1 = std::min(h, static_cast<int>(std::floor(r.y + r.height)));
    return {x0, y0, x1, y1};
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Borrows the caller's bytes, which must stay valid until decoding ends.
struct ReadCursor {
    const unsigned char* p;
    std::size_t left;
};
cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* c = static_cast<ReadCursor*>(closure);
    // A request for more than is left copies nothing and fails, so a truncated PNG ends as an
    // error status in decodePng().
    if (length > c->left) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, c->p, length);
    c->p += length;
    c->left -= length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t fillColor)
    : _width(clampSide(width, "width")), _height(clampSide(height, "height")) {
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    ++liveBuffers;
    // Cairo hands out new image surfaces cleared to zero, so a transparent fill needs no pass over
    // the pixels.
    if (fillColor != 0) fillRect(rect(), fillColor);
}

// Takes over the caller's reference, which dispose() later releases; the caller must not destroy
// the surface itself.
BitmapData::BitmapData(cairo_surface_t* adopted)
    : _surface(adopted),
      _width(cairo_image_surface_get_width(adopted)),
      _height(cairo_image_surface_get_height(adopted)) {
    ++liveBuffers;
}

BitmapData::~BitmapData() {
    dispose();
}

// One counter serves all pictures, so two changes never share a number even across pictures.
// Relaxed order is enough, because just the uniqueness of the number matters and it orders no
// other memory.
std::uint64_t BitmapData::nextChange() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Needs a pending drawing, as it calls what it takes out without testing it.
void BitmapData::runDeferred() const {
    // Taken out first: the drawing itself uses this picture.
    auto drawing = std::exchange(_deferred, nullptr);
    drawing();
    _changes = nextChange();
}

// Can be called again, as the destructor does: the missing surface ends the second call before the
// count drops twice. The packed forms are cleared ahead of that test because a packed picture has
// no surface. A pending drawing is dropped, not run.
void BitmapData::dispose() {
    _deferred = nullptr;
    _packed = {};
    _repack = {};
    if (!_surface) return;
    touched();
    cairo_surface_destroy(_surface);
    _surface = nullptr;
    --liveBuffers;
}

std::size_t BitmapData::liveCount() {
    return liveBuffers.load();
}

// Handing out a writable pointer counts as a change, since writes through it go unseen. The
// pointer is null without a surface and becomes invalid once dispose() or pack() releases it.
unsigned char* BitmapData::data() {
    settle();
    touched();
    return _surface ? cairo_image_surface_get_data(_surface) : nullptr;
}
const unsigned char* BitmapData::data() const {
    settle();
    return _surface ? cairo_image_surface_get_data(_surface) : nullptr;
}
int BitmapData::stride() const {
    return _surface ? cairo_image_surface_get_stride(_surface) : 0;
}
// Call this after writing through data(), so that cairo does not go on using anything it cached
// from the old pixels.
void BitmapData::markDirty() {
    touched();
    if (_surface) cairo_surface_mark_dirty(_surface);
}

// Outside the picture, or without pixels, the result is 0, the same as for a fully transparent
// pixel.
std::uint32_t BitmapData::getPixel32(int x, int y) const {
    settle();
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    cairo_surface_flush(_surface);
    // The stride counts bytes, so the row offset is added before the cast. Each pixel is then one
    // native-endian word with alpha in its top byte, cairo's ARGB32 layout.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data() + static_cast<std::ptrdiff_t>(y) * stride());
    return unpremultiply(row[x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    settle();
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height) return;
    // Cairo must finish its own pending drawing before the memory is changed directly, and be told
    // afterwards which part changed.
    cairo_surface_flush(_surface);
    auto* row = reinterpret_cast<std::uint32_t*>(data() + static_cast<std::ptrdiff_t>(y) * stride());
    row[x] = premultiply(argb);
    cairo_surface_mark_dirty_rectangle(_surface, x, y, 1, 1);
}

// Replaces pixels, alpha included, instead of blending: a fill with 0 erases the area.
void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    settle();
    if (!_surface) return;
    const Span s = clipTo(r, _width, _height);
    if (s.empty()) return;
    cairo_surface_flush(_surface);
    const std::uint32_t p = premultiply(argb);
    for (int y = s.y0; y < s.y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data() + static_cast<std::ptrdiff_t>(y) * stride());
        std::fill(row + s.x0, row + s.x1, p);
    }
    cairo_surface_mark_dirty(_surface);
}

// Moves whole pixels without scaling. The rectangle is clipped to the source first and to this
// picture second, then either blended over what is here or copied in place of it.
void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest,
                            bool mergeAlpha) {
    source.settle();
    settle();
    if (!_surface || !source._surface) return;
    Span s = clipTo(sourceRect, source._width, source._height);
    if (s.empty()) return;
    // What clipping cut off the left or top shifts the target by as much: sourceRect.x = -3 and
    // dest.x = 10 give s.x0 = 0 and dx = 10 + 3 = 13.
    int dx = static_cast<int>(std::floor(dest.x)) + (s.x0 - static_cast<int>(std::floor(sourceRect.x)));
    int dy = static_cast<int>(std::floor(dest.y)) + (s.y0 - static_cast<int>(std::floor(sourceRect.y)));
    // Clip against this picture.
    if (dx < 0) s.x0 -= dx, dx = 0;
    // A target starting above the picture skips source rows instead: dy = -2 with s.y0 = 5 becomes
    // dy = 0 with s.y0 = 7.
    if (dy < 0) s.y0 -= dy, dy = 0;
    // Keeps the columns that fit to the right of dx: a width of 100 with dx = 90 leaves at most
    // 10, and a dx beyond the edge makes the span empty.
    s.x1 = std::min(s.x1, s.x0 + (_width - dx));
    s.y1 = std::min(s.y1, s.y0 + (_height - dy));
    if (s.empty()) return;
    const int w = s.x1 - s.x0, h = s.y1 - s.y0;
    cairo_surface_flush(source._surface);
    cairo_surface_flush(_surface);
    if (mergeAlpha) {
        // Copy first: the source may be this picture.
        std::shared_ptr<BitmapData> tmp = create(w, h);
        tmp->copyPixels(source, {double(s.x0), double(s.y0), double(w), double(h)}, {0, 0});
        touched();
        // A new cairo context uses the OVER operator, which is what blends translucent source
        // pixels with those already here.
        cairo_t* cr = cairo_create(_surface);
        cairo_set_source_surface(cr, tmp->_surface, dx, dy);
        cairo_rectangle(cr, dx, dy, w, h);
        cairo_fill(cr);
        cairo_destroy(cr);
        return;
    }
    // Row by row, no scratch copy: within this picture the rows are taken in the order that reads
    // each one before it is overwritten, and memmove handles a row overlapping itself.
    const unsigned char* from = source.data();
    unsigned char* to = data();
    const std::ptrdiff_t fromStride = source.stride(), toStride = stride();
    // Moving rows 0 to 2 down by one writes row 3, then 2, then 1. Taken from the top, row 0 would
    // be copied over all of them.
    const bool upward = &source == this && dy > s.y0;
    for (int i = 0; i < h; ++i) {
        const int y = upward ? h - 1 - i : i;
        std::memmove(to + (dy + y) * toStride + dx * 4, from + (s.y0 + y) * fromStride + s.x0 * 4,
                     static_cast<std::size_t>(w) * 4);
    }
    cairo_surface_mark_dirty(_surface);
}

// The strip the picture moves away from is not cleared: after scroll(10, 0), columns 0 to 9 still
// hold their old pixels.
void BitmapData::scroll(int dx, int dy) {
    if (!_surface || (dx == 0 && dy == 0)) return;
    copyPixels(*this, rect(), {static_cast<double>(dx), static_cast<double>(dy)});
}

// The transform expects unpremultiplied colours, hence the round trip for each pixel. A fully
// transparent pixel enters it as 0, whatever colour it was once given.
void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
    settle();
    if (!_surface) return;
    const Span s = clipTo(r, _width, _height);
    if (s.empty()) return;
    cairo_surface_flush(_surface);
    for (int y = s.y0; y < s.y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data() + static_cast<std::ptrdiff_t>(y) * stride());
        for (int x = s.x0; x < s.x1; ++x)
            row[x] = premultiply(ct.apply(unpremultiply(row[x])));
    }
    cairo_surface_mark_dirty(_surface);
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point dest,
                             const BitmapFilter& filter) {
    source.settle();
    settle();
    if (!_surface || !source._surface) return;
    const Span s = clipTo(sourceRect, source._width, source._height);
    if (s.empty()) return;
    const int w = s.x1 - s.x0, h = s.y1 - s.y0;
    if (&source == this && w == _width && h == _height && dest.x == 0 && dest.y == 0) {
        // The whole picture onto itself: filtered where it is, without a copy of its size.
        cairo_surface_flush(_surface);
        filter.apply(data(), w, h, stride());
        markDirty();
        return;
    }
    // The filter works on a copy exactly as large as the clipped rectangle, so whatever it would
    // spread beyond those edges is cut off.
    std::shared_ptr<BitmapData> tmp = create(w, h);
    tmp->copyPixels(source, {double(s.x0), double(s.y0), double(w), double(h)}, {0, 0});
    cairo_surface_flush(tmp->_surface);
    filter.apply(tmp->data(), w, h, tmp->stride());
    tmp->markDirty();
    copyPixels(*tmp, tmp->rect(), dest);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& m, const ColorTransform* ct, Quality quality,
                      bool smoothing, const Rectangle* clipRect) {
    settle();
    if (!_surface) return;
    touched();
    cairo_t* cr = cairo_create(_surface);
    // The clip is set before the matrix, so clipRect is measured in this picture's pixels and not
    // in the source's coordinates. Set after it, the clip would be scaled and moved along with the
    // source.
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    RenderContext ctx;
    ctx.cr = cr;
    ctx.quality = quality;
    ctx.smoothing = smoothing;
    ctx.live = false;
    Renderer::drawSource(source, ctx, ct);
    cairo_destroy(cr);
}

void BitmapData::draw(const BitmapData& source, const Matrix& m, const ColorTransform* ct, Quality quality,
                      bool smoothing) {
    if (!_surface || !source._surface) return;
    std::shared_ptr<BitmapData> copy;
    const BitmapData* src = &source;
    // Drawing a picture onto itself would read pixels while they are being overwritten, so the
    // source is then a clone that stays unchanged.
    if (src == this) {
        copy = clone();
        src = copy.get();
    }
    // A non-owning handle: the Bitmap only lives for this call.
    auto bitmap = std::make_shared<Bitmap>(
        std::shared_ptr<BitmapData>(std::shared_ptr<BitmapData>{}, const_cast<BitmapData*>(src)),
        PixelSnapping::Never, smoothing);
    // With snapping set to Never, a fractional offset in m is kept instead of being rounded to
    // whole pixels.
    draw(*bitmap, m, ct, quality, smoothing);
}

BitmapData::CompareResult BitmapData::compare(const BitmapData& other) const {
    settle();
    other.settle();
    if (_width != other._width) return CompareResult::DifferentWidth;
    if (_height != other._height) return CompareResult::DifferentHeight;
    if (!_surface || !other._surface)
        return _surface == other._surface ? CompareResult::Equal : CompareResult::DifferentPixels;
    cairo_surface_flush(_surface);
    cairo_surface_flush(other._surface);
    // Compares the pixel bytes of each row and leaves out any padding up to the stride, whose
    // contents carry no meaning.
    for (int y = 0; y < _height; ++y)
        if (std::memcmp(data() + static_cast<std::ptrdiff_t>(y) * stride(),
                        other.data() + static_cast<std::ptrdiff_t>(y) * other.stride(),
                        static_cast<std::size_t>(_width) * 4) != 0)
            return CompareResult::DifferentPixels;
    return CompareResult::Equal;
}

// Stops at the first pixel with alpha below 255 and keeps the answer in _opaque, so the scan is
// repeated only once that is Unknown again.
bool BitmapData::opaque() const {
    settle();
    if (!_surface) return false;
    if (_opaque == Opacity::Unknown) {
        cairo_surface_flush(_surface);
        bool all = true;
        for (int y = 0; y < _height && all; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(data() + static_cast<std::ptrdiff_t>(y) * stride());
            for (int x = 0; x < _width; ++x)
                if ((row[x] >> 24) != 0xFF) {
                    all = false;
                    break;
                }
        }
        _opaque = all ? Opacity::Opaque : Opacity::Translucent;
    }
    return _opaque == Opacity::Opaque;
}

bool BitmapData::opaqueWithin(int x, int y, int width, int height) const {
    settle();
    if (!_surface) return false;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(_width, x + width), y1 = std::min(_height, y + height);
    // An area that misses the picture holds no translucent pixel, so it counts as opaque.
    if (x1 <= x0 || y1 <= y0) return true;
    // Only the opaque answer can be reused here: a picture that is translucent somewhere may still
    // be opaque within this part.
    if (_opaque == Opacity::Opaque) return true;
    // One rectangle is remembered, in its clipped form. Asking for two different ones in turn
    // scans the pixels each time.
    if (_partOpaque == Opacity::Unknown || _partX != x0 || _partY != y0 || _partW != x1 - x0 ||
        _partH != y1 - y0) {
        cairo_surface_flush(_surface);
        bool all = true;
        for (int row = y0; row < y1 && all; ++row) {
            const auto* p =
                reinterpret_cast<const std::uint32_t*>(data() + static_cast<std::ptrdiff_t>(row) * stride());
            for (int col = x0; col < x1; ++col)
                if ((p[col] >> 24) != 0xFF) {
                    all = false;
                    break;
                }
        }
        _partOpaque = all ? Opacity::Opaque : Opacity::Translucent;
        _partX = x0, _partY = y0, _partW = x1 - x0, _partH = y1 - y0;
    }
    return _partOpaque == Opacity::Opaque;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    settle();
    auto c = create(_width, _height);
    // Without a surface the clone is a blank picture of the same size; packed bands are not
    // copied.
    if (!_surface) return c;
    // Row by row, without the scratch copy copyPixels makes for overlapping pictures.
    cairo_surface_flush(_surface);
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * 4;
    unsigned char* to = cairo_image_surface_get_data(c->_surface);
    for (int y = 0; y < _height; ++y)
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * c->stride(),
                    data() + static_cast<std::ptrdiff_t>(y) * stride(), rowBytes);
    cairo_surface_mark_dirty(c->_surface);
    // The pixels are identical, so a known answer about opacity holds for the clone and saves it a
    // scan.
    c->_opaque = _opaque;
    return c;
}

namespace {

// Bands a packed picture is cut into: enough for the few threads that pack or unpack a court at once.
constexpr int kPackedBands = 4;

// Rounds up, so that the bands never number more than kPackedBands: 10 rows give bands of 3.
// Packing and unpacking must both cut by this function, or the rows would land in the wrong place.
int rowsPerBand(int height) {
    return std::max(1, (height + kPackedBands - 1) / kPackedBands);
}

// The last band may be shorter, and small pictures can have fewer bands: 10 rows make 3 + 3 + 3 +
// 1, while 5 rows make 2 + 2 + 1.
int bandsOf(int height) {
    const int band = rowsPerBand(height);
    return (height + band - 1) / band;
}

// Deflates `rows` rows of `rowBytes` each, handed over one by one by `nextRow` (null: the rows ran
// out), into one band of a picture's packed form; empty (and an error in the log) on failure.
std::vector<unsigned char> deflateRows(int rows, std::size_t rowBytes,
                                       const std::function<const unsigned char*(int y)>& nextRow) {
    z_stream z{};
    // The fastest level: flat court art deflates well at any level, and a change of ends waits for it.
    // A raw stream: the bytes never leave memory, so the checksum is a cost that buys nothing.
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        log::error("BitmapData", "cannot pack a picture: zlib would not start");
        return {};
    }
    std::vector<unsigned char> out;
    constexpr std::size_t chunk = 64 * 1024;
    int status = Z_OK;
    for (int y = 0; y < rows && status == Z_OK; ++y) {
        const unsigned char* row = nextRow(y);
        if (!row) {
            deflateEnd(&z);
            return {};
        }
        z.next_in = const_cast<unsigned char*>(row);
        z.avail_in = static_cast<uInt>(rowBytes);
        // The last row ends the stream. Before it zlib may hold bytes back, so a row can add
        // nothing to the output.
        const int flush = y + 1 == rows ? Z_FINISH : Z_NO_FLUSH;
        // Goes on while the output chunk comes back full, and after the last row until the stream
        // has ended. By then zlib has consumed the row, so nextRow may reuse its buffer for the
        // next one.
        do {
            const std::size_t used = out.size();
            out.resize(used + chunk);
            z.next_out = out.data() + used;
            z.avail_out = static_cast<uInt>(chunk);
            status = deflate(&z, flush);
            out.resize(used + chunk - z.avail_out);
        } while (status == Z_OK && (z.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END)));
    }
    deflateEnd(&z);
    // Just a finished stream counts as success; a loop that stopped early leaves another status
    // here.
    if (status != Z_STREAM_END) {
        log::error("BitmapData", "cannot pack a picture: zlib error " + std::to_string(status));
        return {};
    }
    out.shrink_to_fit();
    return out;
}

// Runs band(0..bands-1) on `pool` and this thread, or on this thread alone.
void forEachBand(int bands, WorkerPool* pool, const std::function<void(int)>& band) {
    if (pool && bands > 1) {
        pool->forEachPart(bands, band);
    } else {
        for (int b = 0; b < bands; ++b)
            band(b);
    }
}

}  // namespace

// Swaps the surface for deflated bands. If a band fails, the surface stays and the result is
// false, so the picture remains usable. Without a surface, the result tells whether it is already
// packed.
bool BitmapData::pack(WorkerPool* pool) {
    if (!_surface) return packed();
    settle();
    if (!_repack.empty()) {
        // Unchanged since it was unpacked: its deflated rows are still at hand.
        _packed = std::exchange(_repack, {});
        cairo_surface_destroy(_surface);
        _surface = nullptr;
        --liveBuffers;
        return true;
    }
    cairo_surface_flush(_surface);
    // Read from cairo directly because data() would record a change here, although packing leaves
    // the pixels as they are.
    const unsigned char* pixels = cairo_image_surface_get_data(_surface);
    const std::ptrdiff_t rowStride = stride();
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * 4;
    const int band = rowsPerBand(_height);
    // The slots exist before the bands run, so each thread fills its own and the outer vector
    // never grows under them.
    Packed out(static_cast<std::size_t>(bandsOf(_height)));
    forEachBand(static_cast<int>(out.size()), pool, [&](int b) {
        const int top = b * band;
        out[static_cast<std::size_t>(b)] =
            deflateRows(std::min(band, _height - top), rowBytes,
                        [pixels, rowStride, top](int y) { return pixels + (top + y) * rowStride; });
    });
    // A deflated band holds at least a few bytes, so an empty one can only mean failure.
    if (std::any_of(out.begin(), out.end(), [](const auto& bytes) { return bytes.empty(); })) return false;
    _packed = std::move(out);
    cairo_surface_destroy(_surface);
    _surface = nullptr;
    --liveBuffers;
    return true;
}

std::shared_ptr<BitmapData> BitmapData::packedFrom(int width, int height,
                                                   const std::function<bool(unsigned char* row)>& readRow) {
    // Bad sizes are refused here, not clamped as in the constructor, because readRow delivers rows
    // of exactly the given width.
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) return nullptr;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> row(rowBytes);
    const int band = rowsPerBand(height);
    Packed out;
    // Rows are asked for once each, from top to bottom, on this thread and into one shared row
    // buffer, so the whole picture is never in memory unpacked. They must be in the surface's own
    // premultiplied format, as unpacked() inflates them straight into one.
    for (int top = 0; top < height; top += band) {
        out.push_back(deflateRows(std::min(band, height - top), rowBytes, [&](int) -> const unsigned char* {
            return readRow(row.data()) ? row.data() : nullptr;
        }));
        if (out.back().empty()) return nullptr;
    }
    // Starts from a 1 x 1 picture whose surface is released at once, which brings the live count
    // back to where it was before the real size and bands are set.
    auto picture = create(1, 1);
    picture->dispose();
    picture->_width = width;
    picture->_height = height;
    picture->_packed = std::move(out);
    return picture;
}

// Leaves this picture packed and inflates into a separate one, which unpackFrom() can take over
// later.
std::shared_ptr<BitmapData> BitmapData::unpacked(WorkerPool* pool) const {
    if (_packed.empty()) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        log::error("BitmapData", "cannot unpack a picture: no memory for its pixels");
        cairo_surface_destroy(surface);
        return nullptr;
    }
    unsigned char* to = cairo_image_surface_get_data(surface);
    const std::ptrdiff_t rowStride = cairo_image_surface_get_stride(surface);
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * 4;
    const int band = rowsPerBand(_height);
    // Atomic because bands on several threads may clear it; none sets it back to true.
    std::atomic<bool> ok{static_cast<int>(_packed.size()) == bandsOf(_height)};
    if (ok)
        forEachBand(static_cast<int>(_packed.size()), pool, [&](int b) {
            const std::vector<unsigned char>& in = _packed[static_cast<std::size_t>(b)];
            const int top = b * band, rows = std::min(band, _height - top);
            unsigned char* out = to + top * rowStride;
            z_stream z{};
            // The negative window size selects a raw stream and has to match the one used for
            // deflating.
            bool done = inflateInit2(&z, -MAX_WBITS) == Z_OK;
            z.next_in = const_cast<unsigned char*>(in.data());
            z.avail_in = static_cast<uInt>(in.size());
            // Rows without padding between them come in one call: row by row costs about a fifth more.
            const bool whole = static_cast<std::size_t>(rowStride) == rowBytes;
            for (int y = 0; done && y < (whole ? 1 : rows); ++y) {
                z.next_out = out + y * rowStride;
                z.avail_out = static_cast<uInt>(rowBytes * static_cast<std::size_t>(whole ? rows : 1));
                const int status = inflate(&z, Z_SYNC_FLUSH);
                // The output must be filled completely. Z_OK is accepted as well, because zlib can
                // fill the last row before it has read the end of the stream.
                done = z.avail_out == 0 && (status == Z_OK || status == Z_STREAM_END);
            }
            inflateEnd(&z);
            if (!done) ok = false;
        });
    if (!ok) {
        log::error("BitmapData", "cannot unpack a picture: its packed pixels are damaged");
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_mark_dirty(surface);
    return std::shared_ptr<BitmapData>(new BitmapData(surface));
}

bool BitmapData::unpack(WorkerPool* pool) {
    if (_surface || _packed.empty()) return _surface != nullptr;
    auto copy = unpacked(pool);
    // On failure the bands stay in _packed, so the picture remains packed.
    if (!copy) return false;
    // The copy counted the buffer when it was made; it leaves with no pixels of its own.
    std::swap(_surface, copy->_surface);
    // The bands are kept beside the pixels, at the cost of their memory, so that the next pack()
    // can reuse them.
    _repack = std::exchange(_packed, {});
    return true;
}

// Only the sizes are compared. The copy must hold the very pixels that were packed, because the
// old bands move to _repack and pack() may bring them back later. On success the copy is left
// without pixels.
bool BitmapData::unpackFrom(BitmapData& copy) {
    copy.settle();
    if (_surface || _packed.empty() || !copy._surface || copy._width != _width || copy._height != _height)
        return false;
    // The copy counted the buffer when it was made; it leaves with no pixels of its own.
    std::swap(_surface, copy._surface);
    _repack = std::exchange(_packed, {});
    copy._packed = {};
    copy._repack = {};
    return true;
}

void BitmapData::swapPixels(BitmapData& other) {
    // A drawing still owed belongs to the pixels it was meant for.
    settle();
    other.settle();
    std::swap(_surface, other._surface);
    std::swap(_width, other._width);
    std::swap(_height, other._height);
    std::swap(_opaque, other._opaque);
    // The remembered rectangle is dropped on both sides rather than swapped, so the next question
    // about a part scans afresh.
    _partOpaque = other._partOpaque = Opacity::Unknown;
    std::swap(_packed, other._packed);
    std::swap(_repack, other._repack);
    _changes = nextChange();
    other._changes = nextChange();
}

std::vector<unsigned char> BitmapData::encodePng() const {
    settle();
    std::vector<unsigned char> out;
    if (!_surface) return out;
    // A failed write may already have appended some bytes, so they are discarded and an empty
    // result means failure.
    if (cairo_surface_write_to_png_stream(_surface, appendBytes, &out) != CAIRO_STATUS_SUCCESS) out.clear();
    return out;
}

bool BitmapData::encodePng(const std::string& path) const {
    settle();
    if (!_surface) return false;
    const cairo_status_t st = cairo_surface_write_to_png(_surface, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        log::error("BitmapData", "cannot write " + path + ": " + cairo_status_to_string(st));
        return false;
    }
    return true;
}

namespace {
// Decoded PNGs without alpha come as RGB24 (or A8): pictures are always ARGB32.
cairo_surface_t* toArgb(cairo_surface_t* s) {
    // Consumes its argument: the surface is either returned as it is or destroyed after being
    // painted into a new one, so the caller owns only the result.
    if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) return s;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return argb;
}
}  // namespace

std::shared_ptr<BitmapData> BitmapData::decodePng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports failure through a surface in an error state, not through null, so the status
    // has to be tested before the pixels are used.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        log::error("BitmapData",
                   "cannot read PNG " + path + ": " + cairo_status_to_string(cairo_surface_status(s)));
        cairo_surface_destroy(s);
        return nullptr;
    }
    return std::shared_ptr<BitmapData>(new BitmapData(toArgb(s)));
}

std::shared_ptr<BitmapData> BitmapData::decodePng(const unsigned char* bytes, std::size_t size) {
    ReadCursor cur{bytes, size};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readBytes, &cur);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        log::error("BitmapData",
                   std::string("cannot decode PNG: ") + cairo_status_to_string(cairo_surface_status(s)));
        cairo_surface_destroy(s);
        return nullptr;
    }
    return std::shared_ptr<BitmapData>(new BitmapData(toArgb(s)));
}

}  // namespace lobwick::platform

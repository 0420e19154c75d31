#include "platform/display/Renderer.h"

#include <sys/mman.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Blend.h"
#include "platform/display/ContentCache.h"
#include "platform/display/DisplayObjectContainer.h"

namespace lobwick::platform {

namespace {

Matrix currentMatrix(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

void transformBy(cairo_t* cr, const Matrix& m) {
    if (m.isIdentity()) return;
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &cm);
}

Rectangle inflate(const Rectangle& r, double dx, double dy) {
    return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

// Device-space rectangle that can still be drawn to.
Rectangle deviceClip(cairo_t* cr) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {x1, y1, x2 - x1, y2 - y1};
}

void applyColorTransform(cairo_surface_t* s, const ColorTransform& ct) {
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a == 0 && ct.alphaOffset <= 0) continue;
            if (a > 0 && a < 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            const std::uint32_t q = ct.apply((a << 24) | (r << 16) | (g << 8) | b);
            const std::uint32_t na = q >> 24;
            auto pre = [na](std::uint32_t c) { return (c * na + 127) / 255; };
            row[x] = (na << 24) | (pre((q >> 16) & 0xFF) << 16) | (pre((q >> 8) & 0xFF) << 8) | pre(q & 0xFF);
        }
    }
    cairo_surface_mark_dirty(s);
}

void drawCachedContent(const DisplayObject& o, const RenderContext& ctx) {
    const Matrix m = currentMatrix(ctx.cr);
    const std::uint64_t version = o.contentVersion();
    auto* cache = o.contentCache();
    if (!cache || cache->a != m.a || cache->b != m.b || cache->c != m.c || cache->d != m.d ||
        cache->quality != ctx.quality || cache->version != version) {
        const Matrix linear{m.a, m.b, m.c, m.d, 0, 0};
        const Rectangle r = linear.transformRect(o.contentBounds());
        if (r.isEmpty()) return;
        const int ox = static_cast<int>(std::floor(r.x)) - 1, oy = static_cast<int>(std::floor(r.y)) - 1;
        const int w = static_cast<int>(std::ceil(r.right())) + 1 - ox,
                  h = static_cast<int>(std::ceil(r.bottom())) + 1 - oy;
        if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > 4096LL * 4096LL) {
            RenderContext direct = ctx;
            o.renderContent(direct);
            return;
        }
        auto fresh = std::make_unique<DisplayObject::ContentCache>();
        fresh->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* ccr = cairo_create(fresh->surface);
        setMatrix(ccr, Matrix{m.a, m.b, m.c, m.d, static_cast<double>(-ox), static_cast<double>(-oy)});
        RenderContext cc = ctx;
        cc.cr = ccr;
        o.renderContent(cc);
        cairo_destroy(ccr);
        fresh->a = m.a, fresh->b = m.b, fresh->c = m.c, fresh->d = m.d;
        fresh->quality = ctx.quality;
        fresh->version = version;
        fresh->originX = ox, fresh->originY = oy;
        o.setContentCache(std::move(fresh));
        cache = o.contentCache();
    }
    cairo_save(ctx.cr);
    cairo_identity_matrix(ctx.cr);
    cairo_set_source_surface(ctx.cr, cache->surface, std::round(m.tx) + cache->originX,
                             std::round(m.ty) + cache->originY);
    cairo_paint(ctx.cr);
    cairo_restore(ctx.cr);
}

void drawObjectWithAlpha(const DisplayObject& o, const RenderContext& ctx, double alpha);

// A container that draws nothing of its own around one picture that draws with an alpha and has
// no colour transform or filter beyond it: fading the container is fading the picture.
bool holdsOnePictureOnly(const DisplayObject& o) {
    const auto children = o.displayChildren();
    if (children.size() != 1 || !children.front() || o.cachesContent() || !o.contentBounds().isEmpty())
        return false;
    const DisplayObject& child = *children.front();
    return child.displayChildren().empty() && child.rendersWithAlpha() && child.filters().empty() &&
           child.colorTransform().isAlphaOnly();
}

void drawContentAndChildren(const DisplayObject& o, const RenderContext& ctx) {
    if (ctx.live && o.cachesContent())
        drawCachedContent(o, ctx);
    else {
        RenderContext c = ctx;
        o.renderContent(c);
    }
    RenderContext childCtx = ctx;
    childCtx.alpha = 1;
    const auto children = o.displayChildren();
    for (std::size_t i = Renderer::firstShownChild(o, children, ctx); i < children.size(); ++i)
        if (children[i]) Renderer::drawObject(*children[i], childCtx);
}

bool holdsFilters(const DisplayObject& o) {
    for (const auto& child : o.displayChildren())
        if (child && (!child->filters().empty() || holdsFilters(*child))) return true;
    return false;
}

bool whole(double v) {
    return v == std::floor(v);
}

// A clip Cairo could list, every rectangle of it on whole pixels.
bool wholeRectangles(const cairo_rectangle_list_t& clip) {
    if (clip.status != CAIRO_STATUS_SUCCESS) return false;
    for (int i = 0; i < clip.num_rectangles; ++i) {
        const cairo_rectangle_t& r = clip.rectangles[i];
        if (!whole(r.x) || !whole(r.y) || !whole(r.width) || !whole(r.height)) return false;
    }
    return true;
}

// A kept layer's pages are made at once rather than one fault at a time as it is first drawn.
#ifdef MAP_POPULATE
constexpr int kPopulate = MAP_POPULATE;
#else
constexpr int kPopulate = 0;
#endif

// The objects holding a kept fade layer (stage frames are drawn on one thread; the lock is for
// an object let go elsewhere).
std::mutex fadeLayersLock;
std::vector<const DisplayObject*> fadeLayerHolders;

// What the pixels of `o`'s subtree are drawn from, appended to `out`; false when it holds
// something whose drawing this cannot tell (a filter, content of an unknown kind).
bool addDrawnFrom(const DisplayObject& o, std::vector<std::uint64_t>& out) {
    auto put = [&out](double v) { out.push_back(std::bit_cast<std::uint64_t>(v)); };
    out.push_back(reinterpret_cast<std::uintptr_t>(&o));
    out.push_back(o.visible());
    if (!o.visible()) return true;
    if (!o.filters().empty()) return false;
    const Matrix m = o.displayMatrix();
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, o.alpha()})
        put(v);
    const ColorTransform& ct = o.colorTransform();
    for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
                     ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset})
        put(v);
    if (const auto& clip = o.scrollRect()) {
        for (double v : {clip->x, clip->y, clip->width, clip->height})
            put(v);
    } else {
        out.push_back(0);
    }
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&o)) {
        if (!bitmap->drawsItsBitmapData()) return false;
        const auto& data = bitmap->bitmapData();
        out.push_back(reinterpret_cast<std::uintptr_t>(data.get()));
        out.push_back(data ? data->changes() : 0);
        out.push_back(data && !data->disposed());
        out.push_back(static_cast<std::uint64_t>(bitmap->pixelSnapping()) * 2 + bitmap->smoothing());
    } else if (o.cachesContent()) {
        out.push_back(o.contentVersion());
    } else if (!o.contentBounds().isEmpty()) {
        return false;
    }
    const auto children = o.displayChildren();
    out.push_back(children.size());
    for (const auto& child : children)
        if (!child)
            out.push_back(0);
        else if (!addDrawnFrom(*child, out))
            return false;
    return true;
}

void drawContentAndChildren(const DisplayObject& o, const RenderContext& ctx);

void settleOwedPictures(const DisplayObject& o) {
    if (!o.visible()) return;
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&o))
        if (const auto& data = bitmap->bitmapData(); data && data->owesDrawing()) data->surface();
    for (const auto& child : o.displayChildren())
        if (child) settleOwedPictures(*child);
}

// Bands of rows that hold all `o`'s children draw within x0..x1 x y0..y1 (device pixels, under
// `m`), each as wide as the children it crosses, with the two pixels of margin a faded group has.
std::vector<Rectangle> layerBands(const DisplayObject& o, const Matrix& m, int x0, int y0, int x1, int y1) {
    struct Span {
        int x0, y0, x1, y1;
    };
    std::vector<Span> spans;
    std::vector<int> edges{y0, y1};
    std::vector<Rectangle> drawn{m.transformRect(o.contentBounds())};
    for (const auto& child : o.displayChildren()) {
        if (!child || !child->visible()) continue;
        Rectangle r;
        child->accumulateBounds(child->displayMatrix().concatenated(m), r);
        drawn.push_back(r);
    }
    for (Rectangle r : drawn) {
        if (r.isEmpty()) continue;
        r = inflate(r, 2, 2);
        const Span s{std::max(x0, static_cast<int>(std::floor(r.x))),
                     std::max(y0, static_cast<int>(std::floor(r.y))),
                     std::min(x1, static_cast<int>(std::ceil(r.right()))),
                     std::min(y1, static_cast<int>(std::ceil(r.bottom())))};
        if (s.x1 <= s.x0 || s.y1 <= s.y0) continue;
        spans.push_back(s);
        edges.push_back(s.y0);
        edges.push_back(s.y1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Rectangle> bands;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i], bottom = edges[i + 1];
        int left = x1, right = x0;
        for (const Span& s : spans)
            if (s.y0 < bottom && s.y1 > top) left = std::min(left, s.x0), right = std::max(right, s.x1);
        if (right <= left) continue;
        // A band as wide as the one above it joins it.
        if (!bands.empty() && bands.back().bottom() == top && bands.back().x == left &&
            bands.back().right() == right)
            bands.back().height += bottom - top;
        else
            bands.push_back({static_cast<double>(left), static_cast<double>(top),
                             static_cast<double>(right - left), static_cast<double>(bottom - top)});
    }
    return bands;
}

// `o`'s content and children at full opacity into `layer`, whose top-left is the device pixel x0, y0
// of the current transform `m`.
void drawIntoLayer(cairo_surface_t* layer, const DisplayObject& o, const RenderContext& ctx, const Matrix& m,
                   int x0, int y0) {
    cairo_t* lcr = cairo_create(layer);
    setMatrix(lcr, m.concatenated(Matrix::translation(-x0, -y0)));
    RenderContext lc = ctx;
    lc.cr = lcr;
    lc.alpha = 1;
    drawContentAndChildren(o, lc);
    cairo_destroy(lcr);
}

// A faded group that keeps its layer: drawn again only when what it is drawn from changed. False
// when it cannot be kept (drawn as any faded group then).
bool drawKeptFadeLayer(const DisplayObject& o, const RenderContext& ctx, double alpha, const Matrix& m,
                       int x0, int y0, int x1, int y1) {
    // Kept, a layer adds its size to the frames' memory: a large stage (a tablet's, whose memory
    // is tighter than its time) draws it afresh in bands.
    constexpr long long mostPixels = 1024 * 1024;
    if (static_cast<long long>(x1 - x0) * (y1 - y0) > mostPixels) return false;
    cairo_t* cr = ctx.cr;
    // The layer is drawn without the clip, which must then be whole pixels to give the same pixels.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    const bool wholeClip = wholeRectangles(*clip);
    cairo_rectangle_list_destroy(clip);
    if (!wholeClip) return false;
    std::vector<std::uint64_t> drawnFrom;
    auto addContext = [&] {
        drawnFrom.clear();
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
            drawnFrom.push_back(std::bit_cast<std::uint64_t>(v));
        drawnFrom.insert(drawnFrom.end(), {static_cast<std::uint64_t>(x0), static_cast<std::uint64_t>(y0),
                                           static_cast<std::uint64_t>(x1), static_cast<std::uint64_t>(y1),
                                           static_cast<std::uint64_t>(ctx.quality), ctx.smoothing,
                                           reinterpret_cast<std::uintptr_t>(ctx.opaqueBase)});
        // The group's own transform, alpha and colour are the caller's: only its content counts.
        for (const auto& child : o.displayChildren())
            if (child && !addDrawnFrom(*child, drawnFrom)) return false;
        drawnFrom.push_back(o.cachesContent() ? o.contentVersion() : 0);
        return o.contentBounds().isEmpty() || o.cachesContent();
    };
    if (!addContext()) {
        o.setFadeLayer(nullptr);
        return false;
    }
    DisplayObject::FadeLayer* layer = o.fadeLayer();
    if (!layer || layer->drawnFrom != drawnFrom) {
        // Pictures that owe their drawing draw first, so that what their drawing takes is let go
        // before the layer's memory is taken.
        settleOwedPictures(o);
        auto fresh = std::make_unique<DisplayObject::FadeLayer>();
        for (const Rectangle& band : layerBands(o, m, x0, y0, x1, y1)) {
            DisplayObject::FadeLayer::Part part;
            part.x = static_cast<int>(band.x), part.y = static_cast<int>(band.y);
            part.width = static_cast<int>(band.width), part.height = static_cast<int>(band.height);
            const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, part.width);
            part.bytes = static_cast<std::size_t>(stride) * part.height;
            void* pixels = mmap(nullptr, part.bytes, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | kPopulate, -1, 0);
            part.pixels = pixels == MAP_FAILED ? nullptr : pixels;
            part.surface = part.pixels
                               ? cairo_image_surface_create_for_data(static_cast<unsigned char*>(part.pixels),
                                                                     CAIRO_FORMAT_ARGB32, part.width,
                                                                     part.height, stride)
                               : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, part.width, part.height);
            fresh->parts.push_back(part);
            drawIntoLayer(part.surface, o, ctx, m, part.x, part.y);
        }
        // Drawing settles pictures that owed their pixels: what it was drawn from is read after.
        addContext();
        fresh->drawnFrom = std::move(drawnFrom);
        const bool held = layer != nullptr;
        o.setFadeLayer(std::move(fresh));
        layer = o.fadeLayer();
        if (!held) {
            std::lock_guard lock(fadeLayersLock);
            fadeLayerHolders.push_back(&o);
        }
    }
    layer->drawnThisFrame = true;
    layer->stage = ctx.stage;
    for (const auto& part : layer->parts) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_translate(cr, part.x, part.y);
        Renderer::paintSurface(ctx, part.surface, part.width, part.height, false, alpha);
        cairo_restore(cr);
    }
    return true;
}

// A group faded as one: drawn into a layer, then painted with the alpha. The layer covers only
// the group's bounds, a band of rows at a time, rather than the whole stage: each pixel is drawn
// the same, without a full-stage picture's memory.
void drawFadedGroup(const DisplayObject& o, const RenderContext& ctx, double alpha) {
    cairo_t* cr = ctx.cr;
    const Matrix m = currentMatrix(cr);
    Rectangle b = deviceClip(cr);
    // A filter inside spreads past the bounds; otherwise two pixels of margin for snapping and
    // rounding, as outsideClip allows.
    if (!holdsFilters(o)) {
        Rectangle own;
        o.accumulateBounds(m, own);
        b = inflate(own, 2, 2).intersection(b);
    }
    if (b.isEmpty()) return;
    const int x0 = static_cast<int>(std::floor(b.x)), y0 = static_cast<int>(std::floor(b.y));
    const int x1 = static_cast<int>(std::ceil(b.right())), y1 = static_cast<int>(std::ceil(b.bottom()));
    if (x1 <= x0 || y1 <= y0) return;
    if (ctx.live && ctx.stage && o.keepsFadeLayer() && drawKeptFadeLayer(o, ctx, alpha, m, x0, y0, x1, y1))
        return;
    constexpr int bandPixels = 512 * 1024;
    const int rows = std::max(16, bandPixels / (x1 - x0));
    for (int y = y0; y < y1; y += rows) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, x0, y, x1 - x0, std::min(rows, y1 - y));
        cairo_clip(cr);
        setMatrix(cr, m);
        cairo_push_group(cr);
        drawContentAndChildren(o, ctx);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, std::min(1.0, alpha));
        cairo_restore(cr);
    }
}

void drawWith(const DisplayObject& o, const RenderContext& ctx, ColorTransform ct,
              const std::vector<std::shared_ptr<const BitmapFilter>>& filters) {
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
    cairo_t* cr = ctx.cr;
    const bool simple = filters.empty() && ct.isAlphaOnly();
    if (simple && ct.alphaMultiplier >= 1) {
        // Shown whole between a fade in and a fade out: the layer waits for the fade out.
        if (DisplayObject::FadeLayer* layer = o.fadeLayer(); layer && ctx.live && layer->stage == ctx.stage)
            layer->drawnThisFrame = true;
        drawContentAndChildren(o, ctx);
        return;
    }
    if (simple && o.displayChildren().empty() && o.rendersWithAlpha()) {
        RenderContext c = ctx;
        c.alpha = ct.alphaMultiplier;
        drawContentAndChildren(o, c);
        return;
    }
    if (simple && holdsOnePictureOnly(o)) {
        // The picture drawn with both alphas is what the group would give, without a layer.
        drawObjectWithAlpha(*o.displayChildren().front(), ctx, ct.alphaMultiplier);
        return;
    }
    if (simple) {
        drawFadedGroup(o, ctx, ct.alphaMultiplier);
        return;
    }
    // A layer in device space, large enough for what the filters spread.
    int padX = 0, padY = 0;
    for (const auto& f : filters)
        if (f) padX += f->paddingX(), padY += f->paddingY();
    const Matrix m = currentMatrix(cr);
    Rectangle b;
    o.accumulateBounds(m, b);
    b = inflate(b, padX, padY).intersection(inflate(deviceClip(cr), padX, padY));
    if (b.isEmpty()) return;
    const int x0 = static_cast<int>(std::floor(b.x)), y0 = static_cast<int>(std::floor(b.y));
    const int w = static_cast<int>(std::ceil(b.right())) - x0,
              h = static_cast<int>(std::ceil(b.bottom())) - y0;
    if (w <= 0 || h <= 0) return;
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    drawIntoLayer(layer, o, ctx, m, x0, y0);
    if (!ct.isIdentity()) applyColorTransform(layer, ct);
    if (!filters.empty()) {
        cairo_surface_flush(layer);
        for (const auto& f : filters)
            if (f) f->apply(cairo_image_surface_get_data(layer), w, h, cairo_image_surface_get_stride(layer));
        cairo_surface_mark_dirty(layer);
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer, x0, y0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(layer);
}

// Clips to a rectangle of the current user space. Unrotated, its edges go to whole device pixels:
// a clip between pixels would make every picture under it take the masked (slow) path.
void clipTo(cairo_t* cr, const Rectangle& r) {
    const Matrix m = currentMatrix(cr);
    if (m.b == 0 && m.c == 0) {
        const Rectangle d = m.transformRect(r);
        const double x0 = std::round(d.x), y0 = std::round(d.y);
        const double x1 = std::round(d.right()), y1 = std::round(d.bottom());
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_restore(cr);
    } else {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    cairo_clip(cr);
}

}  // namespace

namespace {

// A picture or shape wholly outside what can still be drawn to (a carousel's tiles out of its
// window): drawing it would change no pixel. Two pixels of margin for snapping and rounding.
bool outsideClip(const DisplayObject& o, cairo_t* cr) {
    if (!o.displayChildren().empty() || !o.filters().empty()) return false;
    const Rectangle own = o.contentBounds();
    if (own.isEmpty()) return false;
    const Rectangle r = currentMatrix(cr).transformRect(own);
    double x1, y1, x2, y2;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    constexpr double margin = 2;
    return r.right() + margin <= x1 || r.x - margin >= x2 || r.bottom() + margin <= y1 || r.y - margin >= y2;
}

void drawObjectWithAlpha(const DisplayObject& o, const RenderContext& ctx, double alpha) {
    if (!o.visible()) return;
    ColorTransform ct = o.colorTransform();
    ct.alphaMultiplier *= o.alpha() * alpha;
    const Matrix m = o.displayMatrix();
    // Scaled to nothing it shows nothing; cairo would refuse the singular matrix and draw nothing
    // more on the context.
    if (m.a * m.d - m.b * m.c == 0) return;
    cairo_save(ctx.cr);
    transformBy(ctx.cr, m);
    if (const auto& clip = o.scrollRect()) clipTo(ctx.cr, *clip);
    if (outsideClip(o, ctx.cr)) {
        cairo_restore(ctx.cr);
        return;
    }
    drawWith(o, ctx, ct, o.filters());
    cairo_restore(ctx.cr);
}

}  // namespace

DisplayObject::FadeLayer::~FadeLayer() {
    for (const Part& part : parts) {
        if (part.surface) cairo_surface_destroy(part.surface);
        if (part.pixels) munmap(part.pixels, part.bytes);
    }
}

void Renderer::endFrame(const void* stage) {
    std::lock_guard lock(fadeLayersLock);
    std::erase_if(fadeLayerHolders, [stage](const DisplayObject* o) {
        DisplayObject::FadeLayer* layer = o->fadeLayer();
        if (layer && layer->stage != stage) return false;
        if (layer && std::exchange(layer->drawnThisFrame, false)) return false;
        o->setFadeLayer(nullptr);
        return true;
    });
}

void Renderer::forgetFadeLayer(const DisplayObject& o) {
    std::lock_guard lock(fadeLayersLock);
    std::erase(fadeLayerHolders, &o);
}

void Renderer::drawObject(const DisplayObject& o, const RenderContext& ctx) {
    drawObjectWithAlpha(o, ctx, 1);
}

void Renderer::drawSource(const DisplayObject& o, const RenderContext& ctx, const ColorTransform* ct) {
    cairo_save(ctx.cr);
    drawWith(o, ctx, ct ? *ct : ColorTransform{}, {});
    cairo_restore(ctx.cr);
}

std::size_t Renderer::firstShownChild(const DisplayObject& parent, std::span<const DisplayObjectPtr> children,
                                      const RenderContext& ctx) {
    if (!ctx.opaqueBase) return 0;
    for (auto* p = static_cast<const DisplayObject*>(ctx.opaqueBase); p; p = p->parent()) {
        if (p->parent() != &parent) continue;
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == p) return i;
        return 0;
    }
    return 0;
}

namespace {

// An unscaled picture at whole device pixels composited OVER by blend::over, which gives Cairo's
// own pixels at a fraction of pixman's time for a faded full-stage picture. False, drawing
// nothing, where that cannot be sure: another operator, a scale, a clip that is not whole pixels.
bool paintOverAtWholePixels(cairo_t* cr, cairo_surface_t* surface, int width, int height, double alpha) {
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || !whole(m.x0) || !whole(m.y0)) return false;
    cairo_surface_t* target = cairo_get_group_target(cr);
    for (cairo_surface_t* s : {target, surface})
        if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
            cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
            return false;
    double ox = 0, oy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(target, &ox, &oy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    if (sx != 1 || sy != 1 || !whole(ox) || !whole(oy)) return false;
    // The picture is read from its first pixel, as Cairo reads a surface with no device transform.
    double px = 0, py = 0, psx = 1, psy = 1;
    cairo_surface_get_device_offset(surface, &px, &py);
    cairo_surface_get_device_scale(surface, &psx, &psy);
    if (px != 0 || py != 0 || psx != 1 || psy != 1) return false;
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    if (!wholeRectangles(*clip)) {
        cairo_rectangle_list_destroy(clip);
        return false;
    }
    const unsigned mask = alpha >= 1 ? 255 : blend::maskOf(std::max(0.0, alpha));
    cairo_surface_flush(target);
    cairo_surface_flush(surface);
    auto* to = cairo_image_surface_get_data(target);
    const auto* from = cairo_image_surface_get_data(surface);
    const int toStride = cairo_image_surface_get_stride(target),
              fromStride = cairo_image_surface_get_stride(surface);
    const int targetW = cairo_image_surface_get_width(target),
              targetH = cairo_image_surface_get_height(target);
    // From the picture's pixels to the target's.
    const int dx = static_cast<int>(m.x0 + ox), dy = static_cast<int>(m.y0 + oy);
    for (int i = 0; i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& r = clip->rectangles[i];
        const int x0 = std::max({0, static_cast<int>(r.x), -dx});
        const int y0 = std::max({0, static_cast<int>(r.y), -dy});
        const int x1 = std::min({width, static_cast<int>(r.x + r.width), targetW - dx});
        const int y1 = std::min({height, static_cast<int>(r.y + r.height), targetH - dy});
        if (x1 <= x0 || y1 <= y0) continue;
        blend::over(
            reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y0 + dy) * toStride) + x0 + dx,
            toStride,
            reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(y0) * fromStride) + x0,
            fromStride, x1 - x0, y1 - y0, mask);
        cairo_surface_mark_dirty_rectangle(target, static_cast<int>(x0 + m.x0), static_cast<int>(y0 + m.y0),
                                           x1 - x0, y1 - y0);
    }
    cairo_rectangle_list_destroy(clip);
    return true;
}

}  // namespace

void Renderer::paintSurface(const RenderContext& ctx, cairo_surface_t* surface, int width, int height,
                            bool smooth, double alpha) {
    cairo_t* cr = ctx.cr;
    if (!smooth && paintOverAtWholePixels(cr, surface, width, height, alpha)) return;
    cairo_pattern_t* p = cairo_pattern_create_for_surface(surface);
    if (smooth) {
        cairo_pattern_set_filter(p, ctx.quality >= Quality::High ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    } else {
        cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    }
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, width, height);
    if (alpha >= 1) {
        cairo_fill(cr);
    } else {
        cairo_save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, std::max(0.0, alpha));
        cairo_restore(cr);
    }
}

}  // namespace lobwick::platform

#include "platform/display/Renderer.h"

#include <algorithm>
#include <cmath>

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
    cairo_t* lcr = cairo_create(layer);
    setMatrix(lcr, m.concatenated(Matrix::translation(-x0, -y0)));
    RenderContext lc = ctx;
    lc.cr = lcr;
    lc.alpha = 1;
    drawContentAndChildren(o, lc);
    cairo_destroy(lcr);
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

void Renderer::paintSurface(const RenderContext& ctx, cairo_surface_t* surface, int width, int height,
                            bool smooth, double alpha) {
    cairo_t* cr = ctx.cr;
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

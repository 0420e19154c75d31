/*
 * Paints a picture through the renderer under the current transform, rounding its position where
 * snapping asks for it, and does nothing when there is no picture or it is disposed.
 */
#include "platform/display/Bitmap.h"

#include <cmath>

#include "platform/display/Renderer.h"

namespace lobwick::platform {

Rectangle Bitmap::contentBounds() const {
    if (!_data || _data->disposed()) return {};
    return _data->rect();
}

void Bitmap::renderContent(RenderContext& ctx) const {
    if (!_data || _data->disposed()) return;
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The comparison is exact: a scale of 1.0001 or a mirrored axis already counts as transformed,
    // and Auto then leaves the position fractional.
    const bool plain = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0;
    if (_snapping == PixelSnapping::Always || (_snapping == PixelSnapping::Auto && plain)) {
        m.x0 = std::round(m.x0);
        m.y0 = std::round(m.y0);
        cairo_set_matrix(cr, &m);
    }
    if (plain) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    if (ctx.opaqueBase == this) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    Renderer::paintSurface(ctx, _data->surface(), _data->width(), _data->height(),
                           _smoothing || ctx.smoothing, ctx.alpha);
    cairo_restore(cr);
}

}  // namespace lobwick::platform

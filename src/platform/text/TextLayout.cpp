#include "platform/text/TextLayout.h"

#include "platform/core/Log.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps its font cache for the life of the process by design; do not report it as a leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace lobwick::platform {

namespace {

// A measuring context per thread, on that thread's own default font map (Pango's font maps and
// contexts are not thread-safe; fontconfig and cairo's font caches are). Hinting is off so that
// widths scale smoothly with the font size and do not depend on the target surface, and so that
// every thread lays out and draws the same text the same way.
thread_local PangoContext* tlsContext = nullptr;  // null before the first layout and after thread exit

struct ThreadContext {
    PangoContext* ctx = nullptr;
    PangoLayout* spare = nullptr;  // for boxes another thread laid out
    ThreadContext() {
        ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* opts = cairo_font_options_create();
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(ctx, opts);
        cairo_font_options_destroy(opts);
        pango_context_set_round_glyph_positions(ctx, FALSE);
        tlsContext = ctx;
    }
    ~ThreadContext() {
        tlsContext = nullptr;
        if (spare) g_object_unref(spare);
        g_object_unref(ctx);
    }
    ThreadContext(const ThreadContext&) = delete;
    ThreadContext& operator=(const ThreadContext&) = delete;
};

ThreadContext& thisThread() {
    thread_local ThreadContext context;
    return context;
}

PangoContext* threadContext() {
    return thisThread().ctx;
}

PangoLayout* threadSpareLayout() {
    ThreadContext& t = thisThread();
    if (!t.spare) t.spare = pango_layout_new(t.ctx);
    return t.spare;
}

PangoAlignment pangoAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
        case TextAlign::Left:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

PangoRectangle logicalExtents(PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical;
}

}  // namespace

TextLayout::TextLayout() = default;

TextLayout::~TextLayout() {
    // Dropped on another thread (or after this one's context went), it is left to the process:
    // freeing it here could race its own thread's font map.
    if (_layout && tlsContext && pango_layout_get_context(_layout) == tlsContext) g_object_unref(_layout);
}

TextLayout::TextLayout(const TextLayout& o)
    : _text(o._text),
      _width(o._width),
      _height(o._height),
      _family(o._family),
      _size(o._size),
      _bold(o._bold),
      _color(o._color),
      _align(o._align),
      _multiline(o._multiline),
      _wordWrap(o._wordWrap) {}

TextLayout& TextLayout::operator=(const TextLayout& o) {
    if (this != &o) {
        _text = o._text;
        _width = o._width;
        _height = o._height;
        _family = o._family;
        _size = o._size;
        _bold = o._bold;
        _color = o._color;
        _align = o._align;
        _multiline = o._multiline;
        _wordWrap = o._wordWrap;
        invalidate();
    }
    return *this;
}

void TextLayout::invalidate() {
    _dirty = true;
}

void TextLayout::setText(std::string text) {
    _text = std::move(text);
    invalidate();
}
void TextLayout::setWidth(double w) {
    _width = std::max(0.0, w);
    invalidate();
}
void TextLayout::setHeight(double h) {
    _height = std::max(0.0, h);
    invalidate();
}
void TextLayout::setFontFamily(std::string family) {
    _family = std::move(family);
    invalidate();
}
void TextLayout::setFontSize(double size) {
    _size = std::isfinite(size) ? std::max(0.0, size) : 0.0;
    invalidate();
}
void TextLayout::setBold(bool bold) {
    _bold = bold;
    invalidate();
}
void TextLayout::setAlign(TextAlign align) {
    _align = align;
    invalidate();
}
void TextLayout::setMultiline(bool on) {
    _multiline = on;
    invalidate();
}
void TextLayout::setWordWrap(bool on) {
    _wordWrap = on;
    invalidate();
}

PangoLayout* TextLayout::layout() const {
    if (_text.empty() || _size <= 0.0) return nullptr;
    PangoContext* here = threadContext();
    if (_layout && pango_layout_get_context(_layout) != here) {
        // Another thread's layout is never touched here: this thread's spare one is laid out instead.
        if (!_usedElsewhere.exchange(true))
            log::error("text", "a text box laid out on one thread was used on another: '" + _text + "'");
        PangoLayout* spare = threadSpareLayout();
        configure(spare);
        return spare;
    }
    if (!_dirty && _layout) return _layout;
    if (!_layout) _layout = pango_layout_new(here);
    configure(_layout);
    _dirty = false;
    return _layout;
}

void TextLayout::configure(PangoLayout* l) const {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, _family.empty() ? "Sans" : _family.c_str());
    pango_font_description_set_absolute_size(desc, _size * PANGO_SCALE);
    pango_font_description_set_weight(desc, _bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(l, desc);
    pango_font_description_free(desc);

    pango_layout_set_single_paragraph_mode(l, !_multiline);
    pango_layout_set_alignment(l, pangoAlign(_align));
    if (_wordWrap) {
        double inner = std::max(1.0, _width - 2 * kGutter);
        pango_layout_set_width(l, static_cast<int>(inner * PANGO_SCALE));
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(l, -1);
    }
    pango_layout_set_text(l, _text.c_str(), static_cast<int>(_text.size()));
}

double TextLayout::textWidth() const {
    PangoLayout* l = layout();
    return l ? logicalExtents(l).width / double(PANGO_SCALE) : 0.0;
}

double TextLayout::textHeight() const {
    PangoLayout* l = layout();
    return l ? logicalExtents(l).height / double(PANGO_SCALE) : 0.0;
}

Point TextLayout::origin(PangoLayout* l) const {
    PangoRectangle logical = logicalExtents(l);
    double lx = logical.x / double(PANGO_SCALE);
    double ly = logical.y / double(PANGO_SCALE);
    double lw = logical.width / double(PANGO_SCALE);

    double x = kGutter;
    if (!_wordWrap) {
        // Without a wrap width Pango aligns lines against the widest one; place that block in the box.
        double inner = _width - 2 * kGutter;
        double left = kGutter;
        if (_align == TextAlign::Center)
            left += (inner - lw) / 2;
        else if (_align == TextAlign::Right)
            left += inner - lw;
        x = left - lx;
    }
    return {x, kGutter - ly};
}

Rectangle TextLayout::inkBox() const {
    PangoLayout* l = layout();
    if (!l) return {};
    PangoRectangle ink{};
    pango_layout_get_extents(l, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return {};
    const Point at = origin(l);
    return {at.x + ink.x / double(PANGO_SCALE), at.y + ink.y / double(PANGO_SCALE),
            ink.width / double(PANGO_SCALE), ink.height / double(PANGO_SCALE)};
}

void TextLayout::draw(cairo_t* cr, double alpha) const {
    PangoLayout* l = layout();
    if (!l || alpha <= 0.0 || _width <= 0.0 || _height <= 0.0) return;
    const Point at = origin(l);

    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, _width, _height);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, ((_color >> 16) & 0xFF) / 255.0, ((_color >> 8) & 0xFF) / 255.0,
                          (_color & 0xFF) / 255.0, std::min(1.0, alpha));
    cairo_move_to(cr, at.x, at.y);
    pango_cairo_show_layout(cr, l);
    cairo_restore(cr);
}

}  // namespace lobwick::platform

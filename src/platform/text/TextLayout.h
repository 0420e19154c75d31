#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/math/Rectangle.h"

using PangoLayout = struct _PangoLayout;
using cairo_t = struct _cairo;

namespace lobwick::platform {

enum class TextAlign { Left, Center, Right };

// Lays out and draws one text box with Pango. Sizes are in art units (one unit = one pixel at scale 1);
// metrics do not depend on the surface drawn into, so measurements are the same headless and on screen.
// Any thread may lay out and draw text, the same to the byte, but a box belongs to the thread that
// first lays it out: Pango's layouts, contexts and font maps are per thread and not thread-safe, so
// art with text is built, drawn and dropped by one thread. Copies are free to go elsewhere.
class TextLayout {
  public:
    // Space between the box edge and the text on every side.
    static constexpr double kGutter = 2.0;

    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout& other);
    TextLayout& operator=(const TextLayout& other);

    const std::string& text() const { return _text; }
    void setText(std::string text);

    double width() const { return _width; }
    double height() const { return _height; }
    void setWidth(double w);
    void setHeight(double h);

    const std::string& fontFamily() const { return _family; }
    void setFontFamily(std::string family);
    double fontSize() const { return _size; }
    void setFontSize(double size);
    bool bold() const { return _bold; }
    void setBold(bool bold);
    std::uint32_t color() const { return _color; }  // 0xRRGGBB
    void setColor(std::uint32_t rgb) { _color = rgb & 0xFFFFFFu; }
    TextAlign align() const { return _align; }
    void setAlign(TextAlign align);
    bool multiline() const { return _multiline; }
    void setMultiline(bool on);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool on);

    // Size of the laid-out text itself (not the box); 0 x 0 for empty text or font size 0.
    double textWidth() const;
    double textHeight() const;

    // Where draw() puts ink, in box coordinates, before the clip to the box; empty when nothing is
    // drawn. Glyphs may overhang their advance, so this can reach past textWidth().
    Rectangle inkBox() const;

    // Draws the text into cr's current space, box top-left at the origin, clipped to the box.
    void draw(cairo_t* cr, double alpha = 1.0) const;

  private:
    void invalidate();
    PangoLayout* layout() const;  // null when there is nothing to lay out
    void configure(PangoLayout* l) const;
    Point origin(PangoLayout* l) const;  // where the layout's own origin goes in the box

    std::string _text;
    double _width = 100.0;
    double _height = 100.0;
    std::string _family = "Lato";
    double _size = 12.0;
    bool _bold = false;
    std::uint32_t _color = 0;
    TextAlign _align = TextAlign::Left;
    bool _multiline = false;
    bool _wordWrap = false;
    mutable PangoLayout* _layout = nullptr;
    mutable bool _dirty = true;
    mutable std::atomic<bool> _usedElsewhere{false};  // logged once
};

}  // namespace lobwick::platform

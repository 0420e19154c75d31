#pragma once

#include <cstdint>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/text/TextLayout.h"

namespace lobwick::platform {

// A text box in the display tree: Pango layout inside a box whose top-left is the field's origin.
// The box (not the text) is the field's bounds and hit area; drawing is clipped to it.
class TextField : public DisplayObject {
  public:
    const std::string& text() const { return _layout.text(); }
    void setText(std::string t);

    // The box; DisplayObject::setWidth would scale the field instead.
    double boxWidth() const { return _layout.width(); }
    double boxHeight() const { return _layout.height(); }
    void setBoxWidth(double w);
    void setBoxHeight(double h);

    double textWidth() const { return _layout.textWidth(); }
    double textHeight() const { return _layout.textHeight(); }

    const std::string& fontFamily() const { return _layout.fontFamily(); }
    void setFontFamily(std::string family);
    // Size 0 shows nothing.
    double fontSize() const { return _layout.fontSize(); }
    void setFontSize(double size);
    bool bold() const { return _layout.bold(); }
    void setBold(bool b);
    std::uint32_t textColor() const { return _layout.color(); }
    void setTextColor(std::uint32_t rgb);
    TextAlign align() const { return _layout.align(); }
    void setAlign(TextAlign a);
    bool multiline() const { return _layout.multiline(); }
    void setMultiline(bool on);
    bool wordWrap() const { return _layout.wordWrap(); }
    void setWordWrap(bool on);

    const TextLayout& layout() const { return _layout; }

    Rectangle contentBounds() const override;
    void renderContent(RenderContext& ctx) const override;
    bool cachesContent() const override { return true; }
    bool isInteractive() const override { return true; }

  private:
    TextLayout _layout;
};

}  // namespace lobwick::platform

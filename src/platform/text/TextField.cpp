/*
 * Connects a TextLayout to the display tree: setters change the layout and then call
 * invalidateContent(), because the field's content is cached and would otherwise show the old
 * look. A new setter that affects drawing must do the same, in that order.
 */
#include "platform/text/TextField.h"

#include <utility>

namespace lobwick::platform {

void TextField::setText(std::string t) {
    // Setting the same text again keeps the cached content; the other setters invalidate even when
    // the value is unchanged.
    if (t == _layout.text()) return;
    _layout.setText(std::move(t));
    invalidateContent();
}
void TextField::setBoxWidth(double w) {
    _layout.setWidth(w);
    invalidateContent();
}
void TextField::setBoxHeight(double h) {
    _layout.setHeight(h);
    invalidateContent();
}
void TextField::setFontFamily(std::string family) {
    _layout.setFontFamily(std::move(family));
    invalidateContent();
}
void TextField::setFontSize(double size) {
    _layout.setFontSize(size);
    invalidateContent();
}
void TextField::setBold(bool b) {
    _layout.setBold(b);
    invalidateContent();
}
void TextField::setTextColor(std::uint32_t rgb) {
    _layout.setColor(rgb);
    invalidateContent();
}
void TextField::setAlign(TextAlign a) {
    _layout.setAlign(a);
    invalidateContent();
}
void TextField::setMultiline(bool on) {
    _layout.setMultiline(on);
    invalidateContent();
}
void TextField::setWordWrap(bool on) {
    _layout.setWordWrap(on);
    invalidateContent();
}

// Starts at the origin and follows the box size, so longer text does not enlarge it.
Rectangle TextField::contentBounds() const {
    return {0, 0, _layout.width(), _layout.height()};
}

void TextField::renderContent(RenderContext& ctx) const {
    _layout.draw(ctx.cr);
}

}  // namespace lobwick::platform

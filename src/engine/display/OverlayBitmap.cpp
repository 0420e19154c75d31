/*
 * Shows a message on the normal panel, or on the wide one when the text overflows the normal box.
 * Both containers are kept and refilled for each message, and the chosen one becomes the deferred
 * picture of this sprite.
 */
#include "engine/display/OverlayBitmap.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"

namespace lobwick::engine {

using platform::ArtLibrary;

OverlayBitmap::OverlayBitmap()
    : _normal(ArtLibrary::createContainer("TextOverlay")),
      _wide(ArtLibrary::createContainer("TextOverlayWide")) {
    // The design size and position are noted because showMessage changes both, and each wide
    // message must start from them.
    auto wideField = ArtLibrary::textField(*_wide, "message");
    _wideFontSize = wideField->fontSize();
    _wideY = wideField->y();
}

void OverlayBitmap::showMessage(const std::string& text) {
    dispose();
    _text = text;
    auto normalField = ArtLibrary::textField(*_normal, "message");
    normalField->setText(text);
    if (normalField->textWidth() > normalField->boxWidth()) {
        auto wideField = ArtLibrary::textField(*_wide, "message");
        wideField->setFontSize(_wideFontSize);
        wideField->setY(_wideY);
        wideField->setText(text);
        // Too long even for the wide panel: a smaller font, kept in the middle of the box, so
        // nothing is cut off.
        const double fullHeight = wideField->textHeight();
        // With a box of 400, a text of 500 and a font of 40, one pass gives 40 * 400 / 500 * 0.98
        // = 31.36.
        for (int i = 0; i < 8 && wideField->textWidth() > wideField->boxWidth(); ++i)
            wideField->setFontSize(wideField->fontSize() * wideField->boxWidth() / wideField->textWidth() *
                                   0.98);
        wideField->setY(_wideY + (fullHeight - wideField->textHeight()) / 2);
        initDeferred(_wide, 1);
    } else {
        initDeferred(_normal, 1);
    }
}

}  // namespace lobwick::engine

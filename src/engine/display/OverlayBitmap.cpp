#include "engine/display/OverlayBitmap.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"

namespace lobwick::engine {

using platform::ArtLibrary;

OverlayBitmap::OverlayBitmap()
    : _normal(ArtLibrary::createContainer("TextOverlay")),
      _wide(ArtLibrary::createContainer("TextOverlayWide")) {}

void OverlayBitmap::showMessage(const std::string& text) {
    dispose();
    auto normalField = ArtLibrary::textField(*_normal, "message");
    normalField->setText(text);
    if (normalField->textWidth() > normalField->boxWidth()) {
        ArtLibrary::textField(*_wide, "message")->setText(text);
        init(_wide, 1);
    } else {
        init(_normal, 1);
    }
}

}  // namespace lobwick::engine

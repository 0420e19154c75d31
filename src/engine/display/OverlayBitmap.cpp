#include "engine/display/OverlayBitmap.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"

namespace lobwick::engine {

using platform::ArtLibrary;

namespace {

std::shared_ptr<platform::DisplayObjectContainer> panel(const char* className) {
    auto art = ArtLibrary::create(className);
    if (auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art)) return c;
    auto wrap = std::make_shared<platform::Sprite>();
    wrap->addChild(art);
    return wrap;
}

}  // namespace

OverlayBitmap::OverlayBitmap() : _normal(panel("TextOverlay")), _wide(panel("TextOverlayWide")) {}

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

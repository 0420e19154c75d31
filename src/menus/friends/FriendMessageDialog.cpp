#include "menus/friends/FriendMessageDialog.h"

#include "engine/display/BitmapButton.h"
#include "engine/display/StandardButton.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "widgets/labelledArt.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

FriendMessageDialog::FriendMessageDialog(const std::string& text) {
    setName("messageDialog");
    const double s = ScreenSize::scale;
    setX(ScreenSize::stageCentre.x);
    setY(ScreenSize::stageCentre.y);
    auto art = ArtLibrary::createContainer("MessageDialogue");
    if (!art) return;
    widgets::setFittedText(*art, "message", text);
    auto placeholder = ArtLibrary::child(*art, "button");
    if (placeholder) placeholder->setVisible(false);
    _art = std::make_shared<engine::BitmapButton>(art);
    _art->setName("messageArt");
    _art->blockEvents();
    addChild(_art);
    _button = std::make_shared<engine::StandardButton>(StringsStore::get("friendDismissButton"));
    _button->setName("dismissBtn");
    if (placeholder) {
        _button->setX(placeholder->x() * s);
        _button->setY(placeholder->y() * s);
        _button->setScaleX(placeholder->scaleX());
    }
    _button->blockEvents();
    addChild(_button);
    _click = _button->click.add([this] { close(); });
}

FriendMessageDialog::~FriendMessageDialog() {
    _click.disconnect();
}

void FriendMessageDialog::close() {
    _click.disconnect();
    // Keep this alive through the removal: the parent may hold the last reference.
    auto self = weak_from_this().lock();
    if (auto* p = parent()) p->removeChild(this);
    if (_art) _art->dispose();
    if (_button) _button->dispose();
    _art.reset();
    _button.reset();
    removeChildren();
    closed.dispatch();
}

}  // namespace lobwick::menus

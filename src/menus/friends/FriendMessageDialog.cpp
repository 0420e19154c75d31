/*
 * Builds a one-button message from library art and takes it down again. A press on the button runs
 * the dialog's close, which unhooks the click, leaves the parent, disposes the parts and only then
 * dispatches closed. The slot listens to that signal to drop its reference and text when the user
 * dismisses the message; when the slot closes the dialog itself, it disconnects first, so that
 * handler does not run.
 */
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
    // Without the art no button is made either, so such a dialog goes away only when code calls
    // close.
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
    // The button is a child of the dialog and not of the art, so the placeholder's position is
    // multiplied by the UI scale: x 30 at scale 2 becomes 60.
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
    // With the parts reset, a second close skips their disposal, though it dispatches closed
    // again.
    _art.reset();
    _button.reset();
    removeChildren();
    closed.dispatch();
}

FriendMessageSlot::FriendMessageSlot(platform::DisplayObjectContainer& screen) : _screen(screen) {}

FriendMessageSlot::~FriendMessageSlot() {
    _closed.disconnect();
}

void FriendMessageSlot::show(const std::string& text) {
    close();
    _text = text;
    _dialog = std::make_shared<FriendMessageDialog>(_text);
    // The dialog centres itself on the stage; the screen's origin already is the stage's centre.
    _dialog->setX(0);
    _dialog->setY(0);
    _closed = _dialog->closed.add([this] {
        _closed.disconnect();
        _text.clear();
        // The dialog has taken itself off and freed its parts; only the reference is left.
        auto gone = std::move(_dialog);
    });
    _screen.addChild(_dialog);
}

void FriendMessageSlot::close() {
    _closed.disconnect();
    _text.clear();
    if (!_dialog) return;
    // Moving the reference out makes showing() false while the dialog comes down, and the local
    // keeps the dialog alive until its close returns.
    auto dialog = std::move(_dialog);
    dialog->close();
}

}  // namespace lobwick::menus

#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"

namespace lobwick::engine {
class BitmapButton;
class StandardButton;
}  // namespace lobwick::engine

namespace lobwick::menus {

// The one-button message of the friend-challenge screens: the MessageDialogue art over the whole
// screen, swallowing every press, with the shared dismiss button in place of its `button`. The
// dismiss removes the dialog from its parent and frees it; `closed` follows.
class FriendMessageDialog : public platform::Sprite {
  public:
    // Centred on the stage; add it to the screen's top.
    explicit FriendMessageDialog(const std::string& text);
    ~FriendMessageDialog() override;

    void close();
    platform::Signal<> closed;

  private:
    std::shared_ptr<engine::BitmapButton> _art;
    std::shared_ptr<engine::StandardButton> _button;
    platform::Connection _click;
};

// The one message a friend screen shows at a time, over the screen's top: showing another closes
// the one before. The text is kept while the message shows.
class FriendMessageSlot {
  public:
    // `screen`'s origin is the stage's centre, as every screen's is.
    explicit FriendMessageSlot(platform::DisplayObjectContainer& screen);
    ~FriendMessageSlot();

    void show(const std::string& text);
    void close();

    bool showing() const { return _dialog != nullptr; }
    const std::string& text() const { return _text; }
    FriendMessageDialog* dialog() const { return _dialog.get(); }

  private:
    platform::DisplayObjectContainer& _screen;
    std::shared_ptr<FriendMessageDialog> _dialog;
    std::string _text;
    platform::ScopedConnection _closed;
};

}  // namespace lobwick::menus

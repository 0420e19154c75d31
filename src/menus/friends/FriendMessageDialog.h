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

}  // namespace lobwick::menus

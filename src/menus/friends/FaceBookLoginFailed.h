#pragma once

#include <memory>

#include "menus/friends/FriendMessageDialog.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapButton;
class BitmapSprite;
class StandardButton;
}  // namespace lobwick::engine

namespace lobwick::menus {

// Shown when the social network's login could not happen or was refused: try again as often as
// wanted (offline, a message says so and the screen stays), or play on without logging in. A
// login that opens a session goes on to the hub; a refused one leaves the screen as it is.
class FaceBookLoginFailed : public shell::ViewContainer {
  public:
    FaceBookLoginFailed(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~FaceBookLoginFailed() override;

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // The no-network message while it is shown.
    FriendMessageDialog* dialog() const { return _message.dialog(); }

  private:
    void skip();
    void retry();
    void onSessionOpen();
    void showNoNetwork();

    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<engine::BitmapButton> _noLoginBtn;
    std::shared_ptr<engine::StandardButton> _tryAgainBtn;
    FriendMessageSlot _message{*this};
};

}  // namespace lobwick::menus

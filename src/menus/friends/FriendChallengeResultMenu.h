#pragma once

#include <memory>

#include "data/vo/QuickChallenge.h"
#include "menus/friends/FriendMessageDialog.h"
#include "platform/signals/Signal.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapButton;
class StandardButton;
class UpdateableBitmapSprite;
}  // namespace lobwick::engine

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::data {
class QuickStore;
}

namespace lobwick::widgets {
class ProfilePic;
}

namespace lobwick::menus {

// How one friend challenge ended: both sides' results and who won, baked into one picture with the
// profile pictures live over it, and the ways on: a rematch against the same friend and computer
// opponent, or back to the hub. Opening it takes the challenge off the hub for good.
class FriendChallengeResultMenu : public shell::ViewContainer {
  public:
    FriendChallengeResultMenu(platform::Signal<double>* tick, shell::App* app,
                              data::StoreManager* storeManager,
                              std::shared_ptr<data::QuickChallenge> challenge);
    ~FriendChallengeResultMenu() override;

    // Made with the challenge record the screen is shown for.
    static shell::ScreenFactory factory();

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    data::QuickStore* store() const;

    void fillScorecard(platform::DisplayObjectContainer& art);
    void showArrowAndLogOutcome(platform::DisplayObjectContainer& art);
    void placeFigures(platform::DisplayObjectContainer& art);
    std::shared_ptr<platform::DisplayObjectContainer> makeOverlay();
    void makeRematchButton(platform::DisplayObjectContainer& art);

    void rematch();
    void toHub();

    std::shared_ptr<data::QuickChallenge> _challenge;

    std::shared_ptr<engine::UpdateableBitmapSprite> _background;
    std::shared_ptr<engine::UpdateableBitmapSprite> _overlay;
    std::shared_ptr<engine::BitmapButton> _rematchBtn;
    std::shared_ptr<engine::StandardButton> _continueBtn;
    std::shared_ptr<widgets::ProfilePic> _youPic;
    std::shared_ptr<widgets::ProfilePic> _friendPic;
    FriendMessageSlot _message{*this};
};

}  // namespace lobwick::menus

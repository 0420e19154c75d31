#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/vo/QuickChallenge.h"
#include "menus/friends/FriendMessageDialog.h"
#include "nativeExtensions/facebook/FBFriend.h"
#include "platform/signals/Signal.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapSprite;
class SteppedBitmap;
}  // namespace lobwick::engine

namespace lobwick::widgets {
class BackButton;
class CentredHList;
class PageIndicator;
}  // namespace lobwick::widgets

namespace lobwick::menus {

class FriendChallengeHistoryMenuRenderer;

// The challenge history ("FriendChallengeHistoryPanelsMenu"): a carousel of two panels, the latest
// finished challenges (replayed with the same friend, computer opponent, venue and difficulty) and
// the friends played against (a rematch through the opponent picker). The store is read once, when
// the screen is prepared; both buttons need the user's own profile, asked for then.
class FriendChallengeHistoryPanelsMenu : public shell::ViewContainer {
  public:
    FriendChallengeHistoryPanelsMenu(platform::Signal<double>* tick, shell::App* app,
                                     data::StoreManager* storeManager);
    ~FriendChallengeHistoryPanelsMenu() override;

    static shell::ScreenFactory factory();

    void prepare() override;
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // The social network's answers to the request for the user's own profile.
    void userInfoLoadComplete(const nativeExtensions::FBFriend& profile);
    void userInfoLoadFailed();

    const std::optional<nativeExtensions::FBFriend>& userInfo() const { return _userInfo; }
    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }
    // Panel 0 is the scores panel, 1 the opponents panel; null before prepare or after dispose.
    FriendChallengeHistoryMenuRenderer* panel(int index) const;
    // What the open limit message says; empty when none is open.
    const std::string& messageText() const { return _message.text(); }

  private:
    void buildBackground();
    void placeBackground();
    void buildCarousel();
    void placeCarousel();
    void replayButtonClicked(std::shared_ptr<data::QuickChallenge> draft);
    void rematchButtonClicked(std::shared_ptr<data::QuickChallenge> draft);
    // Whether a new challenge may be made now; shows the limit message when not.
    bool mayIssue(const char* what);
    std::shared_ptr<data::QuickChallenge> newChallenge(const data::QuickChallenge& draft) const;
    void leaveProfile();

    std::optional<nativeExtensions::FBFriend> _userInfo;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    // The carousel while its panels bake, before it shows.
    std::shared_ptr<widgets::CentredHList> _carousel;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    FriendMessageSlot _message{*this};

    // The backdrop's picture being drawn by prepareAhead, until placed.
    std::unique_ptr<engine::SteppedBitmap> _baking;
    // The pieces of prepare done so far.
    int _prepared = 0;
    platform::ConnectionSet _layout;
    platform::ConnectionSet _profile;
};

}  // namespace lobwick::menus

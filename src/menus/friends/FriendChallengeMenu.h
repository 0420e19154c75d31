#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/vo/QuickChallenge.h"
#include "menus/friends/FriendChallengeTileData.h"
#include "menus/friends/FriendMessageDialog.h"
#include "platform/signals/Signal.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapButton;
class BitmapSprite;
class StandardButton;
class SteppedBitmap;
}  // namespace lobwick::engine

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::nativeExtensions {
struct FBFriend;
}

namespace lobwick::data {
class QuickService;
class QuickStore;
}  // namespace lobwick::data

namespace lobwick::widgets {
class BackButton;
class CentredHList;
class PageIndicator;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The friend-challenge hub: a carousel of the history, one tile per challenge the store shows in
// the menu (oldest first) and the new challenge. It plays, opens, closes and starts challenges,
// asks the service for the server's changes on opening and redraws when they have been merged.
class FriendChallengeMenu : public shell::ViewContainer {
  public:
    // Closing a challenge the user played this long ago (seconds) or less is a chicken-out; an
    // older one is declined.
    static constexpr std::int64_t MIN_TIME_FOR_CHICKEN = 432000;

    // `showId`: the local id of the challenge to centre first; 0 for none.
    FriendChallengeMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
                        std::int32_t showId = 0);
    ~FriendChallengeMenu() override;

    // Made with the local id the hub is shown for.
    static shell::ScreenFactory factory();

    void prepare() override;
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }
    // What the open one-button message and confirmation panel say; empty when none is open.
    const std::string& messageText() const { return _message.text(); }
    std::string panelText() const;
    // What the friends-playing label says; empty while none is shown.
    const std::string& friendsPlayingText() const { return _friendsPlayingText; }

    // Where the platform cannot tell whether it is online, only the limit is checked before a new
    // challenge. Replaceable for tests: the desktop always can tell.
    static inline bool (*networkSupported)() = nullptr;

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    enum class Treatment { dismiss, cancel, decline, chickenOut };

    data::QuickStore* store() const;
    void buildBackground();
    void buildCarousel();
    data::QuickService* service() const;

    std::vector<std::shared_ptr<FriendChallengeTileData>> tileList() const;
    void setTiles(const std::vector<std::shared_ptr<FriendChallengeTileData>>& tiles);
    int firstTile(const std::vector<std::shared_ptr<FriendChallengeTileData>>& tiles) const;
    void newPageIndicator(int count, int page);
    void redraw();
    void joinTiles();

    void fetchOnOpening();
    void friendListLoaded(const std::vector<nativeExtensions::FBFriend>& friends);
    void leaveFriendList();

    void play(std::shared_ptr<data::QuickChallenge> challenge);
    void showResult(std::shared_ptr<data::QuickChallenge> challenge);
    void close(std::shared_ptr<data::QuickChallenge> challenge);
    void newChallenge();
    void showHistory();

    void openPanel(Treatment treatment, const std::string& textId);
    void closePanel();
    void confirm();
    void dismiss(const data::QuickChallenge& challenge);
    void cancel(data::QuickChallenge& challenge);
    void decline(data::QuickChallenge& challenge);
    void chickenOut(data::QuickChallenge& challenge);

    std::int32_t _showId;
    std::shared_ptr<data::QuickChallenge> _challengeToDelete;
    Treatment _treatment = Treatment::dismiss;

    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    std::shared_ptr<engine::BitmapSprite> _friendsPlaying;
    std::string _friendsPlayingText;
    FriendMessageSlot _message{*this};
    std::shared_ptr<platform::Sprite> _panel;
    std::shared_ptr<platform::DisplayObjectContainer> _panelSource;
    std::shared_ptr<engine::BitmapButton> _panelArt;
    std::shared_ptr<engine::StandardButton> _yesBtn;
    std::shared_ptr<engine::StandardButton> _noBtn;

    // The backdrop's picture being drawn by prepareAhead, until placed.
    std::unique_ptr<engine::SteppedBitmap> _baking;
    // The pieces of prepare done so far.
    int _prepared = 0;
    // The carousel's moves, heard from prepare to dispose.
    platform::ConnectionSet _layout;
    // The five signals of every live tile; joined anew whenever the tiles are replaced.
    platform::ConnectionSet _tileListeners;
    platform::ConnectionSet _friendList;
    platform::ScopedConnection _dataUpdated;
    platform::ConnectionSet _panelListeners;
};

}  // namespace lobwick::menus

#pragma once

#include <memory>
#include <vector>

#include "data/vo/QuickChallenge.h"
#include "data/vo/QuickChallengeOpponent.h"
#include "menus/friends/SelectChallengeTileData.h"
#include "platform/signals/Signal.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapSprite;
}

namespace lobwick::widgets {
class BackButton;
class CentredHList;
class PageIndicator;
class ProfilePic;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The second step of a new friend challenge: the computer opponents two to a tile, each at a venue
// drawn anew on every preparation. Choosing one completes the caller's challenge, stores it and
// opens the hub at it; back returns to the friend picker or, after a rematch, to the history.
class QuickChallengeSelectChallenge : public shell::ViewContainer {
  public:
    QuickChallengeSelectChallenge(platform::Signal<double>* tick, shell::App* app,
                                  data::StoreManager* storeManager,
                                  std::shared_ptr<data::QuickChallenge> challenge, bool returnToHistory);
    ~QuickChallengeSelectChallenge() override;

    // Made with ScreenArgs.challenge and .flag (return to the history).
    static shell::ScreenFactory factory();

    // The backdrop, the carousel's records, then one tile baked a piece; every tile is baked
    // before the screen is shown.
    bool prepareAhead() override;
    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;

    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }
    const std::vector<std::shared_ptr<SelectChallengeTileData>>& tileData() const { return _tileData; }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void setMenuData();
    void buildControls();
    void goBack();
    void challengeSelected(const data::QuickChallengeOpponent& opponent);

    std::shared_ptr<data::QuickChallenge> _challenge;
    bool _returnToHistory;
    std::vector<std::shared_ptr<SelectChallengeTileData>> _tileData;

    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    std::shared_ptr<widgets::ProfilePic> _friendPic;

    int _prepared = 0;
    // The carousel's moves, heard from prepare to dispose.
    platform::ConnectionSet _layout;
};

}  // namespace lobwick::menus

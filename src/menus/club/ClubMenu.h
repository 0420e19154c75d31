#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/vo/BestScoreClub.h"
#include "engine/vo/MatchConfig.h"
#include "menus/club/ClubTileData.h"
#include "platform/signals/Signal.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapSprite;
}

namespace lobwick::platform {
class Timer;
}

namespace lobwick::widgets {
class BackButton;
class CentredHList;
class PageIndicator;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The club ladder: the swipe tutorial's tile, then the club matches two by two, each pair opening
// as the one before is won, with a hint about world domination until the deciding level is won.
// During onboarding it shows onboarding's messages, and hands over to the hub once the club's
// part of onboarding is done.
class ClubMenu : public shell::ViewContainer {
  public:
    static constexpr double unlockWaitBeforeCloseTime = 400;  // ms

    ClubMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~ClubMenu() override;

    void prepare() override;
    // The backdrop, then the carousel and the controls, then one tile in view at a time.
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // --- what a look at the screen needs (tests) ---
    const std::vector<std::shared_ptr<ClubTileData>>& tiles() const { return _tiles; }
    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::BackButton* backButton() const { return _backBtn.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void buildBackground();
    void buildCarousel();
    void setMenuData();
    bool isWon(const engine::MatchConfig& match) const;
    std::optional<data::BestScoreClub> bestOf(const engine::MatchConfig& match) const;
    void checkForHostessOverlay();
    void onOnboardingMessageClosed();
    void onCasualSetsCompletedClosed();
    void onMatchSelected(std::shared_ptr<engine::MatchConfig> match);
    void stopTimer();

    std::vector<std::shared_ptr<engine::MatchConfig>> _matches;
    std::map<std::string, data::BestScoreClub> _bests;
    std::vector<std::shared_ptr<ClubTileData>> _tiles;
    int _startIndex = 0;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    std::optional<shell::TutorialManager::OverlayContent> _message;
    std::unique_ptr<platform::Timer> _timer;
    platform::ConnectionSet _timerHandlers;
    // The carousel's moves, heard from prepare to dispose.
    platform::ConnectionSet _layout;
    // The pieces of prepare done so far.
    int _prepared = 0;
    // Tiles baked on the frames of the fade from black, until the screen starts.
    platform::ScopedConnection _fadeInBuilds;
};

}  // namespace lobwick::menus

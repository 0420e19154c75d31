#pragma once

#include <memory>
#include <vector>

#include "engine/vo/MatchConfig.h"
#include "menus/worldDom/WorldDomTileData.h"
#include "platform/signals/Signal.h"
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

// The world-domination ladder: a carousel of levels of two matches each, a level open once every
// earlier one is fully won, with the stars earned, a hint about the slams until enough matches
// are won, and the hostess messages of the first visit and of the slams' unlock.
class WorldDomMenu : public shell::ViewContainer {
  public:
    static constexpr double unlockWaitBeforeCloseTime = 400;  // ms

    WorldDomMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~WorldDomMenu() override;

    void prepare() override;
    // The ladder's records and carousel, then the backdrop and the controls, then one level in
    // view at a time.
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // --- what a look at the ladder needs (tests) ---
    const std::vector<std::shared_ptr<WorldDomTileData>>& tiles() const { return _tiles; }
    int starsCount() const { return _starsCount; }
    int starsTotal() const { return _starsTotal; }
    bool unlockedSlams() const { return _unlockedSlams; }
    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }
    bool timerRunning() const;

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void buildCarousel();
    void buildControls();
    void setMenuData();
    void buildBackground();
    // Whether checkForHostessOverlay will open a card at the start.
    bool hostessDue() const;
    void checkForHostessOverlay();
    void onMatchSelected(std::shared_ptr<engine::MatchConfig> match);
    void onCompletedMessageClosed();
    double setting(std::string_view key) const;
    void storeSetting(std::string_view key, double value);

    std::vector<std::shared_ptr<engine::MatchConfig>> _matches;
    std::vector<std::shared_ptr<WorldDomTileData>> _tiles;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    int _starsCount = 0;
    int _starsTotal = 0;
    int _startIndex = 0;
    bool _unlockedSlams = false;
    double _unlockLevel = 0;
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

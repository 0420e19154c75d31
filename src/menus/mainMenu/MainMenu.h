#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/vo/Promo.h"
#include "menus/mainMenu/MainMenuTileData.h"
#include "platform/signals/Signal.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapButton;
class BitmapSprite;
class SteppedBitmap;
}  // namespace lobwick::engine

namespace lobwick::platform {
class DisplayObjectContainer;
class Timer;
}  // namespace lobwick::platform

namespace lobwick::widgets {
class CentredHList;
class PageIndicator;
class RedirectUrlFetcher;
}  // namespace lobwick::widgets

namespace lobwick::menus {

class MainMenuItemRenderer;

// The hub: a carousel of the modes under the game's logo, with page dots and the achievements
// button. A mode that has just opened is shown by a short tour that walks the carousel to its
// tile and fades the padlock off; one-time cards announce the daily challenge and greet a
// returning player. Tapping a tile stores its place and opens its screen through App.
class MainMenu : public shell::ViewContainer {
  public:
    static constexpr double tourTickTime = 1000;   // ms between steps of the tour
    static constexpr double tourScrollTime = 0.5;  // s of each step's scroll
    static constexpr double fadeStepTime = 20;     // ms per step of the lock's fade
    static constexpr double fadeTime = 900;        // ms of the fade
    static constexpr double itemWidth = 580;       // art units between tiles

    MainMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~MainMenu() override;

    void prepare() override;
    // The backdrop, then the carousel, one tile at a time, then the controls and the tour check.
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // --- what a look at the hub needs (tests) ---
    const std::vector<std::shared_ptr<MainMenuTileData>>& tiles() const { return _tiles; }
    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }
    engine::BitmapButton* achievementsBtn() const { return _achievementsBtn.get(); }
    // The renderer of the tile at that place of the list, or null.
    MainMenuItemRenderer* tile(int index) const;
    // The tile the tour leads to, -1 when there is none.
    int tourTarget() const { return _target; }
    bool tourRunning() const;
    // The background's art as it was baked (its logo hidden or not).
    const std::shared_ptr<platform::DisplayObjectContainer>& backgroundArt() const { return _bgArt; }

  protected:
    // Every key stops here and nothing else happens: Back leaves the app as the platform does,
    // also while a card is open.
    void keyboardDown(platform::Event& event) override;

  private:
    void buildTileList();
    void buildBackground();
    void placeBackground();
    void buildCarousel();
    void buildControls();
    std::vector<std::any> tileItems() const;
    void setMenuData();
    void buildPageIndicator();
    void centreAt(int index);
    void connectTiles();
    void tourCheck();
    void refresh();
    void runTour();
    void onTourTick();
    void beginFade();
    void onFadeStep();
    void endTour();
    void stopTimer();
    void onItemChanged(int index);
    void onTileSelected(std::shared_ptr<MainMenuTileData> tile);
    void openPromo(const data::Promo& promo);
    void onRedirect(const std::string& url);
    void showAchievements();
    int indexOf(const std::string& id) const;

    std::shared_ptr<platform::DisplayObjectContainer> _bgArt;
    std::shared_ptr<engine::BitmapSprite> _background;
    // The background's picture being drawn by prepareAhead, until placed.
    std::unique_ptr<engine::SteppedBitmap> _baking;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    std::shared_ptr<engine::BitmapButton> _achievementsBtn;
    std::vector<std::shared_ptr<MainMenuTileData>> _tiles;
    bool _tilesBuilt = false;
    // The pieces of prepare done so far.
    int _prepared = 0;
    // The carousel while prepare builds it ahead, until the hub is prepared.
    std::shared_ptr<widgets::CentredHList> _carousel;
    std::optional<data::Promo> _promo;
    int _target = -1;
    bool _wasDailyChallengeAvailableOnPrepare = false;
    std::unique_ptr<platform::Timer> _timer;
    std::unique_ptr<widgets::RedirectUrlFetcher> _fetcher;

    // Dropped by stop: the carousel's, the achievements button's and the tiles' listeners.
    platform::ConnectionSet _listeners;
    platform::ConnectionSet _tileHandlers;
    // The tour timer's handlers of the phase it runs (steps or fade).
    platform::ConnectionSet _timerHandlers;
    platform::ConnectionSet _fetchHandlers;
};

}  // namespace lobwick::menus

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/vo/SeedConfig.h"
#include "menus/slams/SlamTileData.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapSprite;
}

namespace lobwick::widgets {
class BackButton;
class CentredHList;
class PageIndicator;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The player menu of a 2012 slam: a carousel of tiles, each with a woman's and a man's seed, where
// a tap on either half opens the draw for that player. Nothing is locked.
class SlamMenu2012 : public shell::ViewContainer {
  public:
    SlamMenu2012(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
                 std::string slamId);
    ~SlamMenu2012() override;

    void prepare() override;
    // The backdrop, then the carousel, then the tiles in view one at a time.
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // --- what a look at the menu needs (tests) ---
    const std::string& slamId() const { return _slamId; }
    const std::vector<std::shared_ptr<SlamTileData>>& tiles() const { return _tiles; }
    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void buildBackground();
    void buildCarousel();
    void setMenuData();
    void onPlayerSelected(const data::SeedConfig& seed);

    std::string _slamId;
    std::string _positionKey;
    std::string _trophy;
    std::string _artClass;
    std::vector<std::shared_ptr<SlamTileData>> _tiles;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    platform::ConnectionSet _layout;
    // The pieces of prepare done so far.
    int _prepared = 0;
    platform::ScopedConnection _fadeInBuilds;
};

}  // namespace lobwick::menus

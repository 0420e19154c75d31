#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menus/slams/SlamPlayerInfo2014.h"
#include "platform/signals/Signal.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapSprite;
class SteppedBitmap;
}  // namespace lobwick::engine

namespace lobwick::platform {
class Timer;
}

namespace lobwick::widgets {
class BackButton;
class CentredHList;
class PageIndicator;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The player menu of a 2014 to 2019 slam for one gender: a carousel of the seeded players from
// seed 16 to seed 1, each locked, unlocked, played or won with, the titles won out of 16, and a
// tour of the players unlocked since the last visit. Choosing a player opens a new draw.
class SlamMenu2014 : public shell::ViewContainer {
  public:
    static constexpr double tourStepMs = 1000;

    // What the slam id fixes: the venue, the background art with its year, the position key.
    struct SlamEntry {
        std::string venueId;
        std::string backgroundArt;
        std::string year;
        std::string womenPositionKey;
        std::string menPositionKey;
    };
    // None for an id that is no 2014 to 2019 slam.
    static std::optional<SlamEntry> slamEntry(const std::string& slamId);

    SlamMenu2014(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
                 std::string slamId, std::string gender);
    ~SlamMenu2014() override;

    void prepare() override;
    // The carousel's records, then the backdrop, then the tiles in view one at a time.
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // --- what a look at the menu needs (tests) ---
    const std::string& positionKey() const { return _positionKey; }
    const std::vector<std::shared_ptr<SlamPlayerInfo2014>>& tiles() const { return _tiles; }
    int titlesCount() const { return _titles; }
    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }
    bool touring() const;

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void setMenuData();
    void buildCarousel();
    void placeControls();
    void buildBackground();
    void tourStep();
    void stopTour();
    void onPlayerSelected(const std::shared_ptr<SlamPlayerInfo2014>& info);
    double setting(std::string_view key) const;
    void storeSetting(std::string_view key, double value);

    std::string _slamId;
    std::string _gender;
    std::optional<SlamEntry> _entry;
    std::string _positionKey;
    std::string _trophy;
    std::shared_ptr<engine::VenueConfig> _venue;
    std::vector<std::shared_ptr<SlamPlayerInfo2014>> _tiles;
    std::deque<int> _tour;
    int _titles = 0;
    int _startIndex = 0;
    bool _slideDue = false;
    std::shared_ptr<engine::BitmapSprite> _background;
    // The background's picture being drawn by prepareAhead, until placed.
    std::unique_ptr<engine::SteppedBitmap> _baking;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    std::unique_ptr<platform::Timer> _tourTimer;
    platform::ConnectionSet _tourHandlers;
    platform::ConnectionSet _layout;
    // The pieces of prepare done so far.
    int _prepared = 0;
    platform::ScopedConnection _fadeInBuilds;
};

}  // namespace lobwick::menus

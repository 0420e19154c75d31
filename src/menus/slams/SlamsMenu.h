#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The slam list: a carousel of the 24 editions, newest season first, opening the one chosen and
// remembering it, with the hostess's welcome on the first visit.
class SlamsMenu : public shell::ViewContainer {
  public:
    SlamsMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~SlamsMenu() override;

    void prepare() override;
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // What a chosen tile does: its place is remembered and its edition opens.
    void itemSelected(const std::string& tileId);

    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }

  protected:
    // The 24 tile ids in the carousel's order.
    const std::vector<std::string>& menuItems() const { return _menuItems; }
    // A new container holding the menus' backdrop.
    std::shared_ptr<platform::DisplayObjectContainer> getBackground() const;
    void handleBackButton(platform::Event& event) override;

  private:
    void buildCarousel();
    void checkForHostessOverlay();
    double setting(std::string_view key) const;
    void storeSetting(std::string_view key, double value);

    std::vector<std::string> _menuItems;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    // The carousel's moves, heard from prepare to dispose.
    platform::ConnectionSet _layout;
    // The pieces of prepare done so far, and the tiles baked ahead of the middle of the fade.
    int _prepared = 0;
    int _tilesBaked = 0;
};

}  // namespace lobwick::menus

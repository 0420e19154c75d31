#pragma once

#include <memory>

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

// "Your best": a carousel of the user's best placed daily results, best position first, read
// once when the screen is prepared. It leads back to the daily challenge menu only.
class DailyChallengeHistory : public shell::ViewContainer {
  public:
    DailyChallengeHistory(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~DailyChallengeHistory() override;

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;

    widgets::CentredHList* menu() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _indicator.get(); }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _indicator;
    // The carousel's moves, heard from prepare to dispose.
    platform::ConnectionSet _layout;
};

}  // namespace lobwick::menus

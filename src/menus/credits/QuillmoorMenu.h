#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/vo/CreditConfig.h"
#include "menus/credits/CreditTileData.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapButton;
class BitmapSprite;
}  // namespace lobwick::engine

namespace lobwick::widgets {
class BackButton;
class CentredHList;
class PageIndicator;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The maker's menu: the version, a carousel of credits pages (two people a page) ending with the
// disclaimer, the more-games link and the game service's sign-in or sign-out button.
class QuillmoorMenu : public shell::ViewContainer {
  public:
    QuillmoorMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~QuillmoorMenu() override;

    void prepare() override;
    // The backdrop, then the controls and the carousel, then one page at a time.
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // The version as shown: with the build number in a debug build only.
    static std::string versionText(std::string_view version, std::string_view build, bool debug);

    // The credits two by two, then the disclaimer page.
    static std::vector<std::shared_ptr<const CreditTileData>> pagesOf(
        const std::vector<data::CreditConfig>& credits);

    const std::vector<std::shared_ptr<const CreditTileData>>& pages() const { return _pages; }
    widgets::CentredHList* carousel() const { return _menu.get(); }
    widgets::PageIndicator* pageIndicator() const { return _pageIndicator.get(); }
    engine::BitmapButton* signInButton() const { return _signInBtn.get(); }
    engine::BitmapButton* signOutButton() const { return _signOutBtn.get(); }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void buildBackground();
    void buildControls();
    std::shared_ptr<engine::BitmapButton> signButton(const std::string& text, const char* name);
    void toggleSignIn();
    void refreshButtons();
    void onSignInSucceeded();
    void onSignInFailed();
    void onSignedOut();
    void onBack();
    void moreGames();

    std::vector<data::CreditConfig> _credits;
    std::vector<std::shared_ptr<const CreditTileData>> _pages;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<widgets::CentredHList> _menu;
    std::shared_ptr<widgets::PageIndicator> _pageIndicator;
    std::shared_ptr<engine::BitmapButton> _moreGamesBtn;
    std::shared_ptr<engine::BitmapButton> _signInBtn;
    std::shared_ptr<engine::BitmapButton> _signOutBtn;
    // The pieces of prepare done so far.
    int _prepared = 0;
};

}  // namespace lobwick::menus

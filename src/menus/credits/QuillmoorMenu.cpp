/*
 * Shows the credits as a carousel of pages, with buttons for more games, for going back and for
 * signing in to or out of the game service. Preparation runs in steps: backdrop, then controls and
 * carousel, then the pages' pictures one by one. The page list made from the stored credits sets
 * both the carousel's items and the indicator's count, so their indexes agree. While the screen is
 * started, clicks and the service's answers lead to one refresh that picks which sign button
 * shows. Dispose drops the handlers before the widgets they use and sets the steps back to the
 * beginning.
 */
#include "menus/credits/QuillmoorMenu.h"

#include <any>

#include "data/config/AppConfig.h"
#include "data/services/StoreManager.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/credits/CreditItemRenderer.h"
#include "nativeExtensions/gameCenter/PlayGames.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/host/LinkOpener.h"
#include "platform/text/TextField.h"
#include "shell/App.h"
#include "widgets/BackButton.h"
#include "widgets/CentredHList.h"
#include "widgets/LazyItems.h"
#include "widgets/PageIndicator.h"
#include "widgets/VScroll.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

void logEvent(std::string_view name) {
    platform::Analytics::main().logEvent(name);
}

// Writes the text into both label fields of the game-service button's art.
std::shared_ptr<platform::DisplayObjectContainer> signArt(const char* className, const std::string& text) {
    auto art = ArtLibrary::createContainer(className);
    if (art) {
        widgets::setFittedText(*art, "label1", text);
        widgets::setFittedText(*art, "label2", text);
    }
    return art;
}

}  // namespace

QuillmoorMenu::QuillmoorMenu(platform::Signal<double>* tick_, shell::App* app_,
                             data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {
    setName("quillmoorMenu");
}

QuillmoorMenu::~QuillmoorMenu() {
    dispose();
}

// The build number appears in debug only: version "1.4" with build "27" reads "1.4#27" there and
// "1.4" otherwise.
std::string QuillmoorMenu::versionText(std::string_view version, std::string_view build, bool debug) {
    std::string text(version);
    if (debug) text.append("#").append(build);
    return text;
}

// Puts two credits on a page and the disclaimer at the end. Five credits give four pages, the
// third with credit2 empty; no credits give the disclaimer alone. The result is therefore never
// empty, and scrolling to page 0 is always valid.
std::vector<std::shared_ptr<const CreditTileData>> QuillmoorMenu::pagesOf(
    const std::vector<data::CreditConfig>& credits) {
    std::vector<std::shared_ptr<const CreditTileData>> pages;
    for (std::size_t i = 0; i < credits.size(); i += 2) {
        auto page = std::make_shared<CreditTileData>();
        page->credit1 = credits[i];
        if (i + 1 < credits.size()) page->credit2 = credits[i + 1];
        pages.push_back(std::move(page));
    }
    auto disclaimer = std::make_shared<CreditTileData>();
    disclaimer->isDisclaimer = true;
    pages.push_back(std::move(disclaimer));
    return pages;
}

void QuillmoorMenu::prepare() {
    while (prepareAhead()) {
    }
}

// One piece of work per call, true while there was something to do. The carousel must exist before
// pages can be baked, so a call past step 1 without one returns false.
bool QuillmoorMenu::prepareAhead() {
    if (_prepared == 0) {
        buildBackground();
    } else if (_prepared == 1) {
        buildControls();
    } else if (!_menu || !widgets::buildNext(*_menu)) {
        // Every page is baked before the screen shows.
        return false;
    }
    ++_prepared;
    return true;
}

void QuillmoorMenu::buildBackground() {
    const double s = ScreenSize::scale;
    // The backdrop and the title block, baked as one picture.
    auto bg = std::make_shared<platform::Sprite>();
    bg->addChild(ArtLibrary::create("MenuBackground"));
    auto titles = ArtLibrary::createContainer("CreditsMenuBackground");
    if (titles) {
        widgets::setFittedText(*titles, "subtitle", StringsStore::get("creditsDescription"));
        if (auto version = ArtLibrary::textField(*titles, "version")) {
            version->setText(
                versionText(data::AppConfig::version, data::AppConfig::build, data::AppConfig::debug));
            // The text sits inside the art, so the display size is divided by the scale to get art
            // units from the centre. A display 1280 wide at scale 2 gives 320 - 253 = 67, which is
            // 134 pixels right of the centre and 506 from the right edge.
            version->setX(0.5 * ScreenSize::displayWidth / s - 253);
            version->setY(0.5 * ScreenSize::displayHeight / s - 44);
        }
        bg->addChild(titles);
    }
    // Baked once the subtitle and version are in place. It ignores the mouse because it is only a
    // backdrop.
    _background = std::make_shared<engine::BitmapSprite>(bg, 1);
    _background->setMouseEnabled(false);
    addChild(_background);
}

void QuillmoorMenu::buildControls() {
    const double s = ScreenSize::scale;
    const std::string more = StringsStore::get("moreGames");
    // Two pieces of art with the same label, one for the button at rest and one for it pressed.
    _moreGamesBtn = std::make_shared<engine::BitmapButton>(widgets::labelledArt("MoreGames", more),
                                                           widgets::labelledArt("MoreGamesDown", more));
    _moreGamesBtn->setName("moreGamesBtn");
    _moreGamesBtn->setX(0);
    _moreGamesBtn->setY(265 * s);
    addChild(_moreGamesBtn);

    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");
    addChild(_backBtn);

    // Emptied first, so a missing store or a failed read leaves no credits from an earlier build
    // and the disclaimer still gets its page.
    _credits.clear();
    if (storeManager && storeManager->creditsStore) {
        if (auto credits = storeManager->creditsStore->retrieveAll())
            _credits = std::move(*credits);
        else
            platform::log::warning("QuillmoorMenu", "no credits to show: the disclaimer page stands alone");
    }
    _pages = pagesOf(_credits);

    _menu = std::make_shared<widgets::CentredHList>(widgets::ItemRendererClass::of<CreditItemRenderer>(),
                                                    580 * s, tick->listenable());
    _menu->setName("carousel");
    _menu->setWidth(ScreenSize::displayWidth);
    _menu->setHeight(400 * s);
    _menu->setX(-ScreenSize::displayWidth / 2);
    _menu->setY(-200 * s);
    // Each item holds a shared_ptr<const CreditTileData>, the type that
    // CreditItemRenderer::setData asks for. Dropping the const here would change the type inside
    // the std::any.
    std::vector<std::any> items(_pages.begin(), _pages.end());
    _menu->setData(std::move(items));
    _menu->scrollToIndexInstantly(0);
    addChild(_menu);

    _pageIndicator = std::make_shared<widgets::PageIndicator>(static_cast<int>(_pages.size()));
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setY(180 * s);
    // The carousel spans -200 to 200 times the scale and the indicator sits at 180, on top of it.
    // Ignoring the mouse keeps it from catching touches meant for the carousel.
    _pageIndicator->setMouseEnabled(false);
    addChild(_pageIndicator);

    // Both buttons are placed by the same rule in the same corner, so only one may be visible.
    // Sign-in shows until refreshButtons has asked the service.
    _signInBtn = signButton(StringsStore::get("GPLoginBtn"), "signInBtn");
    _signOutBtn = signButton(StringsStore::get("GPLogoutBtn"), "signOutBtn");
    _signOutBtn->setVisible(false);
}

std::shared_ptr<engine::BitmapButton> QuillmoorMenu::signButton(const std::string& text, const char* name) {
    auto button = std::make_shared<engine::BitmapButton>(signArt("GoogleLoginButton", text),
                                                         signArt("GoogleLoginButtonPressed", text));
    button->setName(name);
    // Placed from the top left of the safe area, half the button's width in and its full height
    // down. A safe area of 1000 by 600 and a button of 200 by 80 give x -400 and y -220. The size
    // is read from the finished button, as the art decides it.
    button->setX(-(ScreenSize::safeDisplayWidth / 2 - button->width() / 2));
    button->setY(-(ScreenSize::safeDisplayHeight / 2 - button->height()));
    addChild(button);
    return button;
}

// Connects the handlers for as long as the screen is started. Without a carousel nothing was
// prepared, and the buttons used below would be null.
void QuillmoorMenu::start() {
    ViewContainer::start();
    if (!_menu) return;
    whileStarted += _signInBtn->click.listenable().add(this, &QuillmoorMenu::toggleSignIn);
    whileStarted += _signOutBtn->click.listenable().add(this, &QuillmoorMenu::toggleSignIn);
    if (app) {
        auto& service = app->playGames();
        whileStarted += service.signInSucceeded.listenable().add(this, &QuillmoorMenu::onSignInSucceeded);
        whileStarted += service.signInFailed.listenable().add(this, &QuillmoorMenu::onSignInFailed);
        whileStarted += service.signedOut.listenable().add(this, &QuillmoorMenu::onSignedOut);
    }
    // The player may have signed in or out before this screen opened, so the buttons are set from
    // the service's present state and not only from its signals.
    refreshButtons();

    // The handler holds a plain pointer to the indicator and does not keep it alive, so it must be
    // disconnected before the indicator goes. Dispose clears whileStarted first for that reason.
    auto* indicator = _pageIndicator.get();
    const int pageCount = static_cast<int>(_pages.size());
    whileStarted += _menu->itemChanged().add([indicator, pageCount](int page) {
        // An index outside the pages leaves the indicator as it was.
        if (page >= 0 && page < pageCount) indicator->setPage(page);
    });
    whileStarted += _backBtn->click.listenable().add(this, &QuillmoorMenu::onBack);
    whileStarted += _moreGamesBtn->click.listenable().add(this, &QuillmoorMenu::moreGames);

    logEvent("Menu - Quillmoor");
}

// Serves both buttons: the service's state decides the action, not the button that was pressed.
// The refresh here covers a state that changes at once, and the three service signals cover an
// answer that comes later.
void QuillmoorMenu::toggleSignIn() {
    if (!app) return;
    auto& service = app->playGames();
    if (service.isSignedIn()) {
        logEvent("Google clicked logout");
        service.signOut();
    } else {
        logEvent("Google clicked login");
        service.signIn();
    }
    refreshButtons();
}

// Without an app the player counts as signed out. One flag drives both buttons, so exactly one of
// them is visible.
void QuillmoorMenu::refreshButtons() {
    const bool signedIn = app && app->playGames().isSignedIn();
    if (_signOutBtn) _signOutBtn->setVisible(signedIn);
    if (_signInBtn) _signInBtn->setVisible(!signedIn);
}

void QuillmoorMenu::onSignInSucceeded() {
    logEvent("Google login");
    refreshButtons();
}

// The refresh reads the state again, so the sign-in button stays available for another try when
// the service still reports the player as signed out.
void QuillmoorMenu::onSignInFailed() {
    logEvent("Google login failed");
    refreshButtons();
}

void QuillmoorMenu::onSignedOut() {
    logEvent("Google logout");
    refreshButtons();
}

// Leads to the same exit as the button on the screen.
void QuillmoorMenu::handleBackButton(platform::Event&) {
    onBack();
}

void QuillmoorMenu::onBack() {
    if (app) app->showMainMenu();
}

void QuillmoorMenu::moreGames() {
    logEvent("Menu - Quillmoor - More Games");
    // A build setting, not outside input: a store link (market:, itms-apps:) is what it should be.
    platform::LinkOpener::open(data::AppConfig::moreGamesUrl);
}

void QuillmoorMenu::stop() {
    // Disconnected first, so nothing that happens while the carousel stops reaches this screen's
    // handlers.
    whileStarted.clear();
    if (_menu) {
        // Stopping the list is not enough, because a page's scroller has its own connection to the
        // tick. Only a built disclaimer page has one, so the other pages are passed over.
        _menu->stop();
        // The disclaimer's scroller hears the clock too.
        for (const auto& renderer : _menu->itemRenderers)
            if (auto* page = dynamic_cast<CreditItemRenderer*>(renderer.get()); page && page->scroller())
                page->scroller()->stop();
    }
    ViewContainer::stop();
}

void QuillmoorMenu::dispose() {
    // Repeated here because dispose can run without a stop before it, as when the destructor calls
    // it.
    whileStarted.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _pageIndicator);
    widgets::disposeChild(*this, _moreGamesBtn);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _signInBtn);
    widgets::disposeChild(*this, _signOutBtn);
    _pages.clear();
    _credits.clear();
    // Lets a later prepare start again from the backdrop.
    _prepared = 0;
}

}  // namespace lobwick::menus

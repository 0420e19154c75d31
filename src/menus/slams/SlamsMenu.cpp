/*
 * Shows the slams as a carousel, one tile for each entry of slamsMenuTiles(), and opens the screen
 * that suits the chosen one. prepareAhead makes the backdrop, then the carousel at its stored
 * position, then bakes the tiles in view; prepare finishes what is left. start connects the input
 * and may show a welcome message. The tile ids are loaded once by the constructor and survive
 * dispose, so the menu can be prepared again.
 */
#include "menus/slams/SlamsMenu.h"

#include <any>
#include <cmath>

#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/slams/SlamsMenuItemRenderer.h"
#include "menus/slams/SlamsMenuTiles.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"
#include "widgets/BackButton.h"
#include "widgets/CentredHList.h"
#include "widgets/LazyItems.h"
#include "widgets/PageIndicator.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

SlamsMenu::SlamsMenu(platform::Signal<double>* tick_, shell::App* app_, data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {
    setName("SlamsMenu");
    // Keeps the table's order: itemSelected stores an index into the table, and buildCarousel uses
    // it as an index into this list.
    for (const auto& tile : slamsMenuTiles())
        _menuItems.push_back(tile.tileId);
}

SlamsMenu::~SlamsMenu() = default;

// Gives NaN without a settings store. NaN compares unequal to everything, so callers need no
// separate check before an equality test, but they do before a cast to int.
double SlamsMenu::setting(std::string_view key) const {
    return storeManager && storeManager->settingsStore ? storeManager->settingsStore->retrieve(key) : NAN;
}

void SlamsMenu::storeSetting(std::string_view key, double value) {
    if (storeManager && storeManager->settingsStore) storeManager->settingsStore->store(key, value);
}

// Makes a new holder on each call, so the caller may add its own art before baking it.
std::shared_ptr<platform::DisplayObjectContainer> SlamsMenu::getBackground() const {
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(ArtLibrary::create("MenuBackground"));
    return holder;
}

void SlamsMenu::prepare() {
    while (prepareAhead()) {
    }
    // What shows now, whatever was not baked ahead: the list opens within one frame of the fade.
    if (_menu) widgets::buildNearby(*_menu, 0);
}

bool SlamsMenu::prepareAhead() {
    if (_prepared == 0) {
        auto background = getBackground();
        background->addChild(ArtLibrary::create("SlamsMenuBackground"));
        _background = std::make_shared<engine::BitmapSprite>(background, 1);
        _background->setName("background");
    } else if (_prepared == 1) {
        buildCarousel();
    } else if (_menu && _tilesBaked < static_cast<int>(_menu->itemRenderers.size()) &&
               widgets::buildNextNearby(*_menu, 0)) {
        // The tiles in view, one a frame; the rest once the list rests or a move brings them near.
        ++_tilesBaked;
    } else {
        // Reached when nothing in view is left to bake, or after as many bakes as there are
        // renderers. That cap keeps the loop in prepare finite.
        return false;
    }
    ++_prepared;
    return true;
}

void SlamsMenu::buildCarousel() {
    const double s = ScreenSize::scale;

    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");

    _menu = std::make_shared<widgets::CentredHList>(widgets::ItemRendererClass::of<SlamsMenuItemRenderer>(),
                                                    SlamsMenuItemRenderer::tileWidth * s, tick->listenable());
    _menu->setName("carousel");
    _menu->setWidth(ScreenSize::displayWidth);
    _menu->setHeight(SlamsMenuItemRenderer::tileHeight * s);
    _menu->setX(-ScreenSize::displayWidth / 2);
    // A little above the middle: the page dots and the back button below stay clear of the tiles.
    _menu->setY(-226 * s);
    std::vector<std::any> data(_menuItems.begin(), _menuItems.end());
    _menu->setData(std::move(data));

    // A position never stored reads as its default, 8: a first visit opens on the 2015 season.
    const int items = static_cast<int>(_menuItems.size());
    const double stored = setting(data::Id::slamsMenuPosition);
    const int position = std::isfinite(stored) ? static_cast<int>(stored) : 0;
    // Position 0 needs no scroll, and one outside the list is ignored: with 10 tiles, 9 is the
    // last one used.
    if (position > 0 && position < items) _menu->scrollToIndexInstantly(position);
    // Connected after the opening scroll, so that jump bakes nothing through this handler;
    // prepareAhead bakes those tiles one at a time.
    _layout += _menu->move().add([this] { widgets::buildNearby(*_menu, 1); });

    _pageIndicator = std::make_shared<widgets::PageIndicator>(items);
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setY(252 * s);
    // Set after the scroll, because the handler that keeps the dots in step is connected only in
    // start.
    _pageIndicator->setPage(_menu->currentItem);

    addChild(_background);
    addChild(_backBtn);
    addChild(_menu);
    addChild(_pageIndicator);
}

void SlamsMenu::start() {
    ViewContainer::start();
    // Without a carousel nothing is connected. With one, buildCarousel has also made the back
    // button used below.
    if (!_menu) return;
    whileStarted += _backBtn->click.add([this] {
        if (app) app->showMainMenu();
    });
    whileStarted += _menu->itemChanged().add([this](int index) {
        if (_pageIndicator && index >= 0 && index < _pageIndicator->pageCount())
            _pageIndicator->setPage(index);
    });
    for (const auto& renderer : _menu->itemRenderers)
        if (auto* tile = dynamic_cast<SlamsMenuItemRenderer*>(renderer.get()))
            whileStarted += tile->selected().add([this](const std::string& id) { itemSelected(id); });
    // The rest of the tiles, one a frame while the carousel rests, so a later drag finds them drawn.
    whileStarted +=
        widgets::buildWhileResting(*tick, *_menu, [this] { return app && app->isChangingScreen(); });
    checkForHostessOverlay();
}

void SlamsMenu::checkForHostessOverlay() {
    if (!app) return;
    // Without a tutorial manager the old tutorial counts as not completed, and the message may
    // still show.
    if (app->tutorialManager && app->tutorialManager->hasCompletedOldTutorial()) return;
    // Without a settings store this reads NaN, which is not 1, and the store below does nothing:
    // the message then shows on every start that gets this far.
    if (setting(data::Id::tutorialSlamsFirstMsg) == 1) return;
    // Stored before the overlay opens, so the message counts as shown even if the user leaves at
    // once.
    storeSetting(data::Id::tutorialSlamsFirstMsg, 1);
    whileStarted += app->showHostessOverlay(StringsStore::get("HostessTheSlamsWelcomeTitle"),
                                            StringsStore::get("HostessTheSlamsWelcomeDescription"));
}

void SlamsMenu::itemSelected(const std::string& tileId) {
    const SlamsMenuTile* tile = slamsMenuTile(tileId);
    if (!tile || !app) {
        platform::log::warning("SlamsMenu", "\"" + tileId + "\" is no slam tile: nothing opens");
        return;
    }
    const auto& tiles = slamsMenuTiles();
    // The tile's distance from the start of the table is its index: the ninth tile stores 8. This
    // needs slamsMenuTile to return a pointer into that same table. Only a choice is remembered;
    // leaving by the back button keeps the earlier position.
    storeSetting(data::Id::slamsMenuPosition, static_cast<double>(tile - tiles.data()));
    // There is no default case: a new kind of tile needs its own, or choosing it stores the
    // position and opens nothing.
    switch (tile->opens) {
        case SlamsMenuOpens::Menu2012:
            app->showSlam2012(tile->slamId);
            break;
        case SlamsMenuOpens::Intro2013:
            app->showSlamIntro2013(tile->slamId);
            break;
        case SlamsMenuOpens::Intro2014:
            app->showSlamIntro2014(tile->slamId);
            break;
    }
}

void SlamsMenu::handleBackButton(platform::Event&) {
    if (app) app->showMainMenu();
}

void SlamsMenu::stop() {
    if (_menu) _menu->stop();
    ViewContainer::stop();
}

void SlamsMenu::dispose() {
    // Both sets of handlers reach into the carousel or this menu, so they go before the children.
    _layout.clear();
    whileStarted.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _pageIndicator);
    while (numChildren() > 0)
        removeChildAt(0);
    // Both counters go back together: _prepared picks the piece to build, and _tilesBaked would
    // otherwise use up the next carousel's cap.
    _prepared = 0;
    _tilesBaked = 0;
}

}  // namespace lobwick::menus

/*
 * Shows the seeds of a 2012 slam as a carousel of paired tiles and opens the draw for the player
 * chosen. prepareAhead builds the background, then the carousel with its data, then the tiles in
 * view; further tiles are built while the carousel rests or moves. The background step comes first
 * because it sets the position key, the trophy and the art class, and an empty key later means no
 * seeds, no stored place and nothing to save. stop saves the current tile under that key, and the
 * next build opens on it.
 */
#include "menus/slams/SlamMenu2012.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <map>

#include "data/config/SlamEditions.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/slams/Slam2012ItemRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "shell/App.h"
#include "widgets/BackButton.h"
#include "widgets/CentredHList.h"
#include "widgets/LazyItems.h"
#include "widgets/PageIndicator.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

// "Aus" for "au2012": the code of the slam's art.
std::string countryCode(const std::string& slamId) {
    // The first country whose prefix opens the id gives the code. The fallback below keeps the
    // result usable as part of an art class name.
    for (const auto* country : {&data::SlamEditions::australia, &data::SlamEditions::france,
                                &data::SlamEditions::england, &data::SlamEditions::usa})
        if (slamId.starts_with(country->prefix)) return std::string(country->code);
    return "Aus";
}

}  // namespace

SlamMenu2012::SlamMenu2012(platform::Signal<double>* tick_, shell::App* app_,
                           data::StoreManager* storeManager_, std::string slamId)
    : ViewContainer(tick_, app_, storeManager_), _slamId(std::move(slamId)) {
    setName("SlamMenu2012");
}

SlamMenu2012::~SlamMenu2012() = default;

void SlamMenu2012::prepare() {
    while (prepareAhead()) {
    }
    // The fade from black's frames are light: each bakes a tile.
    if (_menu) _fadeInBuilds = widgets::buildWhileResting(*tick, *_menu, [] { return false; });
}

// Does one piece a call and returns false once no tile in view is left to build. _prepared grows
// only with a finished piece, so calls after the end keep landing in the last branch and change
// nothing there.
bool SlamMenu2012::prepareAhead() {
    if (_prepared == 0) {
        buildBackground();
    } else if (_prepared == 1) {
        buildCarousel();
    } else if (!_menu || !widgets::buildNextNearby(*_menu, 0)) {
        // Only what shows now: the rest is baked on later frames, always a tile ahead of a move.
        return false;
    }
    ++_prepared;
    return true;
}

void SlamMenu2012::buildBackground() {
    const data::SlamEdition* edition = data::SlamEditions::find(_slamId);
    // The id must be a known edition and of 2012, as the art class and the layout of the tiles are
    // for that year. For a French slam the class becomes "MenuSlamFra". One position key is
    // enough, since women and men share the tiles.
    if (edition && edition->year() == "2012") {
        _positionKey = std::string(edition->womenListPosition());
        _trophy = std::string(edition->venue());
        _artClass = "MenuSlam" + countryCode(_slamId);
    } else {
        data::ErrorLog::logErrorMsg("SlamMenu2012.prepare",
                                    "\"" + _slamId + "\" is no 2012 slam: the menu is empty");
        // The cleared key is what keeps setMenuData from asking for seeds and stop from storing a
        // place. The art still gets a class, so the screen has a backdrop and a Back button.
        _positionKey.clear();
        _trophy.clear();
        _artClass = "MenuSlamAus";
    }

    auto art = ArtLibrary::createContainer(_artClass);
    widgets::setFittedText(*art, "description", StringsStore::get("slamDescription"));
    _background = std::make_shared<engine::BitmapSprite>(art, 1);
    _background->setName("background");
    addChild(_background);
}

void SlamMenu2012::buildCarousel() {
    const double s = ScreenSize::scale;
    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");
    addChild(_backBtn);

    _menu = std::make_shared<widgets::CentredHList>(widgets::ItemRendererClass::of<Slam2012ItemRenderer>(),
                                                    580 * s, tick->listenable());
    _menu->setName("carousel");
    _menu->setWidth(ScreenSize::displayWidth);
    _menu->setHeight(440 * s);
    // Half a screen to the left of the origin, so a carousel as wide as the screen is centred on x
    // = 0.
    _menu->setX(-ScreenSize::displayWidth / 2);
    _menu->setY(-215 * s);
    // Fills the carousel and may scroll it to the stored tile. The listeners below are connected
    // later and do not hear that scroll, which is why the page indicator gets its first page by
    // hand.
    setMenuData();
    addChild(_menu);

    const int items = static_cast<int>(_tiles.size());
    _pageIndicator = std::make_shared<widgets::PageIndicator>(items);
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setY(268 * s);
    _pageIndicator->setVisible(items > 0);
    // With no tiles the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; std::max keeps it at 0.
    _pageIndicator->setPage(std::clamp(_menu->currentItem, 0, std::max(0, items - 1)));
    addChild(_pageIndicator);
    _layout += _menu->itemChanged().add([this](int index) {
        if (_pageIndicator && index >= 0 && index < _pageIndicator->pageCount())
            _pageIndicator->setPage(index);
    });
    // A tile bakes in two builds: a move brings in whole tiles.
    _layout += _menu->move().add([this] {
        widgets::buildNearby(*_menu, 1);
        widgets::buildNearby(*_menu, 1);
    });
}

// Turns the slam's seed rows into tiles in three passes: drop seeds without a player, pair the
// neighbours with equal seed numbers, then add each player's best result. It needs _menu to exist
// and the position key to be set.
void SlamMenu2012::setMenuData() {
    _tiles.clear();
    std::vector<data::SeedConfig> seeds;
    if (!_positionKey.empty() && storeManager && storeManager->playersStore) {
        if (auto found = storeManager->playersStore->retrieveSlam(_slamId))
            seeds = std::move(*found);
        else
            data::ErrorLog::logErrorMsg("SlamMenu2012.setMenuData",
                                        "no seeds for \"" + _slamId + "\": the menu is empty");
    }
    // A seed without its player cannot be shown or played.
    std::erase_if(seeds, [this](const data::SeedConfig& seed) {
        // This runs before the pairing, so a man dropped here leaves the woman of the same seed
        // alone, and the loop below drops her too.
        if (seed.player) return false;
        data::ErrorLog::logErrorMsg("SlamMenu2012.setMenuData",
                                    "seed " + std::to_string(seed.seed) + " of \"" + _slamId + "\" (\"" +
                                        seed.playerId + "\") has no player row and is left out");
        return true;
    });
    // The rows come as a woman and a man for every seed number; one left without its partner
    // (an odd number of rows, a missing row or player) is left out, so the tiles keep their pairs.
    std::vector<std::pair<data::SeedConfig, data::SeedConfig>> pairs;
    // Seeds 1, 1, 2, 3, 3 give the pairs 1 and 3: the lone 2 moves the index on by one, not two,
    // so the 3s still meet. A step of two throughout would set 2 beside 3 and shift the tiles
    // after it.
    for (std::size_t i = 0; i < seeds.size();) {
        if (i + 1 < seeds.size() && seeds[i].seed == seeds[i + 1].seed) {
            pairs.emplace_back(seeds[i], seeds[i + 1]);
            i += 2;
            continue;
        }
        data::ErrorLog::logErrorMsg("SlamMenu2012.setMenuData",
                                    "seed " + std::to_string(seeds[i].seed) + " of \"" + _slamId + "\" (\"" +
                                        seeds[i].playerId + "\") has no partner and is left out");
        ++i;
    }
    std::map<std::string, data::BestResultSlam> bests;
    if (storeManager && storeManager->progressStore)
        bests = storeManager->progressStore->retrieveAllSlam(_slamId);
    // No entry means no stored result for this player in this slam, which the tile gets as an
    // empty optional.
    auto bestOf = [&](const data::SeedConfig& seed) -> std::optional<data::BestResultSlam> {
        auto it = bests.find(seed.playerId);
        if (it == bests.end()) return std::nullopt;
        return it->second;
    };

    std::vector<std::any> items;
    for (const auto& [top, bottom] : pairs) {
        auto tile = std::make_shared<SlamTileData>();
        tile->slamId = _slamId;
        tile->trophy = _trophy;
        tile->player1 = top;
        tile->best1 = bestOf(top);
        tile->player2 = bottom;
        tile->best2 = bestOf(bottom);
        // The carousel and _tiles share the same tile object; the pointer is copied here first,
        // since the next line moves it.
        items.emplace_back(tile);
        _tiles.push_back(std::move(tile));
    }
    _menu->setData(std::move(items));

    const int count = static_cast<int>(_tiles.size());
    const double stored = _positionKey.empty() || !storeManager || !storeManager->settingsStore
                              ? 0
                              : storeManager->settingsStore->retrieve(_positionKey);
    // Only an index inside the present tiles is used: with 16 tiles a stored 20 leaves the
    // carousel on the first. 0 needs no scroll. The scroll follows setData because the index
    // counts the tiles just handed over.
    if (std::isfinite(stored) && stored > 0 && stored < count)
        _menu->scrollToIndexInstantly(static_cast<int>(stored));
}

void SlamMenu2012::start() {
    ViewContainer::start();
    if (!_menu) return;
    whileStarted += _backBtn->click.add([this] {
        if (app) app->showSlams();
    });
    for (const auto& renderer : _menu->itemRenderers)
        if (auto* tile = dynamic_cast<Slam2012ItemRenderer*>(renderer.get()))
            whileStarted += tile->playerSelected().add(this, &SlamMenu2012::onPlayerSelected);
    // The rest of the tiles, one a frame while the carousel rests, so a later drag finds them baked.
    _fadeInBuilds.disconnect();
    whileStarted +=
        widgets::buildWhileResting(*tick, *_menu, [this] { return app && app->isChangingScreen(); });
}

void SlamMenu2012::onPlayerSelected(const data::SeedConfig& seed) {
    // The draw writes the records after its matches; choosing writes nothing.
    if (app) app->showSlamDraw(std::make_shared<data::SeedConfig>(seed));
}

void SlamMenu2012::handleBackButton(platform::Event&) {
    if (app) app->showSlams();
}

// The carousel is stopped before its current item is read, so the index stored is that of the tile
// it was left on.
void SlamMenu2012::stop() {
    _fadeInBuilds.disconnect();
    if (_menu) {
        _menu->stop();
        if (!_positionKey.empty() && storeManager && storeManager->settingsStore)
            storeManager->settingsStore->store(_positionKey, _menu->currentItem);
    }
    ViewContainer::stop();
}

void SlamMenu2012::dispose() {
    _layout.clear();
    whileStarted.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _pageIndicator);
    while (numChildren() > 0)
        removeChildAt(0);
    _tiles.clear();
    // The next prepareAhead starts over with the background, and setMenuData reads seeds and
    // results afresh.
    _prepared = 0;
    _fadeInBuilds.disconnect();
}

}  // namespace lobwick::menus

/*
 * Runs the world-domination screen: it pairs the stored matches into levels, decides which are
 * open and shows them in a carousel. prepareAhead builds it piece by piece, carousel first,
 * because setMenuData also computes the stars and the tile count that the later pieces show. start
 * connects the buttons and tiles and may open a hostess message; a tapped half goes to
 * onMatchSelected, which starts the match. stop saves the carousel's place, and dispose clears the
 * screen so that prepare can build it again.
 */
#include "menus/worldDom/WorldDomMenu.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/postMatch/PostWorldDomScoreHandler.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/components/finish/FinishWorldDom.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "match/systems/FinishWorldDomSystem.h"
#include "menus/worldDom/WorldDomItemRenderer.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"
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

bool isWon(const std::optional<data::BestScoreWorldDom>& best) {
    return best && best->won;
}

}  // namespace

WorldDomMenu::WorldDomMenu(platform::Signal<double>* tick_, shell::App* app_,
                           data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {
    setName("WorldDomMenu");
}

WorldDomMenu::~WorldDomMenu() {
    if (_timer) _timer->stop();
}

// NaN stands for no store. It is unequal to every number, so tests such as != 1 hold without a
// store; callers that need a usable number check isfinite first.
double WorldDomMenu::setting(std::string_view key) const {
    return storeManager && storeManager->settingsStore ? storeManager->settingsStore->retrieve(key) : NAN;
}

void WorldDomMenu::storeSetting(std::string_view key, double value) {
    if (storeManager && storeManager->settingsStore) storeManager->settingsStore->store(key, value);
}

void WorldDomMenu::prepare() {
    while (prepareAhead()) {
    }
    // The fade from black's frames are light: each bakes a tile, so a drag soon after the start
    // finds the tiles it brings in drawn. Not under a card that opens at the start: the carousel
    // waits for its answer, and the card's own building must not share a frame with a tile's.
    if (_menu && !hostessDue())
        _fadeInBuilds = widgets::buildWhileResting(*tick, *_menu, [] { return false; });
}

// Does one piece per call and returns false once nothing is left. The order matters: the
// background prints the star totals and the controls count the tiles, both found by buildCarousel,
// and buildControls adds the finished background. From the fourth call on, each true means one
// more tile baked.
bool WorldDomMenu::prepareAhead() {
    if (_prepared == 0) {
        buildCarousel();
    } else if (_prepared == 1) {
        buildBackground();
    } else if (_prepared == 2) {
        buildControls();
    } else if (!_menu || !widgets::buildNextNearby(*_menu, 0)) {
        // Only what shows now: the rest is drawn on later frames, always a level ahead of a move.
        return false;
    }
    ++_prepared;
    return true;
}

void WorldDomMenu::buildCarousel() {
    const double s = ScreenSize::scale;
    _menu = std::make_shared<widgets::CentredHList>(widgets::ItemRendererClass::of<WorldDomItemRenderer>(),
                                                    580 * s, tick->listenable());
    _menu->setName("carousel");
    _menu->setWidth(ScreenSize::displayWidth);
    _menu->setHeight(480 * s);
    _menu->setX(-ScreenSize::displayWidth / 2);
    _menu->setY(-215 * s);
    setMenuData();
}

void WorldDomMenu::buildControls() {
    const double s = ScreenSize::scale;
    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");

    const int items = static_cast<int>(_tiles.size());
    _pageIndicator = std::make_shared<widgets::PageIndicator>(items);
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setY(268 * s);
    // Nothing to page through: no lone highlight.
    _pageIndicator->setVisible(items > 0);
    // With no items the upper bound becomes 0, not -1: std::clamp must not get an upper bound
    // below the lower one.
    _pageIndicator->setPage(std::clamp(_menu->currentItem, 0, std::max(0, items - 1)));

    addChild(_background);
    addChild(_backBtn);
    addChild(_menu);
    addChild(_pageIndicator);
}

void WorldDomMenu::setMenuData() {
    _matches.clear();
    _tiles.clear();
    if (storeManager && storeManager->playersStore) {
        if (auto found = storeManager->playersStore->retrieveMode(std::string(data::GameModes::worldDom)))
            _matches = std::move(*found);
        else
            platform::log::warning("WorldDomMenu", "no world-domination matches: the ladder is empty");
    }
    _matches.erase(std::remove(_matches.begin(), _matches.end(), nullptr), _matches.end());
    // Two neighbours make a level: 7 matches give 3 levels and the seventh is dropped.
    if (_matches.size() % 2 != 0) {
        data::ErrorLog::logErrorMsg("WorldDomMenu.setMenuData",
                                    "an odd number of world-domination matches: \"" + _matches.back()->id +
                                        "\" has no partner and is left out");
        _matches.pop_back();
    }
    std::map<std::string, data::BestScoreWorldDom> bests;
    if (storeManager && storeManager->progressStore)
        bests = storeManager->progressStore->retrieveAllWorldDom();

    _unlockLevel = storeManager && storeManager->configStore
                       ? storeManager->configStore->retrieve(data::Id::worldDomLevelToUnlockSlams)
                       : NAN;
    if (!std::isfinite(_unlockLevel) || _unlockLevel < 0) {
        // Without the value there is nothing to unlock: no hint tile and no message.
        platform::log::warning("WorldDomMenu",
                               "no usable worldDomLevelToUnlockSlams: the slams hint is left out");
        // Zero switches the unlock off: won >= 0 holds for any count, so no hint is made, and the
        // unlock message asks for a value above 0.
        _unlockLevel = 0;
    }
    const int unlockAt = static_cast<int>(_unlockLevel);

    auto bestOf = [&](const engine::MatchConfig& m) -> std::optional<data::BestScoreWorldDom> {
        auto it = bests.find(m.id);
        if (it == bests.end()) return std::nullopt;
        return it->second;
    };

    // chain holds while every level so far has both matches won. Say levels 1 and 2 are won in
    // full and level 3 in one match: level 3 is open, chain breaks there, and level 4 is locked.
    // won is then 5, the total of possible stars 18, and start 2, the index of level 3.
    bool chain = true;
    int won = 0;
    int start = 0;
    _starsCount = 0;
    _starsTotal = 0;
    for (std::size_t k = 0; k + 1 < _matches.size(); k += 2) {
        auto tile = std::make_shared<WorldDomTileData>();
        tile->locked = !chain;
        tile->level = static_cast<int>(k / 2) + 1;
        tile->match1 = _matches[k];
        tile->match2 = _matches[k + 1];
        tile->match1Best = bestOf(*tile->match1);
        tile->match2Best = bestOf(*tile->match2);
        const bool won1 = isWon(tile->match1Best), won2 = isWon(tile->match2Best);
        won += (won1 ? 1 : 0) + (won2 ? 1 : 0);
        chain = chain && won1 && won2;
        // Levels count from 1 and indexes from 0, so the number of a finished level is the index
        // of the level after it.
        if (chain) start = tile->level;
        if (!tile->locked) _starsTotal += 6;
        for (const auto& best : {tile->match1Best, tile->match2Best})
            if (best) _starsCount += best->stars;
        _tiles.push_back(std::move(tile));
    }

    const bool oldTutorial = app && app->tutorialManager && app->tutorialManager->hasCompletedOldTutorial();
    _unlockedSlams = oldTutorial || won >= unlockAt;
    // A ladder without levels has nothing to hint beside.
    if (!_unlockedSlams && !_tiles.empty()) {
        auto hint = std::make_shared<WorldDomTileData>();
        hint->isUnlockSlams = true;
        // The threshold counts matches and the ladder has two per level: 10 wins put the hint at
        // index 5, behind level 5. A shorter ladder gets it at the end.
        const auto at = std::min(static_cast<std::size_t>(unlockAt / 2), _tiles.size());
        _tiles.insert(_tiles.begin() + static_cast<std::ptrdiff_t>(at), std::move(hint));
    }

    const int items = static_cast<int>(_tiles.size());
    // start runs past the end when every level is won and no hint follows, or when the ladder is
    // empty; then the place saved by stop is used. With 5 won levels and no hint, start and items
    // are both 5.
    if (start >= items) {
        const double stored = setting(data::Id::worldDomMenuPosition);
        start = std::isfinite(stored) ? static_cast<int>(stored) : 0;
    }
    _startIndex = start;

    std::vector<std::any> data;
    for (const auto& tile : _tiles)
        data.emplace_back(tile);
    _menu->setData(std::move(data));
    // A saved place can lie outside the present ladder; then the carousel is not scrolled.
    if (start > 0 && start < items) _menu->scrollToIndexInstantly(start);
    // Held in _layout rather than whileStarted, so tiles near the view are also drawn on moves
    // before start; dispose ends it.
    _layout += _menu->move().add([this] { widgets::buildNearby(*_menu, 1); });
}

void WorldDomMenu::buildBackground() {
    const double s = ScreenSize::scale;
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(ArtLibrary::create("MenuBackground"));
    auto title = ArtLibrary::createContainer("WorldDomMenuBackground");
    widgets::setFittedText(*title, "subtitle", StringsStore::get("worldDomDescription"));
    holder->addChild(title);
    auto stars = ArtLibrary::createContainer("WDTotalStars");
    widgets::setFittedText(*stars, "count", std::to_string(_starsCount) + "/" + std::to_string(_starsTotal));
    // Baked at the UI scale, this lands on the safe area's lower right corner.
    stars->setX(ScreenSize::safeDisplayWidth / 2 / s);
    stars->setY(ScreenSize::safeDisplayHeight / 2 / s);
    holder->addChild(stars);
    _background = std::make_shared<engine::BitmapSprite>(holder, 1);
    _background->setName("background");
}

void WorldDomMenu::start() {
    ViewContainer::start();
    if (!_menu) return;
    whileStarted += _backBtn->click.add([this] {
        if (app) app->showMainMenu();
    });
    whileStarted += _menu->itemChanged().add([this](int index) {
        if (_pageIndicator && index >= 0 && index < _pageIndicator->pageCount())
            _pageIndicator->setPage(index);
    });
    for (const auto& renderer : _menu->itemRenderers)
        if (auto* tile = dynamic_cast<WorldDomItemRenderer*>(renderer.get()))
            whileStarted += tile->matchSelected().add(this, &WorldDomMenu::onMatchSelected);
    // The rest of the tiles, one a frame while the carousel rests, so a later drag finds them drawn.
    _fadeInBuilds.disconnect();
    whileStarted +=
        widgets::buildWhileResting(*tick, *_menu, [this] { return app && app->isChangingScreen(); });
    checkForHostessOverlay();
}

// Asks the same questions as checkForHostessOverlay without storing anything, so the two must
// change together. It reads _unlockedSlams and _unlockLevel, so setMenuData has to have run.
bool WorldDomMenu::hostessDue() const {
    if (!app) return false;
    if (app->tutorialManager && app->tutorialManager->hasCompletedOldTutorial()) return false;
    return setting(data::Id::tutorialWorldDomFirstMsg) != 1 ||
           (_unlockedSlams && _unlockLevel > 0 && setting(data::Id::tutorialShowSlamsUnlockAnim) != 2);
}

void WorldDomMenu::checkForHostessOverlay() {
    if (!app) return;
    if (app->tutorialManager && app->tutorialManager->hasCompletedOldTutorial()) return;
    if (setting(data::Id::tutorialWorldDomFirstMsg) != 1) {
        // Stored before the card opens, so the welcome counts as seen even if the user leaves
        // without answering.
        storeSetting(data::Id::tutorialWorldDomFirstMsg, 1);
        whileStarted += app->showHostessOverlay(
            StringsStore::get("HostessWorldDominationWelcomeTitle"),
            StringsStore::get("HostessWorldDominationWelcomeDescription"),
            [] { platform::Analytics::main().logEvent("OB_World_Dom_Welcome_Continue_Button_Pressed"); });
        // One card per start: a due unlock message waits for a later visit.
        return;
    }
    if (_unlockedSlams && _unlockLevel > 0 && setting(data::Id::tutorialShowSlamsUnlockAnim) != 2) {
        // Only 1 is stored here while the test above asks for 2, so the message stays due until
        // the setting becomes 2.
        storeSetting(data::Id::tutorialShowSlamsUnlockAnim, 1);
        whileStarted +=
            app->showHostessOverlay(StringsStore::get("HostessWorldDominationCompletedTitle"),
                                    StringsStore::get("HostessWorldDominationCompletedDescription"),
                                    [this] { onCompletedMessageClosed(); });
    }
}

// Waits, then goes to the main menu. The timer is made once and reused, so old handlers are
// cleared and the timer reset first; otherwise a second close would add a second handler.
void WorldDomMenu::onCompletedMessageClosed() {
    if (!_timer) _timer = std::make_unique<platform::Timer>(unlockWaitBeforeCloseTime, 1, app->timers());
    _timerHandlers.clear();
    _timer->reset();
    _timerHandlers += _timer->timerComplete.add([this] {
        _timerHandlers.clear();
        app->showMainMenu();
    });
    _timer->start();
}

void WorldDomMenu::onMatchSelected(std::shared_ptr<engine::MatchConfig> match) {
    if (!match || !app || !storeManager) return;
    // The tile keeps its record as read; the match gets its own copy to complete.
    auto config = std::make_shared<engine::MatchConfig>(*match);
    config->celebrationLevel = 2;
    // One finish object goes into both the match and the score handler, so the handler works with
    // the very object the match carries.
    auto finish = std::make_shared<engine::FinishWorldDom>();
    config->finishComponent = platform::ecs::AnyObject::of(finish);
    config->finishSystem = match::FinishWorldDomSystem::factory();
    config->postMatchScoreHandler = std::make_shared<data::PostWorldDomScoreHandler>(*storeManager, finish);
    config->pracometer = false;
    app->startMatch(std::move(config));
}

void WorldDomMenu::handleBackButton(platform::Event&) {
    if (app) app->showMainMenu();
}

void WorldDomMenu::stop() {
    _fadeInBuilds.disconnect();
    // Leaving drops a pending return to the hub: the user has gone elsewhere already.
    if (_timer) _timer->stop();
    _timerHandlers.clear();
    if (_menu) {
        _menu->stop();
        // Saved after the carousel has been stopped. setMenuData reads it back only when start
        // falls past the last tile.
        storeSetting(data::Id::worldDomMenuPosition, _menu->currentItem);
    }
    ViewContainer::stop();
}

bool WorldDomMenu::timerRunning() const {
    return _timer && _timer->running();
}

// Does not count on stop having run: it stops the timer and drops the timer's, the carousel's and
// start's connections itself, before the widgets those handlers use are disposed.
void WorldDomMenu::dispose() {
    if (_timer) _timer->stop();
    _timerHandlers.clear();
    _layout.clear();
    whileStarted.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _pageIndicator);
    while (numChildren() > 0)
        removeChildAt(0);
    _tiles.clear();
    _matches.clear();
    _prepared = 0;
    _fadeInBuilds.disconnect();
}

}  // namespace lobwick::menus

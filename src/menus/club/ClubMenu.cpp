/*
 * Pairs the club matches into carousel tiles with best results and locks, and starts a match when
 * a tile asks for one. The background is built first, then the carousel with its data and
 * controls, then the tiles' pictures, so that start finds item renderers to listen to. The tile
 * list feeds the carousel, the page indicator's count and the opening position. Start connects the
 * controls and may raise a hostess message, whose closing either asks for the next message or
 * leaves for the main menu after a short timer. Stop drops pending work, and dispose resets the
 * step counter so the screen can be prepared again.
 */
#include "menus/club/ClubMenu.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/postMatch/PostClubScoreHandler.h"
#include "data/services/StoreManager.h"
#include "engine/components/finish/FinishClub.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "match/systems/FinishClubSystem.h"
#include "menus/club/ClubItemRenderer.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/time/Timer.h"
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

ClubMenu::ClubMenu(platform::Signal<double>* tick_, shell::App* app_, data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {
    setName("clubMenu");
}

ClubMenu::~ClubMenu() {
    stopTimer();
}

// Runs the remaining steps of prepareAhead in one go, so it also finishes a screen that was
// already partly prepared.
void ClubMenu::prepare() {
    while (prepareAhead()) {
    }
    // The fade from black's frames are light: each bakes a tile, so a drag soon after the start
    // finds the tiles it brings in baked.
    if (_menu) _fadeInBuilds = widgets::buildWhileResting(*tick, *_menu, [] { return false; });
}

// Does one piece of work per call and returns true if it did any; false ends the loop in prepare.
// The counter picks the step: 0 is the background, 1 the carousel, and from 2 on a call tries to
// bake one more tile. The order matters because buildCarousel adds the background as a child.
bool ClubMenu::prepareAhead() {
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

void ClubMenu::buildBackground() {
    auto bg = std::make_shared<platform::Sprite>();
    bg->addChild(ArtLibrary::createContainer("MenuBackground"));
    auto header = ArtLibrary::createContainer("ClubMenuBackground");
    widgets::setFittedText(*header, "subtitle", StringsStore::get("clubDescription"));
    bg->addChild(header);
    // Baked from the finished group, so the subtitle is fitted before this point. It is not added
    // to the screen here: buildCarousel does that, to put it in ahead of the controls.
    _background = std::make_shared<engine::BitmapSprite>(bg, 1);
    _background->setName("background");
    _background->setMouseEnabled(false);
}

void ClubMenu::buildCarousel() {
    const double s = ScreenSize::scale;
    _menu = std::make_shared<widgets::CentredHList>(widgets::ItemRendererClass::of<ClubItemRenderer>(),
                                                    580 * s, tick->listenable());
    _menu->setName("carousel");
    _menu->setWidth(ScreenSize::displayWidth);
    _menu->setHeight(440 * s);
    // The screen's origin is its centre, so half a display width to the left makes the full-width
    // list run from edge to edge.
    _menu->setX(-ScreenSize::displayWidth / 2);
    _menu->setY(-215 * s);
    // Must come before the rest of this method: the back button's visibility reads _matches, the
    // indicator's count reads _tiles, and the first scroll needs both the items and _startIndex.
    setMenuData();

    const bool onboarded = app && app->tutorialManager && app->tutorialManager->isTutorialCompleted();
    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");
    // A ladder with nothing to play keeps its way out in sight, also during onboarding.
    _backBtn->setVisible(onboarded || _matches.empty());

    _pageIndicator = std::make_shared<widgets::PageIndicator>(static_cast<int>(_tiles.size()));
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setY(268 * s);

    addChild(_background);
    addChild(_backBtn);
    addChild(_menu);
    addChild(_pageIndicator);

    _menu->scrollToIndexInstantly(_startIndex);
    _menu->currentItem = _startIndex;
    _pageIndicator->setPage(_startIndex);
    // Bakes the tiles around the view as the carousel moves. It is connected after the opening
    // scroll, and kept apart from whileStarted because the carousel can move before start.
    _layout += _menu->move().add([this] { widgets::buildNearby(*_menu, 1); });
}

// Rebuilds the matches, bests and tiles from the stores, then hands the tiles to the carousel. A
// missing store leaves its part empty instead of stopping the build, so the tutorial tile is there
// even with no matches.
void ClubMenu::setMenuData() {
    _matches.clear();
    _bests.clear();
    _tiles.clear();
    if (storeManager && storeManager->playersStore) {
        if (auto found = storeManager->playersStore->retrieveMode(std::string(data::GameModes::club)))
            _matches = std::move(*found);
        else
            platform::log::warning("ClubMenu", "no club matches: the club shows its tutorial tile alone");
    }
    // Nulls go before the count is checked, because a gap would shift the pairing and the loop
    // below dereferences both matches of a pair. With five real matches the fifth is dropped and
    // two pairs remain.
    _matches.erase(std::remove(_matches.begin(), _matches.end(), nullptr), _matches.end());
    if (_matches.size() % 2 != 0) {
        platform::log::warning("ClubMenu", "an odd number of club matches: \"" + _matches.back()->id +
                                               "\" has no partner and is left out");
        _matches.pop_back();
    }
    // Results are keyed by match id. Without a progress store the map stays empty and every match
    // counts as not won.
    if (storeManager && storeManager->progressStore) _bests = storeManager->progressStore->retrieveAllClub();

    // NAN stands for "no level known", so one isfinite test covers both a missing store and an
    // unusable value. The hint needs a finite level, while the pairs are built either way.
    double unlockLevel = storeManager && storeManager->configStore
                             ? storeManager->configStore->retrieve(data::Id::casualSetLevelToUnlockWorldDom)
                             : NAN;
    if (!std::isfinite(unlockLevel)) {
        platform::log::warning("ClubMenu",
                               "no \"casualSetLevelToUnlockWorldDom\": the club shows no hint tile");
    }
    // Having completed the old tutorial lifts the ladder: chain then stays true, no tile gets a
    // lock and no hint is added.
    const bool oldTutorial = app && app->tutorialManager && app->tutorialManager->hasCompletedOldTutorial();

    // The tutorial tile takes index 0, so the pair that begins at match i lands at i / 2 + 1 until
    // a hint is inserted.
    auto tutorial = std::make_shared<ClubTileData>();
    tutorial->isTutorial = true;
    _tiles.push_back(tutorial);

    int start = 1;
    // Whether the next match is open. It starts true, so the first match can be played with no
    // results at all.
    bool chain = true;
    bool hintGone = false;
    for (std::size_t i = 0; i + 1 < _matches.size(); i += 2) {
        auto tile = std::make_shared<ClubTileData>();
        tile->match1 = _matches[i];
        tile->match2 = _matches[i + 1];
        tile->match1Best = bestOf(*tile->match1);
        tile->match2Best = bestOf(*tile->match2);
        if (!oldTutorial) {
            // The first match takes its lock from the pair before, the second from the first
            // match's win. With A and B won and C not, out of A, B, C, D, the second tile has C
            // open and D locked.
            tile->match1Locked = !chain;
            chain = isWon(*tile->match1);
            tile->match2Locked = !chain;
            chain = chain && isWon(*tile->match2);
        }
        // Stays true once the deciding level is found won, so later pairs cannot bring the hint
        // back.
        if (!hintGone && std::isfinite(unlockLevel))
            hintGone = (tile->match1->gameLevel == unlockLevel && isWon(*tile->match1)) ||
                       (tile->match2->gameLevel == unlockLevel && isWon(*tile->match2));
        if (chain) start = static_cast<int>(i / 2) + 1;
        _tiles.push_back(tile);
    }
    if (!oldTutorial && !hintGone && std::isfinite(unlockLevel) && _tiles.size() > 1) {
        auto hint = std::make_shared<ClubTileData>();
        hint->isUnlockWorldDom = true;
        // Places the hint just behind the pair that holds an even deciding level. Level 6 gives 6
        // / 2 + 1 = 4, after the tutorial tile and the pairs 1-2, 3-4 and 5-6. With only two pairs
        // there are three tiles, so the clamp puts it at 3, the end.
        const double at = std::trunc(unlockLevel / 2) + 1;
        const auto index = static_cast<std::size_t>(std::clamp(at, 1.0, static_cast<double>(_tiles.size())));
        _tiles.insert(_tiles.begin() + static_cast<std::ptrdiff_t>(index), hint);
    }
    // With no pairs, start is still 1 while the tutorial tile is the sole item, so the clamp
    // brings it down to 0.
    _startIndex = std::clamp(start, 0, static_cast<int>(_tiles.size()) - 1);

    // Each std::any holds a shared_ptr<ClubTileData>, and any_cast gives back only that exact
    // type, so a change of pointer type here must be matched where the items are read.
    std::vector<std::any> items(_tiles.begin(), _tiles.end());
    _menu->setData(std::move(items));
}

std::optional<data::BestScoreClub> ClubMenu::bestOf(const engine::MatchConfig& match) const {
    const auto it = _bests.find(match.id);
    if (it == _bests.end()) return std::nullopt;
    return it->second;
}

// A win needs a stored result with a positive game difference. A match never played and one with a
// difference of 0 both count as not won, which keeps the next one locked.
bool ClubMenu::isWon(const engine::MatchConfig& match) const {
    const auto it = _bests.find(match.id);
    return it != _bests.end() && it->second.gameDifference > 0;
}

void ClubMenu::start() {
    ViewContainer::start();
    if (!_menu) return;
    // The tiles' signals are connected once per start, on the renderers the list holds at this
    // moment, so the carousel's data must be set before.
    for (const auto& renderer : _menu->itemRenderers) {
        auto* tile = dynamic_cast<ClubItemRenderer*>(renderer.get());
        if (!tile) continue;
        whileStarted += tile->matchSelected().add(this, &ClubMenu::onMatchSelected);
        whileStarted += tile->showTutorial().add([this] {
            if (app) app->showTutorial();
        });
    }
    whileStarted += _backBtn->click.add([this] {
        if (app) app->showMainMenu();
    });
    whileStarted += _menu->itemChanged().add([this](int index) {
        if (_pageIndicator && index >= 0 && index < _pageIndicator->pageCount())
            _pageIndicator->setPage(index);
    });
    // The rest of the tiles, one a frame while the carousel rests, so a later drag finds them baked.
    _fadeInBuilds.disconnect();
    whileStarted +=
        widgets::buildWhileResting(*tick, *_menu, [this] { return app && app->isChangingScreen(); });
    // Comes last because it may put a message over the screen, whose closing callback checks that
    // the screen has started.
    checkForHostessOverlay();
}

// Shows at most one message per call. The unlock message goes first and returns early, so
// onboarding's messages wait behind it; those are shown only until the tutorial is completed.
void ClubMenu::checkForHostessOverlay() {
    if (!app) return;
    auto* settings = storeManager ? storeManager->settingsStore.get() : nullptr;
    if (settings && settings->retrieve(data::Id::tutorialShowWorldDomUnlockAnim) == 1) {
        whileStarted += app->showHostessOverlay(StringsStore::get("HostessCasualSetsCompletedTitle"),
                                                StringsStore::get("HostessCasualSetsCompletedDescription"),
                                                [this] { onCasualSetsCompletedClosed(); });
        return;
    }
    auto* onboarding = app->tutorialManager.get();
    if (!onboarding || onboarding->isTutorialCompleted()) return;
    // Kept as a member because the closing callback needs its nextState after this method has
    // returned.
    _message = onboarding->getOverlayContent();
    if (!_message) return;
    whileStarted +=
        app->showHostessOverlay(StringsStore::get(_message->title), StringsStore::get(_message->text),
                                [this] { onOnboardingMessageClosed(); });
}

// Tells onboarding which state follows, then looks for a message again, so several can come one
// after another until onboarding has no more content.
void ClubMenu::onOnboardingMessageClosed() {
    if (!started() || !app || !app->tutorialManager) return;
    // Read before the reset, which would discard the state along with the message.
    const auto next = _message ? _message->nextState : std::nullopt;
    _message.reset();
    app->tutorialManager->onDismissedGameOverlay(next);
    checkForHostessOverlay();
}

void ClubMenu::onCasualSetsCompletedClosed() {
    if (!started() || !app) return;
    platform::Analytics::main().logEvent("OB_Ready_To_Dominate_Continue_Button_Pressed");
    // An earlier timer is stopped and its handler dropped before the new one replaces it, so only
    // one return to the main menu is pending.
    stopTimer();
    _timerHandlers.clear();
    _timer = std::make_unique<platform::Timer>(unlockWaitBeforeCloseTime, 1, app->timers());
    _timerHandlers += _timer->timer.add([this] {
        _timerHandlers.clear();
        if (app) app->showMainMenu();
    });
    _timer->start();
}

void ClubMenu::onMatchSelected(std::shared_ptr<engine::MatchConfig> match) {
    if (!match || !app || !storeManager) return;
    // The two level events are logged only while the match has no stored result, so replaying a
    // level that has one adds nothing to them.
    if (!_bests.count(match->id)) {
        if (match->gameLevel == 1) platform::Analytics::main().logEvent("OB_Casual_Sets_Level_1_Selected");
        if (match->gameLevel == 2) platform::Analytics::main().logEvent("OB_Casual_Sets_Level_2_Selected");
    }
    // The ladder's record stays as read; the match gets its own completed copy.
    auto config = std::make_shared<engine::MatchConfig>(*match);
    config->celebrationLevel = 1;
    config->finishSystem = match::FinishClubSystem::factory();
    // The same finish object goes into the match's config and to the score handler, which is how
    // the handler can read how the match ended. Two separate objects would break that link.
    auto finish = std::make_shared<engine::FinishClub>();
    config->finishComponent = platform::ecs::AnyObject::of(finish);
    config->pracometer = true;
    config->postMatchScoreHandler = std::make_shared<data::PostClubScoreHandler>(*storeManager, finish);
    app->startMatch(config);
}

void ClubMenu::handleBackButton(platform::Event&) {
    if (app) app->showMainMenu();
}

void ClubMenu::stop() {
    _fadeInBuilds.disconnect();
    if (_menu) _menu->stop();
    // Leaving first drops the pending return to the hub.
    stopTimer();
    _timerHandlers.clear();
    ViewContainer::stop();
}

// Only stops the clock. The timer and its handlers stay, so callers that want the return to the
// main menu gone also clear _timerHandlers.
void ClubMenu::stopTimer() {
    if (_timer) _timer->stop();
}

void ClubMenu::dispose() {
    stopTimer();
    _timerHandlers.clear();
    _timer.reset();
    // The move handler dereferences _menu, so it is disconnected before the carousel is disposed
    // of below.
    _layout.clear();
    whileStarted.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _pageIndicator);
    _tiles.clear();
    _matches.clear();
    _bests.clear();
    _message.reset();
    // Back to step 0, so a later prepare builds everything anew.
    _prepared = 0;
    _fadeInBuilds.disconnect();
}

}  // namespace lobwick::menus

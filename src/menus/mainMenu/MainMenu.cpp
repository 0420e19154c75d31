/*
 * Builds the hub in small stages, then runs its carousel, its unlock tour and the tile taps.
 * Preparation advances a stage counter: background, carousel, tiles one by one, controls, and last
 * a check that may pick a tour target. Starting connects the listeners and either shows a card or
 * begins the tour, which one timer drives in two phases, first walking and then fading. The tile
 * list, the carousel's renderers and the page dots share the same indices, so a change to the list
 * has to rebuild them together. Stopping drops the listeners but keeps the target, and disposing
 * returns the stage counter to zero.
 */
#include "menus/mainMenu/MainMenu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/config/MenuNames.h"
#include "data/services/StoreManager.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/mainMenu/MainMenuItemRenderer.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "nativeExtensions/gameCenter/PlayGames.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Event.h"
#include "platform/host/LinkOpener.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"
#include "widgets/CentredHList.h"
#include "widgets/PageIndicator.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/RedirectUrlFetcher.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using data::Id;
using data::MenuNames;
using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

// The background's picture in this many steps, a few of its parts each.
constexpr int kBackgroundSteps = 3;

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Only web addresses leave the app: a promotion row or a redirect could name anything.
void openOutside(const std::string& url) {
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
        platform::log::warning("MainMenu",
                               "promotion link \"" + url + "\" is not http or https; nothing opens");
        return;
    }
    platform::LinkOpener::open(url);
}

}  // namespace

MainMenu::MainMenu(platform::Signal<double>* tick_, shell::App* app_, data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {
    setName("mainMenu");
}

MainMenu::~MainMenu() {
    stopTimer();
}

// Several tiles are optional, so a place has to be looked up by id each time; -1 tells the caller
// that the tile is not in the present list.
int MainMenu::indexOf(const std::string& id) const {
    for (std::size_t i = 0; i < _tiles.size(); ++i)
        if (_tiles[i]->id == id) return static_cast<int>(i);
    return -1;
}

// Null before the carousel has been handed over to _menu, for an index out of range, and for a
// renderer of another type, so callers test the result.
MainMenuItemRenderer* MainMenu::tile(int index) const {
    if (!_menu || index < 0 || index >= static_cast<int>(_menu->itemRenderers.size())) return nullptr;
    return dynamic_cast<MainMenuItemRenderer*>(_menu->itemRenderers[index].get());
}

bool MainMenu::tourRunning() const {
    return _timer && _timer->running();
}

// The order of the calls is the order on the carousel. With the daily challenge but neither
// friends nor a promotion, slams stands at index 3; without the daily challenge it moves to 2.
void MainMenu::buildTileList() {
    _tilesBuilt = true;
    _tiles.clear();
    auto add = [this](std::string_view id) {
        auto tile = std::make_shared<MainMenuTileData>();
        tile->id = std::string(id);
        _tiles.push_back(tile);
        return tile;
    };
    add(MenuNames::club);
    add(MenuNames::worldDom);
    if (app && app->isDailyChallengeAvailable) add(MenuNames::dailyChallenge);
    add(MenuNames::slams);
    if (data::AppConfig::IsFriendsChallengeEnabled && data::AppConfig::platform != "playbook")
        add(MenuNames::friendChallenge);
    // Cleared first so that a rebuilt list does not keep a promotion from the previous build when
    // the store is absent.
    _promo.reset();
    if (storeManager && storeManager->promoStore) _promo = storeManager->promoStore->retrieveCurrent();
    if (_promo) add(MenuNames::promo)->data = _promo;
    add(MenuNames::quillmoor);
}

void MainMenu::buildBackground() {
    _bgArt = std::make_shared<platform::Sprite>();
    _bgArt->addChild(ArtLibrary::create("MenuBackground"));
    auto art = ArtLibrary::createContainer("MainMenuBackground");
    widgets::setFittedText(*art, "subtitle", StringsStore::get("menuSubtitle"));
    // The logo is hidden only when both of these tournaments are won; a missing store or a missing
    // record counts as not won.
    bool dominated = false;
    if (storeManager && storeManager->progressStore) {
        auto won = [this](std::string_view id) {
            const auto best = storeManager->progressStore->retrieveWorldDom(id);
            return best && best->won;
        };
        dominated = won("worldDom32") && won("worldDom31");
    }
    ArtLibrary::child(*art, "logo")->setVisible(!dominated);
    _bgArt->addChild(art);
    // A few of its parts a frame while the fade covers it.
    const double s = ScreenSize::scale;
    _baking = std::make_unique<engine::SteppedBitmap>(_bgArt, s, s, kBackgroundSteps);
}

// Called once the last baking step has reported that it is done. It takes over the finished
// picture and frees the baker; the picture joins the display list later, with the other controls.
void MainMenu::placeBackground() {
    _background = std::make_shared<engine::BitmapSprite>();
    _background->adopt(_baking->finish());
    _baking.reset();
    _background->setName("background");
    _background->setMouseEnabled(false);
}

// Runs the same stages as the gradual route but without pausing between them, so a hub that was
// partly prepared ahead is simply completed here.
void MainMenu::prepare() {
    while (prepareAhead()) {
    }
}

// Does one piece of work per call and returns true if it did any; false means that nothing is
// left. Stages 0 and 2 take one call each, while 1 and 3 stay on their number over several calls
// until their baking or tile building is finished.
bool MainMenu::prepareAhead() {
    switch (_prepared) {
        case 0:
            _wasDailyChallengeAvailableOnPrepare = app && app->isDailyChallengeAvailable;
            buildBackground();
            break;
        case 1:
            // The background a few parts a frame.
            if (_baking->step()) {
                // This stage raises the counter itself and returns, because the shared increment
                // at the end would also run after an unfinished step and skip the rest of the
                // bake.
                placeBackground();
                ++_prepared;
            }
            return true;
        case 2:
            buildCarousel();
            break;
        case 3:
            // Every tile is baked before the controls: the place and the tour read them.
            if (_carousel && widgets::buildNext(*_carousel)) return true;
            // The hub has its carousel once it is prepared.
            _menu = std::exchange(_carousel, nullptr);
            // Needs _menu to be set already: the dots, the centring and the tour check work
            // through it and do nothing for a null carousel.
            buildControls();
            break;
        default:
            return false;
    }
    ++_prepared;
    return true;
}

void MainMenu::buildCarousel() {
    const double s = ScreenSize::scale;
    // The carousel is as wide as the display and starts half that width to the left, which centres
    // it on the hub's own origin.
    _carousel = std::make_shared<widgets::CentredHList>(
        widgets::ItemRendererClass::of<MainMenuItemRenderer>(), itemWidth * s, tick->listenable());
    _carousel->setName("carousel");
    _carousel->setWidth(ScreenSize::displayWidth);
    _carousel->setHeight(430 * s);
    _carousel->setX(-ScreenSize::displayWidth / 2);
    _carousel->setY(-185 * s);
    // A list from an earlier preparation is reused, so a hub prepared again after dispose keeps
    // the same tile records.
    if (!_tilesBuilt) buildTileList();
    // A hub left mid-tour keeps its data: the padlock comes back only through the tour check.
    for (auto& t : _tiles)
        t->locked = false;
    _carousel->setData(tileItems());
}

void MainMenu::buildControls() {
    // The dots come before the centring below, which also sets their page.
    buildPageIndicator();
    // The stored place counts from 1. With five tiles, 3.7 is floored to 3 and centres index 2,
    // while 6 falls back to index 0. NaN stands for a missing store and fails the finite test.
    const double stored = storeManager && storeManager->settingsStore
                              ? storeManager->settingsStore->retrieve(Id::mainMenuPosition)
                              : std::nan("");
    const int n = static_cast<int>(_tiles.size());
    // A place, not a tile: NaN and anything outside 1..n leave the carousel on the club.
    if (std::isfinite(stored) && std::floor(stored) >= 1 && std::floor(stored) <= n)
        centreAt(static_cast<int>(std::floor(stored)) - 1);
    else
        centreAt(0);

    _achievementsBtn =
        std::make_shared<engine::BitmapButton>(ArtLibrary::create("GoogleAchievementsButton"),
                                               ArtLibrary::create("GoogleAchievementsButtonPressed"));
    _achievementsBtn->setName("achievementsBtn");
    _achievementsBtn->setX(-ScreenSize::safeDisplayWidth / 2);
    _achievementsBtn->setY(ScreenSize::safeDisplayHeight / 2);
    // Hidden until start, which asks whether the player is signed in.
    _achievementsBtn->setVisible(false);

    // Children added later are drawn above earlier ones, so the background has to go in first.
    addChild(_background);
    addChild(_menu);
    addChild(_pageIndicator);
    addChild(_achievementsBtn);

    // Runs last because a due tour moves the carousel to its own starting tile, overriding the
    // stored place.
    tourCheck();
}

// Each item holds a shared pointer to the tile record, so the carousel's data and _tiles refer to
// the same objects.
std::vector<std::any> MainMenu::tileItems() const {
    std::vector<std::any> items;
    items.reserve(_tiles.size());
    for (const auto& t : _tiles)
        items.emplace_back(t);
    return items;
}

void MainMenu::setMenuData() {
    _menu->setData(tileItems());
}

// The number of dots is given at construction, so a changed tile list needs a new indicator. The
// old one is detached and disposed here, but adding the new one to the hub is left to the caller.
void MainMenu::buildPageIndicator() {
    if (_pageIndicator) {
        if (_pageIndicator->parent() == this) removeChild(_pageIndicator.get());
        _pageIndicator->dispose();
    }
    _pageIndicator = std::make_shared<widgets::PageIndicator>(static_cast<int>(_tiles.size()));
    _pageIndicator->setName("pageIndicator");
    // The row of dots centred under the carousel.
    _pageIndicator->setX(widgets::PageIndicator::kSpacing * ScreenSize::scale / 2);
    _pageIndicator->setY(268 * ScreenSize::scale);
    _pageIndicator->setMouseEnabled(false);
    _pageIndicator->setMouseChildren(false);
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp is undefined when the
    // upper bound lies below the lower.
    if (_menu)
        _pageIndicator->setPage(std::clamp(_menu->currentItem, 0, std::max(0, int(_tiles.size()) - 1)));
}

// Jumps without animation and sets the current item and the dots itself, so these agree before the
// change listener is connected in start.
void MainMenu::centreAt(int index) {
    if (!_menu) return;
    _menu->scrollToIndexInstantly(index);
    _menu->currentItem = index;
    if (_pageIndicator && index < _pageIndicator->pageCount()) _pageIndicator->setPage(index);
}

void MainMenu::onItemChanged(int index) {
    if (_pageIndicator && index >= 0 && index < _pageIndicator->pageCount()) _pageIndicator->setPage(index);
}

void MainMenu::connectTiles() {
    // Without this, connecting again after a refresh would leave the old connections beside the
    // new ones and could handle one tap twice.
    _tileHandlers.clear();
    if (!_menu) return;
    for (const auto& r : _menu->itemRenderers)
        if (auto* t = dynamic_cast<MainMenuItemRenderer*>(r.get()))
            _tileHandlers += t->selected().add(this, &MainMenu::onTileSelected);
}

// Picks at most one tour, in the order world domination, slams, daily challenge. The setting is
// written as soon as a tour is picked, before it has run, so a later check does not pick the same
// one again. If either end of the walk is not in the list, no target is set.
void MainMenu::tourCheck() {
    _target = -1;
    auto* settings = storeManager ? storeManager->settingsStore.get() : nullptr;
    if (!settings || !_menu) return;
    int from = -1;
    int to = -1;
    if (settings->retrieve(Id::tutorialShowWorldDomUnlockAnim) == 1) {
        settings->store(Id::tutorialShowWorldDomUnlockAnim, 0);
        from = indexOf(std::string(MenuNames::club));
        to = indexOf(std::string(MenuNames::worldDom));
    } else if (settings->retrieve(Id::tutorialShowSlamsUnlockAnim) == 1) {
        // 2, not 0: world domination must not ask for the tour again.
        settings->store(Id::tutorialShowSlamsUnlockAnim, 2);
        from = indexOf(std::string(MenuNames::worldDom));
        to = indexOf(std::string(MenuNames::slams));
    } else if (app && app->tutorialManager && !app->tutorialManager->hasCompletedOldTutorial() &&
               app->isDailyChallengeAvailable && settings->retrieve(Id::tutorialShowDCUnlockAnim) != 1) {
        settings->store(Id::tutorialShowDCUnlockAnim, 1);
        from = indexOf(std::string(MenuNames::club));
        to = indexOf(std::string(MenuNames::dailyChallenge));
    }
    if (from < 0 || to < 0) return;
    _target = to;
    centreAt(from);
    // The tiles are disabled for the length of the tour, and endTour enables them again; the
    // target also gets its padlock, which the fade removes.
    for (std::size_t i = 0; i < _menu->itemRenderers.size(); ++i)
        if (auto* t = tile(static_cast<int>(i))) t->disable();
    if (auto* t = tile(_target)) t->setLocked(true);
}

// Connects the listeners, then takes at most one of three routes: the daily challenge card, a
// waiting tour, or the greeting for a returning player.
void MainMenu::start() {
    ViewContainer::start();
    if (!_menu) return;
    connectTiles();
    _listeners += _menu->itemChanged().add(this, &MainMenu::onItemChanged);
    _listeners += _achievementsBtn->click.add(this, &MainMenu::showAchievements);
    // Decided once: a sign-in completing while the hub is open does not show the button.
    _achievementsBtn->setVisible(app && app->playGames().isSignedIn());

    auto* settings = storeManager ? storeManager->settingsStore.get() : nullptr;
    // True when the challenge opened between prepare and start. The carousel was then built
    // without its tile, so the list has to be rebuilt below.
    if (app && app->isDailyChallengeAvailable && !_wasDailyChallengeAvailableOnPrepare) {
        whileStarted +=
            app->showHostessOverlay(StringsStore::get("HostessDailyChallengeUnlockedTitle"),
                                    StringsStore::get("HostessDailyChallengeUnlockedDescription"), [this] {
                                        // The target is read when the card calls back, not when
                                        // the card is requested, so a target picked by the refresh
                                        // below counts. The running test avoids restarting a tour
                                        // under way.
                                        if (_target >= 0 && !tourRunning()) runTour();
                                    });
        refresh();
    } else if (_target >= 0) {
        // Also when the target already stands in the middle: the tour then fades the lock at
        // once, so no tile stays disabled.
        runTour();
    } else if (app && settings && settings->retrieve(Id::hasSeenWelcomeBackMsg) == 1 &&
               settings->retrieve(Id::hasSeenAusSlam2019Msg) != 1) {
        // Stored before the card is shown, so the greeting is not repeated at the next start.
        settings->store(Id::hasSeenAusSlam2019Msg, 1);
        whileStarted +=
            app->showHostessOverlay(StringsStore::get("HostessWelcomeMessageTitleExistingUser"),
                                    StringsStore::get("HostessWelcomeMessageDescriptionExistingUser"));
    }
}

// Rebuilds the list, the renderers and the dots in that order, because each depends on the one
// before, then restores the place and looks for a tour.
void MainMenu::refresh() {
    // Read before the new data is set, which could change it.
    const int place = _menu->currentItem;
    buildTileList();
    setMenuData();
    // The tiles are built in one go here, since the connecting and the tour check below go through
    // the renderers.
    while (widgets::buildNext(*_menu)) {
    }
    buildPageIndicator();
    // Placed directly above the carousel, which keeps the dots below the achievements button as in
    // the first build.
    addChildAt(_pageIndicator, getChildIndex(_menu.get()) + 1);
    centreAt(std::clamp(place, 0, static_cast<int>(_tiles.size()) - 1));
    if (started()) connectTiles();
    tourCheck();
}

// Starts the walking phase. The timer is created on first use and kept for later tours, so its
// handlers, delay and count are set anew each time.
void MainMenu::runTour() {
    if (!_timer)
        _timer = std::make_unique<platform::Timer>(tourTickTime, 0,
                                                   app ? app->timers() : platform::TimerQueue::main());
    _timerHandlers.clear();
    _timer->reset();
    _timer->setDelay(tourTickTime);
    // No fixed count, because dragging can lengthen or shorten the walk; the tick handler decides
    // when it ends.
    _timer->setRepeatCount(0);
    _timerHandlers += _timer->timer.add(this, &MainMenu::onTourTick);
    _timer->start();
}

// Moves one tile per tick. From club at 0 to the daily challenge at 2, the ticks at 1 and 2
// seconds scroll to 1 and 2, and the tick at 3 seconds finds the target in the middle and starts
// the fade.
void MainMenu::onTourTick() {
    const int n = _menu ? static_cast<int>(_menu->itemRenderers.size()) : 0;
    if (_target < 0 || _target >= n) {
        stopTimer();
        return;
    }
    // A finger on the carousel: the next tick goes on from wherever it is let go.
    if (_menu->dragging()) return;
    // Reads where the carousel really stands instead of counting steps. The scroll lasts half a
    // second and ticks are a second apart, so the last step has had time to finish.
    const int current = _menu->middleItem();
    if (current == _target) {
        beginFade();
        return;
    }
    // Toward the target from where the carousel stands, whichever side the user dragged it to.
    const int next = current + (current < _target ? 1 : -1);
    _menu->currentItem = next;
    if (_pageIndicator) _pageIndicator->setPage(next);
    _menu->scrollToIndex(next, tourScrollTime);
}

void MainMenu::beginFade() {
    // 900 ms in steps of 20 ms gives 45 steps. If the two constants do not divide evenly, the cast
    // drops the remainder and the fade ends slightly short.
    const int steps = static_cast<int>(fadeTime / fadeStepTime);
    // The walk's handler must go before the same timer restarts, or it would also run on every
    // fade step.
    _timerHandlers.clear();
    _timer->reset();
    _timer->setDelay(fadeStepTime);
    _timer->setRepeatCount(steps);
    _timerHandlers += _timer->timer.add(this, &MainMenu::onFadeStep);
    _timerHandlers += _timer->timerComplete.add(this, &MainMenu::endTour);
    _timer->start();
}

void MainMenu::onFadeStep() {
    auto* target = tile(_target);
    if (!target) {
        stopTimer();
        return;
    }
    // Each step is 20 / 900, about 0.022, so 45 of them raise the tile's opacity by 1 in total and
    // lower the lock's by the same amount.
    const double step = fadeStepTime / fadeTime;
    target->setAlphaTile(target->alphaTile() + step);
    target->setAlphaLock(target->alphaLock() - step);
}

void MainMenu::endTour() {
    _timerHandlers.clear();
    stopTimer();
    // Clearing the target marks the tour as over, so a later start does not run it again; the
    // local copy still serves the lines below.
    const int target = std::exchange(_target, -1);
    if (auto* t = tile(target)) {
        // The lock is taken off before enabling, and the loop that follows enables the other tiles
        // but passes over one that is still locked.
        t->setLocked(false);
        t->enable();
    }
    for (std::size_t i = 0; i < _menu->itemRenderers.size(); ++i)
        if (auto* t = tile(static_cast<int>(i)); t && !t->isLocked()) t->enable();
    // Dragged away during the fade: the tour still ends on its tile.
    if (target >= 0 && _menu->middleItem() != target) {
        _menu->currentItem = target;
        if (_pageIndicator) _pageIndicator->setPage(target);
        _menu->scrollToIndex(target, tourScrollTime);
    }
}

// Halts the ticks but keeps the timer and its handlers; callers that are finished with a phase
// clear the handlers themselves.
void MainMenu::stopTimer() {
    if (_timer) _timer->stop();
}

void MainMenu::onTileSelected(std::shared_ptr<MainMenuTileData> tile) {
    if (!tile || !app) return;
    // One resolution at a time: a second tap while the link is fetched does nothing.
    if (tile->id == MenuNames::promo && _fetcher) return;
    // A tile that is no longer in the list, for example one from before a refresh, is ignored, and
    // no place is stored for it.
    const int place = indexOf(tile->id);
    if (place < 0) return;
    // Stored from 1 to match what buildControls reads: slams at index 2 is saved as 3. This is
    // done before the screen opens, so the hub can return to the tile.
    if (storeManager && storeManager->settingsStore)
        storeManager->settingsStore->store(Id::mainMenuPosition, place + 1);

    const std::string& id = tile->id;
    if (id == MenuNames::club)
        app->showClub();
    else if (id == MenuNames::worldDom)
        app->showWorldDom();
    else if (id == MenuNames::dailyChallenge)
        app->showDailyChallenge();
    else if (id == MenuNames::slams)
        app->showSlams();
    else if (id == MenuNames::quillmoor)
        app->showQuillmoor();
    else if (id == MenuNames::friendChallenge) {
        if (nativeExtensions::Facebook::isSessionOpen())
            app->showFriendChallengeMenu();
        else
            app->showFacebookLogin();
    } else if (id == MenuNames::promo && tile->data) {
        openPromo(*tile->data);
    }
}

// A direct link opens at once. A redirecting one is fetched first and its answer handled in
// onRedirect; while the fetcher exists, further taps on the promotion tile are ignored. Both
// routes end in openOutside, which checks the scheme.
void MainMenu::openPromo(const data::Promo& promo) {
    platform::Analytics::main().logEvent("Cross-promotion tile pressed");
    if (!promo.redirects) {
        openOutside(promo.link);
        return;
    }
    _fetcher = widgets::RedirectUrlFetcher::create();
    _fetchHandlers += _fetcher->complete.add(this, &MainMenu::onRedirect);
    _fetcher->fetch(promo.link, "");
}

void MainMenu::onRedirect(const std::string& url) {
    // Copied first, because the reference may point into the fetcher that is destroyed two lines
    // below.
    const std::string answer = url;
    _fetchHandlers.clear();
    // Freed before the answer is examined, so the tile can be tapped again even when no location
    // came back.
    _fetcher.reset();
    if (answer.empty()) {
        platform::log::warning("MainMenu", "promotion link gave no location; nothing opens");
        return;
    }
    openOutside(answer);
}

void MainMenu::showAchievements() {
    platform::Analytics::main().logEvent("Show achievements");
    if (app) app->playGames().showAchievements();
}

void MainMenu::keyboardDown(platform::Event& event) {
    event.stopImmediatePropagation();
}

// Leaves _target and the built tiles in place, so a hub stopped in mid-tour takes the tour up
// again at its next start. The carousel may still be null if preparation never finished, hence the
// tests.
void MainMenu::stop() {
    stopTimer();
    _timerHandlers.clear();
    if (_menu) _menu->stop();
    _listeners.clear();
    _tileHandlers.clear();
    // A redirect or a picture answering after this changes nothing.
    _fetchHandlers.clear();
    _fetcher.reset();
    if (_menu)
        for (std::size_t i = 0; i < _menu->itemRenderers.size(); ++i)
            if (auto* t = tile(static_cast<int>(i))) t->stopLoading();
    ViewContainer::stop();
}

// The timer and the connections go before the children, so that no handler is left to reach a
// disposed tile.
void MainMenu::dispose() {
    stopTimer();
    _timerHandlers.clear();
    _timer.reset();
    whileStarted.clear();
    _listeners.clear();
    _tileHandlers.clear();
    _fetchHandlers.clear();
    _fetcher.reset();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    // Set only while preparation is unfinished; after the handover it is null and _menu owns the
    // carousel.
    widgets::disposeChild(*this, _carousel);
    widgets::disposeChild(*this, _pageIndicator);
    widgets::disposeChild(*this, _achievementsBtn);
    _bgArt.reset();
    _baking.reset();
    _target = -1;
    // Lets the hub be prepared again from the first stage. The tile list is kept, and
    // buildCarousel clears its locks on reuse.
    _prepared = 0;
}

}  // namespace lobwick::menus

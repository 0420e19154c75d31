/*
 * Builds the daily challenge screen and keeps its eight tiles in step with the local store and the
 * game server. prepareAhead builds the pieces in steps, prepare finishes them and starts the first
 * sync pass, and start connects the taps. A pass runs fetch, submit and confirm in that order; a
 * step with work connects its HandlerPair, shows the spinner and sends a request, and a successful
 * answer redraws the tiles from the store and tries the next step. testMenuData begins a new pass.
 * Connections made in start live in whileStarted until stop, those to the carousel in _layout
 * until dispose.
 */
#include "menus/daily/DailyChallengeMenu.h"

#include <any>
#include <cmath>
#include <string>

#include "data/config/Id.h"
#include "data/config/Trophy.h"
#include "data/postMatch/PostDailyChallengeScoreHandler.h"
#include "data/services/DailyService.h"
#include "data/services/StoreManager.h"
#include "data/utils/Date.h"
#include "engine/components/finish/FinishDailyChallenge.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/MatchConfig.h"
#include "match/systems/FinishDailyChallengeSystem.h"
#include "menus/daily/DailyChallengeItemRenderer.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "shell/App.h"
#include "shell/NotificationsManager.h"
#include "shell/TutorialManager.h"
#include "widgets/BackButton.h"
#include "widgets/CentredHList.h"
#include "widgets/LazyItems.h"
#include "widgets/LoadingAnimation.h"
#include "widgets/PageIndicator.h"
#include "widgets/carouselScreen.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

constexpr double kDay = DailyChallengeMenu::millisecondsInADay;
// Must agree with kindOf and tileIndexFor, which both put today on slot 2.
constexpr int kTodayIndex = 2;
// Art units: the carousel's top edge and the page dots below it, clear of the title band.
constexpr double kCarouselY = -222;
constexpr double kIndicatorY = 232;
constexpr double kCornerMargin = 18;
// Shared by the sync button and the spinner, since one takes the other's place on screen.
constexpr double kSyncScale = 0.8;

// Slots 4 to 7, from two days ahead onward, share the type future, so the type alone does not tell
// those days apart.
std::int32_t kindOf(int index) {
    switch (index) {
        case 0:
            return DailyChallengeTileData::history;
        case 1:
            return DailyChallengeTileData::yesterday;
        case 2:
            return DailyChallengeTileData::today;
        case 3:
            return DailyChallengeTileData::tomorrow;
        default:
            return DailyChallengeTileData::future;
    }
}

// Settings are doubles, NAN when there is no settings store. Converting NAN or an infinity to int
// is undefined in C++, so such a value counts as 0.
int asCount(double value) {
    return std::isfinite(value) ? static_cast<int>(value) : 0;
}

}  // namespace

DailyChallengeMenu::DailyChallengeMenu(platform::Signal<double>* tick_, shell::App* app_,
                                       data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {
    setName("DailyChallengeMenu");
}

DailyChallengeMenu::~DailyChallengeMenu() = default;

// Null without a store manager, so callers test the pointer before they use it.
data::DailyStore* DailyChallengeMenu::store() const {
    return storeManager ? storeManager->dailyStore.get() : nullptr;
}

data::DailyService* DailyChallengeMenu::service() const {
    return storeManager ? storeManager->dailyService.get() : nullptr;
}

// NAN stands for a missing settings store. It equals nothing, so a test with == 1 fails and one
// with != 1 passes; checkForHostessOverlay uses both forms.
double DailyChallengeMenu::setting(std::string_view key) const {
    return storeManager && storeManager->settingsStore ? storeManager->settingsStore->retrieve(key) : NAN;
}

void DailyChallengeMenu::storeSetting(std::string_view key, double value) {
    if (storeManager && storeManager->settingsStore) storeManager->settingsStore->store(key, value);
}

// Places a start by its distance from now, not by calendar date. If challenges start at midnight
// and now is noon, today's began 12 hours ago and gets 2, tomorrow's is 12 hours ahead and gets 3,
// and the next, 36 hours ahead, is past one full day and gets 4. Yesterday's, 36 hours back, falls
// through to 1. The result stays within 1 to 7, so it can index _tiles directly and leaves slot 0
// to the trophy cabinet.
int DailyChallengeMenu::tileIndexFor(double startMs, double nowMs) {
    // Farthest first: a start four days ahead also meets the nearer bounds, so counting upward
    // would return 4 for it instead of 7.
    for (int ahead = 4; ahead >= 1; --ahead)
        if (startMs >= nowMs + ahead * kDay) return 3 + ahead;
    if (startMs >= nowMs) return 3;
    if (startMs >= nowMs - kDay) return 2;
    return 1;
}

// --- building ---

void DailyChallengeMenu::prepare() {
    // Runs the steps that are still to do, so it works whether none, some or all of them were done
    // ahead.
    while (prepareAhead()) {
    }
    // The server is asked once the screen is placed.
    startSync();
    updateNewTrophies();
}

// Does one piece of the building per call and returns true if it did one: the backdrop, then the
// controls, then single tiles. False means nothing is left and ends the loop in prepare. _prepared
// picks the piece, so the controls are not built again until dispose sets it back to 0.
bool DailyChallengeMenu::prepareAhead() {
    if (_prepared == 0) {
        _background =
            widgets::titledBackdrop("DailyChallengeMenuBackground", StringsStore::get("dailyDescription"));
    } else if (_prepared == 1) {
        // Adds _background as the first child, so the step before must have made it.
        buildControls();
    } else if (_menu && _tilesBaked < static_cast<int>(_menu->itemRenderers.size()) &&
               widgets::buildNextNearby(*_menu, 0)) {
        // The tiles in view, one a frame; the others as the carousel comes near them or rests.
        ++_tilesBaked;
    } else {
        return false;
    }
    ++_prepared;
    return true;
}

void DailyChallengeMenu::buildControls() {
    const double s = ScreenSize::scale;

    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");

    _menu = widgets::tileCarousel(widgets::ItemRendererClass::of<LazyDailyChallengeItemRenderer>(),
                                  DailyChallengeItemRenderer::tileWidth,
                                  DailyChallengeItemRenderer::tileHeight, kCarouselY, tick->listenable());

    _pageIndicator = std::make_shared<widgets::PageIndicator>(tileCount);
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setY(kIndicatorY * s);
    _pageIndicator->setPage(_menu->currentItem);
    // Held in _layout, not whileStarted, so the dots follow the carousel even before start. The
    // check keeps an index outside 0 to 7 from the indicator.
    _layout += _menu->itemChanged().add([this](int index) {
        if (_pageIndicator && index >= 0 && index < tileCount) _pageIndicator->setPage(index);
    });

    // Smaller than a play button: it is a secondary control, below the tiles' edge.
    _syncBtn = std::make_shared<engine::StandardButton>(StringsStore::get("syncButton"), kSyncScale);
    _syncBtn->setName("syncBtn");
    _spinner = std::make_shared<widgets::LoadingAnimation>(tick->listenable(), kSyncScale);
    _spinner->setName("syncSpinner");

    // The backdrop goes first, as later children are drawn over earlier ones.
    addChild(_background);
    addChild(_backBtn);
    addChild(_menu);
    addChild(_pageIndicator);
    // Added before it is measured, because getBounds(this) gives the bounds in this screen's
    // coordinates.
    addChild(_syncBtn);
    // Its corner on the safe area's lower right, measured as drawn.
    const auto b = _syncBtn->getBounds(this);
    // Subtracting the drawn right edge, b.x + b.width, puts that edge on the margin wherever the
    // button's origin lies. With b.x = -60 and b.width = 120, the origin ends up 60 to the left of
    // the margin line.
    _syncBtn->setX(ScreenSize::safeDisplayWidth / 2 - kCornerMargin * s - (b.x + b.width));
    _syncBtn->setY(ScreenSize::safeDisplayHeight / 2 - ScreenSize::safeBottomInset - kCornerMargin * s -
                   (b.y + b.height));
    // The centre of the button as drawn. The spinner is only positioned here; syncOn adds it to
    // the screen.
    _spinner->setX(_syncBtn->x() + b.x + b.width / 2);
    _spinner->setY(_syncBtn->y() + b.y + b.height / 2);

    _scoresSubmitted = false;
    _scoresConfirmed = false;
    // Uses both _menu and _pageIndicator, so it has to follow their creation.
    setMenuData();
    // Heard once the carousel stands on today: a move bakes the tiles it brings near.
    _layout += _menu->move().add([this] { widgets::buildNearby(*_menu, 1); });
}

// Seven days of challenges. With midnight starts and now at noon, the window takes in the starts
// 36 and 12 hours back and those 12, 36, 60, 84 and 108 hours ahead, one for each of the tiles 1
// to 7. Without a store the list is empty, which fetchDue takes as a reason to fetch.
std::vector<data::DailyMatchConfig> DailyChallengeMenu::readWindow() const {
    auto* daily = store();
    if (!daily) return {};
    const double now = data::Date::now().time;
    // The bounds go to the store as dates; it compares in whole seconds, both included.
    return daily->retrieveMatches(data::Date{now - 2 * kDay}, data::Date{now + 5 * kDay});
}

// Due when the week is incomplete or one of its first three days is not playable; the later four
// days do not count. The size test comes first, so the loop can index rows 0 to 2.
bool DailyChallengeMenu::fetchDue(const std::vector<data::DailyMatchConfig>& rows) {
    if (rows.size() < 7) return true;
    // The rows come earliest first: these are yesterday, today and tomorrow.
    for (std::size_t i = 0; i < 3; ++i)
        if (!rows[i].isPlayable()) return true;
    return false;
}

// Counted from the store again at each call, so the cabinet follows what the store holds after an
// answer. Without a store the three counts stay 0.
std::shared_ptr<DailyChallengeTileData> DailyChallengeMenu::historyData() const {
    auto data = std::make_shared<DailyChallengeTileData>(DailyChallengeTileData::history);
    if (auto* daily = store()) {
        data->goldTrophyCount = daily->retrieveTrophyCount(data::Trophy::gold);
        data->silverTrophyCount = daily->retrieveTrophyCount(data::Trophy::silver);
        data->bronzeTrophyCount = daily->retrieveTrophyCount(data::Trophy::bronze);
    }
    return data;
}

// The first filling. Every slot gets new data, so a day with no stored challenge still has a tile,
// with an empty match; updateTiles and testMenuData later replace single tiles.
void DailyChallengeMenu::setMenuData() {
    const double now = data::Date::now().time;
    const auto rows = readWindow();
    _tiles[0] = historyData();
    for (int i = 1; i < tileCount; ++i)
        _tiles[static_cast<std::size_t>(i)] = std::make_shared<DailyChallengeTileData>(kindOf(i));
    for (const auto& row : rows) {
        // A row without a start time belongs to no day. If two rows fall on one tile, the later
        // one stays.
        if (!row.startTime) continue;
        _tiles[static_cast<std::size_t>(tileIndexFor(row.startTime->time, now))]->match = row;
    }

    // The mark is set before the carousel receives the data, so the tiles have it from the start.
    // startSync reads _fetchDue afterwards and sends the request.
    _fetchDue = fetchDue(rows);
    if (_fetchDue)
        for (auto& tile : _tiles)
            tile->syncing = true;

    // Copies the shared pointers, not the tile data: _tiles and the carousel's list refer to the
    // same objects.
    std::vector<std::any> data(_tiles.begin(), _tiles.end());
    _menu->setData(std::move(data));
    _menu->scrollToIndexInstantly(kTodayIndex);
    _pageIndicator->setPage(kTodayIndex);
}

// Begins at the first step that has work. Once a request is out, the later steps follow from its
// answer handler.
void DailyChallengeMenu::startSync() {
    if (_fetchDue) {
        fetchChallenges();
    } else if (!testSubmitScores()) {
        testConfirmScores();
    }
}

// _tiles is updated even when the carousel has no renderer at the index, so challengesFailed,
// which goes through _tiles, finds the current data.
void DailyChallengeMenu::setTileData(int index, std::shared_ptr<DailyChallengeTileData> data) {
    _tiles[static_cast<std::size_t>(index)] = data;
    if (!_menu || index >= static_cast<int>(_menu->itemRenderers.size())) return;
    _menu->itemRenderers[static_cast<std::size_t>(index)]->setData(std::any(std::move(data)));
}

// The history tile anew, and a new tile data for each day that has a stored challenge; the other
// days keep what they show.
void DailyChallengeMenu::updateTiles() {
    updateNewTrophies();
    setTileData(0, historyData());
    const double now = data::Date::now().time;
    // An entry left null means no stored challenge for that day. New tile data starts with syncing
    // false, so a replaced tile loses its mark.
    std::array<std::shared_ptr<DailyChallengeTileData>, tileCount> placed;
    for (const auto& row : readWindow()) {
        if (!row.startTime) continue;
        const int index = tileIndexFor(row.startTime->time, now);
        auto data = std::make_shared<DailyChallengeTileData>(kindOf(index));
        data->match = row;
        placed[static_cast<std::size_t>(index)] = std::move(data);
    }
    for (int i = 1; i < tileCount; ++i)
        if (placed[static_cast<std::size_t>(i)]) setTileData(i, placed[static_cast<std::size_t>(i)]);
}

// Runs on a tap of the sync button and on return from the background. It clears the two flags so
// that submit and confirm are tried again, reads the clock anew so that challenges land on their
// present tiles, and then picks the first step with work.
void DailyChallengeMenu::testMenuData() {
    if (!_menu) return;
    updateNewTrophies();
    setTileData(0, historyData());
    _scoresSubmitted = false;
    _scoresConfirmed = false;
    // A new pass: the handlers of one still running would finish it on top of this one.
    disconnectService();
    // The handlers just dropped can no longer take the spinner away, so it is done here. The step
    // chosen below shows it again if it sends or waits for a request.
    syncOff();

    const double now = data::Date::now().time;
    const auto rows = readWindow();
    std::array<std::shared_ptr<DailyChallengeTileData>, tileCount> placed;
    for (const auto& row : rows) {
        if (!row.startTime) continue;
        const int index = tileIndexFor(row.startTime->time, now);
        auto data = std::make_shared<DailyChallengeTileData>(kindOf(index));
        data->match = row;
        placed[static_cast<std::size_t>(index)] = std::move(data);
    }
    for (int i = 1; i < tileCount; ++i)
        if (placed[static_cast<std::size_t>(i)]) setTileData(i, placed[static_cast<std::size_t>(i)]);

    if (fetchDue(rows)) {
        fetchChallenges();
    } else if (!testInProgressScores() && !testSubmitScores()) {
        testConfirmScores();
    }
}

// --- synchronisation ---

void DailyChallengeMenu::fetchChallenges() {
    auto* daily = service();
    if (!daily) return;
    // A handler already connected stays connected once: a dropped call hears the running request.
    if (!_fetch.done.connected())
        _fetch.done = daily->challengesComplete.add(this, &DailyChallengeMenu::challengesLoaded);
    if (!_fetch.failed.connected())
        _fetch.failed = daily->challengesFailed.add(this, &DailyChallengeMenu::challengesFailed);
    // Handlers and spinner are in place before the call, so even an answer given during it would
    // be heard and would leave the button showing.
    syncOn();
    daily->getChallenges();
}

// Returns true only when a request went out; its handlers then carry the pass on. With nothing to
// send, or no service, the step counts as done and the caller goes straight to confirm.
bool DailyChallengeMenu::testSubmitScores() {
    if (_scoresSubmitted) return false;
    auto* daily = store();
    auto* link = service();
    const auto unsent = daily ? daily->retrieveNotSubmitted() : std::vector<data::DailyMatchStats>{};
    if (unsent.empty() || !link) {
        _scoresSubmitted = true;
        return false;
    }
    // Submit, confirm and wait listen to the same two signals of the service. Each handler
    // therefore clears its own pair when it is called, or it would also react to the answer meant
    // for the next step.
    if (!_submit.done.connected())
        _submit.done = link->scoresComplete.add(this, &DailyChallengeMenu::scoreSubmitComplete);
    if (!_submit.failed.connected())
        _submit.failed = link->scoresFailed.add(this, &DailyChallengeMenu::scoreSubmitFailed);
    syncOn();
    link->submitScores(unsent);
    return true;
}

// The last step of a pass: asks for the scores of the challenges the store lists as provisional.
// An empty list marks the step done without a request.
bool DailyChallengeMenu::testConfirmScores() {
    if (_scoresConfirmed) return false;
    auto* daily = store();
    auto* link = service();
    const auto ids = daily ? daily->retrieveProvisional() : std::vector<std::int32_t>{};
    if (ids.empty() || !link) {
        _scoresConfirmed = true;
        return false;
    }
    if (!_confirm.done.connected())
        _confirm.done = link->scoresComplete.add(this, &DailyChallengeMenu::scoreConfirmComplete);
    if (!_confirm.failed.connected())
        _confirm.failed = link->scoresFailed.add(this, &DailyChallengeMenu::scoreConfirmFailed);
    syncOn();
    link->getScores(ids);
    return true;
}

// A scores request may still be running from before this pass, since disconnectService drops only
// the handlers. Its answer is awaited here instead of sending another request beside it.
bool DailyChallengeMenu::testInProgressScores() {
    auto* link = service();
    if (!link || !link->scoresRequestInProgress()) return false;
    if (!_wait.done.connected())
        _wait.done = link->scoresComplete.add(this, &DailyChallengeMenu::scoreInProgressComplete);
    if (!_wait.failed.connected())
        _wait.failed = link->scoresFailed.add(this, &DailyChallengeMenu::scoreInProgressFailed);
    syncOn();
    return true;
}

// The spinner goes off before the next step is tried, because that step may turn it on for its own
// request; a later syncOff would hide it while the request runs. Confirm follows at once only if
// submit sent nothing.
void DailyChallengeMenu::challengesLoaded() {
    syncOff();
    _fetch.clear();
    updateTiles();
    if (!testSubmitScores()) testConfirmScores();
}

void DailyChallengeMenu::challengesFailed() {
    syncOff();
    _fetch.clear();
    // Rebuilt without the mark, a day with no playable challenge shows the unavailable tile.
    for (int i = 0; i < tileCount; ++i) {
        auto data = _tiles[static_cast<std::size_t>(i)];
        if (!data) continue;
        data->syncing = false;
        setTileData(i, data);
    }
}

// The tiles are read from the store again; the positions passed in are not used here.
void DailyChallengeMenu::scoreSubmitComplete(const std::vector<data::DailyMatchPosition>&) {
    syncOff();
    _submit.clear();
    _scoresSubmitted = true;
    updateTiles();
    // Connected during this dispatch, the confirm handlers first hear the next answer: their own.
    testConfirmScores();
}

// Ends the pass without a confirm step. _scoresSubmitted stays false, and the next testMenuData
// starts over.
void DailyChallengeMenu::scoreSubmitFailed() {
    syncOff();
    _submit.clear();
}

void DailyChallengeMenu::scoreConfirmComplete(const std::vector<data::DailyMatchPosition>&) {
    syncOff();
    _confirm.clear();
    _scoresConfirmed = true;
    updateTiles();
}

void DailyChallengeMenu::scoreConfirmFailed() {
    syncOff();
    _confirm.clear();
}

// Answers a request sent before this pass. The tiles are redrawn and the pass ends here, with no
// submit or confirm of its own.
void DailyChallengeMenu::scoreInProgressComplete(const std::vector<data::DailyMatchPosition>&) {
    syncOff();
    _wait.clear();
    updateTiles();
}

void DailyChallengeMenu::scoreInProgressFailed() {
    syncOff();
    _wait.clear();
}

void DailyChallengeMenu::disconnectService() {
    _fetch.clear();
    _submit.clear();
    _confirm.clear();
    _wait.clear();
}

// Puts the spinner at the button's index among the children, so the drawing order stays the same.
// If it is already showing, nothing happens and its animation does not start over. The members
// share ownership of both objects, so taking one off the screen does not destroy it.
void DailyChallengeMenu::syncOn() {
    if (!_spinner || _spinner->parent() == this) return;
    int depth = numChildren();
    if (_syncBtn && _syncBtn->parent() == this) {
        depth = getChildIndex(_syncBtn.get());
        removeChild(_syncBtn.get());
    }
    addChildAt(_spinner, depth);
    _spinner->playFromStart();
}

// The reverse of syncOn. The index is read before the spinner is removed, as it has none
// afterwards. With no spinner showing, a button already on screen stays where it is.
void DailyChallengeMenu::syncOff() {
    if (!_syncBtn) return;
    int depth = numChildren();
    if (_spinner && _spinner->parent() == this) {
        depth = getChildIndex(_spinner.get());
        removeChild(_spinner.get());
        _spinner->stop();
    }
    if (_syncBtn->parent() != this) addChildAt(_syncBtn, std::min(depth, numChildren()));
}

// --- the badge ---

void DailyChallengeMenu::updateNewTrophies() {
    // A count of 0, or one that cannot be read, takes the badge off the screen but keeps the
    // object for later use.
    const int count = asCount(setting(data::Id::dailyNewTrophyCount));
    if (count <= 0) {
        if (_badge && _badge->parent() == this) removeChild(_badge.get());
        return;
    }
    if (!_badgeArt) _badgeArt = ArtLibrary::createContainer("DailyChallengeNewTrophies");
    widgets::setFittedText(*_badgeArt, "label", StringsStore::get(count > 1 ? "newTrophies" : "newTrophy"));
    const int best = asCount(setting(data::Id::dailyNewTrophyBest));
    const struct {
        const char* child;
        int trophy;
    } cups[] = {
        {"bronze", data::Trophy::bronze}, {"silver", data::Trophy::silver}, {"gold", data::Trophy::gold}};
    // At most one cup stays visible, the one equal to the best trophy.
    for (const auto& cup : cups)
        if (auto c = ArtLibrary::child(*_badgeArt, cup.child)) c->setVisible(cup.trophy == best);
    if (!_badge) {
        _badge = std::make_shared<engine::UpdateableBitmapSprite>(_badgeArt, 1);
        _badge->setName("newTrophies");
        // The screen's origin is its centre, so half the display back on both axes is the top left
        // corner.
        _badge->setX(-ScreenSize::displayWidth / 2);
        _badge->setY(-ScreenSize::displayHeight / 2);
    } else {
        // The badge is a bitmap of _badgeArt, so it has to be redrawn to show the text and cup set
        // above.
        _badge->update();
    }
    if (_badge->parent() != this) addChild(_badge);
}

// --- start and stop ---

void DailyChallengeMenu::start() {
    ViewContainer::start();
    if (!_menu) return;
    whileStarted += _backBtn->click.add([this] {
        if (app) app->showMainMenu();
    });
    for (const auto& renderer : _menu->itemRenderers)
        if (auto* tile = dynamic_cast<DailyChallengeItemRenderer*>(renderer.get())) {
            // The lambda holds the tile data by value, so the data lasts through playMatch even if
            // the tile is given new data meanwhile.
            whileStarted += tile->playMatch().add(
                [this](std::shared_ptr<DailyChallengeTileData> data) { playMatch(data); });
            whileStarted += tile->showHistory().add([this] {
                if (app) app->showDailyChallengeHistory();
            });
        }
    whileStarted += _syncBtn->click.add([this] { testMenuData(); });
    // The rest of the tiles, one a frame while the carousel rests, so a later drag finds them drawn.
    whileStarted +=
        widgets::buildWhileResting(*tick, *_menu, [this] { return app && app->isChangingScreen(); });
    checkForHostessOverlay();
}

// Shows at most one overlay per start. The first message is for players without the old tutorial
// whose setting is anything but 1, NAN included. The setting is stored before the overlay shows,
// so the next start does not repeat it.
void DailyChallengeMenu::checkForHostessOverlay() {
    if (!app) return;
    const bool oldTutorial = app->tutorialManager && app->tutorialManager->hasCompletedOldTutorial();
    if (!oldTutorial && setting(data::Id::tutorialDCFirstMsg) != 1) {
        storeSetting(data::Id::tutorialDCFirstMsg, 1);
        whileStarted += app->showHostessOverlay(StringsStore::get("HostessDailyChallengeTitle"),
                                                StringsStore::get("HostessDailyChallengeDescription"));
        return;
    }
    // Here 1 asks for the message and 2 records that it was shown. Because of the return above, a
    // player who has just had the first message gets this one at a later start at the earliest.
    if (setting(data::Id::tutorialDCFirstPlayedMsg) == 1) {
        storeSetting(data::Id::tutorialDCFirstPlayedMsg, 2);
        storeSetting(data::Id::askedNotificationPermissionDCCount, 1);
        // The accept handler captures the app pointer instead of this, so it does not depend on
        // the screen still existing.
        auto* a = app;
        whileStarted += app->showHostessOverlay(
            StringsStore::get("HostessDailyChallengeCompletedTitle"),
            StringsStore::get(oldTutorial ? "HostessDailyChallengeCompletedDescriptionExistingUser"
                                          : "HostessDailyChallengeCompletedDescription"),
            [a] {
                platform::Analytics::main().logEvent("Notification offered",
                                                     {{"accepted", true}, {"feature", std::string("dc")}});
                if (a->notifications) a->notifications->askForPermissionAndScheduleNotifications();
            },
            [] {
                platform::Analytics::main().logEvent("Notification offered",
                                                     {{"accepted", false}, {"feature", std::string("dc")}});
            },
            StringsStore::get("dailyRemindButton"), StringsStore::get("dailyNoRemindButton"));
    }
}

void DailyChallengeMenu::playMatch(const std::shared_ptr<DailyChallengeTileData>& data) {
    if (!app || !storeManager || !data || !data->match) return;
    const auto& daily = *data->match;
    // The end time is not checked: a challenge begun on screen may be played after its day ends.
    if (!daily.match || !daily.isPlayable() || daily.forfeited || daily.played) return;
    // A second tap while the screen is already changing must not start another match.
    if (app->isChangingScreen()) return;
    // A copy, so the settings made below do not change the config held by the tile.
    auto config = std::make_shared<engine::MatchConfig>(*daily.match);
    config->celebrationLevel = 1;
    // One object for two users: the match gets it as its finish component and the score handler
    // receives the same pointer, so both work on the same state.
    auto finish = std::make_shared<engine::FinishDailyChallenge>();
    config->finishComponent = platform::ecs::AnyObject::of(finish);
    config->finishSystem = match::FinishDailyChallengeSystem::factory();
    config->postMatchScoreHandler =
        std::make_shared<data::PostDailyChallengeScoreHandler>(*storeManager, finish, daily);
    app->startMatch(config);
}

void DailyChallengeMenu::handleBackButton(platform::Event&) {
    if (app) app->showMainMenu();
}

void DailyChallengeMenu::returnFromBackground() {
    testMenuData();
}

void DailyChallengeMenu::stop() {
    if (_menu) _menu->stop();
    whileStarted.clear();
    // A request still running goes on in the service; its answer no longer reaches this screen.
    disconnectService();
    // Reset on leaving and not on showing, so the badge survives each refresh while the screen is
    // open.
    storeSetting(data::Id::dailyNewTrophyCount, 0);
    storeSetting(data::Id::dailyNewTrophyBest, data::Trophy::none);
    ViewContainer::stop();
}

// The connections go first, so no signal reaches a handler whose children are already gone. The
// counters return to 0 at the end, which lets prepareAhead build from the backdrop again.
void DailyChallengeMenu::dispose() {
    _layout.clear();
    whileStarted.clear();
    disconnectService();
    if (_spinner) _spinner->stop();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _pageIndicator);
    widgets::disposeChild(*this, _syncBtn);
    widgets::disposeChild(*this, _spinner);
    widgets::disposeChild(*this, _badge);
    _badgeArt.reset();
    for (auto& tile : _tiles)
        tile.reset();
    while (numChildren() > 0)
        removeChildAt(0);
    _prepared = 0;
    _tilesBaked = 0;
    _fetchDue = false;
}

}  // namespace lobwick::menus

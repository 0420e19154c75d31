/*
 * Shows the friend challenges as a carousel between a history tile and a new-challenge tile, and
 * acts on what the player taps there. The store gives the rows, tileList wraps them and setTiles
 * hands them to the carousel; redraw runs that path again after a change and keeps the position.
 * Taps come back through the tiles' signals, and closing a running challenge goes from close
 * through openPanel to confirm, which applies the chosen treatment to the store and sometimes the
 * service. The carousel must exist before start or redraw has any effect.
 */
#include "menus/friends/FriendChallengeMenu.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/services/QuickService.h"
#include "data/services/StoreManager.h"
#include "data/utils/Date.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/Racquet.h"
#include "menus/friends/FriendChallengeItemRenderer.h"
#include "menus/friends/FriendMessageDialog.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "nativeExtensions/network/NetworkStatus.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/App.h"
#include "widgets/BackButton.h"
#include "widgets/CentredHList.h"
#include "widgets/PageIndicator.h"
#include "widgets/carouselScreen.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using data::QuickChallenge;
using data::QuickChallengePlayerStatus;
using data::QuickChallengeStatus;
using engine::ScreenSize;
using engine::StringsStore;
using nativeExtensions::Facebook;
using platform::ArtLibrary;

namespace {

constexpr const char* kTag = "FriendChallengeMenu";
// Art units: the carousel's top edge and the page dots below it, clear of the title band.
constexpr double kCarouselY = -222;
// The tiles are 420 units high, so the carousel ends at -222 + 420 = 198 and leaves 34 units down
// to the dots.
constexpr double kIndicatorY = 232;
// The backdrop's picture in this many steps, a few of its parts each.
constexpr int kBackgroundSteps = 3;

// Returns a reference, so a static string has to stand in for a missing side; a temporary would be
// gone before the caller reads it.
const std::string& youStatus(const QuickChallenge& c) {
    static const std::string none;
    return c.you ? c.you->status : none;
}
const std::string& friendStatus(const QuickChallenge& c) {
    static const std::string none;
    return c.friend_ ? c.friend_->status : none;
}

// An ended challenge is closed without a question and ranks as a result. A declined status is not
// one of the two tested here.
bool finished(const QuickChallenge& c) {
    return c.status == QuickChallengeStatus::complete || c.status == QuickChallengeStatus::cancelled;
}

// The same tests by which a tile chooses its look: result, pending or active.
int rankOf(const FriendChallengeTileData& tile) {
    // firstTile centres the highest rank: active 5, result 4, pending 3, new challenge 2, history
    // 1. With no challenges the new-challenge tile therefore wins over the history.
    switch (tile.type) {
        case FriendChallengeTileData::history:
            return 1;
        case FriendChallengeTileData::newChallenge:
            return 2;
        default:
            break;
    }
    // A challenge tile without its record ranks below even the history, so it is never preferred
    // to the two fixed tiles.
    if (!tile.quickChallenge) return 0;
    const QuickChallenge& c = *tile.quickChallenge;
    // The finished test comes first because an ended challenge may still have the user's side
    // marked as played; it must rank as a result, not as pending.
    if (finished(c)) return 4;
    if (youStatus(c) == QuickChallengePlayerStatus::played) return 3;
    return 5;
}

// Whole seconds from the challenge's start to now, cut toward zero; 0 without a start.
std::int64_t ageOf(const QuickChallenge& c) {
    if (!c.startTime) return 0;
    // Both times are in milliseconds. A start 432000999 ms ago gives 432000, and a start 1500 ms
    // in the future gives -1. The finite test matters because casting a NaN or infinity to an
    // integer is undefined.
    const double seconds = (data::Date::now().time - c.startTime->time) / 1000.0;
    return std::isfinite(seconds) ? static_cast<std::int64_t>(std::trunc(seconds)) : 0;
}

void logEvent(const char* name, platform::AnalyticsParams params = {}) {
    platform::Analytics::main().logEvent(name, std::move(params));
}

}  // namespace

FriendChallengeMenu::FriendChallengeMenu(platform::Signal<double>* tick_, shell::App* app_,
                                         data::StoreManager* storeManager_, std::int32_t showId)
    : ViewContainer(tick_, app_, storeManager_), _showId(showId) {
    setName("FriendChallengeMenu");
}

FriendChallengeMenu::~FriendChallengeMenu() = default;

// The screen arguments' challengeId becomes the showId that firstTile looks for; 0 leaves the
// choice to the ranks.
shell::ScreenFactory FriendChallengeMenu::factory() {
    return [](shell::App& a, const shell::ScreenArgs& args) -> std::shared_ptr<shell::ViewContainer> {
        return std::make_shared<FriendChallengeMenu>(&a.uiTick(), &a, a.storeManager(), args.challengeId);
    };
}

// Null without a store manager or without a store in it, so callers test the result before use.
// The same holds for service.
data::QuickStore* FriendChallengeMenu::store() const {
    return storeManager ? storeManager->quickStore.get() : nullptr;
}

data::QuickService* FriendChallengeMenu::service() const {
    return storeManager ? storeManager->quickService.get() : nullptr;
}

// --- building ---

void FriendChallengeMenu::prepare() {
    // Finishes whatever steps have not been run ahead of time; if none have, the whole screen is
    // built here in one go.
    while (prepareAhead()) {
    }
    if (!_menu) return;
    const auto tiles = tileList();
    setTiles(tiles);
    const int first = firstTile(tiles);
    // The scroll comes before the page indicator is made, so the indicator can take its page from
    // where the carousel really stands.
    _menu->scrollToIndexInstantly(first);
    newPageIndicator(static_cast<int>(tiles.size()), _menu->currentItem);

    fetchOnOpening();
    if (auto* quick = service()) _dataUpdated = quick->dataUpdated.add(this, &FriendChallengeMenu::redraw);

    // Both listeners are joined before the list is requested, so an answer that arrives during the
    // request itself is still heard.
    _friendList += Facebook::friendListLoadComplete.add(this, &FriendChallengeMenu::friendListLoaded);
    _friendList += Facebook::friendListLoadFailed.add([this] { leaveFriendList(); });
    Facebook::getFriendList();
}

// The backdrop a few parts a frame, then the carousel; the tiles are built at the middle.
bool FriendChallengeMenu::prepareAhead() {
    // One piece of work per call: the first call sets up the backdrop, the following ones draw it,
    // and the next builds the carousel. If the picture takes its 3 steps, that is 1 + 3 + 1 = 5
    // calls returning true, and the sixth returns false.
    if (_prepared == 0)
        buildBackground();
    else if (_baking && !_baking->done())
        _baking->step();
    else if (!_menu)
        buildCarousel();
    else
        return false;
    // Moving off 0 keeps the next call from starting the backdrop again. dispose sets it back to
    // 0, so the screen can be prepared anew.
    ++_prepared;
    return true;
}

void FriendChallengeMenu::buildBackground() {
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(ArtLibrary::create("MenuBackground"));
    if (auto title = ArtLibrary::createContainer("FriendChallengeMenuBackground")) {
        // The text has to be set before the drawing starts, because it becomes part of the
        // backdrop's picture. If the title art is missing, the plain background is used alone.
        widgets::setFittedText(*title, "subtitle", StringsStore::get("friendsChallengeDescription"));
        holder->addChild(title);
    }
    const double s = ScreenSize::scale;
    _baking = std::make_unique<engine::SteppedBitmap>(holder, s, s, kBackgroundSteps);
}

void FriendChallengeMenu::buildCarousel() {
    _background = std::make_shared<engine::BitmapSprite>();
    // Reached only once the stepped drawing reports that it is done; the sprite then takes the
    // finished picture and the drawing helper is dropped.
    _background->adopt(_baking->finish());
    _baking.reset();
    _background->setName("background");

    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");

    _menu = widgets::tileCarousel(widgets::ItemRendererClass::of<FriendChallengeItemRenderer>(),
                                  FriendChallengeItemRenderer::tileWidth,
                                  FriendChallengeItemRenderer::tileHeight, kCarouselY, tick->listenable());
    // The range test covers the moments when carousel and dots disagree, as while the tiles are
    // being replaced. With 4 pages, a move to index 4 is ignored. The pointer is empty until the
    // first indicator is made.
    _layout += _menu->itemChanged().add([this](int index) {
        if (_pageIndicator && index >= 0 && index < _pageIndicator->pageCount())
            _pageIndicator->setPage(index);
    });

    // The order sets the layers: backdrop, back button, carousel. newPageIndicator and
    // friendListLoaded later insert their parts relative to these children.
    addChild(_background);
    addChild(_backBtn);
    addChild(_menu);
}

// The list has the history first, the challenges in the store's order, and the new challenge last.
// It is thus at least two tiles long even without a store, which redraw relies on when it clamps
// an index to count - 1.
std::vector<std::shared_ptr<FriendChallengeTileData>> FriendChallengeMenu::tileList() const {
    std::vector<std::shared_ptr<FriendChallengeTileData>> tiles;
    auto history = std::make_shared<FriendChallengeTileData>(FriendChallengeTileData::history);
    auto* quick = store();
    if (quick) {
        history->numWins = quick->getHistoryNumWins();
        history->numLoses = quick->getHistoryNumLoses();
        history->numDraws = quick->getHistoryNumDraws();
    }
    tiles.push_back(std::move(history));

    // Both colours stay 0, which is black, when there is no config store or no standard racquet.
    // They are looked up once and copied into every challenge tile.
    std::uint32_t highlight = 0;
    std::uint32_t lowlight = 0;
    if (storeManager && storeManager->configStore) {
        if (auto racquet =
                storeManager->configStore->retrieveRacquet(std::string(data::Id::racquetStandard))) {
            highlight = racquet->highlightColour;
            lowlight = racquet->lowlightColour;
        } else {
            platform::log::warning(kTag, "no standard racquet: the tiles compare with black");
        }
    }
    if (quick)
        for (auto& challenge : quick->retrieveMenu()) {
            // Empty entries are skipped, so a challenge tile made here has a record behind it.
            if (!challenge) continue;
            auto tile = std::make_shared<FriendChallengeTileData>(FriendChallengeTileData::quick);
            tile->quickChallenge = std::move(challenge);
            tile->standardRacquetHighlightColour = highlight;
            tile->standardRacquetLowlightColour = lowlight;
            tiles.push_back(std::move(tile));
        }
    tiles.push_back(std::make_shared<FriendChallengeTileData>(FriendChallengeTileData::newChallenge));
    return tiles;
}

void FriendChallengeMenu::setTiles(const std::vector<std::shared_ptr<FriendChallengeTileData>>& tiles) {
    // The old connections go first, since the carousel may replace its renderers when it gets new
    // data. Each entry is wrapped as a std::any holding a shared tile pointer, the type the
    // renderer's setData expects. joinTiles then connects the renderers that exist afterwards.
    _tileListeners.clear();
    _menu->setData(std::vector<std::any>(tiles.begin(), tiles.end()));
    joinTiles();
}

int FriendChallengeMenu::firstTile(const std::vector<std::shared_ptr<FriendChallengeTileData>>& tiles) const {
    const int count = static_cast<int>(tiles.size());
    // A requested challenge wins over every rank. If its id is no longer among the tiles, the
    // search falls through to the ranks as if none had been asked for.
    if (_showId != 0)
        for (int i = 0; i < count; ++i) {
            const auto& t = tiles[static_cast<std::size_t>(i)];
            if (t->type == FriendChallengeTileData::quick && t->quickChallenge &&
                t->quickChallenge->id == _showId)
                return i;
        }
    int best = 0;
    int bestRank = -1;
    for (int i = 0; i < count; ++i) {
        const int rank = rankOf(*tiles[static_cast<std::size_t>(i)]);
        // The strict comparison keeps the leftmost of equal ranks. Ranks 1, 3, 5, 5, 2 give index
        // 2, the first of the two active challenges. Starting from -1 lets even a rank of 0 be
        // taken.
        if (rank > bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

void FriendChallengeMenu::newPageIndicator(int count, int page) {
    // The page count is fixed when the indicator is constructed, so a new tile count means a new
    // indicator. The old one is taken off first, or two rows of dots would lie on each other.
    widgets::disposeChild(*this, _pageIndicator);
    _pageIndicator = std::make_shared<widgets::PageIndicator>(count);
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setY(kIndicatorY * ScreenSize::scale);
    _pageIndicator->setPage(page);
    // Under any panel or message that lies over the tiles.
    addChildAt(_pageIndicator, std::min(getChildIndex(_menu.get()) + 1, numChildren()));
}

void FriendChallengeMenu::redraw() {
    if (!_menu) return;
    // Read before setTiles, because giving the carousel new data may move it. The index is
    // remembered, not the challenge, so after a removal the neighbour that slid into the place is
    // shown.
    const int remembered = _menu->currentItem;
    const auto tiles = tileList();
    setTiles(tiles);
    // Removed before the scroll below, so the itemChanged listener finds no indicator with the old
    // page count to update.
    widgets::disposeChild(*this, _pageIndicator);
    const int count = static_cast<int>(tiles.size());
    // Closing the last of five tiles' positions, index 4, leaves four tiles, and the clamp gives
    // 3.
    const int index = std::clamp(remembered, 0, count - 1);
    _menu->scrollToIndexInstantly(index);
    newPageIndicator(count, index);
}

// A signal keeps one listener per owner and member, so joining twice is harmless; the set is
// rebuilt so its connections always name the live tiles.
void FriendChallengeMenu::joinTiles() {
    // Runs after each change of tiles and again from start, since stop drops these connections.
    _tileListeners.clear();
    if (!_menu) return;
    for (const auto& renderer : _menu->itemRenderers) {
        auto* tile = dynamic_cast<FriendChallengeItemRenderer*>(renderer.get());
        // Renderers of another class have none of the five signals and are passed over.
        if (!tile) continue;
        _tileListeners += tile->playQuickChallenge().add(this, &FriendChallengeMenu::play);
        _tileListeners += tile->showQuickChallengeResult().add(this, &FriendChallengeMenu::showResult);
        _tileListeners += tile->deleteQuickChallenge().add(this, &FriendChallengeMenu::close);
        _tileListeners += tile->newChallenge().add(this, &FriendChallengeMenu::newChallenge);
        _tileListeners += tile->showHistory().add(this, &FriendChallengeMenu::showHistory);
    }
}

// --- what comes from the social network ---

void FriendChallengeMenu::fetchOnOpening() {
    // The service owns the wait, so a record that comes after the hub has gone still fetches.
    if (storeManager && storeManager->quickService) storeManager->quickService->fetchForUser();
}

void FriendChallengeMenu::friendListLoaded(const std::vector<nativeExtensions::FBFriend>& friends) {
    // The answer is wanted once per opening, so both the success and the failure listener are
    // dropped as soon as either is called.
    leaveFriendList();
    // Counts the friends whose entry says installed, not the length of the list.
    const auto count =
        std::count_if(friends.begin(), friends.end(), [](const auto& f) { return f.installed; });
    auto art = ArtLibrary::createContainer("OpenChallengesLeftText");
    if (!art) return;
    // Number and text are joined without a space, so the stored text must bring its own. A count
    // of 1 takes the singular text, while 0 and 2 take the plural.
    _friendsPlayingText =
        std::to_string(count) + StringsStore::get(count == 1 ? "fcFriendPlaying" : "fcFriendsPlaying");
    widgets::setFittedText(*art, "challengesText", _friendsPlayingText);
    widgets::disposeChild(*this, _friendsPlaying);
    _friendsPlaying = std::make_shared<engine::BitmapSprite>(art, 1);
    _friendsPlaying->setName("friendsPlaying");
    // The art reaches right and down from the safe area's top-left corner.
    _friendsPlaying->setX(-ScreenSize::safeDisplayWidth / 2);
    _friendsPlaying->setY(-ScreenSize::safeDisplayHeight / 2);
    // Goes just above the back button and so under the carousel: with the button at index 1 it is
    // inserted at 2, where the carousel was.
    addChildAt(_friendsPlaying, std::min(getChildIndex(_backBtn.get()) + 1, numChildren()));
}

void FriendChallengeMenu::leaveFriendList() {
    _friendList.clear();
}

// --- the tiles' taps ---

void FriendChallengeMenu::play(std::shared_ptr<QuickChallenge> challenge) {
    if (!challenge || !app) return;
    // The user is logged as player 2 when the friend has already played, and otherwise as player
    // 1, whoever sent the challenge.
    const bool second = friendStatus(*challenge) == QuickChallengePlayerStatus::played;
    logEvent("Quick Challenge play", {{"player", std::string(second ? "2" : "1")}});
    app->playQuickChallenge(challenge->id);
}

void FriendChallengeMenu::showResult(std::shared_ptr<QuickChallenge> challenge) {
    if (!challenge || !app) return;
    logEvent("Quick Challenge result");
    app->showFriendChallengeResult(std::move(challenge));
}

void FriendChallengeMenu::showHistory() {
    if (app) app->showFriendChallengeHistory();
}

void FriendChallengeMenu::newChallenge() {
    // An open message or panel blocks the tap, so a second dialog cannot be stacked on the first.
    if (_message.showing() || _panel) return;
    // The replaceable function, when set, decides whether the connection can be tested at all. A
    // platform that cannot tell goes straight on to the limit.
    const bool supported =
        networkSupported ? networkSupported() : nativeExtensions::NetworkStatus::isSupported();
    if (supported && !nativeExtensions::NetworkStatus::hasConnection()) {
        _message.show(StringsStore::get("friendsChallengeFriendListOfflineMessage"));
        return;
    }
    auto* quick = store();
    // Counted from the store at the moment of the tap, so challenges merged since the last redraw
    // count too. Being exactly at the limit already refuses a new one.
    const std::size_t shown = quick ? quick->retrieveMenu().size() : 0;
    if (shown >= static_cast<std::size_t>(data::AppConfig::quickChallengeLimit)) {
        _message.show(StringsStore::get("friendChallengeLimitReached"));
        return;
    }
    if (app) app->showChallengeFriendSelect();
}

// Chooses how a challenge may be closed from its state. The tests depend on their order: ended
// ones go at once, then those the server does not know, then the ones that may be declined, and
// what is left is a chicken-out.
void FriendChallengeMenu::close(std::shared_ptr<QuickChallenge> challenge) {
    if (!challenge || _panel || _message.showing()) return;
    _challengeToDelete = challenge;
    const std::string& you = youStatus(*challenge);
    if (finished(*challenge)) {
        dismiss(*challenge);
        return;
    }
    // A server id of 0 means that the server has no record of the challenge yet, so it can be
    // withdrawn with no message to the other side.
    if (you == QuickChallengePlayerStatus::challenging && challenge->serverId == 0) {
        openPanel(Treatment::cancel, "friendChallengeDeleteMessage");
        return;
    }
    const bool played = you == QuickChallengePlayerStatus::played;
    // The age runs from the start time and the comparison is strict: 432001 seconds is declined,
    // 432000 is a chicken-out. A played challenge without a start time has age 0 and so falls
    // through to the chicken-out.
    if ((played && ageOf(*challenge) > MIN_TIME_FOR_CHICKEN) ||
        you == QuickChallengePlayerStatus::challenged) {
        openPanel(Treatment::decline,
                  played ? "friendChallengeCancelMessage" : "friendChallengeDeclineMessage");
        return;
    }
    // Also reached by a challenge the user sent but has not played once it has a server id.
    openPanel(Treatment::chickenOut, "friendChallengeChickenOutMessage");
}

// --- closing a challenge ---

std::string FriendChallengeMenu::panelText() const {
    // Reads the text back from the art kept in _panelSource, so it reports what the panel was
    // really given.
    if (!_panelSource) return {};
    auto field = ArtLibrary::textField(*_panelSource, "message");
    return field ? field->text() : std::string();
}

void FriendChallengeMenu::openPanel(Treatment treatment, const std::string& textId) {
    // closePanel must leave _challengeToDelete alone: close has stored it just before this call,
    // and confirm still needs it.
    closePanel();
    _treatment = treatment;
    const double s = ScreenSize::scale;
    const bool chicken = treatment == Treatment::chickenOut;
    auto art = ArtLibrary::createContainer(chicken ? "ScorecardChickenForfeit" : "ScorecardForfeitConfirm");
    // Without the art no panel opens and the challenge stays as it is, because only the yes button
    // leads to confirm.
    if (!art) return;
    widgets::setFittedText(*art, "message", StringsStore::get(textId));
    std::vector<const char*> hidden{"yesBtn", "noBtn"};
    // Only the forfeit panel has the warning sign; a cancel or decline is no forfeit.
    if (!chicken) hidden.push_back("warning");
    for (const char* name : hidden)
        if (auto child = ArtLibrary::child(*art, name)) child->setVisible(false);
    _panelSource = art;
    _panelArt = std::make_shared<engine::BitmapButton>(art);
    _panelArt->setName("confirmArt");
    _panelArt->blockEvents();
    _yesBtn = std::make_shared<engine::StandardButton>(StringsStore::get("scorecardForfeitConfirm"));
    _yesBtn->setName("yesBtn");
    _noBtn = std::make_shared<engine::StandardButton>(StringsStore::get("scorecardForfeitCancel"));
    _noBtn->setName("noBtn");
    for (auto& [button, placeholder] : {std::pair{_yesBtn, "yesBtn"}, std::pair{_noBtn, "noBtn"}}) {
        if (auto at = ArtLibrary::child(*art, placeholder)) {
            // The art's own buttons are hidden and serve as position marks. Their coordinates are
            // in art units, so an x of 100 becomes 150 at a scale of 1.5.
            button->setX(at->x() * s);
            button->setY(at->y() * s);
        }
        button->blockEvents();
    }
    _panel = std::make_shared<platform::Sprite>();
    _panel->setName(chicken ? "chickenOutPanel" : "confirmPanel");
    _panel->addChild(_panelArt);
    _panel->addChild(_yesBtn);
    _panel->addChild(_noBtn);
    addChild(_panel);
    _panelListeners += _yesBtn->click.add([this] { confirm(); });
    _panelListeners += _noBtn->click.add([this] { closePanel(); });
}

void FriendChallengeMenu::closePanel() {
    // Cleared even when there is no panel. The rest may run repeatedly, as openPanel, confirm and
    // dispose all call it without checking first.
    _panelListeners.clear();
    if (!_panel) return;
    if (_panel->parent() == this) removeChild(_panel.get());
    for (engine::BitmapButton* button : {_panelArt.get(), static_cast<engine::BitmapButton*>(_yesBtn.get()),
                                         static_cast<engine::BitmapButton*>(_noBtn.get())})
        if (button) button->dispose();
    _panel.reset();
    _panelSource.reset();
    _panelArt.reset();
    _yesBtn.reset();
    _noBtn.reset();
}

void FriendChallengeMenu::confirm() {
    // Dropping the listeners first keeps a second tap on yes from applying the treatment twice.
    // The challenge is moved out as well, so nothing stays chosen afterwards.
    _panelListeners.clear();
    auto chosen = std::move(_challengeToDelete);
    // The treatment works on the stored row as it is now, not on what the tile was given.
    std::shared_ptr<QuickChallenge> copy;
    if (chosen && store()) copy = store()->retrieveChallenge(chosen->id);
    if (!copy) {
        platform::log::warning(kTag, "the challenge to close is no longer stored: nothing done");
    } else {
        switch (_treatment) {
            case Treatment::cancel:
                cancel(*copy);
                break;
            case Treatment::decline:
                decline(*copy);
                break;
            case Treatment::chickenOut:
                chickenOut(*copy);
                break;
            // An ended challenge is dismissed by close without a panel, so there is nothing to do
            // here.
            case Treatment::dismiss:
                break;
        }
    }
    closePanel();
    // Runs in the failure case too, so a tile whose challenge has vanished from the store
    // disappears from the carousel.
    redraw();
}

void FriendChallengeMenu::dismiss(const QuickChallenge& challenge) {
    // The reference stays valid after this reset, because close holds its own shared pointer for
    // the length of the call.
    _challengeToDelete.reset();
    if (auto* quick = store()) quick->removeChallengeFromMenu(challenge);
    redraw();
}

// Local only: close chooses this when the server id is 0, so the service has nothing to be told.
void FriendChallengeMenu::cancel(QuickChallenge& challenge) {
    if (auto* quick = store()) quick->deleteChallenge(challenge);
    logEvent("Quick Challenge cancelled");
}

void FriendChallengeMenu::decline(QuickChallenge& challenge) {
    // The statuses are set before the record is handed on, so store and service both receive it as
    // declined.
    challenge.status = QuickChallengeStatus::declined;
    if (challenge.you) challenge.you->status = QuickChallengePlayerStatus::declined;
    auto* quick = store();
    // With a server id the record is kept as declined and the server told; with none there is
    // nobody to tell, and the local row is simply deleted.
    if (challenge.serverId != 0) {
        if (quick) quick->declineChallenge(challenge);
        if (auto* link = service()) link->forfeitChallenge(challenge);
    } else if (quick) {
        quick->deleteChallenge(challenge);
    }
    logEvent("Quick Challenge declined");
}

void FriendChallengeMenu::chickenOut(QuickChallenge& challenge) {
    // As in decline, the new statuses must be in the record before the store and the service get
    // it.
    challenge.status = QuickChallengeStatus::cancelled;
    if (challenge.you) challenge.you->status = QuickChallengePlayerStatus::cancelled;
    if (auto* quick = store()) quick->forfeitChallenge(challenge);
    auto* link = service();
    // The friend's status is tested before the server id, so a forfeit against a friend who has
    // played is logged as declined, whatever the id.
    if (friendStatus(challenge) == QuickChallengePlayerStatus::played) {
        if (link) link->forfeitChallenge(challenge);
        logEvent("Quick Challenge declined");
    } else if (challenge.serverId != 0) {
        if (link) link->forfeitChallenge(challenge);
        logEvent("Quick Challenge closed");
    } else {
        // The server has not issued this challenge yet, so it needs the separate call instead of
        // the ordinary forfeit.
        if (link) link->forfeitBeforeIssueChallenge(challenge);
        logEvent("Quick Challenge closed");
    }
}

// --- start and stop ---

void FriendChallengeMenu::start() {
    ViewContainer::start();
    // The back button is made together with the carousel, so this test covers both.
    if (!_menu) return;
    whileStarted += _backBtn->click.add([this] {
        if (app) app->showMainMenu();
    });
    joinTiles();
}

void FriendChallengeMenu::handleBackButton(platform::Event&) {
    if (app) app->showMainMenu();
}

// Drops what could act on a screen no longer shown. start joins the back button and the tiles
// again, whereas the store updates and the friend list are joined in prepare.
void FriendChallengeMenu::stop() {
    if (_menu) _menu->stop();
    whileStarted.clear();
    leaveFriendList();
    _dataUpdated.disconnect();
    _tileListeners.clear();
    _panelListeners.clear();
    ViewContainer::stop();
}

// Repeats the disconnecting done in stop, so it does not depend on stop having run. _layout is
// cleared before the carousel is disposed, so the carousel's last moves reach no listener.
void FriendChallengeMenu::dispose() {
    _prepared = 0;
    _baking.reset();
    _layout.clear();
    whileStarted.clear();
    leaveFriendList();
    _dataUpdated.disconnect();
    _tileListeners.clear();
    closePanel();
    _message.close();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _pageIndicator);
    widgets::disposeChild(*this, _friendsPlaying);
    _friendsPlayingText.clear();
    _challengeToDelete.reset();
    // Takes off whatever children remain beyond the named ones, so the container ends up empty.
    while (numChildren() > 0)
        removeChildAt(0);
}

}  // namespace lobwick::menus

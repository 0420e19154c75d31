/*
 * Builds an opponent picker in stages and turns a tap on it into a stored challenge. prepareAhead
 * first creates the backdrop and carousel and fills the carousel with paired opponents, then bakes
 * tiles call by call, and adds the page dots and the friend's picture last. start connects the
 * back button and every tile's signal, and stop drops those connections, while the link from
 * carousel to dots lasts until dispose. A chosen opponent is written into the challenge object
 * passed to the constructor, and the id left there after storing decides where the hub opens.
 */
#include "menus/friends/QuickChallengeSelectChallenge.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/config/Venues.h"
#include "data/services/StoreManager.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/VenueConfig.h"
#include "menus/friends/QuickChallengeItemRenderer.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/random/RandomSource.h"
#include "shell/App.h"
#include "widgets/BackButton.h"
#include "widgets/CentredHList.h"
#include "widgets/LazyItems.h"
#include "widgets/PageIndicator.h"
#include "widgets/ProfilePic.h"
#include "widgets/carouselScreen.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using data::QuickChallengePlayerStatus;
using data::QuickChallengeStatus;
using engine::ScreenSize;
using engine::StringsStore;
using platform::ArtLibrary;

namespace {

constexpr const char* kTag = "QuickChallengeSelectChallenge";
// Used twice: for the titled backdrop, and again in buildControls, where fresh art is made just to
// read the position of the picture's placeholder.
constexpr const char* kBackground = "FriendChallengeSelectChallenge";
// Layout units from the screen's centre: the carousel's top edge and the page dots.
constexpr double kCarouselY = -206;
constexpr double kIndicatorY = 268;

// One of the friend-challenge venues, each as likely.
std::string drawVenue() {
    // The draw is scaled to the list and rounded down: with 4 venues a draw of 0.6 gives 2.4 and
    // so index 2. The check after it keeps a draw of exactly 1 on the last venue.
    const auto& venues = data::Venues::quickChallengeVenues();
    auto index =
        static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(venues.size())));
    if (index >= venues.size()) index = venues.size() - 1;
    return venues[index]->id;
}

}  // namespace

QuickChallengeSelectChallenge::QuickChallengeSelectChallenge(platform::Signal<double>* tick_,
                                                             shell::App* app_,
                                                             data::StoreManager* storeManager_,
                                                             std::shared_ptr<data::QuickChallenge> challenge,
                                                             bool returnToHistory)
    : ViewContainer(tick_, app_, storeManager_),
      _challenge(std::move(challenge)),
      _returnToHistory(returnToHistory) {
    setName("QuickChallengeSelectChallenge");
}

QuickChallengeSelectChallenge::~QuickChallengeSelectChallenge() = default;

shell::ScreenFactory QuickChallengeSelectChallenge::factory() {
    return [](shell::App& a, const shell::ScreenArgs& args) -> std::shared_ptr<shell::ViewContainer> {
        return std::make_shared<QuickChallengeSelectChallenge>(&a.uiTick(), &a, a.storeManager(),
                                                               args.challenge, args.flag);
    };
}

void QuickChallengeSelectChallenge::prepare() {
    // Runs all the stages in one go, for a caller that does not spread them over frames.
    while (prepareAhead()) {
    }
}

// One piece of work per call; true means call again. _prepared moves from 0 to 1 once the carousel
// is filled, stays at 1 while buildNext reports true, and becomes 2 after buildControls, so the
// call after that returns false. Stage 1 needs _menu and _tileData from stage 0.
bool QuickChallengeSelectChallenge::prepareAhead() {
    switch (_prepared) {
        case 0:
            _background = widgets::titledBackdrop(kBackground, StringsStore::get("fcSelectChallengeTitle"));
            _backBtn = std::make_shared<widgets::BackButton>();
            _backBtn->setName("backBtn");
            _menu =
                widgets::tileCarousel(widgets::ItemRendererClass::of<QuickChallengeItemRenderer>(),
                                      QuickChallengeItemRenderer::tileWidth,
                                      QuickChallengeItemRenderer::tileHeight, kCarouselY, tick->listenable());
            _menu->setName("challengeList");
            addChild(_background);
            addChild(_backBtn);
            addChild(_menu);
            // Comes after _menu is created, since it ends by handing the records to the carousel.
            setMenuData();
            break;
        case 1:
            if (widgets::buildNext(*_menu)) return true;
            buildControls();
            break;
        default:
            return false;
    }
    ++_prepared;
    return true;
}

void QuickChallengeSelectChallenge::buildControls() {
    const double s = ScreenSize::scale;
    const int count = static_cast<int>(_tileData.size());
    _menu->scrollToIndexInstantly(0);
    _pageIndicator = std::make_shared<widgets::PageIndicator>(count);
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setY(kIndicatorY * s);
    // std::clamp needs its upper bound to be no lower than its lower one, and an empty list would
    // give 0 and -1. With 3 tiles the page is held between 0 and 2.
    if (count > 0)
        _pageIndicator->setPage(std::clamp(_menu->currentItem, 0, count - 1));
    else
        _pageIndicator->setVisible(false);  // no dots to light
    addChild(_pageIndicator);
    // Kept in _layout rather than whileStarted, so the dots follow the carousel even while the
    // screen is not started. An index outside the dots is ignored.
    _layout += _menu->itemChanged().add([this](int index) {
        if (_pageIndicator && index >= 0 && index < _pageIndicator->pageCount())
            _pageIndicator->setPage(index);
    });

    // The friend's framed picture over the background's placeholder.
    if (auto art = ArtLibrary::createContainer(kBackground))
        if (auto place = ArtLibrary::child(*art, "friendProfilePic")) {
            // A missing challenge or friend gives an empty address, and the picture is still
            // created and placed.
            const std::string url =
                _challenge && _challenge->friend_ ? _challenge->friend_->imageUrl : std::string();
            _friendPic = std::make_shared<widgets::ProfilePic>(url, place->width(), true);
            _friendPic->setName("friendProfilePic");
            _friendPic->setMouseEnabled(false);
            _friendPic->setX(place->x() * s);
            _friendPic->setY(place->y() * s);
            addChild(_friendPic);
        }
}

void QuickChallengeSelectChallenge::setMenuData() {
    _tileData.clear();
    std::vector<data::QuickChallengeOpponent> opponents;
    // The list is copied, so the venues drawn below are set on this screen's own entries and not
    // on the store's.
    if (storeManager && storeManager->playersStore)
        if (auto found = storeManager->playersStore->retrieveFriendsChallengeOpponents()) opponents = *found;
    if (opponents.empty()) platform::log::warning(kTag, "the players database offers no opponents");

    // Paired in the store's order; an entry whose player is missing cannot be played and is left out.
    std::shared_ptr<SelectChallengeTileData> open;
    // `open` is the tile still waiting for its second opponent. It enters _tileData with its first
    // one, so an odd count leaves a last tile with one half filled. The indexes are positions in
    // the store's list, gaps included: of entries 0 to 4 with number 1 missing, the tiles hold 0
    // and 2, then 3 and 4.
    for (std::size_t k = 0; k < opponents.size(); ++k) {
        auto& opponent = opponents[k];
        if (!opponent.player) {
            platform::log::warning(kTag, "opponent " + std::to_string(k) + " names no player: left out");
            continue;
        }
        opponent.venue = drawVenue();
        if (!open) {
            open = std::make_shared<SelectChallengeTileData>();
            open->opponent1 = opponent;
            open->index1 = static_cast<int>(k);
            _tileData.push_back(open);
        } else {
            open->opponent2 = opponent;
            open->index2 = static_cast<int>(k);
            open.reset();
        }
    }
    // Each std::any wraps a shared pointer to the tile data, the type the renderer's setData looks
    // for. The records are shared with _tileData, not copied.
    _menu->setData(std::vector<std::any>(_tileData.begin(), _tileData.end()));
}

void QuickChallengeSelectChallenge::start() {
    ViewContainer::start();
    // Without a prepared carousel there is nothing to connect.
    if (!_menu) return;
    whileStarted += _backBtn->click.add([this] { goBack(); });
    // The tiles are connected one by one because each renderer has its own signal. This relies on
    // the carousel having its renderers by now, which is why the records are set during
    // preparation.
    for (const auto& renderer : _menu->itemRenderers)
        if (auto* tile = dynamic_cast<QuickChallengeItemRenderer*>(renderer.get()))
            whileStarted += tile->challengeSelected().add(
                [this](const data::QuickChallengeOpponent& opponent) { challengeSelected(opponent); });
}

void QuickChallengeSelectChallenge::handleBackButton(platform::Event&) {
    goBack();
}

void QuickChallengeSelectChallenge::goBack() {
    if (!app) return;
    if (_returnToHistory)
        app->showFriendChallengeHistory();
    else
        app->showChallengeFriendSelect();
}

void QuickChallengeSelectChallenge::challengeSelected(const data::QuickChallengeOpponent& opponent) {
    if (!app) return;
    if (!_challenge || !opponent.player) {
        platform::log::warning(kTag, "a choice without a challenge or an opponent is ignored");
        return;
    }
    // A reference to the shared object, so whoever else holds the challenge sees these changes
    // too.
    auto& c = *_challenge;
    // Opponent, venue, difficulty and the three statuses are all filled in before the store is
    // called, so the stored record is complete. The two sides differ: the user becomes challenging
    // and the friend challenged.
    c.opponent = opponent.player;
    c.venue = opponent.venue;
    c.difficulty = opponent.difficulty;
    c.status = QuickChallengeStatus::inProgress;
    if (c.you) c.you->status = QuickChallengePlayerStatus::challenging;
    if (c.friend_) c.friend_->status = QuickChallengePlayerStatus::challenged;
    // A record that came with an id must not open the hub at another challenge when the write fails.
    c.id = 0;
    if (storeManager && storeManager->quickStore)
        storeManager->quickStore->storeNewChallenge(c);
    else
        platform::log::warning(kTag, "no friend-challenge store: the challenge is not kept");
    if (c.id == 0) platform::log::warning(kTag, "the new challenge was not stored: the hub opens without it");
    // Opens the hub with whatever id the challenge has after the store call, which is still 0 if
    // nothing was stored.
    app->showFriendChallengeMenu(c.id);
    platform::Analytics::main().logEvent("Quick Challenge created", {{"opponent", opponent.player->id}});
}

void QuickChallengeSelectChallenge::stop() {
    // The carousel is null when the screen was never prepared or is already disposed. What was
    // prepared is kept, so the screen can start again without baking its tiles anew.
    if (_menu) _menu->stop();
    whileStarted.clear();
    ViewContainer::stop();
}

void QuickChallengeSelectChallenge::dispose() {
    // The carousel's link to the dots is cut before either is freed, so a last move during
    // disposal cannot reach a dead indicator.
    _layout.clear();
    whileStarted.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _pageIndicator);
    widgets::disposeChild(*this, _friendPic);
    _tileData.clear();
    while (numChildren() > 0)
        removeChildAt(0);
    // Back to the first stage, so a later prepareAhead builds everything again instead of
    // reporting that it is done.
    _prepared = 0;
}

}  // namespace lobwick::menus

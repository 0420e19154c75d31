/*
 * Runs a carousel with a scores panel and an opponents panel, whose buttons lead to a new
 * challenge against the selected friend. Preparation is cut into small steps: prepareAhead does
 * one per call, prepare runs those that are left, and placeCarousel then moves the finished
 * carousel from _carousel to _menu and puts it on the display. A button's tap brings the panel's
 * draft to replayButtonClicked or rematchButtonClicked, where mayIssue must agree before
 * newChallenge builds the real challenge from it. The user's profile is requested when the
 * carousel is placed and arrives by signal, so a tap can come before it.
 */
#include "menus/friends/FriendChallengeHistoryPanelsMenu.h"

#include <algorithm>
#include <any>
#include <utility>
#include <vector>

#include "data/config/AppConfig.h"
#include "data/config/FriendIdType.h"
#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/services/StoreManager.h"
#include "data/utils/Date.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/friends/FriendChallengeHistoryMenuRenderer.h"
#include "menus/friends/FriendMessageDialog.h"
#include "menus/friends/HistoryMenuData.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "widgets/BackButton.h"
#include "widgets/CentredHList.h"
#include "widgets/LazyItems.h"
#include "widgets/PageIndicator.h"
#include "widgets/carouselScreen.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using data::QuickChallenge;
using engine::ScreenSize;
using nativeExtensions::Facebook;
using platform::ArtLibrary;

namespace {

constexpr const char* kTag = "FriendChallengeHistoryPanelsMenu";
// Layout units: the carousel's top edge (the panels stand centred) and the page dots under it.
constexpr double kCarouselY = -FriendChallengeHistoryMenuRenderer::panelHeight / 2;
// The panels reach from -260 to 260 around the centre, so the dots stand 30 units below their
// edge.
constexpr double kIndicatorY = 290;
constexpr double kIntroSeconds = 1;
// The backdrop's picture in this many steps, a few of its parts each.
constexpr int kBackgroundSteps = 3;

// Used for both sides of a new challenge, so both get the facebook id type. The status is left
// unset for the caller.
std::shared_ptr<data::QuickChallengePlayer> sideFrom(const std::string& id, const std::string& name,
                                                     const std::string& image) {
    auto side = std::make_shared<data::QuickChallengePlayer>();
    side->id = id;
    side->idType = std::string(data::FriendIdType::facebook);
    side->name = name;
    side->imageUrl = image;
    return side;
}

}  // namespace

FriendChallengeHistoryPanelsMenu::FriendChallengeHistoryPanelsMenu(platform::Signal<double>* tick_,
                                                                   shell::App* app_,
                                                                   data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {
    setName("FriendChallengeHistoryPanelsMenu");
}

// The Facebook signals are static and can outlive the screen, so its listeners must not stay
// connected to a destroyed object.
FriendChallengeHistoryPanelsMenu::~FriendChallengeHistoryPanelsMenu() {
    leaveProfile();
}

// The clock and the store come from the app, so the screen arguments are not used.
shell::ScreenFactory FriendChallengeHistoryPanelsMenu::factory() {
    return [](shell::App& a, const shell::ScreenArgs&) -> std::shared_ptr<shell::ViewContainer> {
        return std::make_shared<FriendChallengeHistoryPanelsMenu>(&a.uiTick(), &a, a.storeManager());
    };
}

// Finishes whatever steps remain, so the result is the same whether none, some or all of them were
// run ahead.
void FriendChallengeHistoryPanelsMenu::prepare() {
    while (prepareAhead()) {
    }
    placeCarousel();
    if (!_menu) return;
    // Lazy panels leave out this glide when they are built, so it is started here, once the
    // carousel is in place.
    for (int i = 0; i < 2; ++i)
        if (auto* p = panel(i)) p->showFromEnd();
    // The opening glide from the last panel back to the first shows that there is more than one.
    const int last = static_cast<int>(_menu->itemRenderers.size()) - 1;
    _menu->scrollToIndexInstantly(last);
    // The dots are set to the page just jumped to; a negative currentItem counts as page 0.
    _pageIndicator->setPage(std::max(_menu->currentItem, 0));
    _menu->scrollTo(0, kIntroSeconds);
}

// The backdrop a few parts a frame, the carousel with its models, then a panel a frame; the
// carousel shows once prepared.
bool FriendChallengeHistoryPanelsMenu::prepareAhead() {
    // The order of the tests is the order of the work, one piece per call. While _baking exists
    // the backdrop is drawn and then placed; only after that is the carousel made and its panels
    // built. _menu is tested as well because placing the carousel empties _carousel, and a further
    // call would otherwise build a second one.
    if (_prepared == 0)
        buildBackground();
    else if (_baking && !_baking->done())
        _baking->step();
    else if (_baking)
        placeBackground();
    else if (!_carousel && !_menu)
        buildCarousel();
    else if (!_carousel || !widgets::buildNext(*_carousel))
        return false;
    // Reached only when a step was done. The count leaves 0 with the first step, which keeps the
    // backdrop from being started again until dispose resets it.
    ++_prepared;
    return true;
}

void FriendChallengeHistoryPanelsMenu::buildBackground() {
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(ArtLibrary::create("MenuBackground"));
    if (auto band = ArtLibrary::createContainer("FriendChallengeMenuBackground")) {
        // No subtitle here, and an empty band would look unfinished.
        for (const char* part : {"subtitle", "titleBand"})
            if (auto child = ArtLibrary::child(*band, part)) child->setVisible(false);
        holder->addChild(band);
    }
    const double s = ScreenSize::scale;
    // The picture is not complete yet: prepareAhead calls step until done() holds, and
    // placeBackground collects the result.
    _baking = std::make_unique<engine::SteppedBitmap>(holder, s, s, kBackgroundSteps);
}

void FriendChallengeHistoryPanelsMenu::placeBackground() {
    _background = std::make_shared<engine::BitmapSprite>();
    // The picture must be taken over before _baking is released. That release is also what lets
    // prepareAhead go on to the carousel.
    _background->adopt(_baking->finish());
    _baking.reset();
    _background->setName("background");
    addChild(_background);
}

// The carousel is filled here but not added to the display; it waits in _carousel while its panels
// are built.
void FriendChallengeHistoryPanelsMenu::buildCarousel() {
    _carousel = widgets::tileCarousel(
        widgets::ItemRendererClass::of<LazyFriendChallengeHistoryMenuRenderer>(),
        FriendChallengeHistoryMenuRenderer::panelWidth, FriendChallengeHistoryMenuRenderer::panelHeight,
        kCarouselY, tick->listenable());
    // The panels are baked a piece at a time, each reading the store as it bakes.
    std::vector<std::any> panels;
    // This order makes the scores page 0 and the opponents page 1.
    for (int kind : {HistoryMenuData::scores, HistoryMenuData::opponents}) {
        auto model = std::make_shared<HistoryMenuData>();
        model->tick = tick;
        model->storeManager = storeManager;
        model->panelType = kind;
        panels.emplace_back(std::move(model));
    }
    _carousel->setData(std::move(panels));
}

// The exchange leaves _carousel null, so a second call returns at once and does not add the parts
// or ask for the profile again.
void FriendChallengeHistoryPanelsMenu::placeCarousel() {
    if (!_carousel) return;
    _menu = std::exchange(_carousel, nullptr);
    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");
    addChild(_menu);
    // Over the carousel: on the smaller phones a panel's edge reaches the corner.
    addChild(_backBtn);

    // Both listeners are connected before the request, so an answer that comes straight away is
    // not missed.
    _profile +=
        Facebook::userInfoLoadComplete.add(this, &FriendChallengeHistoryPanelsMenu::userInfoLoadComplete);
    _profile += Facebook::userInfoLoadFailed.add(this, &FriendChallengeHistoryPanelsMenu::userInfoLoadFailed);
    Facebook::getUserInfo("me");

    _pageIndicator = std::make_shared<widgets::PageIndicator>(static_cast<int>(_menu->itemRenderers.size()));
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setY(kIndicatorY * ScreenSize::scale);
    addChild(_pageIndicator);
    // Held in _layout, which lasts until dispose, and not in whileStarted, so the dots can follow
    // the carousel before the screen is started. An index outside the pages is ignored.
    _layout += _menu->itemChanged().add([this](int index) {
        if (_pageIndicator && index >= 0 && index < _pageIndicator->pageCount())
            _pageIndicator->setPage(index);
    });
}

// Gives null before the carousel is placed, for an index outside it and for an item of another
// type, so callers need to test only the result.
FriendChallengeHistoryMenuRenderer* FriendChallengeHistoryPanelsMenu::panel(int index) const {
    if (!_menu || index < 0 || index >= static_cast<int>(_menu->itemRenderers.size())) return nullptr;
    return dynamic_cast<FriendChallengeHistoryMenuRenderer*>(
        _menu->itemRenderers[static_cast<std::size_t>(index)].get());
}

// --- the user's profile ---

void FriendChallengeHistoryPanelsMenu::userInfoLoadComplete(const nativeExtensions::FBFriend& profile) {
    _userInfo = profile;
}

// Nothing to undo: _userInfo stays as it was, and while it is empty mayIssue abandons the tap.
void FriendChallengeHistoryPanelsMenu::userInfoLoadFailed() {}

void FriendChallengeHistoryPanelsMenu::leaveProfile() {
    _profile.clear();
}

// --- the two buttons ---

bool FriendChallengeHistoryPanelsMenu::mayIssue(const char* what) {
    // The panels' buttons are heard only while the screen is started; the first half of the
    // change of screen that follows a replay or rematch must not issue a second one.
    if (!started() || _message.showing()) return false;
    // Without a store the count is taken as 0.
    auto* quick = storeManager ? storeManager->quickStore.get() : nullptr;
    const std::size_t shown = quick ? quick->retrieveMenu().size() : 0;
    // Reaching the limit is enough to refuse: if it were 10, 9 listed challenges would allow one
    // more and 10 would not.
    if (shown >= static_cast<std::size_t>(data::AppConfig::quickChallengeLimit)) {
        _message.show(engine::StringsStore::get("friendChallengeLimitReached"));
        return false;
    }
    // newChallenge reads _userInfo without a check of its own, so this test has to pass before it
    // is called.
    if (!_userInfo) {
        platform::log::warning(
            kTag, std::string("the user's own profile has not arrived: the ") + what + " is abandoned");
        return false;
    }
    return true;
}

// Takes only the friend from the draft and copies the details into new players, so later changes
// to the challenge's sides do not reach the panel's draft. The statuses, opponent, venue and
// difficulty are left to the caller.
std::shared_ptr<QuickChallenge> FriendChallengeHistoryPanelsMenu::newChallenge(
    const QuickChallenge& draft) const {
    auto c = std::make_shared<QuickChallenge>();
    c->status = std::string(data::QuickChallengeStatus::inProgress);
    c->startTime = data::Date::now();
    c->numberOfSets = 1;
    c->you = sideFrom(_userInfo->id, _userInfo->name, _userInfo->profilePicUrl);
    const auto& other = draft.friend_;
    // A draft without a friend gives a blank side, not a null one, so callers can set its status
    // directly.
    c->friend_ = other ? sideFrom(other->id, other->name, other->imageUrl) : sideFrom({}, {}, {});
    return c;
}

// A replay keeps the opponent, venue and difficulty of the selected challenge, so it needs no
// picker and is stored at once.
void FriendChallengeHistoryPanelsMenu::replayButtonClicked(std::shared_ptr<QuickChallenge> draft) {
    if (!draft) {
        platform::log::warning(kTag, "no challenge is selected: nothing to replay");
        return;
    }
    if (!mayIssue("replay")) return;
    auto challenge = newChallenge(*draft);
    challenge->you->status = std::string(data::QuickChallengePlayerStatus::challenging);
    challenge->friend_->status = std::string(data::QuickChallengePlayerStatus::challenged);
    challenge->opponent = draft->opponent;
    challenge->venue = draft->venue;
    challenge->difficulty = draft->difficulty;
    if (auto* quick = storeManager ? storeManager->quickStore.get() : nullptr)
        quick->storeNewChallenge(*challenge);
    // The challenge has gone to the store before the menu is asked to open with its id; keep that
    // order.
    if (app) app->showFriendChallengeMenu(challenge->id);
    platform::Analytics::main().logEvent(
        "Quick Challenge created",
        {{"opponent", challenge->opponent ? challenge->opponent->id : std::string()}});
}

// Unlike a replay, the challenge is neither stored nor logged here: it goes on to the picker
// unfinished.
void FriendChallengeHistoryPanelsMenu::rematchButtonClicked(std::shared_ptr<QuickChallenge> draft) {
    if (!draft) {
        platform::log::warning(kTag, "no friend is selected: nothing to rematch");
        return;
    }
    if (!mayIssue("rematch")) return;
    // The opponent picker chooses the computer opponent and sets the statuses.
    if (app) app->showSelectQuickChallenge(newChallenge(*draft), true);
}

// --- start and stop ---

void FriendChallengeHistoryPanelsMenu::start() {
    // The base class starts first because mayIssue refuses while started() is false.
    ViewContainer::start();
    if (!_menu) return;
    whileStarted += _backBtn->click.add([this] {
        if (app) app->showFriendChallengeMenu();
    });
    for (int i = 0; i < 2; ++i)
        if (auto* p = panel(i)) {
            // Both panels send the same signal, so the panel's type decides which handler hears
            // it.
            if (p->panelType == HistoryMenuData::scores)
                whileStarted +=
                    p->rematchButtonClickS.add(this, &FriendChallengeHistoryPanelsMenu::replayButtonClicked);
            else
                whileStarted +=
                    p->rematchButtonClickS.add(this, &FriendChallengeHistoryPanelsMenu::rematchButtonClicked);
        }
}

void FriendChallengeHistoryPanelsMenu::stop() {
    // Cut off before anything else, so no tap can issue a challenge while the screen is stopping.
    whileStarted.clear();
    leaveProfile();
    // The carousel and the list inside each panel scroll separately, so each has to be halted.
    if (_menu) _menu->stop();
    for (int i = 0; i < 2; ++i)
        if (auto* p = panel(i)) p->stop();
    ViewContainer::stop();
}

// Works at any stage of preparation: a half-drawn backdrop is dropped, and the carousel is
// released through _carousel if it was not yet placed, or through _menu if it was. With _prepared
// back at 0, a later prepare starts from the beginning.
void FriendChallengeHistoryPanelsMenu::dispose() {
    _prepared = 0;
    _baking.reset();
    // The listener that moves the dots goes before the indicator and the carousel it depends on.
    _layout.clear();
    whileStarted.clear();
    leaveProfile();
    _message.close();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _pageIndicator);
    widgets::disposeChild(*this, _menu);
    widgets::disposeChild(*this, _carousel);
    while (numChildren() > 0)
        removeChildAt(0);
}

}  // namespace lobwick::menus

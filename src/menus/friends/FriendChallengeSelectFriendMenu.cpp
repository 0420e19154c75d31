/*
 * Lets the user pick one Facebook friend and either start a challenge, if that friend has the
 * game, or send an invitation. The screen is built in numbered steps by prepareAhead, and prepare
 * runs whatever steps are left before it asks Facebook for the user's own record and the friend
 * list. Both answers arrive through signals: the friend list fills the rows and lifts the loading
 * overlay, and friendChanged then keeps the current friend, the picture and the visible button in
 * step. Button clicks are heard between start and stop, and stop also drops any Facebook answer
 * still awaited.
 */
#include "menus/friends/FriendChallengeSelectFriendMenu.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "data/config/FriendIdType.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/utils/Date.h"
#include "data/vo/QuickChallenge.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/friends/FriendMessageDialog.h"
#include "menus/friends/SelectFriendItemRenderer.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/math/Point.h"
#include "platform/random/RandomSource.h"
#include "platform/text/TextField.h"
#include "shell/App.h"
#include "widgets/BackButton.h"
#include "widgets/CentredList.h"
#include "widgets/LoadingAnimation.h"
#include "widgets/ProfilePic.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using nativeExtensions::Facebook;
using nativeExtensions::FBFriend;
using platform::ArtLibrary;

namespace {

constexpr const char* kTag = "FriendChallengeSelectFriendMenu";
// How long a frame of the fade waits for the vignette's worker.
constexpr std::chrono::milliseconds kPatience{8};

void logEvent(const char* name, platform::AnalyticsParams params = {}) {
    platform::Analytics::main().logEvent(name, std::move(params));
}

// Where a placeholder of the background stands on screen; hidden so the bake leaves it out.
platform::Point placeOf(platform::DisplayObjectContainer& art, const char* name, double* scaleX = nullptr,
                        double* width = nullptr) {
    auto place = ArtLibrary::child(art, name);
    // A missing placeholder gives {0, 0} and leaves scaleX and width unwritten, so callers must
    // set their defaults first.
    if (!place) return {0, 0};
    place->setVisible(false);
    if (scaleX) *scaleX = place->scaleX();
    if (width) *width = place->width();
    // Only the position is multiplied by the screen scale: x = 100 at scale 2 gives 200, while
    // scaleX and width are handed back in the art's own units.
    return {place->x() * ScreenSize::scale, place->y() * ScreenSize::scale};
}

}  // namespace

FriendChallengeSelectFriendMenu::FriendChallengeSelectFriendMenu(platform::Signal<double>* tick_,
                                                                 shell::App* app_,
                                                                 data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {
    setName("FriendChallengeSelectFriendMenu");
}

FriendChallengeSelectFriendMenu::~FriendChallengeSelectFriendMenu() = default;

// --- building ---

bool FriendChallengeSelectFriendMenu::prepareAhead() {
    // Does one step per call and returns true while there may be more to do: four finished steps
    // take _prepared from 0 to 4, and the next call returns false. The order matters, because
    // buildBackground records the places that buildList and buildButtons read, and the overlay is
    // added last so that it lies over the rest.
    switch (_prepared) {
        case 0:
            // The vignette has no text: it is drawn from its parsed form on a worker.
            if (auto art = ArtLibrary::parsed("Vignette"); art && !ArtLibrary::hasText(*art)) {
                _bakePool = std::make_unique<platform::WorkerPool>(1);
                const double s = ScreenSize::scale;
                // The task holds its own copies of the art handle and the scale and does not
                // capture this, so the worker touches no member of the screen.
                _vignetteBake = _bakePool->submit([art, s] {
                    return engine::convertDisplayObjectToBitmap(*ArtLibrary::build(*art), s, s);
                });
            }
            buildBackground();
            break;
        case 1:
            buildList();
            break;
        case 2:
            buildButtons();
            break;
        case 3:
            // Returning here without raising _prepared makes the next call try the same step
            // again, so a slow bake costs each call at most the patience time. When no bake was
            // submitted the future is not valid and the step goes straight on.
            if (_vignetteBake.valid() && _vignetteBake.wait_for(kPatience) != std::future_status::ready)
                return true;
            showLoading();
            break;
        default:
            return false;
    }
    ++_prepared;
    return true;
}

void FriendChallengeSelectFriendMenu::buildBackground() {
    _backgroundArt = ArtLibrary::createContainer("FriendChallengeSelectFriend");
    // Reset before the lookups below, since placeOf writes nothing through its pointers when a
    // placeholder is absent.
    _invitePlace = _playPlace = _youPlace = _friendPlace = {0, 0};
    _playScale = 1;
    _youWidth = _friendWidth = 0;
    if (_backgroundArt) {
        // Stays blank until friendListLoaded knows how many friends have the game.
        if (auto field = ArtLibrary::textField(*_backgroundArt, "friendsPlayingText")) field->setText("");
        _invitePlace = placeOf(*_backgroundArt, "inviteFriendsButton");
        _playPlace = placeOf(*_backgroundArt, "playButton", &_playScale);
        // Called for its side effect alone: the placeholder is hidden and its place is not used.
        placeOf(*_backgroundArt, "randomButton");
        _youPlace = placeOf(*_backgroundArt, "youPic", nullptr, &_youWidth);
        _friendPlace = placeOf(*_backgroundArt, "friendPic", nullptr, &_friendWidth);
    }
    // Built after the placeholders are hidden, so they are not in the picture. The art is kept as
    // well, because friendListLoaded changes its text and has the picture redrawn.
    _background = std::make_shared<engine::UpdateableBitmapSprite>(_backgroundArt, 1);
    _background->setName("background");
    addChild(_background);
}

void FriendChallengeSelectFriendMenu::buildList() {
    const double s = ScreenSize::scale;
    _list = std::make_shared<widgets::CentredList>(widgets::ItemRendererClass::of<SelectFriendItemRenderer>(),
                                                   kRowHeight * s, tick->listenable());
    _list->setName("friendList");
    _list->setWidth(kListWidth * s);
    _list->setHeight(kListHeight * s);
    _list->setX(kListX * s);
    _list->setY(kListY * s);
    addChild(_list);

    // Both pictures start with an empty address; userInfoLoaded and friendChanged set the real
    // ones. Place and width come from the placeholders that buildBackground measured.
    _youPic = std::make_shared<widgets::ProfilePic>("", _youWidth, true);
    _youPic->setName("youPic");
    _youPic->setX(_youPlace.x);
    _youPic->setY(_youPlace.y);
    addChild(_youPic);
    _friendPic = std::make_shared<widgets::ProfilePic>("", _friendWidth, true);
    _friendPic->setName("friendPic");
    _friendPic->setX(_friendPlace.x);
    _friendPic->setY(_friendPlace.y);
    addChild(_friendPic);
}

void FriendChallengeSelectFriendMenu::buildButtons() {
    const std::string tell = StringsStore::get("fcPostButton");
    auto up = ArtLibrary::createContainer("InviteFriendsButton");
    auto down = ArtLibrary::createContainer("InviteFriendsButtonPressed");
    // Either face may be null when its art is absent, so the label goes on those that exist.
    for (const auto& face : {up, down})
        if (face) widgets::setFittedText(*face, "tellYourFriendsText", tell);
    _inviteFriendsBtn = std::make_shared<engine::BitmapButton>(up, down);
    _inviteFriendsBtn->setName("inviteFriendsBtn");
    _inviteFriendsBtn->setX(_invitePlace.x);
    _inviteFriendsBtn->setY(_invitePlace.y);
    addChild(_inviteFriendsBtn);

    _selectBtn = std::make_shared<engine::StandardButton>(StringsStore::get("fcSelectButton"), _playScale);
    _selectBtn->setName("selectBtn");
    _inviteBtn = std::make_shared<engine::StandardButton>(StringsStore::get("fcInviteButton"), _playScale);
    _inviteBtn->setName("inviteBtn");
    // Both buttons stand on the same spot, and friendChanged shows one and hides the other. Until
    // a friend is highlighted it is the select button that shows, which is why challenge checks
    // for a current friend.
    for (const auto& button : {_selectBtn, _inviteBtn}) {
        button->setX(_playPlace.x);
        button->setY(_playPlace.y);
        addChild(button);
    }
    _inviteBtn->setVisible(false);

    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");
    addChild(_backBtn);
}

void FriendChallengeSelectFriendMenu::prepare() {
    // Finishes the steps that earlier calls to prepareAhead have not done; if they are all done,
    // the loop ends at once.
    while (prepareAhead()) {
    }
    // Listeners first: a wrapper without a native side fails both requests before they return.
    _friendListAnswers +=
        Facebook::friendListLoadComplete.add(this, &FriendChallengeSelectFriendMenu::friendListLoaded);
    _friendListAnswers +=
        Facebook::friendListLoadFailed.add(this, &FriendChallengeSelectFriendMenu::friendListFailed);
    _userInfoAnswers +=
        Facebook::userInfoLoadComplete.add(this, &FriendChallengeSelectFriendMenu::userInfoLoaded);
    // A failed record leaves the user's picture empty.
    _userInfoAnswers += Facebook::userInfoLoadFailed.add([] {});
    Facebook::getUserInfo("me");
    Facebook::getFriendList();
}

std::string FriendChallengeSelectFriendMenu::friendsPlayingText() const {
    // Reads the text from the art, not from the baked picture; without the art or the field the
    // result is an empty string.
    if (!_backgroundArt) return {};
    auto field = ArtLibrary::textField(*_backgroundArt, "friendsPlayingText");
    return field ? field->text() : std::string();
}

// --- the loading overlay ---

void FriendChallengeSelectFriendMenu::showLoading() {
    if (_loadingOverlay) return;
    _loadingOverlay = std::make_shared<platform::Sprite>();
    _loadingOverlay->setName("loadingOverlay");
    // It only dims: back and the invite-several button work while a slow answer is awaited.
    _loadingOverlay->setMouseEnabled(false);
    _loadingOverlay->setMouseChildren(false);
    auto vignette = this->vignette();
    vignette->setName("vignette");
    _loadingOverlay->addChild(vignette);
    auto spinner = std::make_shared<widgets::LoadingAnimation>(tick->listenable());
    spinner->setName("loadingAnimation");
    // Where the rows will come.
    spinner->setX((kListX + kListWidth / 2) * ScreenSize::scale);
    spinner->setY((kListY + kListHeight / 2) * ScreenSize::scale);
    _loadingOverlay->addChild(spinner);
    spinner->playFromStart();
    addChild(_loadingOverlay);
}

std::shared_ptr<engine::BitmapSprite> FriendChallengeSelectFriendMenu::vignette() {
    // With no bake to collect, the vignette is drawn here and now. Otherwise get would block until
    // the worker is done, but prepareAhead has already waited for that.
    if (!_vignetteBake.valid())
        return std::make_shared<engine::BitmapSprite>(ArtLibrary::create("Vignette"), 1);
    auto sprite = std::make_shared<engine::BitmapSprite>();
    sprite->adopt(_vignetteBake.get());
    // The single task has delivered its result, so the worker is no longer needed.
    _bakePool.reset();
    return sprite;
}

void FriendChallengeSelectFriendMenu::removeLoading() {
    // Makes repeated calls harmless: both friend list answers and dispose come through here.
    if (!_loadingOverlay) return;
    if (_loadingOverlay->parent() == this) removeChild(_loadingOverlay.get());
    // The children are disposed while the overlay still holds them; removing them first would
    // leave nothing to walk through.
    for (int i = 0; i < _loadingOverlay->numChildren(); ++i)
        if (auto* part = dynamic_cast<engine::Disposable*>(_loadingOverlay->getChildAt(i).get()))
            part->dispose();
    _loadingOverlay->removeChildren();
    _loadingOverlay.reset();
}

// --- what comes from the social network ---

void FriendChallengeSelectFriendMenu::leaveFriendList() {
    // Drops the loaded and the failed listener together, so whichever answer comes first silences
    // the other. The user record has its own set and is still awaited.
    _friendListAnswers.clear();
}

void FriendChallengeSelectFriendMenu::friendListLoaded(const std::vector<FBFriend>& friends) {
    // Only the first answer counts.
    leaveFriendList();
    // An empty list leaves the rows, the text and the current friend as they were; only the
    // overlay goes.
    if (!friends.empty()) {
        _friendList = friends;
        _tileData.clear();
        std::vector<std::shared_ptr<FriendInfo>> all;
        all.reserve(friends.size());
        int installed = 0;
        for (const FBFriend& f : friends) {
            auto info = std::make_shared<FriendInfo>();
            info->id = f.id;
            info->name = f.name;
            info->profilePicUrl = f.profilePicUrl;
            info->installed = f.installed;
            // Counts the whole list, so the number shown can be larger than the number of rows,
            // which MAX_FRIENDS limits.
            if (f.installed) ++installed;
            logEvent("Facebook friend", {{"installed", std::string(f.installed ? "yes" : "no")}});
            all.push_back(std::move(info));
        }

        // The number is joined directly to the string, so any space between them must be part of
        // the string. Exactly 1 takes the singular; 0 and 2 both take the plural.
        if (_backgroundArt) {
            widgets::setFittedText(
                *_backgroundArt, "friendsPlayingText",
                std::to_string(installed) +
                    StringsStore::get(installed == 1 ? "fcFriendPlaying" : "fcFriendsPlaying"));
            _background->update();
        }

        // A uniform shuffle, then the friends with the game first; each group keeps its random order.
        for (std::size_t i = all.size(); i > 1; --i) {
            // With i = 5 and a random value of 0.7, floor(3.5) gives 3 and entries 4 and 3 change
            // places. The min keeps j inside the range even if the random value were 1, which
            // would otherwise give 5.
            const auto j = std::min(
                static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(i))), i - 1);
            std::swap(all[i - 1], all[j]);
        }
        // Must come before the cut to MAX_FRIENDS, so that friends with the game get the limited
        // rows first. A shuffled order of B, a, C, d, where capitals have the game, becomes B, C,
        // a, d.
        std::stable_partition(all.begin(), all.end(), [](const auto& f) { return f->installed; });

        const int count = std::min<int>(MAX_FRIENDS, static_cast<int>(all.size()));
        std::vector<std::any> rows;
        for (int i = 0; i < count; ++i) {
            auto& info = all[static_cast<std::size_t>(i)];
            // The index must equal the entry's position in _tileData, because friendChanged looks
            // friends up there by the row index. Row and _tileData share the same object.
            info->listIndex = i;
            info->listLength = count;
            _tileData.push_back(info);
            rows.emplace_back(info);
        }
        _list->setData(std::move(rows));
        _list->scrollToIndexInstantly(0);
        // Called directly because itemChanged is connected in start, and this answer can arrive
        // before that.
        friendChanged(0);
    }
    // Reached for an empty list too, so the loading animation never outlasts the answer.
    removeLoading();
}

void FriendChallengeSelectFriendMenu::friendListFailed() {
    leaveFriendList();
    removeLoading();
}

void FriendChallengeSelectFriendMenu::userInfoLoaded(const FBFriend& user) {
    // Kept because challenge needs it for the user's side; until it arrives no challenge can be
    // made.
    _userInfo = user;
    if (_youPic) _youPic->setUrl(user.profilePicUrl);
}

void FriendChallengeSelectFriendMenu::friendChanged(int index) {
    // Ignores an index without a friend behind it, which covers every index while no friends are
    // loaded.
    if (index < 0 || index >= static_cast<int>(_tileData.size())) return;
    _currentFriend = _tileData[static_cast<std::size_t>(index)];
    _friendPic->setUrl(_currentFriend->profilePicUrl);
    for (const auto& renderer : _list->itemRenderers)
        if (auto* row = dynamic_cast<SelectFriendItemRenderer*>(renderer.get()))
            row->highlightedPlayerChanged(index);
    // Exactly one of the two buttons shows, so a friend without the game can be invited but not
    // challenged.
    _selectBtn->setVisible(_currentFriend->installed);
    _inviteBtn->setVisible(!_currentFriend->installed);
}

// --- the buttons ---

void FriendChallengeSelectFriendMenu::challenge() {
    // Without both sides there is no challenge to hand on; the screen stays as it is.
    if (!_currentFriend) {
        platform::log::warning(kTag, "no friend is highlighted: no challenge is made");
        return;
    }
    if (!_userInfo) {
        platform::log::warning(kTag, "the user's own record has not arrived: no challenge is made");
        return;
    }
    // The select button is hidden for such a friend, but the rule is checked again here, where the
    // record is made.
    if (!_currentFriend->installed) {
        platform::log::warning(kTag, "the highlighted friend does not have the game: no challenge is made");
        return;
    }
    auto c = std::make_shared<data::QuickChallenge>();
    c->status = std::string(data::QuickChallengeStatus::inProgress);
    c->startTime = data::Date::now();
    c->numberOfSets = 1;
    c->you = std::make_shared<data::QuickChallengePlayer>();
    c->you->id = _userInfo->id;
    c->you->name = _userInfo->name;
    c->you->imageUrl = _userInfo->profilePicUrl;
    c->you->idType = std::string(data::FriendIdType::facebook);
    c->friend_ = std::make_shared<data::QuickChallengePlayer>();
    c->friend_->id = _currentFriend->id;
    c->friend_->name = _currentFriend->name;
    c->friend_->imageUrl = _currentFriend->profilePicUrl;
    c->friend_->idType = std::string(data::FriendIdType::facebook);
    // The finished record is moved out, and this screen keeps no reference to it.
    if (app) app->showSelectQuickChallenge(std::move(c), false);
}

void FriendChallengeSelectFriendMenu::inviteFriend() {
    if (!_currentFriend) return;
    // The outcome is reported through requestDialogComplete or requestDialogFailed, so the event
    // logged below says only that the dialog was asked for.
    Facebook::inviteFriend(_currentFriend->id, StringsStore::get("fcInviteRequestTitle"),
                           StringsStore::get("fcInviteRequestMessage"));
    logEvent("Facebook invite friend");
}

void FriendChallengeSelectFriendMenu::inviteMore() {
    // An empty id lets the user choose the friends in the social network's own dialog.
    Facebook::inviteFriend("", StringsStore::get("fcInviteRequestTitle"),
                           StringsStore::get("fcInviteRequestMessage"));
    logEvent("Facebook invite more");
}

// Serves both inviteFriend and inviteMore; the signal carries nothing here that tells them apart.
void FriendChallengeSelectFriendMenu::requestDialogComplete() {
    logEvent("Facebook invitation sent");
    _message.show(StringsStore::get("fcRequestDialogComplete"));
}

void FriendChallengeSelectFriendMenu::requestDialogFailed() {
    _message.show(StringsStore::get("fcRequestDialogFailed"));
}

void FriendChallengeSelectFriendMenu::back() {
    if (app) app->showFriendChallengeMenu();
}

void FriendChallengeSelectFriendMenu::handleBackButton(platform::Event&) {
    back();
}

// --- start and stop ---

void FriendChallengeSelectFriendMenu::start() {
    ViewContainer::start();
    // The list stands for the finished build: the buttons are used below without checks of their
    // own, so every step of prepareAhead must have run before start.
    if (!_list) return;
    whileStarted += _backBtn->click.add([this] { back(); });
    whileStarted += _inviteFriendsBtn->click.add([this] { inviteMore(); });
    whileStarted += _selectBtn->click.add([this] { challenge(); });
    whileStarted += _inviteBtn->click.add([this] { inviteFriend(); });
    whileStarted += _list->itemChanged().add(this, &FriendChallengeSelectFriendMenu::friendChanged);
    whileStarted +=
        Facebook::requestDialogComplete.add(this, &FriendChallengeSelectFriendMenu::requestDialogComplete);
    whileStarted +=
        Facebook::requestDialogFailed.add(this, &FriendChallengeSelectFriendMenu::requestDialogFailed);
}

void FriendChallengeSelectFriendMenu::stop() {
    if (_list) _list->stop();
    whileStarted.clear();
    // These answers are subscribed in prepare, not in start, so a later start alone does not bring
    // them back.
    leaveFriendList();
    _userInfoAnswers.clear();
    ViewContainer::stop();
}

void FriendChallengeSelectFriendMenu::dispose() {
    // Repeats what stop does, so that no listener is left pointing at this screen when dispose is
    // called without stop.
    whileStarted.clear();
    leaveFriendList();
    _userInfoAnswers.clear();
    _message.close();
    // Goes before the general removal of children below, which would take the overlay off without
    // disposing its parts.
    removeLoading();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _list);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _inviteFriendsBtn);
    widgets::disposeChild(*this, _selectBtn);
    widgets::disposeChild(*this, _inviteBtn);
    widgets::disposeChild(*this, _youPic);
    widgets::disposeChild(*this, _friendPic);
    while (numChildren() > 0)
        removeChildAt(0);
    _backgroundArt.reset();
    _tileData.clear();
    _friendList.clear();
    _currentFriend.reset();
    _userInfo.reset();
    // A bake still under way is let finish and dropped.
    _vignetteBake = {};
    _bakePool.reset();
    // Back to the first step, so that a later prepare builds the whole screen anew.
    _prepared = 0;
}

}  // namespace lobwick::menus

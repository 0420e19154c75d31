/*
 * Builds and runs the screen that explains friend challenges and offers the login. prepareAhead
 * draws the backdrop a piece at a time; prepare finishes it, lays the live button and pictures
 * over the spots marked in the art and asks for the user's record; start connects the buttons and
 * the session signals. The login's outcome does not come back from the call itself but through
 * those signals, which choose the next screen. The picture request has its own connection group
 * because it begins in prepare, before start fills whileStarted; stop and dispose clear both
 * groups.
 */
#include "menus/friends/FriendChallengeInstructions.h"

#include <string>

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/friends/FriendLogin.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "shell/App.h"
#include "widgets/BackButton.h"
#include "widgets/ProfilePic.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using nativeExtensions::Facebook;
using platform::ArtLibrary;

namespace {

// The backdrop's picture in this many steps, a few of its parts each.
constexpr int kBackgroundSteps = 3;

// The login button's face: the label and its shadow carry the same text.
std::shared_ptr<platform::DisplayObjectContainer> loginFace(const char* className) {
    // Art that cannot be created is handed back as null, before any text is set on it.
    auto art = ArtLibrary::createContainer(className);
    if (!art) return art;
    const std::string text = StringsStore::get("fbLoginButton");
    widgets::setFittedText(*art, "label", text);
    widgets::setFittedText(*art, "labelShadow", text);
    return art;
}

}  // namespace

FriendChallengeInstructions::FriendChallengeInstructions(platform::Signal<double>* tick_, shell::App* app_,
                                                         data::StoreManager* storeManager_, int challengeId)
    : ViewContainer(tick_, app_, storeManager_), _challengeId(challengeId) {
    setName("FriendChallengeInstructions");
}

FriendChallengeInstructions::~FriendChallengeInstructions() {
    // The request's handlers hold this, so they must go even when the screen is destroyed without
    // stop or dispose.
    _pictureRequest.clear();
}

void FriendChallengeInstructions::prepare() {
    // Does whatever steps are left. If prepareAhead has not been called yet, the first pass builds
    // the backdrop, so _baking is set once the loop ends and the places can be read.
    while (prepareAhead()) {
    }
    const double s = ScreenSize::scale;
    const platform::DisplayObjectPtr next = _nextPlace, bigPlace = _bigPlace, smallPlace = _smallPlace;
    _background = std::make_shared<engine::BitmapSprite>();
    _background->adopt(_baking->finish());
    _baking.reset();
    _background->setName("background");
    _background->setMouseEnabled(false);
    addChild(_background);

    _loginBtn = std::make_shared<engine::BitmapButton>(loginFace("FBButton"), loginFace("FBButtonPressed"));
    _loginBtn->setName("loginBtn");
    if (next) {
        // The place is in the art's own units, while the button is a child of the screen: at scale
        // 2, x 150 in the art becomes 300.
        _loginBtn->setX(next->x() * s);
        _loginBtn->setY(next->y() * s);
    }
    addChild(_loginBtn);

    // Empty until the user's record brings the address.
    auto picture = [this, s](const platform::DisplayObjectPtr& place, const char* name) {
        // Without a place the picture is 100 wide and is not moved from its default position.
        auto pic = std::make_shared<widgets::ProfilePic>("", place ? place->width() : 100, true);
        pic->setName(name);
        if (place) {
            pic->setX(place->x() * s);
            pic->setY(place->y() * s);
        }
        pic->setMouseEnabled(false);
        addChild(pic);
        return pic;
    };
    _profilePic = picture(bigPlace, "profilePic");
    _profilePicSmall = picture(smallPlace, "profilePicSmall");

    _backBtn = std::make_shared<widgets::BackButton>();
    _backBtn->setName("backBtn");
    addChild(_backBtn);

    // The handlers are connected before asking, so an answer that comes at once is still heard.
    // Clearing first keeps a repeated prepare from connecting them twice.
    _pictureRequest.clear();
    _pictureRequest += Facebook::userInfoLoadComplete.add(this, &FriendChallengeInstructions::onUserInfo);
    _pictureRequest += Facebook::userInfoLoadFailed.add([this] { endPictureRequest(); });
    Facebook::getUserInfo("me");
}

// The backdrop's art, then its picture a few parts a frame while the fade covers it.
bool FriendChallengeInstructions::prepareAhead() {
    // One call builds the art, each later one draws a step, and the call that finds the picture
    // done returns false: if three steps finish it, the fifth call is the first to return false.
    if (!_baking) {
        buildBackground();
        return true;
    }
    if (_baking->done()) return false;
    _baking->step();
    return true;
}

void FriendChallengeInstructions::buildBackground() {
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(ArtLibrary::create("MenuBackground"));
    if (auto view = ArtLibrary::createContainer("FriendChallengeInstructionsView")) {
        widgets::setFittedText(*view, "howToPlay", StringsStore::get("friendHowToPlay"));
        widgets::setFittedText(*view, "pickAFriend", StringsStore::get("friendHowToPlay1"));
        widgets::setFittedText(*view, "chooseAChallenge", StringsStore::get("friendHowToPlay2"));
        widgets::setFittedText(*view, "playAMatch", StringsStore::get("friendHowToPlay3"));
        widgets::setFittedText(*view, "bestScoreWins", StringsStore::get("friendHowToPlay4"));
        _nextPlace = ArtLibrary::child(*view, "nextBtn");
        _bigPlace = ArtLibrary::child(*view, "profilePic");
        _smallPlace = ArtLibrary::child(*view, "profilePicSmall");
        // Hidden before the drawing begins, so the placeholders do not end up in the backdrop
        // under the live objects; their positions can still be read in prepare.
        for (const auto& p : {_nextPlace, _bigPlace, _smallPlace})
            if (p) p->setVisible(false);
        holder->addChild(view);
    }
    const double s = ScreenSize::scale;
    _baking = std::make_unique<engine::SteppedBitmap>(holder, s, s, kBackgroundSteps);
}

void FriendChallengeInstructions::onUserInfo(const nativeExtensions::FBFriend& user) {
    // The request ends with its first answer, so a profile loaded later for another reason does
    // not change these pictures.
    endPictureRequest();
    if (_profilePic) _profilePic->setUrl(user.profilePicUrl);
    if (_profilePicSmall) _profilePicSmall->setUrl(user.profilePicUrl);
}

void FriendChallengeInstructions::endPictureRequest() {
    _pictureRequest.clear();
}

void FriendChallengeInstructions::start() {
    ViewContainer::start();
    if (_backBtn) whileStarted += _backBtn->click.add([this] { back(); });
    if (_loginBtn) whileStarted += _loginBtn->click.add([this] { login(); });
    whileStarted += Facebook::activeSessionOpen.add(this, &FriendChallengeInstructions::onSessionOpen);
    whileStarted += Facebook::activeSessionNotOpen.add(this, &FriendChallengeInstructions::onSessionNotOpen);
}

void FriendChallengeInstructions::login() {
    if (!app) return;
    if (data::AppConfig::platform == "desktop") {
        // No social network here: the hub is reached without one.
        if (storeManager && storeManager->settingsStore)
            storeManager->settingsStore->store(data::Id::quickTutorialShown, 1);
        // This route passes no challenge id, unlike the one after a login.
        app->showFriendChallengeMenu();
        return;
    }
    if (FriendLogin::offline()) {
        app->showFacebookLoginFailed();
        return;
    }
    Facebook::openActiveSession(std::string(data::AppConfig::facebookAppId));
}

void FriendChallengeInstructions::onSessionOpen() {
    FriendLogin::afterLogin(storeManager);
    if (app) app->showFriendChallengeMenu(_challengeId);
}

void FriendChallengeInstructions::onSessionNotOpen() {
    if (app) app->showFacebookLoginFailed();
}

void FriendChallengeInstructions::handleBackButton(platform::Event&) {
    back();
}

void FriendChallengeInstructions::back() {
    if (app) app->showMainMenu();
}

void FriendChallengeInstructions::stop() {
    whileStarted.clear();
    // A request still waiting is dropped here. start does not ask again; that happens in prepare.
    _pictureRequest.clear();
    ViewContainer::stop();
}

void FriendChallengeInstructions::dispose() {
    _baking.reset();
    _nextPlace.reset();
    _bigPlace.reset();
    _smallPlace.reset();
    // Repeats what stop does, so that dispose without a stop before it still disconnects the
    // handlers ahead of the objects they listen to.
    whileStarted.clear();
    _pictureRequest.clear();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _backBtn);
    widgets::disposeChild(*this, _loginBtn);
    widgets::disposeChild(*this, _profilePic);
    widgets::disposeChild(*this, _profilePicSmall);
}

}  // namespace lobwick::menus

/*
 * Builds and runs the screen that offers another login attempt or a way on without one. prepare
 * bakes the splash art into a background bitmap and stands live buttons where the art's hidden
 * button clips are; start connects the taps and the session signal, and stop drops those
 * connections again. A retry only asks for a session: success comes back later through
 * activeSessionOpen, which leads to onSessionOpen and the friend challenge menu.
 */
#include "menus/friends/FaceBookLoginFailed.h"

#include <string>

#include "data/config/AppConfig.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "menus/friends/FriendLogin.h"
#include "menus/friends/FriendMessageDialog.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Sprite.h"
#include "shell/App.h"
#include "widgets/labelledArt.h"
#include "widgets/utils/disposeChild.h"

namespace lobwick::menus {

using engine::ScreenSize;
using engine::StringsStore;
using nativeExtensions::Facebook;
using platform::ArtLibrary;

namespace {

// Called once for each state of the button, so both faces carry the same text. A missing clip
// gives null, which is passed on to the button as it is.
std::shared_ptr<platform::DisplayObjectContainer> noLoginFace(const char* className) {
    auto art = ArtLibrary::createContainer(className);
    if (art) widgets::setFittedText(*art, "message", StringsStore::get("fbNoLoginButton"));
    return art;
}

// A name the art lacks is passed over, so callers can list parts without looking for them first.
void hide(platform::DisplayObjectContainer& art, const char* name) {
    if (auto child = ArtLibrary::child(art, name)) child->setVisible(false);
}

}  // namespace

FaceBookLoginFailed::FaceBookLoginFailed(platform::Signal<double>* tick_, shell::App* app_,
                                         data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {
    setName("FaceBookLoginFailed");
}

FaceBookLoginFailed::~FaceBookLoginFailed() = default;

void FaceBookLoginFailed::prepare() {
    const double s = ScreenSize::scale;

    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(ArtLibrary::create("MenuBackground"));
    auto splash = ArtLibrary::createContainer("FBLoginSplash");
    platform::DisplayObjectPtr noLoginPlace, tryAgainPlace;
    if (splash) {
        widgets::setFittedText(*splash, "facebookConnect", StringsStore::get("fbDescription"));
        hide(*splash, "facebookConnect");
        widgets::setFittedText(*splash, "warningText", StringsStore::get("fbWarningText"));
        for (const char* shown : {"warningText", "warningImage"})
            if (auto child = ArtLibrary::child(*splash, shown)) child->setVisible(true);
        // Hidden before the splash goes into the background bitmap; otherwise a dead picture of a
        // button would show there as well as the live one.
        for (const char* name :
             {"noLoginButton", "facebookButton", "tryAgainButton", "gameLogo", "friendChallengeLogo"})
            hide(*splash, name);
        // A hidden clip still has its position and scale, which the live buttons take over below.
        // Both pointers stay null without the splash.
        noLoginPlace = ArtLibrary::child(*splash, "noLoginButton");
        tryAgainPlace = ArtLibrary::child(*splash, "tryAgainButton");
        holder->addChild(splash);
    }
    _background = std::make_shared<engine::BitmapSprite>(holder, 1);
    _background->setName("background");
    _background->setMouseEnabled(false);
    addChild(_background);

    _noLoginBtn = std::make_shared<engine::BitmapButton>(noLoginFace("NoLoginButton"),
                                                         noLoginFace("NoLoginButtonPressed"));
    _noLoginBtn->setName("noLoginBtn");
    if (noLoginPlace) {
        // The art is in layout units, so its position is multiplied by the screen scale: at a
        // scale of 2, a clip at x 200 puts the button at 400.
        _noLoginBtn->setX(noLoginPlace->x() * s);
        _noLoginBtn->setY(noLoginPlace->y() * s);
    }
    addChild(_noLoginBtn);

    _tryAgainBtn = std::make_shared<engine::StandardButton>(StringsStore::get("fbTryAgain"),
                                                            tryAgainPlace ? tryAgainPlace->scaleX() : 1);
    _tryAgainBtn->setName("tryAgainBtn");
    if (tryAgainPlace) {
        _tryAgainBtn->setX(tryAgainPlace->x() * s);
        _tryAgainBtn->setY(tryAgainPlace->y() * s);
    }
    addChild(_tryAgainBtn);
}

void FaceBookLoginFailed::start() {
    ViewContainer::start();
    if (_noLoginBtn) whileStarted += _noLoginBtn->click.add([this] { skip(); });
    if (_tryAgainBtn) whileStarted += _tryAgainBtn->click.add([this] { retry(); });
    // A refused login needs no listener: the screen stays as it is, to be tried again.
    whileStarted += Facebook::activeSessionOpen.add(this, &FaceBookLoginFailed::onSessionOpen);
}

void FaceBookLoginFailed::skip() {
    platform::Analytics::main().logEvent("Facebook login skip", {{"fromSplash", "no"}});
    if (app) app->showMainMenu();
}

// Offline, no session is asked for and the button can be tapped again. Online, the outcome arrives
// by signal, so nothing waits for it here.
void FaceBookLoginFailed::retry() {
    if (FriendLogin::offline()) {
        showNoNetwork();
        return;
    }
    Facebook::openActiveSession(std::string(data::AppConfig::facebookAppId));
}

// Further taps while the message is up do not open a second one.
void FaceBookLoginFailed::showNoNetwork() {
    if (!_message.showing()) _message.show(StringsStore::get("networkNotConnected"));
}

void FaceBookLoginFailed::onSessionOpen() {
    FriendLogin::afterLogin(storeManager);
    if (app) app->showFriendChallengeMenu();
}

// The connections go first, so no tap or session signal gets through while the base class stops.
void FaceBookLoginFailed::stop() {
    whileStarted.clear();
    ViewContainer::stop();
}

// Clears the connections again, in case the screen is disposed without having been stopped.
void FaceBookLoginFailed::dispose() {
    whileStarted.clear();
    _message.close();
    widgets::disposeChild(*this, _background);
    widgets::disposeChild(*this, _noLoginBtn);
    widgets::disposeChild(*this, _tryAgainBtn);
}

}  // namespace lobwick::menus

/*
 * Decides when the shell's adverts appear and holds the objects that show them, each made by a
 * factory from the parts given to the constructor. The menu banner follows a rule applied for a
 * screen and again when an overlay reports itself visible; one draw per run of menu screens
 * settles whether it is made. A match is preceded by a request for a rewarded video and, depending
 * on the configuration, an interstitial, while the cross-promotion card gets a single attempt.
 * Exceptions caught on the way are logged and go no further.
 */
#include "shell/AdvertPolicy.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "data/utils/Error.h"
#include "data/utils/ErrorLog.h"
#include "engine/utils/ScreenSize.h"
#include "platform/core/Log.h"
#include "platform/math/Numbers.h"
#include "platform/random/RandomSource.h"
#include "shell/App.h"
#include "shell/ScreenRoles.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"
#include "shell/transitions/BlackFadeTransition.h"

namespace lobwick::shell {

namespace {

// Shared by applyMenuBannerRule() and createMenuBanner(), so failures in either carry one title in
// the log.
constexpr const char* kBannerRuleTitle = "App.setMenuBannerAdVisibility";
// The lowest Android API level the cross-promotion card runs on.
constexpr int kCrossPromoMinApiLevel = 21;

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void logCaught(const std::string& title, const std::exception& e) {
    data::ErrorLog::log(title, data::asError(e));
}

}  // namespace

// Matched exactly against App::screenClassOf(); on a screen whose name is absent the banner is
// hidden.
const std::vector<std::string> AdvertPolicy::viewsWithAds = {"MainMenu",
                                                             "ClubMenu",
                                                             "SlamsMenu",
                                                             "SlamMenu2012",
                                                             "SlamMenu2014",
                                                             "WorldDomMenu",
                                                             "DailyChallengeMenu",
                                                             "DailyChallengeHistory",
                                                             "FriendChallengeHistoryPanelsMenu",
                                                             "FriendChallengeMenu"};

// Kept apart from the banner list: QuillmoorMenu is only here, while SlamMenu2012 and the two
// friend challenge screens are only there. A new menu has to be considered for both.
const std::vector<std::string> AdvertPolicy::viewsAllowedCrossPromo = {"MainMenu",
                                                                       "ClubMenu",
                                                                       "SlamsMenu",
                                                                       "SlamMenu2014",
                                                                       "WorldDomMenu",
                                                                       "DailyChallengeMenu",
                                                                       "DailyChallengeHistory",
                                                                       "QuillmoorMenu"};

AdvertPolicy::AdvertPolicy(App& app, AdvertParts parts) : _app(app), _parts(std::move(parts)) {
    try {
        if (_parts.rewardedVideos) _rewardedVideos = _parts.rewardedVideos();
    } catch (const std::exception& e) {
        logCaught("App.rewardedVideos", e);
    }
    // The match view always finds a controller; this one never has a video.
    if (!_rewardedVideos) _rewardedVideos = std::make_shared<StandInRewardedVideos>();
    // The banner is drawn outside the display tree, over everything: it goes with its screen at
    // the start of each change, and the rule shows it again when the next screen starts.
    _screenLeaving = _app.menuTransition().begin().add([this] {
        if (_menuBannerAd) _menuBannerAd->hide();
    });
}

AdvertPolicy::~AdvertPolicy() = default;

// --- settings ---

bool AdvertPolicy::onboardingCompleted() const {
    // The manager, when there is one, decides alone. Without it the stored setting counts, and a
    // missing settings store gives NaN, which is not equal to 1, so onboarding is taken as
    // unfinished.
    if (_app.tutorialManager) return _app.tutorialManager->isTutorialCompleted();
    return setting(data::Id::tutorialCompleted) == 1;
}

// NaN when the store is absent. Equality and ordering tests against NaN are false, so the way a
// caller writes its test decides what a missing value does.
double AdvertPolicy::configValue(std::string_view key) const {
    data::StoreManager* stores = _app.storeManager();
    return stores && stores->configStore ? stores->configStore->retrieve(key) : NAN;
}

double AdvertPolicy::setting(std::string_view key) const {
    data::StoreManager* stores = _app.storeManager();
    return stores && stores->settingsStore ? stores->settingsStore->retrieve(key) : NAN;
}

// --- menu banner ---

void AdvertPolicy::applyMenuBannerRule(ViewContainer* screen) {
    try {
        // The visibility handlers call through here too, so a banner that throws does not unwind
        // through the signal that reported the overlay.
        setMenuBannerAdVisibility(screen);
    } catch (const std::exception& e) {
        logCaught(kBannerRuleTitle, e);
    }
}

// The order of the tests matters: onboarding, overlays, screen class, and only then the draw. An
// overlay returns before _showMenuBannerAdTested is touched, so a card opening over a menu neither
// spends the draw nor allows a second one.
void AdvertPolicy::setMenuBannerAdVisibility(ViewContainer* screen) {
    if (!onboardingCompleted()) return;
    if (_app.isOverlayVisible() || isCrossPromoOverlayVisible()) {
        if (_menuBannerAd) _menuBannerAd->hide();
        return;
    }
    // A null screen gives an empty name, which is not in the list, so it takes the hiding path.
    const std::string screenClass = screen ? App::screenClassOf(*screen) : std::string();
    if (!contains(viewsWithAds, screenClass)) {
        const bool matchView = dynamic_cast<const MatchScreen*>(screen) != nullptr;
        // A match or the swipe tutorial ends the run of menu screens: the next one draws again.
        if (matchView || screenClass == "TutorialView") _showMenuBannerAdTested = false;
        if (_menuBannerAd) {
            _menuBannerAd->hide();
            // Only a match gives the banner up. Other screens outside the list keep it hidden, so
            // a later menu can show it without creating another.
            if (matchView) disposeMenuBanner();
        }
        return;
    }
    // Later screens of the run make no new draw; a banner already held is just placed for this
    // screen and shown.
    if (_showMenuBannerAdTested) {
        if (!_menuBannerAd) return;
        const bool offCentre = screenClass == "DailyChallengeMenu" || screenClass == "WorldDomMenu" ||
                               screenClass == "SlamMenu2014";
        offCentre ? _menuBannerAd->offCentreAd() : _menuBannerAd->centreAd();
        _menuBannerAd->show();
        return;
    }
    // Made once per run of menu screens, whatever it says; a banner that cannot be made is not
    // asked for again on every menu.
    _showMenuBannerAdTested = true;
    // The draw is evaluated before the notch test, so it may use up a random number even on a
    // device with a notch. Swapping the two would change the sequence of platform::random() there.
    const bool banner = drawMenuBanner() && !engine::ScreenSize::deviceHasNotch();
    if (!banner) return;
    // createMenuBanner() returns true only after setting _menuBannerAd, so the pointer is not null
    // past this line.
    if (!_menuBannerAd && !createMenuBanner()) return;
    // At the first draw the 2014 slam menu keeps the centred place.
    const bool offCentre = screenClass == "DailyChallengeMenu" || screenClass == "WorldDomMenu";
    offCentre ? _menuBannerAd->offCentreAd() : _menuBannerAd->centreAd();
    _menuBannerAd->show();
}

bool AdvertPolicy::drawMenuBanner() const {
    // Skips the match counts and the draw, but the caller's notch test still applies.
    if (data::AppConfig::shouldAlwaysShowBanners) return true;
    const int played = platform::toInt32(setting(data::Id::matchesWon) + setting(data::Id::matchesLost));
    const double start = configValue(data::Id::matchesToStartShowMenuBanner);
    const double always = configValue(data::Id::matchesToAlwaysShowMenuBanner);
    // A missing start is never reached.
    if (!(played >= start)) return false;
    if (played >= always) return true;
    // Here start <= played < always, so the chance rises with each match and stays below 1. With
    // start 5 and always 9, 5 matches give 1/5, 6 give 2/5 and 8 give 4/5; from 9 on the line
    // above has answered. If the always value is NaN, so is the chance, and the comparison is
    // false.
    const double chance = (played - start + 1) / (always - start + 1);
    return platform::random() < chance;
}

// Works on a local pointer and stores it only once create() has returned and an advert is present,
// so _menuBannerAd does not hold a banner that failed. The hostess handler is connected at the
// same point, and disposeMenuBanner() undoes both.
bool AdvertPolicy::createMenuBanner() {
    if (!_parts.menuBanner) return false;
    std::shared_ptr<MenuBanner> banner = _parts.menuBanner();
    if (!banner) return false;
    try {
        banner->create();
    } catch (const std::exception& e) {
        logCaught(kBannerRuleTitle, e);
        return false;
    }
    if (!banner->hasAdvert()) {
        platform::log::warning("AdvertPolicy", "the menu banner could not be made; none is kept");
        return false;
    }
    _menuBannerAd = std::move(banner);
    // A hostess card that opens applies the rule again, which hides the banner.
    _hostessVisibility = _app.hostessOverlayVisibilityChanged().add([this](bool visible) {
        // Acts on opening only; closing the card does not apply the rule.
        if (visible) applyMenuBannerRule(_app.currentView());
    });
    return true;
}

void AdvertPolicy::disposeMenuBanner() {
    // The handler goes first, so a hostess card can no longer reach the rule through it. The
    // member is emptied before dispose(), so a throw there leaves the policy without the banner.
    _hostessVisibility.disconnect();
    std::shared_ptr<MenuBanner> banner = std::move(_menuBannerAd);
    _menuBannerAd.reset();
    if (banner) banner->dispose();
}

// --- interstitial ---

void AdvertPolicy::prepareForMatch() {
    loadRewardedVideo();
    // The negated equality makes a missing value, NaN, prepare the interstitial now; only an exact
    // 1 holds it back.
    if (!(configValue(data::Id::isInterstitialTriggerAtMatchEnd) == 1)) prepareInterstitial();
}

void AdvertPolicy::prepareInterstitial() {
    if (configValue(data::Id::isInterstitialDisabled) == 1 || !onboardingCompleted() ||
        data::AppConfig::aiAutoPlay)
        return;
    try {
        // One screen is kept until it is killed or forgotten; calls in between prepare the same
        // one again.
        if (!_interstitialAdView) {
            if (!_parts.interstitial) return;
            _interstitialAdView = _parts.interstitial(_app);
            if (!_interstitialAdView) return;
        }
        _interstitialAdView->prepareAd();
    } catch (const std::exception& e) {
        // The match goes on without an interstitial.
        logCaught("App.prepareInterstitial", e);
        // Drops the failed screen so that the next call asks the factory for a new one. If the
        // factory itself threw, nothing is held and this does nothing.
        killInterstitial();
    }
}

bool AdvertPolicy::isInterstitialAllowedLate() const {
    return configValue(data::Id::isInterstitialAllowedLate) == 1;
}

std::shared_ptr<ViewContainer> AdvertPolicy::interstitial() const {
    return _interstitialAdView;
}

bool AdvertPolicy::interstitialReady() const {
    return _interstitialAdView && _interstitialAdView->ready();
}

void AdvertPolicy::killInterstitial() {
    // Forgotten first: a screen that fails on its way out is not killed twice.
    std::shared_ptr<InterstitialScreen> screen = std::move(_interstitialAdView);
    _interstitialAdView.reset();
    if (!screen) return;
    try {
        // The three steps share one try, so a throw skips those after it; the policy has let go of
        // the screen by then in any case.
        screen->stopPrepareAd();
        screen->stop();
        screen->dispose();
    } catch (const std::exception& e) {
        logCaught("App.killInterstitialAd", e);
    }
}

bool AdvertPolicy::isInterstitialScreen(const ViewContainer* screen) const {
    // A spent interstitial, already forgotten, may stand as the back screen.
    return dynamic_cast<const InterstitialScreen*>(screen) != nullptr;
}

// Lets go without stopping or disposing, unlike killInterstitial(), so another holder of the
// shared pointer can go on using the screen.
void AdvertPolicy::forgetInterstitial() {
    _interstitialAdView.reset();
}

// --- rewarded video ---

void AdvertPolicy::initRewardedVideos() {
    if (_rewardedVideosStarted) return;
    // Set before the attempt, so start() is called at most once by this policy.
    _rewardedVideosStarted = true;
    try {
        _rewardedVideos->start();
    } catch (const std::exception& e) {
        logCaught("App.initRewardedVideos", e);
    }
}

void AdvertPolicy::loadRewardedVideo() {
    // A controller that failed to start is never asked for a video.
    if (!_rewardedVideosStarted || !_rewardedVideos->isSDKEnabled() || _rewardedVideos->isAvailable()) return;
    try {
        _rewardedVideos->load();
    } catch (const std::exception& e) {
        logCaught("App.loadRewardedVideo", e);
    }
}

RewardedVideos& AdvertPolicy::rewardedVideos() {
    return *_rewardedVideos;
}

std::shared_ptr<ScorecardBanner> AdvertPolicy::createScorecardBanner() {
    // The policy keeps no reference to this banner, and the caller must allow for null when there
    // is no factory.
    return _parts.scorecardBanner ? _parts.scorecardBanner() : nullptr;
}

// --- cross-promotion ---

void AdvertPolicy::showCrossPromoOverlay() {
    if (_crossPromoShownThisRun) return;
    // Marked before the checks below, so a level that is too low or a missing factory also uses up
    // the single attempt.
    _crossPromoShownThisRun = true;
    if (_parts.androidApiLevel) {
        const std::optional<int> level = _parts.androidApiLevel();
        // An unknown level does not stop the card; a known 20 does, and 21 passes.
        if (level && *level < kCrossPromoMinApiLevel) return;
    }
    if (!_parts.crossPromo) return;
    std::shared_ptr<CrossPromoOverlay> overlay = _parts.crossPromo(_app, _app.rootPtr());
    if (!overlay) return;
    // Stored and connected before init(), so if the card becomes visible during that call, the
    // rule already finds it through isCrossPromoOverlayVisible() and hides the banner.
    _crossPromoOverlay = overlay;
    // Once shown it hides the menu banner, which stays hidden until the next screen starts.
    _crossPromoVisibility = overlay->visibilityChanged().add([this](bool visible) {
        if (visible) applyMenuBannerRule(_app.currentView());
    });
    try {
        overlay->init();
    } catch (const std::exception& e) {
        logCaught("App.showCrossPromoOverlay", e);
        // The card may have been hidden during init(), before the throw; the member is then no
        // longer this overlay and there is nothing left to undo.
        if (_crossPromoOverlay == overlay) {
            _crossPromoVisibility.disconnect();
            _crossPromoOverlay.reset();
        }
    }
}

void AdvertPolicy::hideCrossPromoOverlay() {
    if (!_crossPromoOverlay) return;
    // Forgotten first: the close button and Back may both reach here while it goes.
    std::shared_ptr<CrossPromoOverlay> overlay = std::move(_crossPromoOverlay);
    _crossPromoOverlay.reset();
    // Disconnected before dispose(), so a visibility change sent while the card goes does not
    // apply the banner rule.
    _crossPromoVisibility.disconnect();
    overlay->dispose();
}

// True from before init() until the card is hidden or fails, whether or not it can be seen; the
// banner rule asks isCrossPromoOverlayVisible() instead.
bool AdvertPolicy::crossPromoOverlayExists() const {
    return _crossPromoOverlay != nullptr;
}

bool AdvertPolicy::isCrossPromoOverlayVisible() const {
    return _crossPromoOverlay && _crossPromoOverlay->visible();
}

bool AdvertPolicy::crossPromoAllowedOn(const std::string& screenClass) const {
    return contains(viewsAllowedCrossPromo, screenClass);
}

}  // namespace lobwick::shell

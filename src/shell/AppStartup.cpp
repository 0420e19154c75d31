/*
 * Carries the application from the splash to its first real screen, and through trips to the
 * background and back. The splash becomes the current view, init builds the stores and managers,
 * and preparePostSplash then leaves one prepared screen in postSplashView for closeSplash to fade
 * in. A notification payload that arrived earlier competes for that place: isTherePushNotification
 * says whether its route or chooseFirstScreen fills it. The daily challenge's availability is
 * worked out in init and again after the first screen is chosen, because that choice is one of its
 * inputs.
 */
#include <cmath>
#include <ctime>
#include <string>
#include <utility>

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "data/utils/Error.h"
#include "data/utils/ErrorLog.h"
#include "data/utils/JsonInts.h"
#include "engine/utils/ScreenSize.h"
#include "match/systems/modeFinishSystems.h"
#include "nativeExtensions/gameCenter/PlayGames.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/time/TimeSource.h"
#include "shell/App.h"
#include "shell/NotificationsManager.h"
#include "shell/PushNotificationType.h"
#include "shell/RatingPromptManager.h"
#include "shell/ScreenRoles.h"
#include "shell/Splash.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"
#include "shell/transitions/FadeUnderTransition.h"

namespace lobwick::shell {

namespace {

// A payload's challenge id: a whole number, or a text of one; anything else is 0.
int challengeIdOf(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("challengeId")) return 0;
    const nlohmann::json& id = data["challengeId"];
    if (id.is_string()) {
        const std::string& text = id.get_ref<const std::string&>();
        std::size_t used = 0;
        try {
            // stoll stops at the first character that is not a digit, so the count it leaves in
            // used must cover the whole text: "12" gives 12, while "12abc" stops at 2 of 5
            // characters and gives 0. Text without a number and numbers too large for long long
            // throw, and end at the same 0.
            const long long n = std::stoll(text, &used);
            if (used == text.size() && n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
        } catch (const std::exception&) {
        }
        return 0;
    }
    if (id.is_number_float()) {
        const double d = id.get<double>();
        // The range is tested before the cast because converting a double that does not fit an int
        // is undefined behaviour. A fraction is cut towards zero: 12.9 gives 12 and -3.7 gives -3.
        if (!std::isfinite(d) || d < INT32_MIN || d > INT32_MAX) return 0;
        return static_cast<int>(std::trunc(d));
    }
    return data::intIn(id, INT32_MIN, INT32_MAX).value_or(0);
}

// Compares calendar days in the device's time zone, not elapsed time: an install at 23:50 and a
// check at 00:10 are different days although twenty minutes apart.
bool sameLocalDay(double installSeconds, double nowSeconds) {
    const auto install = static_cast<std::time_t>(installSeconds);
    const auto now = static_cast<std::time_t>(nowSeconds);
    std::tm a{}, b{};
    localtime_r(&install, &a);
    localtime_r(&now, &b);
    // The year is not compared: the same day of a later year counts as the install day.
    return a.tm_mday == b.tm_mday && a.tm_mon == b.tm_mon;
}

}  // namespace

// No transition runs here: the splash is placed at the stage centre, started and made the current
// view directly. From then on splash() can find it through view.
void App::showSplash() {
    auto splashView = std::make_shared<Splash>(_uiTick, this);
    splashView->prepare();
    splashView->setX(engine::ScreenSize::stageCentre.x);
    splashView->setY(engine::ScreenSize::stageCentre.y);
    splashView->start();
    _root->addChild(splashView);
    view = std::move(splashView);
    _screenChanged.dispatch("Splash");
}

void App::init() {
    // A store manager handed in through Parts is used as it is; init is called here just on the
    // one this App makes and owns.
    if (!_storeManager) {
        data::StoreManager::Options options;
        options.refreshContent = refreshContent;
        _ownStoreManager = std::make_unique<data::StoreManager>(std::move(options));
        _storeManager = _ownStoreManager.get();
        _storeManager->init();
    }
    if (_storeManager->userService) _storeManager->userService->updateUserStatus();
    if (auto& configurator = _storeManager->matchConfigurator) {
        // The finish systems are handed over before the configurator is asked to complete a match,
        // so they are in place when it does.
        configurator->setFinishSystems(match::modeFinishSystems());
        // A saved match that had finished gets its result recorded now.
        configurator->completeFinishedMatch();
    }
    if (!tutorialManager) tutorialManager = std::make_unique<TutorialManager>(*this);
    if (!notifications) notifications = std::make_unique<NotificationsManager>(*this);
    // The raw pointer is tested, not the owning one, so a manager set from outside without
    // ownership is kept.
    if (!ratingPromptManager) {
        ownedRatingPromptManager = std::make_unique<RatingPromptManager>(*this);
        ratingPromptManager = ownedRatingPromptManager.get();
    }
    // Comes after the tutorial manager exists, since the check asks it about the old tutorial.
    checkForFeaturesAvailability();
}

void App::startupComplete() {
    // The tutorial manager is initialised before the splash hears anything, because the first
    // screen's choice later depends on its answers.
    if (tutorialManager) tutorialManager->init();
    if (auto* s = splash()) s->appStarted();
}

void App::enterBackground() {
    // A view that is null or does not have this role yields null from the cast and is passed over.
    // The screen pauses while the clock still runs; with an outside clock _ownTick is null and
    // nothing is stopped.
    if (auto* screen = dynamic_cast<PausableScreen*>(view.get())) screen->pauseGame();
    if (_ownTick) _ownTick->stop();
}

void App::returnFromBackground() {
    if (_storeManager) {
        // The stores come back before the clock and the screen, so a resumed screen does not run
        // ahead of returnFromBackground on the store manager.
        _storeManager->returnFromBackground();
        if (_storeManager->userService) _storeManager->userService->updateUserStatus();
    }
    // Restarting takes the present as the last frame: the time away never arrives as a tick.
    if (_ownTick) _ownTick->start();
    // The match role is tested first because a match can be pausable too; taken by the second
    // branch, it would resume without the adverts being prepared. One branch at most runs.
    if (auto* match = dynamic_cast<MatchScreen*>(view.get())) {
        _adverts->prepareForMatch();
        match->resumeGame();
    } else if (auto* pausable = dynamic_cast<PausableScreen*>(view.get())) {
        pausable->resumeGame();
    } else if (auto* foreground = dynamic_cast<ForegroundScreen*>(view.get())) {
        foreground->returnFromBackground();
    }
}

void App::initRewardedVideos() {
    _adverts->initRewardedVideos();
}

// The unlock-only game service is there: the player is signed in to it at once.
void App::onGooglePlayInitialised() {
    _playGames->signIn();
}

// Received and selected alike: only a payload that arrives before the first screen is chosen is
// acted on.
void App::addNotificationsListeners() {
    // Dropping the earlier connections first lets this be called again without a payload being
    // handled twice.
    _notificationListeners.clear();
    auto& service = platform::LocalNotifications::main();
    if (!service.isSupported()) return;
    _notificationListeners.add(service.received().add(this, &App::onNotificationPayload));
    _notificationListeners.add(service.selected().add(this, &App::onNotificationPayload));
}

void App::onNotificationPayload(const std::string& payloadText) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches together with valid JSON that is not an object.
    nlohmann::json payload = nlohmann::json::parse(payloadText, nullptr, false);
    if (payload.is_discarded() || !payload.is_object()) {
        data::ErrorLog::logErrorMsg("App.onNotificationPayload",
                                    "the notification payload is not a JSON object: " + payloadText);
        return;
    }
    // The payload is just stored here; checkForPushNotification acts on it later. A second payload
    // before then replaces the first.
    isTherePushNotification = true;
    // A missing type, or one that is not a string, becomes empty text, which
    // checkForPushNotification logs and drops.
    pushNotificationData.type = payload.contains("type") && payload["type"].is_string()
                                    ? payload["type"].get<std::string>()
                                    : std::string();
    pushNotificationData.data = payload.contains("data") ? payload["data"] : nlohmann::json();
}

void App::preparePostSplash() {
    // This may clear the flag again, for example for an unknown type or when a match is saved; the
    // ordinary choice below then follows. A flag still set means the notification has taken over
    // the routing.
    checkForPushNotification();
    if (!isTherePushNotification) {
        postSplashView = chooseFirstScreen();
        if (postSplashView) {
            postSplashView->prepare();
            _firstScreenPrepared.dispatch(_chosenFirstScreen);
        }
        if (auto* s = splash()) s->appReady();
    }
    // Must follow chooseFirstScreen, which sets wasMainMenuTheFirstScreen, an input of this check.
    checkForFeaturesAvailability();
}

void App::checkForPushNotification() {
    if (!isTherePushNotification) return;
    const std::string type = pushNotificationData.type;
    platform::Analytics::main().logEvent("Notification clicked", {{"type", type}});
    auto drop = [this] {
        isTherePushNotification = false;
        pushNotificationData = {};
    };
    auto* configurator = _storeManager ? _storeManager->matchConfigurator.get() : nullptr;
    if (configurator && configurator->hasStoredMatch()) {
        // The saved match is resumed instead.
        drop();
        return;
    }
    if (type.empty()) {
        data::ErrorLog::logErrorMsg("Notifications", "Notification clicked but type was not available");
        drop();
        return;
    }
    const bool challenge = type == PushNotificationType::challengeLocalNotification ||
                           type == PushNotificationType::challengePushNotification;
    if (challenge && data::AppConfig::IsFriendsChallengeEnabled) {
        int id = challengeIdOf(pushNotificationData.data);
        if (type == PushNotificationType::challengePushNotification) {
            // A push payload carries the server's id and needs translating, while a local
            // notification's id is used directly. Without a lookup function the result is -1,
            // which becomes 0 below.
            const int local = challengeIdByServerId ? challengeIdByServerId(id) : -1;
            // A server id with no stored challenge opens the hub without one.
            id = local < 0 ? 0 : local;
        }
        notificationChallengeId = id;
        ScreenArgs args;
        args.challengeId = id;
        // Stays pending until closeSplash, so no other first screen is chosen.
        postSplashView = makeScreen("FriendChallengeMenu", args);
        if (!postSplashView && firstScreenFallback) postSplashView = firstScreenFallback(*this, {});
        if (postSplashView) {
            postSplashView->prepare();
            _firstScreenPrepared.dispatch("FriendChallengeMenu");
        }
        if (auto* s = splash()) s->appReady();
        return;
    }
    // A friend challenge notification also lands here when IsFriendsChallengeEnabled is off, and
    // is then treated like a daily challenge one.
    if (challenge || type == PushNotificationType::dcLocalNotification) {
        if (!hasScreen("DailyChallengeMenu")) {
            // Waiting for a screen that does not exist would leave the user on the splash.
            platform::log::warning(
                "App", "the screen DailyChallengeMenu is not built yet; the first screen follows");
            drop();
            return;
        }
        showDailyChallenge();
        return;
    }
    // Any other type is forgotten, so preparePostSplash goes on to choose a first screen as usual.
    drop();
}

std::shared_ptr<ViewContainer> App::chooseFirstScreen() {
    auto* configurator = _storeManager ? _storeManager->matchConfigurator.get() : nullptr;
    bool resumesMatch = false;
    std::string chosen;
    std::shared_ptr<ViewContainer> screen;
    // A screen not built yet: its absence is logged, and the first screen that exists stands in.
    auto make = [&](const std::string& screenClass, const ScreenArgs& args) {
        // Records the class that was asked for, even when the fallback supplies the screen;
        // firstScreenPrepared later reports this name.
        chosen = screenClass;
        auto made = makeScreen(screenClass, args);
        if (!made && firstScreenFallback) {
            platform::log::warning("App", "the first screen that exists stands in for " + screenClass);
            made = firstScreenFallback(*this, args);
        }
        return made;
    };
    try {
        // The order of the branches is the priority: a saved match, a saved slam, the swipe
        // tutorial, an unfinished tutorial, then the main menu. A saved match that yields no view
        // leads to the main menu and does not try the slam.
        if (configurator && configurator->hasStoredMatch()) {
            if (auto restored = configurator->getRestartMatchView(false)) {
                ScreenArgs args;
                args.restored = std::move(restored);
                screen = make("RestartGameView", args);
                resumesMatch = true;
            } else {
                screen = make("MainMenu", {});
            }
        } else if (configurator && configurator->hasStoredSlam()) {
            // A draw that cannot be shown is logged and its rows stay: this build failing to read
            // or show it does not lose it.
            try {
                if (auto draw = configurator->getSlamDrawView()) {
                    ScreenArgs args;
                    args.slamDraw = std::move(draw);
                    screen = make("SlamDraw", args);
                }
            } catch (const std::exception& e) {
                data::ErrorLog::logError(data::asError(e));
                screen.reset();
            }
            if (!screen) screen = make("MainMenu", {});
        } else if (tutorialManager && tutorialManager->shouldShowSwipeTutorial()) {
            screen = make("TutorialView", {});
        } else if (tutorialManager && !tutorialManager->isTutorialCompleted()) {
            // Set by hand because the tutorial manager makes this screen itself, without passing
            // through make.
            chosen = "ClubMenu";
            screen = tutorialManager->getViewForCurrentState();
            if (!screen) screen = make("ClubMenu", {});
        } else {
            screen = make("MainMenu", {});
        }
    } catch (const std::exception& e) {
        // A saved match that throws while being rebuilt ends here: the configurator is cleared and
        // the main menu is made instead. Failures in reading or showing a slam draw are caught
        // inside their own branch, so they do not reach clearAll.
        data::ErrorLog::logError(data::asError(e));
        if (configurator) configurator->clearAll();
        if (screen) {
            try {
                screen->dispose();
            } catch (...) {
            }
        }
        resumesMatch = false;
        screen = make("MainMenu", {});
    }
    if (!screen) {
        platform::log::warning("App", "no first screen could be made for " + chosen);
        return nullptr;
    }
    _chosenFirstScreen = chosen;
    // The program's own match standing in for the first screen is readied as startMatch readies one.
    const auto* match = dynamic_cast<const MatchScreen*>(screen.get());
    if (resumesMatch || (match && match->isNewMatch())) _adverts->prepareForMatch();
    if (chosen == "MainMenu" && hasScreen("MainMenu")) wasMainMenuTheFirstScreen = true;
    return screen;
}

void App::closeSplash() {
    isTherePushNotification = false;
    pushNotificationData = {};
    auto first = std::move(postSplashView);
    postSplashView.reset();
    if (!first) {
        platform::log::warning("App", "no first screen was prepared; the splash stays");
        return;
    }
    // The splash moves to oldView, where splash() still finds it during the fade. view is replaced
    // before the dispatch because viewClass() reads the name from it.
    auto splashView = view;
    oldView = splashView;
    view = first;
    _screenChanged.dispatch(viewClass().value_or(""));
    // The complete handler holds this set, which keeps it alive after closeSplash returns.
    // Clearing it there detaches both handlers, so a later run of the same transition does not
    // repeat them.
    auto handlers = std::make_shared<platform::ConnectionSet>();
    FadeUnderTransition& under = underTransition();
    handlers->add(under.begin().add([splashView] {
        // The splash is stopped as the fade begins but disposed at its completion, since it is
        // still on show in between.
        if (splashView) splashView->stop();
    }));
    handlers->add(under.complete().add([this, handlers, splashView, first] {
        handlers->clear();
        if (splashView) splashView->dispose();
        _adverts->applyMenuBannerRule(first.get());
        first->start();
        if (viewClass() == "MainMenu") showCrossPromoOverlay();
    }));
    // Started after both handlers are attached, so that neither signal can be missed.
    under.start(splashView, first);
}

void App::checkForFeaturesAvailability() {
    auto* settings = _storeManager ? _storeManager->settingsStore.get() : nullptr;
    bool available = false;
    // A stored 1 settles the matter, and so does a completed old tutorial. Otherwise the main menu
    // must have been the first screen in this run and the install day must be over: installed on 3
    // May and opened to the main menu on 4 May, the feature becomes available.
    if (settings && settings->retrieve(data::Id::isDailyChallengeAvailable) == 1) {
        available = true;
    } else if (tutorialManager && tutorialManager->hasCompletedOldTutorial()) {
        available = true;
    } else if (wasMainMenuTheFirstScreen && settings) {
        const double install = settings->retrieve(data::Id::installDate);
        // An install date that is not a finite number leaves the feature unavailable. Otherwise
        // the result is stored, so later checks succeed at the first test whatever their first
        // screen is.
        if (std::isfinite(install) && !sameLocalDay(install, platform::timeSource().wallSeconds())) {
            settings->store(data::Id::isDailyChallengeAvailable, 1);
            available = true;
        }
    }
    isDailyChallengeAvailable = available;
}

Splash* App::splash() const {
    // The current view is tried first, then the back one, where closeSplash puts the splash. The
    // result is null when neither is a splash, so callers test it.
    if (auto* s = dynamic_cast<Splash*>(view.get())) return s;
    return dynamic_cast<Splash*>(oldView.get());
}

}  // namespace lobwick::shell

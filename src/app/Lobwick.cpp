/*
 * Brings the application up in four steps and takes it down again. init() runs inside create();
 * each step then books the following one through next(), so initApp(), initExtensions() and
 * startupComplete() run on successive frames. They all work on the App made in init(), and the
 * host's activation signals reach it through reactivate() and deactivate(). The owner ends it with
 * shutdown(), because the App holds this object as shared.
 */
#include "app/Lobwick.h"

#include <string>
#include <utility>

#include "app/AdvertWiring.h"
#include "app/ScreenFactories.h"
#include "app/Stats.h"
#include "data/config/AppConfig.h"
#include "data/db/QuickStore.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/utils/ScreenSize.h"
#include "nativeExtensions/gameCenter/PlayGames.h"
#include "nativeExtensions/mopub/DesktopMoPub.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/analytics/Analytics.h"
#include "platform/host/Host.h"
#include "platform/host/SdlHost.h"
#include "platform/native/NativeBridge.h"
#include "platform/notifications/FileLocalNotifications.h"
#include "platform/time/FrameTick.h"
#include "shell/AdvertPolicy.h"
#include "shell/App.h"
#include "shell/NotificationsManager.h"
#include "shell/RatingPromptManager.h"
#include "shell/ScreenRoles.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"
#include "widgets/HostessOverlayView.h"
#include "widgets/RateGameView.h"

namespace lobwick {

std::shared_ptr<Lobwick> Lobwick::create(platform::Host& host, Options options) {
    std::shared_ptr<Lobwick> main(new Lobwick(host, std::move(options)));
    // The App holds the root as shared, so step 1 runs once the object is owned.
    main->init();
    return main;
}

Lobwick::Lobwick(platform::Host& host, Options options) : _host(host), _options(std::move(options)) {}

Lobwick::~Lobwick() = default;

void Lobwick::shutdown() {
    // The booked step goes first, so a shutdown in the middle of start-up leaves no step to run
    // without an App.
    _nextStep.disconnect();
    _lifecycle.clear();
    _host.loop().setUncaughtErrorHook({});
    // Stats was made with the App's uiTick(), so this reference goes before the App does.
    _stats.reset();
    _app.reset();
    if (auto* p = parent()) p->removeChild(this);
}

void Lobwick::next(void (Lobwick::*step)()) {
    // Added during a frame's dispatch, it first runs at the next frame.
    _nextStep = platform::frameSignal().add([this, step](double) {
        // Disconnected before the step runs, because the step books its successor in the same
        // _nextStep. Disconnecting afterwards would drop the successor and start-up would stop
        // there.
        _nextStep.disconnect();
        (this->*step)();
    });
}

void Lobwick::init() {
    _step = 1;
    platform::Stage& stage = _host.stage();
    // The desktop has no scale mode, alignment or orientation to set.
    stage.setQuality(platform::Quality::Low);
    // The listeners capture this object, so _lifecycle holds their connections and shutdown()
    // clears them. They are connected before the App exists, which is why both handlers test _app.
    _lifecycle.add(_host.activated.add([this] { reactivate(); }));
    _lifecycle.add(_host.deactivated.add([this] { deactivate(); }));
    // Nothing is done on exit: the match was saved at the deactivation before it.
    _lifecycle.add(_host.exiting.add([] {}));
    _host.loop().setUncaughtErrorHook(
        [](const platform::UncaughtError& error) { data::ErrorLog::uncaughtErrorHandler(error.error); });
    // A window run keeps its reminders in the storage directory, so the next start can open the
    // one that came due; headless runs keep the in-memory service.
    if (dynamic_cast<platform::SdlHost*>(&_host))
        platform::LocalNotifications::install(std::make_shared<platform::FileLocalNotifications>());
    // Measured before the App is made and the screens are registered, with the same stage values
    // that the mounts use later.
    engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
    stage.addChild(shared_from_this());

    shell::App::Parts parts;
    parts.root = std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this());
    parts.keys = &stage;
    parts.storeManager = _options.storeManager;
    parts.cards = widgets::HostessOverlayView::factory();
    _app = std::make_unique<shell::App>(std::move(parts));
    _app->setAdverts(makeAdvertPolicy(*_app));
    // The desktop's ad network sizes its adverts by the stage it draws over.
    if (auto* ads = platform::native::NativeBridge::main().sideAs<nativeExtensions::DesktopMoPub>(
            nativeExtensions::MoPub::extensionId))
        ads->setStageDpi(stage.dpi());
    // Set in this step because App::init, which opens the stores, runs a frame later in initApp().
    _app->refreshContent = _options.refreshContent;
    _app->onExit = [this] { _host.quit(); };
    registerScreens(*_app, stage, _options.matchConfig, _options.autoPlay, _options.matchFirst);
    _app->showSplash();
    next(&Lobwick::initApp);
}

void Lobwick::initApp() {
    _step = 2;
    platform::Stage& stage = _host.stage();
    // Measured a second time, so a stage whose size changed since init() is taken at its present
    // size before the first screen is chosen.
    engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
    _app->addNotificationsListeners();
    if (_options.launchPayload) _app->onNotificationPayload(*_options.launchPayload);
    _app->init();
    // Asked for after App::init, which makes the stores when the options gave none.
    if (auto* stores = _app->storeManager()) {
        // quickStore is looked up at each call and not captured, so the answer is -1 for as long
        // as that store is not there.
        _app->challengeIdByServerId = [stores](int serverId) {
            return stores->quickStore ? stores->quickStore->getChallengeIDByServerID(serverId) : -1;
        };
    }
    next(&Lobwick::initExtensions);
}

void Lobwick::initExtensions() {
    _step = 3;
    auto& analytics = platform::Analytics::main();
    analytics.start(data::AppConfig::analyticsKey, data::AppConfig::version);
    // The loader event is for a user whose tutorial has not begun; without a tutorial manager it
    // is left out.
    if (_app->tutorialManager && _app->tutorialManager->isInitialState())
        analytics.logEvent("OB_Lobwick_Loader_Shown");
    const platform::Stage& stage = _host.stage();
    analytics.logEvent("Screen resolution", {{"size", std::to_string(stage.stageWidth()) + " x " +
                                                          std::to_string(stage.stageHeight())},
                                             {"dpi", stage.dpi()}});
    _app->initRewardedVideos();
    if (_app->ratingPromptManager)
        _app->ratingPromptManager->setDialogFactory(widgets::RateGameView::factory());
    shell::RatingPromptManager::onLaunch();
    if (_app->notifications) {
        _app->notifications->init();
        _app->notifications->checkScheduledNotifications();
    }
    // By now startApplication() has put in the scenario's game service, if there is one, so the
    // question goes to that one. A service that is not available is passed over.
    if (_app->playGames().isAvailable()) _app->onGooglePlayInitialised();
    next(&Lobwick::startupComplete);
}

void Lobwick::startupComplete() {
    _step = 4;
    _app->startupComplete();
    // Made in the last step, and only with the counter switched on; otherwise stats() stays null.
    if (data::AppConfig::showFPSCounter) {
        _stats = std::make_shared<Stats>(_app->uiTick());
        addChild(_stats);
    }
}

void Lobwick::deactivate() {
    if (!_app) return;
    platform::AnalyticsParams params{{"view", _app->viewClass().value_or("")}};
    // The match id is added only when the current view is a match screen that reports a new match.
    // Other views log their class alone, or "" when there is no view.
    if (auto* match = dynamic_cast<shell::MatchScreen*>(_app->currentView()); match && match->isNewMatch())
        params.insert_or_assign("match", match->matchId());
    platform::Analytics::main().logEvent("Entered background", std::move(params));
    _app->enterBackground();
}

void Lobwick::reactivate() {
    // The silent sound is for Android and BlackBerry only.
    if (_app) _app->returnFromBackground();
}

}  // namespace lobwick

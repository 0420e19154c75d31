#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/utils/ErrorLog.h"
#include "data/vo/QuickChallenge.h"
#include "data/vo/RestoredMatchData.h"
#include "data/vo/SeedConfig.h"
#include "data/vo/SlamDrawData.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Racquet.h"
#include "engine/vo/Score.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/EventDispatcher.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "platform/time/FrameTick.h"
#include "shell/Adverts.h"
#include "shell/HostessCard.h"
#include "shell/NotificationReceivedData.h"

namespace lobwick::data {
class StoreManager;
}

namespace lobwick::nativeExtensions {
class PlayGames;
}

namespace lobwick::platform {
class Timer;
class MovieClip;
class TimerQueue;
}  // namespace lobwick::platform

namespace lobwick::shell {

class App;
class BlackFadeTransition;
class FadeUnderTransition;
class NotificationsManager;
class RatingPromptManager;
class Splash;
class TutorialManager;
class ViewContainer;

// What a show operation hands the screen it makes, beside the UI clock, the App and the store
// manager. Each screen reads the fields its operation fills.
struct ScreenArgs {
    std::string slamId;
    std::string gender;
    std::shared_ptr<data::SeedConfig> seed;
    int challengeId = 0;
    std::shared_ptr<data::QuickChallenge> challenge;
    // showSelectQuickChallenge: return to the history; a restart match view or a match played
    // again from its start: a replay.
    bool flag = false;
    std::shared_ptr<engine::MatchConfig> config;
    std::any extra;
    // A restart match view: the saved match rebuilt.
    std::optional<data::RestoredMatchData> restored;
    // A slam draw reopened at start-up.
    std::optional<data::SlamDrawData> slamDraw;
    // The kit bag: the racquet in use.
    std::shared_ptr<engine::Racquet> racquet;
};

// Makes a screen of one class. The shell cannot include the menus, so the application registers
// one factory per screen class that exists (App::setScreenFactory).
using ScreenFactory = std::function<std::shared_ptr<ViewContainer>(App&, const ScreenArgs&)>;

// The one owner of the running application: the UI clock, the store manager, the managers, the
// current screen and one back screen, the two transitions and the overlays. Every screen change
// goes through it.
class App : public data::ErrorLog::ViewSource {
  public:
    // Makes the card that showHostessOverlay opens (the widgets' HostessOverlayView in the program).
    using CardFactory = std::function<std::shared_ptr<HostessCard>(
        App&, std::shared_ptr<platform::DisplayObjectContainer> root, HostessMessage message)>;

    struct Parts {
        // The main display object: screens, transitions, the rewind clip and overlays lie on it.
        std::shared_ptr<platform::DisplayObjectContainer> root;
        // Where key-down events arrive: the stage.
        platform::EventDispatcher* keys = nullptr;
        // A clock driven from outside (tests); when null App runs its own on the program's frames
        // (platform::frameSignal()). An outside clock is never stopped or started by App.
        platform::Signal<double>* uiTick = nullptr;
        // Made by init when null.
        data::StoreManager* storeManager = nullptr;
        CardFactory cards;
        // The rewind clip's timer runs here; the program's main queue when null.
        platform::TimerQueue* timers = nullptr;
    };

    static constexpr double rewindAlphaTime = 1500;  // ms
    static constexpr double rewindStepTime = 40;     // ms

    explicit App(Parts parts);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // --- start-up and lifecycle ---
    // Creates the splash, prepares and starts it, and adds it to the root.
    void showSplash();
    // Creates and initialises the store manager (unless one was given), then the managers, then
    // the daily challenge's availability.
    void init();
    // Onboarding starts for a new user, then the splash hears that start-up is complete.
    void startupComplete();
    // A match or the tutorial pauses (and saves); the UI clock stops.
    void enterBackground();
    // The stores re-synchronise, the UI clock restarts, a match or the tutorial resumes.
    void returnFromBackground();
    void initRewardedVideos();
    void onGooglePlayInitialised();

    // --- post-splash routing ---
    // Listens for notification payloads (received and selected alike).
    void addNotificationsListeners();
    // A notification's payload text arrived (the platform's event, or a cold start's payload).
    void onNotificationPayload(const std::string& payloadText);
    // Called once by the splash: routes a pending payload or prepares the first screen under the
    // splash, then decides the daily challenge's availability.
    void preparePostSplash();
    // Called by the splash: the first screen fades in under it.
    void closeSplash();
    void checkForFeaturesAvailability();
    void checkForPushNotification();
    bool isDailyChallengeAvailable = false;
    bool wasMainMenuTheFirstScreen = false;
    // A friend challenge's local id from its server id, -1 when none is stored (the shell cannot
    // read the stores itself; the program sets it).
    std::function<int(int serverId)> challengeIdByServerId;
    // Dispatched once the first screen is prepared under the splash, with the class that was
    // chosen (a stand-in may be what was made).
    platform::Listenable<std::string> firstScreenPrepared() const {
        return _firstScreenPrepared.listenable();
    }
    // The first screen prepared under the splash, until the splash hands over to it.
    ViewContainer* preparedFirstScreen() const { return postSplashView.get(); }

    // --- queries ---
    platform::DisplayObjectContainer& root() const { return *_root; }
    const std::shared_ptr<platform::DisplayObjectContainer>& rootPtr() const { return _root; }
    platform::EventDispatcher& keys() const { return *_keys; }
    platform::Signal<double>& uiTick() const { return *_uiTick; }
    data::StoreManager* storeManager() const { return _storeManager; }
    // Where the screens' timers run (the program's main queue unless one was given).
    platform::TimerQueue& timers() const { return *_timers; }
    ViewContainer* currentView() const { return view.get(); }
    ViewContainer* backView() const { return oldView.get(); }
    // The current screen's class name without its namespace; none when no screen is shown.
    std::optional<std::string> viewClass() const override;
    // A screen's class name without its namespace, as analytics and the traces report it.
    static std::string screenClassOf(const ViewContainer& screen);

    // --- screens ---
    // An empty factory removes the class.
    void setScreenFactory(const std::string& screenClass, ScreenFactory factory);
    bool hasScreen(const std::string& screenClass) const;
    // Whether the store manager that init makes refreshes the content from the servers.
    bool refreshContent = true;
    // The first screen that exists, used when the chosen first screen is not built yet.
    ScreenFactory firstScreenFallback;
    // A new screen of that class, or null (logged: the screen is not built yet).
    std::shared_ptr<ViewContainer> makeScreen(const std::string& screenClass, const ScreenArgs& args = {});
    // Shows a made screen through the black fade. A request while a fade runs waits and runs
    // after that fade's completion; only the latest waiting request is kept.
    void showView(std::shared_ptr<ViewContainer> screen);
    void setOldView(std::shared_ptr<ViewContainer> screen);
    // True from a screen change's begin until its completion.
    bool isChangingScreen() const;
    // Dispatched with the new current screen's class name at each screen change's begin.
    platform::Listenable<std::string> screenChanged() const { return _screenChanged.listenable(); }

    void showMainMenu();
    void showClub();
    void showWorldDom();
    void showQuillmoor();
    void showDailyChallenge();
    void showDailyChallengeHistory();
    void showSlams();
    void showSlam2012(const std::string& slamId);
    void showSlamIntro2013(const std::string& slamId);
    void showSlam2013(const std::string& slamId, const std::string& gender);
    void showSlamIntro2014(const std::string& slamId);
    void showSlam2014(const std::string& slamId, const std::string& gender);
    void showSlamDraw(std::shared_ptr<data::SeedConfig> seed);
    void showFacebookLogin(int challengeId = 0);
    void showFacebookLoginFailed();
    void showFriendChallengeMenu(int challengeId = 0);
    void showChallengeFriendSelect();
    void showSelectQuickChallenge(std::shared_ptr<data::QuickChallenge> challenge,
                                  bool returnToHistory = false);
    void playQuickChallenge(int challengeId);
    void showFriendChallengeResult(std::shared_ptr<data::QuickChallenge> challenge);
    void showFriendChallengeHistory();
    void showTutorial();
    void startMatch(std::shared_ptr<engine::MatchConfig> config, std::any extra = {});

    // --- match routing ---
    void cancelMatch();
    // Scores are null when forfeited, and then never read.
    void endMatch(const engine::Score* you, const engine::Score* opponent, bool forfeited);
    void endDailyChallengeMatch(const engine::Score* you, const engine::Score* opponent, bool forfeited);
    void endQuickChallengeMatch(std::shared_ptr<data::QuickChallenge> challenge, const engine::Score* you,
                                const engine::Score* opponent, bool forfeited);
    void replaceSlamDrawWithMenu(const std::string& matchId);
    void replayGameView();
    void restartGameMatchView(std::shared_ptr<engine::MatchConfig> config, std::any extra = {});
    void endTutorial();
    void endInterstitialAd();

    // --- overlays and exit ---
    // Closes an open card first (it answers after its fade), then opens this one. The connection
    // is the callbacks' link to the card: a screen keeps it while started, so a screen that has
    // stopped is never answered.
    platform::Connection showHostessOverlay(std::string title, std::string text,
                                            std::function<void()> yes = {}, std::function<void()> no = {},
                                            std::optional<std::string> yesLabel = std::nullopt,
                                            std::optional<std::string> noLabel = std::nullopt);
    // Asks the open card to close and forgets it at once; nothing when none is open.
    void hideHostessOverlay();
    // True from a card's opening until its closing begins.
    bool isOverlayVisible() const { return _card != nullptr; }
    // True when a card opens, false when one begins to close.
    platform::Listenable<bool> hostessOverlayVisibilityChanged() const {
        return _visibilityChanged.listenable();
    }
    void showCrossPromoOverlay();
    void hideCrossPromoOverlay();
    bool isCrossPromoOverlayVisible() const;
    // The rewind clip while it fades (a replay), else null.
    platform::DisplayObjectContainer* rewindClip() const { return rewindAnimation.get(); }
    // Logs "Quit pressed", then asks the host to end (the program sets how).
    void exitApp();
    std::function<void()> onExit;

    // --- managers (made by init; tests may set their own) ---
    std::unique_ptr<TutorialManager> tutorialManager;
    std::unique_ptr<NotificationsManager> notifications;
    std::unique_ptr<RatingPromptManager> ownedRatingPromptManager;
    RatingPromptManager* ratingPromptManager = nullptr;
    // The advert policy; a stand-in that shows nothing until one is set.
    Adverts& adverts() const { return *_adverts; }
    void setAdverts(std::shared_ptr<Adverts> adverts);
    // The rewarded-video controller of the advert policy.
    RewardedVideos& rewardedVideos() const { return _adverts->rewardedVideos(); }
    // Configuration "isInterstitialTriggerAtMatchEnd" is 1.
    bool isInterstitialTriggerAtMatchEnd() const;
    void prepareInterstitial();

    // The game service the menus sign in to and show achievements of; the desktop's stand-in
    // (never available, signed out) until one is set.
    nativeExtensions::PlayGames& playGames() const { return *_playGames; }
    void setPlayGames(std::shared_ptr<nativeExtensions::PlayGames> playGames);

    BlackFadeTransition& menuTransition() const { return *_menuTransition; }
    FadeUnderTransition& underTransition() const { return *_underTransition; }
    Splash* splash() const;

    // The pending notification (a cold start's payload).
    bool isTherePushNotification = false;
    using NotificationReceivedData = shell::NotificationReceivedData;
    NotificationReceivedData pushNotificationData;
    int notificationChallengeId = 0;

  private:
    void showInterstitial();
    void completeScreenChange();
    void startRewindAnimation();
    void endRewindAnimation();
    std::shared_ptr<ViewContainer> chooseFirstScreen();
    // The end of a change: the banner rule, the screen's start, then a request that waited.
    void startChangedScreen(const std::shared_ptr<ViewContainer>& screen);
    // Keeps a request made while a fade runs until that change has ended; only the latest.
    void waitForChange(const std::string& what, std::function<void()> request);
    void showScreen(const std::string& screenClass, const ScreenArgs& args = {});
    // The back screen, or a new main menu when there is none (the first screen that exists while
    // there is no main menu), so no screen is a dead end.
    void showBackView();
    void routeMatchEnd(bool won);
    // The match again from its start, keeping the back screen of the match it replaces; the back
    // screen when no match view can be made.
    void restartMatch(std::shared_ptr<engine::MatchConfig> config, std::any extra);
    void keepRewindOnTop();

    std::shared_ptr<platform::DisplayObjectContainer> _root;
    platform::EventDispatcher* _keys;
    std::unique_ptr<platform::FrameTick> _ownTick;
    platform::Signal<double>* _uiTick;
    std::unique_ptr<data::StoreManager> _ownStoreManager;
    data::StoreManager* _storeManager;
    CardFactory _cards;
    std::shared_ptr<Adverts> _adverts;
    std::shared_ptr<nativeExtensions::PlayGames> _playGames;
    std::map<std::string, ScreenFactory> _screens;

    std::shared_ptr<ViewContainer> view;
    std::shared_ptr<ViewContainer> oldView;
    std::shared_ptr<ViewContainer> postSplashView;
    std::shared_ptr<ViewContainer> postRestartMatchOldView;
    std::shared_ptr<ViewContainer> postInterstitialView;
    std::unique_ptr<BlackFadeTransition> _menuTransition;
    std::unique_ptr<FadeUnderTransition> _underTransition;
    // The screen-change handlers attached to the black fade for one change.
    platform::ConnectionSet _changeHandlers;
    // The new screen's work done ahead, from the fade's begin to its middle.
    platform::ScopedConnection _prepareAhead;
    // The latest screen requested while a fade ran.
    std::shared_ptr<ViewContainer> _waitingView;
    bool _changing = false;
    std::function<void()> _waitingRequest;
    platform::ScopedConnection _rateClosing;
    platform::ConnectionSet _notificationListeners;
    platform::TimerQueue* _timers;

    // Any art: the clip may be a still picture.
    std::shared_ptr<platform::DisplayObjectContainer> rewindAnimation;
    std::unique_ptr<platform::Timer> timer;
    double valuePerAnimStep = 0;
    platform::ConnectionSet _rewindHandlers;

    std::shared_ptr<HostessCard> _card;
    // Cards still fading out: held until they have answered.
    std::vector<std::shared_ptr<HostessCard>> _closing;
    platform::Signal<bool> _visibilityChanged;
    platform::Signal<std::string> _screenChanged;
    platform::Signal<std::string> _firstScreenPrepared;
    std::string _chosenFirstScreen;
};

}  // namespace lobwick::shell

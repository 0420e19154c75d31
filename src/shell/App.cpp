/*
 * Moves the shell from one screen to the next and routes the end of a match to a rating prompt, an
 * interstitial or the back screen. The show operations make a screen through its registered
 * factory and hand it to showView, which fades with the menu transition: the old screen stops at
 * the beginning and is disposed at the middle, where the new one is prepared; the new one starts
 * after completion. While _changing is set, a further request goes into a single waiting slot,
 * which startChangedScreen empties and runs. oldView holds the back screen, so the daily and quick
 * challenge endings replace it before they call endMatch. The rewind clip and the hostess card are
 * laid over these changes.
 */
#include "shell/App.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "data/config/AppConfig.h"
#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "data/utils/Date.h"
#include "data/utils/TimeUtils.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/StringsStore.h"
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
#include "platform/analytics/Analytics.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerQueue.h"
#include "shell/NotificationsManager.h"
#include "shell/RatingPromptManager.h"
#include "shell/ScreenRoles.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"
#include "shell/transitions/BlackFadeTransition.h"
#include "shell/transitions/FadeUnderTransition.h"

namespace lobwick::shell {

namespace {

std::string classNameOf(const ViewContainer& screen) {
    return App::screenClassOf(screen);
}

void logEvent(std::string_view name) {
    platform::Analytics::main().logEvent(name);
}

// Arguments of a screen with only the fields it reads filled.
template <class Fill>
ScreenArgs argsWith(Fill fill) {
    // The fill function has run before this returns, so callers may capture their parameters by
    // reference and move out of them.
    ScreenArgs args;
    fill(args);
    return args;
}

bool isOneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    for (std::string_view candidate : ids)
        if (candidate == id) return true;
    return false;
}

}  // namespace

App::App(Parts parts)
    : _root(std::move(parts.root)),
      _keys(parts.keys ? parts.keys : _root.get()),
      _uiTick(parts.uiTick),
      _storeManager(parts.storeManager),
      _cards(std::move(parts.cards)),
      _adverts(std::make_shared<Adverts>()),
      _playGames(std::make_shared<nativeExtensions::ScriptedPlayGames>()),
      _timers(parts.timers ? parts.timers : &platform::TimerQueue::main()) {
    // Error reports name the current screen.
    data::ErrorLog::app = this;
    // The transitions below take a reference to the tick, so one must exist before they are made.
    // A tick handed in is not owned; only the one made here is.
    if (!_uiTick) {
        _ownTick = std::make_unique<platform::FrameTick>();
        _ownTick->start();
        _uiTick = _ownTick.get();
    }
    _menuTransition = std::make_unique<BlackFadeTransition>(*_root, *_uiTick);
    _underTransition = std::make_unique<FadeUnderTransition>(*_root, *_uiTick);
}

App::~App() {
    // Another App may have registered itself since; its registration is left alone.
    if (data::ErrorLog::app == this) data::ErrorLog::app = nullptr;
}

void App::setScreenFactory(const std::string& screenClass, ScreenFactory factory) {
    // An empty factory takes the class out of the map. Stored instead, it would make hasScreen
    // answer true and makeScreen call an empty function, which throws.
    if (!factory) {
        _screens.erase(screenClass);
        return;
    }
    _screens[screenClass] = std::move(factory);
}

void App::setPlayGames(std::shared_ptr<nativeExtensions::PlayGames> playGames) {
    _playGames = playGames ? std::move(playGames) : std::make_shared<nativeExtensions::ScriptedPlayGames>();
}

void App::setAdverts(std::shared_ptr<Adverts> adverts) {
    _adverts = adverts ? std::move(adverts) : std::make_shared<Adverts>();
}

bool App::isInterstitialTriggerAtMatchEnd() const {
    return _storeManager && _storeManager->configStore &&
           _storeManager->configStore->retrieve(data::Id::isInterstitialTriggerAtMatchEnd) == 1;
}

void App::prepareInterstitial() {
    _adverts->prepareInterstitial();
}

bool App::hasScreen(const std::string& screenClass) const {
    return _screens.count(screenClass) != 0;
}

std::shared_ptr<ViewContainer> App::makeScreen(const std::string& screenClass, const ScreenArgs& args) {
    // A class without a factory gives null, which showView ignores: the present screen stays and
    // no change begins. Callers that need to know test the pointer or _changing afterwards.
    const auto it = _screens.find(screenClass);
    if (it == _screens.end()) {
        platform::log::warning("App", "the screen " + screenClass + " is not built yet; staying on " +
                                          viewClass().value_or("no screen"));
        return nullptr;
    }
    return it->second(*this, args);
}

// --- screen changes ---

void App::waitForChange(const std::string& what, std::function<void()> request) {
    platform::log::info("App", std::string(_waitingRequest ? "replacing the waiting request: " : "") + what +
                                   " waits for the running screen change to end");
    // There is one slot and the newest request wins: of three requests made during one fade, only
    // the third runs.
    _waitingRequest = std::move(request);
}

void App::showView(std::shared_ptr<ViewContainer> screen) {
    if (!screen) return;
    if (_changing) {
        // The request below holds the screen as well; startChangedScreen clears this field when it
        // takes the request.
        _waitingView = screen;
        waitForChange("showing " + classNameOf(*screen), [this, screen] { showView(screen); });
        return;
    }
    if (_adverts->isInterstitialAllowedLate() && _adverts->interstitial() && _adverts->interstitialReady()) {
        logEvent("Interstitial showed late");
        // The screen asked for becomes the back screen, so that endInterstitialAd brings it up
        // through showBackView. With M1 showing and M2 asked for, oldView is M2 and
        // postInterstitialView becomes M1; after the advert M2 shows, and going back from there
        // leads to M1.
        oldView = std::move(screen);
        showInterstitial();
        return;
    }
    // A spent interstitial standing as the back screen gives way to the screen it followed.
    if (postInterstitialView && _adverts->isInterstitialScreen(screen.get()))
        screen = std::exchange(postInterstitialView, nullptr);
    // Read only after the exchange above, because the overlay rule and the screen-changed signal
    // must get the class of the screen that is really shown.
    const std::string screenClass = classNameOf(*screen);
    if (_adverts->crossPromoOverlayExists() && !_adverts->crossPromoAllowedOn(screenClass))
        hideCrossPromoOverlay();

    // The handlers run after view has been set to the new screen, so the old one is captured here;
    // the copy also keeps it alive until it is disposed.
    std::shared_ptr<ViewContainer> from = view;
    // The menu transition is shared by all changes. Its connections are gathered in
    // _changeHandlers, so that completeScreenChange can cut them off before the next change adds
    // its own.
    _changeHandlers += _menuTransition->begin().add([this, from, screen, screenClass] {
        if (from) from->stop();
        _screenChanged.dispatch(screenClass);
        // A piece of the new screen's work on each frame of the fade to black; a screen shown
        // again over itself is disposed first, so it does all its work at the middle.
        if (screen != from)
            _prepareAhead = _uiTick->add([this, screen](double) {
                // A false answer ends the work ahead: the handler takes itself off the tick.
                if (!screen->prepareAhead()) _prepareAhead.disconnect();
            });
    });
    _changeHandlers += _menuTransition->midPoint().add([this, from, screen] {
        // The work ahead stops here even if some of it remains, so no tick reaches the screen's
        // prepareAhead once prepare has run.
        _prepareAhead.disconnect();
        // The order matters when a screen is shown over itself: from and screen are then one
        // object, which must be disposed before it is prepared anew.
        if (from) from->dispose();
        screen->prepare();
    });
    _changeHandlers += _menuTransition->complete().add([this] { completeScreenChange(); });
    // From here view names the new screen, although the old one is still displayed until the
    // middle of the fade. These fields are set before start, so any signal sent from within it
    // finds them up to date.
    oldView = view;
    view = screen;
    _changing = true;
    _menuTransition->start(from, screen);
}

void App::showInterstitial() {
    std::shared_ptr<ViewContainer> ad = _adverts->interstitial();
    if (!ad) return;
    if (_changing) {
        // The request fetches the advert again when it runs, so an interstitial dropped in the
        // meantime leads to no change.
        waitForChange("the interstitial", [this] { showInterstitial(); });
        return;
    }
    // The card belongs to the screen that goes (a late interstitial comes before the screen that
    // asked): it never stays over the advert.
    const std::string adClass = classNameOf(*ad);
    if (_adverts->crossPromoOverlayExists() && !_adverts->crossPromoAllowedOn(adClass))
        hideCrossPromoOverlay();
    // oldView is left as it is, unlike in showView: it already names the screen that must follow
    // the advert.
    postInterstitialView = view;
    std::shared_ptr<ViewContainer> from = view;
    _changeHandlers += _menuTransition->begin().add([this, from, adClass] {
        if (from) from->stop();
        _screenChanged.dispatch(adClass);
    });
    _changeHandlers += _menuTransition->midPoint().add([this, from, ad] {
        if (from) from->dispose();
        // Here view changes only at the middle, so viewClass names the outgoing screen during the
        // first half of the fade.
        view = ad;
        ad->prepare();
    });
    _changeHandlers += _menuTransition->complete().add([this] { completeScreenChange(); });
    _changing = true;
    _menuTransition->start(from, ad);
}

void App::completeScreenChange() {
    _changeHandlers.clear();
    const std::shared_ptr<ViewContainer> screen = view;
    RatingPromptManager* prompts = ratingPromptManager;
    // While the rating dialog is open _changing stays set, so requests for other screens go on
    // waiting until it closes and the screen below has started.
    if (prompts && prompts->rateView) {
        // The screen under the dialog starts once the dialog is closing.
        std::shared_ptr<RateDialog> dialog = prompts->rateView;
        _rateClosing = dialog->closingSignal().addOnce([this, prompts, screen] {
            _rateClosing.disconnect();
            // Cleared before the screen starts; otherwise the next completed change would find the
            // closed dialog and wait for it again.
            prompts->rateView.reset();
            startChangedScreen(screen);
        });
        dialog->start();
    } else {
        startChangedScreen(screen);
    }
    // The dialog and the new screen stay below a rewind clip that still fades.
    keepRewindOnTop();
}

void App::startChangedScreen(const std::shared_ptr<ViewContainer>& screen) {
    _adverts->applyMenuBannerRule(screen.get());
    if (screen) screen->start();
    // Cleared only after start, so a screen that asks for another one from its own start has that
    // request stored and run just below, not nested inside the start.
    _changing = false;
    if (!_waitingRequest) return;
    // The slot is emptied before the request runs, since the request may begin a change and a new
    // one may then be stored. Emptying it afterwards would lose that one.
    auto request = std::exchange(_waitingRequest, nullptr);
    _waitingView.reset();
    platform::log::info("App", "running the request that waited for the screen change");
    request();
}

void App::setOldView(std::shared_ptr<ViewContainer> screen) {
    oldView = std::move(screen);
}

bool App::isChangingScreen() const {
    return _changing;
}

void App::showBackView() {
    // showView makes the screen being left the new back screen, so two steps back return to the
    // start: from A to B, back gives A with B behind it, and back again gives B.
    if (oldView) {
        showView(oldView);
        return;
    }
    // With neither a main menu nor a fallback this still takes the main menu path, which then only
    // logs and stays where it is.
    if (hasScreen("MainMenu") || !firstScreenFallback) {
        platform::log::warning("App", "no back screen; showing the main menu");
        showMainMenu();
        return;
    }
    // Without a main menu yet the user would stay on the screen that asked (a finished match).
    platform::log::warning("App", "no back screen and no main menu; showing the first screen again");
    showView(firstScreenFallback(*this, {}));
}

// --- show operations ---

void App::showScreen(const std::string& screenClass, const ScreenArgs& args) {
    showView(makeScreen(screenClass, args));
}

void App::showMainMenu() {
    showScreen("MainMenu");
}
void App::showClub() {
    showScreen("ClubMenu");
}
void App::showWorldDom() {
    showScreen("WorldDomMenu");
}
void App::showQuillmoor() {
    showScreen("QuillmoorMenu");
}
void App::showDailyChallenge() {
    showScreen("DailyChallengeMenu");
}
void App::showDailyChallengeHistory() {
    showScreen("DailyChallengeHistory");
}
void App::showSlams() {
    showScreen("SlamsMenu");
}
void App::showSlam2012(const std::string& slamId) {
    showScreen("SlamMenu2012", argsWith([&](ScreenArgs& a) { a.slamId = slamId; }));
}
void App::showSlamIntro2013(const std::string& slamId) {
    showScreen("SlamIntro2013", argsWith([&](ScreenArgs& a) { a.slamId = slamId; }));
}
void App::showSlam2013(const std::string& slamId, const std::string& gender) {
    showScreen("SlamMenu2013", argsWith([&](ScreenArgs& a) {
                   a.slamId = slamId;
                   a.gender = gender;
               }));
}
void App::showSlamIntro2014(const std::string& slamId) {
    showScreen("SlamIntro2014", argsWith([&](ScreenArgs& a) { a.slamId = slamId; }));
}
void App::showSlam2014(const std::string& slamId, const std::string& gender) {
    showScreen("SlamMenu2014", argsWith([&](ScreenArgs& a) {
                   a.slamId = slamId;
                   a.gender = gender;
               }));
}
void App::showSlamDraw(std::shared_ptr<data::SeedConfig> seed) {
    showScreen("SlamDraw", argsWith([&](ScreenArgs& a) { a.seed = std::move(seed); }));
}
void App::showFacebookLogin(int challengeId) {
    showScreen("FriendChallengeInstructions", argsWith([&](ScreenArgs& a) { a.challengeId = challengeId; }));
}
void App::showFacebookLoginFailed() {
    showScreen("FaceBookLoginFailed");
}
void App::showFriendChallengeMenu(int challengeId) {
    showScreen("FriendChallengeMenu", argsWith([&](ScreenArgs& a) { a.challengeId = challengeId; }));
}
void App::showChallengeFriendSelect() {
    showScreen("FriendChallengeSelectFriendMenu");
}
void App::showSelectQuickChallenge(std::shared_ptr<data::QuickChallenge> challenge, bool returnToHistory) {
    showScreen("QuickChallengeSelectChallenge", argsWith([&](ScreenArgs& a) {
                   // The flag has no fixed meaning across screens: here it carries the return to
                   // the history, while GameView and RestartGameView get true for a match played
                   // again.
                   a.challenge = std::move(challenge);
                   a.flag = returnToHistory;
               }));
}
// No match starts here; the player is chosen first.
void App::playQuickChallenge(int challengeId) {
    showScreen("QuickChallengeSelectPlayer", argsWith([&](ScreenArgs& a) { a.challengeId = challengeId; }));
}
void App::showFriendChallengeResult(std::shared_ptr<data::QuickChallenge> challenge) {
    showScreen("FriendChallengeResultMenu",
               argsWith([&](ScreenArgs& a) { a.challenge = std::move(challenge); }));
}
void App::showFriendChallengeHistory() {
    showScreen("FriendChallengeHistoryPanelsMenu");
}
void App::showTutorial() {
    showScreen("TutorialView");
}

void App::startMatch(std::shared_ptr<engine::MatchConfig> config, std::any extra) {
    // Comes before the screen is made, so the GameView factory already runs with the adverts
    // prepared for a match.
    _adverts->prepareForMatch();
    showScreen("GameView", argsWith([&](ScreenArgs& a) {
                   a.config = std::move(config);
                   a.extra = std::move(extra);
               }));
}

// --- match routing ---

void App::cancelMatch() {
    // With an interstitial behind the match, showBackView could lead to the screen that came
    // before the advert, so the main menu is taken instead.
    if (oldView && _adverts->isInterstitialScreen(oldView.get()))
        showMainMenu();
    else
        showBackView();
}

// Only more sets than the opponent count as a win: 2 to 1 is won, 1 to 1 is not, and a null score
// or a forfeit is not either. A waiting request carries just this result and none of the score
// pointers.
void App::endMatch(const engine::Score* you, const engine::Score* opponent, bool forfeited) {
    // The scores are read now and never again: a forfeit has none.
    const bool won = !forfeited && you && opponent && you->sets > opponent->sets;
    if (_changing) {
        waitForChange("the end of the match", [this, won] { routeMatchEnd(won); });
        return;
    }
    routeMatchEnd(won);
}

void App::routeMatchEnd(bool won) {
    if (ratingPromptManager && ratingPromptManager->shouldShowRatingAfterMatch(won)) {
        // The rating prompt goes before the interstitial, which is dropped first so that showView
        // cannot bring it up late in place of the back screen.
        _adverts->killInterstitial();
        showBackView();
        // Asked for once the change to the back screen has been requested: a dialog standing in
        // rateView when that change completes holds back the start of the screen below it.
        ratingPromptManager->showRating();
        return;
    }
    if (_adverts->interstitial()) {
        if (_adverts->interstitialReady()) {
            showInterstitial();
            logEvent("Interstitial shown");
            return;
        }
        logEvent("Interstitial not available");
        // An advert allowed late is kept, and showView tests it again at each later change;
        // otherwise it is dropped now.
        if (!_adverts->isInterstitialAllowedLate()) _adverts->killInterstitial();
    }
    showBackView();
}

void App::endDailyChallengeMatch(const engine::Score* you, const engine::Score* opponent, bool forfeited) {
    if (_storeManager && _storeManager->settingsStore)
        _storeManager->settingsStore->store(data::Id::lastDailyChallengePlayedDate,
                                            data::timestamp(data::Date::now()));
    // Nothing is scheduled while the question for permission is still due.
    if (notifications && !notifications->shouldAskForPermissionAfterDC())
        notifications->scheduleLocalNotifications();
    // Set before endMatch, whose paths all lead back through oldView, directly or after an
    // interstitial. Without a factory for the menu the former back screen stays.
    if (auto menu = makeScreen("DailyChallengeMenu")) oldView = std::move(menu);
    endMatch(you, opponent, forfeited);
}

void App::endQuickChallengeMatch(std::shared_ptr<data::QuickChallenge> challenge, const engine::Score* you,
                                 const engine::Score* opponent, bool forfeited) {
    if (challenge) {
        // A complete or cancelled challenge leads to its result; with any other status it goes on,
        // so the player returns to its menu, found by the id.
        const bool over = challenge->status == data::QuickChallengeStatus::complete ||
                          challenge->status == data::QuickChallengeStatus::cancelled;
        auto back = over ? makeScreen("FriendChallengeResultMenu",
                                      argsWith([&](ScreenArgs& a) { a.challenge = challenge; }))
                         : makeScreen("FriendChallengeMenu",
                                      argsWith([&](ScreenArgs& a) { a.challengeId = challenge->id; }));
        if (back) oldView = std::move(back);
    }
    endMatch(you, opponent, forfeited);
}

void App::replaceSlamDrawWithMenu(const std::string&) {
    // The cast gives null for a null back screen as well as for one of another kind, and nothing
    // changes then.
    const auto* draw = dynamic_cast<const SlamDrawScreen*>(oldView.get());
    if (!draw) return;
    using data::GameModes;
    // The slam comes from the draw itself; the argument is not read.
    const std::string slamId = draw->slamId();
    std::shared_ptr<ViewContainer> menu;
    if (isOneOf(slamId, {GameModes::au2012, GameModes::fr2012, GameModes::en2012, GameModes::us2012}))
        menu = makeScreen("SlamMenu2012", argsWith([&](ScreenArgs& a) { a.slamId = slamId; }));
    else if (isOneOf(slamId, {GameModes::au2013, GameModes::fr2013, GameModes::en2013, GameModes::us2013}))
        menu = makeScreen("SlamMenu2013", argsWith([&](ScreenArgs& a) {
                              a.slamId = slamId;
                              a.gender = draw->slamGender();
                          }));
    else if (GameModes::is2014or15or17or19Slam(slamId))
        menu = makeScreen("SlamMenu2014", argsWith([&](ScreenArgs& a) {
                              a.slamId = slamId;
                              a.gender = draw->slamGender();
                          }));
    // The draw is read up to this point and may be released by the assignment, so it comes last.
    // An id in none of the groups leaves the draw as the back screen.
    if (menu) oldView = std::move(menu);
}

void App::restartMatch(std::shared_ptr<engine::MatchConfig> config, std::any extra) {
    // showView will make the finished match view the back screen, so the real one is kept aside
    // and put back on completion. With menu M behind match G1, oldView becomes G1 during the fade
    // to G2, then M again.
    postRestartMatchOldView = oldView;
    _adverts->prepareForMatch();
    showScreen("GameView", argsWith([&](ScreenArgs& a) {
                   a.flag = true;
                   a.config = std::move(config);
                   a.extra = std::move(extra);
               }));
    // No running change means that showScreen had no screen to show. The test holds only if no
    // change was running before the call, which replayGameView and restartGameMatchView see to by
    // waiting first.
    if (!_changing) {
        postRestartMatchOldView.reset();
        platform::log::warning("App", "the match could not be started again; back to the back screen");
        showBackView();
        return;
    }
    // After the change's own completion: the new match view has started.
    _menuTransition->complete().addOnce(
        [this] { oldView = std::exchange(postRestartMatchOldView, nullptr); });
}

void App::replayGameView() {
    if (_changing) {
        // The whole replay waits, not just its screen, so the rewind clip appears together with
        // the change it belongs to.
        waitForChange("the replay", [this] { replayGameView(); });
        return;
    }
    // A ready late interstitial would otherwise take the place of the restarted match in showView.
    _adverts->killInterstitial();
    startRewindAnimation();
    std::optional<data::RestoredMatchData> restored;
    if (_storeManager && _storeManager->matchConfigurator)
        restored = _storeManager->matchConfigurator->getRestartMatchView(true);
    if (restored) {
        if (auto screen = makeScreen("RestartGameView", argsWith([&](ScreenArgs& a) {
                                         a.flag = true;
                                         a.restored = restored;
                                     }))) {
            showView(std::move(screen));
            return;
        }
        // Second choice: the match configuration alone, without the restored state that the
        // restart screen takes.
        if (restored->match) {
            platform::log::warning("App",
                                   "no restart screen: the saved match is played again from its start");
            restartMatch(restored->match, {});
            // Either the match is starting or restartMatch has already asked for the back screen;
            // asking again would only queue a second change.
            if (_changing) return;
        }
    } else {
        platform::log::warning("App", "the saved match could not be restored for the replay");
    }
    showBackView();
}

void App::restartGameMatchView(std::shared_ptr<engine::MatchConfig> config, std::any extra) {
    if (_changing) {
        waitForChange("the restart", [this, config, extra] { restartGameMatchView(config, extra); });
        return;
    }
    _adverts->killInterstitial();
    startRewindAnimation();
    restartMatch(std::move(config), std::move(extra));
}

void App::startRewindAnimation() {
    // At most one clip and one timer exist, so a rewind still running is removed first.
    endRewindAnimation();
    auto clip = platform::ArtLibrary::createContainer("rewind");
    platform::ArtLibrary::textField(*clip, "title")
        ->setText(engine::StringsStore::get("RewindAnimationLabel"));
    // The scale set in the art is kept as a factor and multiplied by that of the screen.
    clip->setScaleX(clip->scaleX() * engine::ScreenSize::scale);
    clip->setScaleY(clip->scaleY() * engine::ScreenSize::scale);
    clip->setX(engine::ScreenSize::stageCentre.x);
    clip->setY(engine::ScreenSize::stageCentre.y);
    clip->setAlpha(1);
    // Clicks must reach the screen under the fading clip.
    clip->setMouseEnabled(false);
    _root->addChild(clip);
    rewindAnimation = std::move(clip);

    // 1500 / 40 is cut to 37 whole steps.
    const int steps = static_cast<int>(rewindAlphaTime / rewindStepTime);
    // 1/37 is about 0.027, so 37 steps of 40 bring the alpha from 1 to about 0 after 1480 of the
    // 1500. The 1.0 keeps the division from being cut to 0.
    valuePerAnimStep = 1.0 / steps;
    timer = std::make_unique<platform::Timer>(rewindStepTime, steps, *_timers);
    timer->timer.add([this] {
        if (rewindAnimation) rewindAnimation->setAlpha(rewindAnimation->alpha() - valuePerAnimStep);
    });
    timer->timerComplete.add([this] { endRewindAnimation(); });
    // Screens and the transition may add children to the root in each phase, so the clip is lifted
    // again at all three.
    _rewindHandlers += _menuTransition->begin().add([this] { keepRewindOnTop(); });
    _rewindHandlers += _menuTransition->midPoint().add([this] { keepRewindOnTop(); });
    _rewindHandlers += _menuTransition->complete().add([this] { keepRewindOnTop(); });
    timer->start();
}

void App::endRewindAnimation() {
    // May be called with nothing running: every part is tested before it is taken down.
    _rewindHandlers.clear();
    if (timer) {
        timer->stop();
        timer->timer.removeAll();
        timer->timerComplete.removeAll();
        timer.reset();
    }
    if (rewindAnimation) {
        _root->removeChild(rewindAnimation.get());
        rewindAnimation.reset();
    }
}

void App::keepRewindOnTop() {
    // The clip must still be a child of this root before its index can be set; the last index is
    // the top.
    if (rewindAnimation && rewindAnimation->parent() == _root.get())
        _root->setChildIndex(rewindAnimation.get(), _root->numChildren() - 1);
}

void App::endTutorial() {
    // During the first tutorial the manager decides what follows; a tutorial seen again, or one
    // without a manager, ends in the club.
    if (tutorialManager && !tutorialManager->isTutorialCompleted())
        tutorialManager->onTutorialScriptedEnded();
    else
        showClub();
}

void App::endInterstitialAd() {
    // Forgotten first, because showBackView goes through showView, which asks the adverts for an
    // interstitial to show late.
    _adverts->forgetInterstitial();
    showBackView();
}

// --- overlays and exit ---

void App::showCrossPromoOverlay() {
    _adverts->showCrossPromoOverlay();
}
void App::hideCrossPromoOverlay() {
    _adverts->hideCrossPromoOverlay();
}
bool App::isCrossPromoOverlayVisible() const {
    return _adverts->isCrossPromoOverlayVisible();
}

void App::exitApp() {
    // Closing is left to onExit; when it is not set, only the event is logged.
    logEvent("Quit pressed");
    if (onExit) onExit();
}

std::string App::screenClassOf(const ViewContainer& screen) {
    // Taken through the reference, this is the type of the actual screen, not of ViewContainer.
    // The name feeds the screen-changed signal and the cross-promotion rule, so renaming a screen
    // class changes what both receive.
    const char* mangled = typeid(screen).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // If demangling fails the raw name is used. The text is copied here, before the buffer, which
    // __cxa_demangle allocates with malloc, is freed.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // lobwick::shell::GameView becomes GameView: the last colons stand at index 14 and the name is
    // cut from 16.
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::optional<std::string> App::viewClass() const {
    if (!view) return std::nullopt;
    return classNameOf(*view);
}

platform::Connection App::showHostessOverlay(std::string title, std::string text, std::function<void()> yes,
                                             std::function<void()> no, std::optional<std::string> yesLabel,
                                             std::optional<std::string> noLabel) {
    // One card at a time: an open one is closed and answers before the new one is made.
    hideHostessOverlay();
    // Automatic play answers at once, as a user who declines would.
    if (data::AppConfig::aiAutoPlay) {
        // A message with only a yes callback is answered with that one, so its caller still goes
        // on. The returned connection is empty, as the answer has already been given.
        if (no)
            no();
        else if (yes)
            yes();
        return {};
    }
    // Read before no is moved into the handler below.
    const bool hasNo = static_cast<bool>(no);
    // The caller's callbacks hang on a signal of their own, so the caller can cut them off.
    auto answer = std::make_shared<platform::Signal<bool>>();
    platform::Connection link = answer->add([yes = std::move(yes), no = std::move(no)](bool accepted) {
        if (accepted && yes) yes();
        if (!accepted && no) no();
    });
    HostessMessage message{std::move(title),    std::move(text),   {}, {},
                           std::move(yesLabel), std::move(noLabel)};
    // The message's callbacks share ownership of the signal, so it lives as long as the card keeps
    // them. Cutting the returned connection silences the caller's callbacks but does not close the
    // card.
    message.yes = [answer] { answer->dispatch(true); };
    // Left empty when the caller gave no such callback, which tells the card that there is no
    // second answer.
    if (hasNo) message.no = [answer] { answer->dispatch(false); };
    // Without a card nothing is shown, no visibility signal is sent and neither callback runs.
    if (!_cards) return link;
    _card = _cards(*this, _root, std::move(message));
    if (!_card) return link;
    _card->start();
    _visibilityChanged.dispatch(true);
    return link;
}

void App::hideHostessOverlay() {
    if (!_card) return;
    // Forgotten before it answers: a callback may open the next card.
    auto card = std::move(_card);
    // Cards that have finished closing are released here, at the next hide, so the list does not
    // grow with each message.
    std::erase_if(_closing, [](const std::shared_ptr<HostessCard>& c) { return c->closed(); });
    // Nothing else here holds the card now, so the list keeps it alive while it closes.
    _closing.push_back(card);
    card->stopAndInvokeCallback();
    _visibilityChanged.dispatch(false);
}

}  // namespace lobwick::shell

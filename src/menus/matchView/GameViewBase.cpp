/*
 * Hosts a match world on a screen and turns its reports into saved state, adverts, analytics and
 * the next screen. A view such as GameView calls createWorld, then addListeners, then starts the
 * world; one begun with buildAhead is taken over by createWorld. From then on the world's
 * messenger drives the flow: the match is saved when it starts and when the score changes, cleared
 * when it finishes, and handed to the app on completion or forfeit. _playing and _started follow
 * these reports and decide what a pause does. App, stores and services may be null, and the steps
 * that need them are then skipped.
 */
#include "menus/matchView/GameViewBase.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <utility>

#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/postMatch/ResultSteps.h"
#include "data/services/AchievementService.h"
#include "data/services/Achievements.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/QuickService.h"
#include "data/services/StoreManager.h"
#include "data/utils/Error.h"
#include "data/utils/ErrorLog.h"
#include "data/vo/QuickChallenge.h"
#include "engine/Tennis.h"
#include "engine/components/finish/FinishSlam.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/random/RandomSource.h"
#include "shell/Adverts.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"

namespace lobwick::menus {

namespace {

// How long a frame waits for the next world's workers.
constexpr std::chrono::milliseconds kAheadPatience{8};

constexpr const char* kQuickChallengeMissing = "ERROR: The additionalData is not a QuickChallenge";

void logEvent(std::string_view name, platform::AnalyticsParams params) {
    platform::Analytics::main().logEvent(name, std::move(params));
}

std::string playerId(const std::shared_ptr<engine::PlayerConfig>& player) {
    return player ? player->id : std::string();
}

}  // namespace

GameViewBase::GameViewBase(platform::Signal<double>* tick_, shell::App* app_,
                           data::StoreManager* storeManager_, std::shared_ptr<engine::MatchConfig> match,
                           std::any extra)
    : ViewContainer(tick_, app_, storeManager_), _match(std::move(match)), additionalData(std::move(extra)) {
    if (_match && storeManager && storeManager->matchConfigurator)
        storeManager->matchConfigurator->configureMatch(*_match);
}

// A virtual dispose would reach no subclass from here, so the worlds are released directly; the
// disposed test keeps one from being disposed twice.
GameViewBase::~GameViewBase() {
    if (_game && !_game->disposed()) _game->dispose();
    dropAhead();
}

std::string GameViewBase::matchId() const {
    return _match ? _match->id : std::string();
}

// Returns false with _game left null when there is no configuration or the world does not
// initialise. restored is just passed on to beginPlay, to tell a resumed match from a new one.
bool GameViewBase::createWorld(bool restored) {
    if (_game && !_game->disposed()) _game->dispose();
    _game.reset();
    if (!_match) {
        platform::log::error("GameViewBase", "no match configuration: the match world was not built");
        return false;
    }
    // The world begun ahead was made on its own layer, so both are taken together and the old
    // layer leaves the view.
    std::shared_ptr<engine::Tennis> world = std::exchange(_nextGame, nullptr);
    if (world) {
        if (_worldLayer && _worldLayer->parent() == this) removeChild(_worldLayer.get());
        _worldLayer = std::exchange(_nextLayer, nullptr);
    }
    if (!_worldLayer) _worldLayer = std::make_shared<platform::Sprite>();
    // At index 0 the world lies under whatever the view already shows, such as the pre-match card.
    if (_worldLayer->parent() != this) addChildAt(_worldLayer, 0);
    if (!world) world = std::make_shared<engine::Tennis>(_worldLayer);
    // Also run on a world begun ahead; _game is set once the world reports itself initialised.
    world->initialise(_match, false, _autoPlay);
    if (!world->initialised()) {
        platform::log::error("GameViewBase", "the match world was not built for match " + matchId());
        return false;
    }
    _game = std::move(world);
    // The play id the score handler records under.
    if (storeManager && storeManager->matchConfigurator)
        storeManager->matchConfigurator->beginPlay(*_match, restored);
    return true;
}

// Meant to be called repeatedly, as from a tick: true asks for another call, false means that
// nothing is left to do. The first call also makes the world and its layer.
bool GameViewBase::buildAhead() {
    // Once the world is built, nothing is left to begin.
    if (!_match || _game) return false;
    if (!_nextGame) {
        // Off the view until createWorld: nothing of it is drawn before the world is whole.
        _nextLayer = std::make_shared<platform::Sprite>();
        _nextGame = std::make_shared<engine::Tennis>(_nextLayer);
    }
    // Within a frame's idle time: the workers go on between frames.
    return _nextGame->prepareStart(_match, _autoPlay, kAheadPatience);
}

// Needed when the configuration changes after a start ahead, as with a new racquet: the next
// buildAhead begins again from nothing.
void GameViewBase::dropAhead() {
    if (_nextGame && !_nextGame->disposed()) _nextGame->dispose();
    _nextGame.reset();
    _nextLayer.reset();
}

void GameViewBase::disposeKeepingAhead() {
    // Moved out of the fields for the length of the call, so the dropAhead inside dispose finds
    // nothing.
    auto world = std::exchange(_nextGame, nullptr);
    auto layer = std::exchange(_nextLayer, nullptr);
    dispose();
    _nextGame = std::move(world);
    _nextLayer = std::move(layer);
}

void GameViewBase::addListeners() {
    if (!_game) return;
    _gameListeners.clear();
    engine::Messenger& m = _game->messenger;
    _gameListeners += m.matchStarted.add([this] { onMatchStarted(); });
    _gameListeners += m.scoreChanged.add([this] { onScoreChanged(); });
    _gameListeners += m.gameComplete.add([this](bool won) { onGameComplete(won); });
    _gameListeners += m.scorecardShowing.add([this] { onScorecardShowing(); });
    _gameListeners += m.scorecardHiding.add([this] { hideScorecardAdvert(); });
    _gameListeners += m.saveGame.add([this](bool offered) { onSaveGame(offered); });
    _gameListeners += m.rewardVideoRequest.add([this] { onRewardVideoRequest(); });
    _gameListeners += m.loadGame.add([this] { onLoadGame(); });
    _gameListeners += m.matchFinished.add([this](bool won) { onMatchFinished(won); });
    _gameListeners +=
        m.matchComplete.add([this](engine::Messenger::ScorePtr you, engine::Messenger::ScorePtr opponent) {
            onMatchComplete(you, opponent);
        });
    _gameListeners += m.matchForfeit.add([this] { onMatchForfeit(); });
    _gameListeners +=
        m.matchForfeitDialogue.add([this](bool confirmed) { onMatchForfeitDialogue(confirmed); });
    _gameListeners += m.changedVolume.add([this](double volume) { onChangedVolume(volume); });
    _gameListeners += m.aceHit.add(
        [this](engine::Messenger::ProfilePtr server, engine::Messenger::ProfilePtr) { onAceHit(server); });
    _gameListeners += m.winnerHit.add(
        [this](engine::Messenger::ProfilePtr hitter, engine::Messenger::ProfilePtr) { onWinnerHit(hitter); });
    if (app) {
        shell::RewardedVideos& videos = app->rewardedVideos();
        // The signal's own flag is ignored: the replay option also depends on the tutorial, the
        // configuration and the game mode, so the full test is made again.
        _gameListeners += videos.rewardedVideoAvailable().add([this](bool) {
            if (_game) _game->messenger.rewardVideoAvailable(canShowReplayOption());
        });
        _gameListeners += videos.rewardedVideoStarted().add([this] {
            if (_game) _game->messenger.rewardVideoStarted();
        });
        // An overlay that appears hides the banner; showScorecardAdvert in turn refuses to show
        // one while an overlay is up.
        _gameListeners += app->hostessOverlayVisibilityChanged().add([this](bool visible) {
            if (visible) hideScorecardAdvert();
        });
    }
    _worldBuilt.dispatch();
}

void GameViewBase::removeListeners() {
    _gameListeners.clear();
}

void GameViewBase::stop() {
    if (_game) removeListeners();
    // Taken out of the field before dispose, so a throw leaves no half-disposed banner behind. The
    // error is logged and the rest of stop still runs.
    if (auto banner = std::exchange(_scorecardAdvert, nullptr)) {
        try {
            banner->dispose();
        } catch (const std::exception& e) {
            data::ErrorLog::log("GameViewBase.stop", data::asError(e));
        }
    }
    if (_game) _game->prepareToHide();
    ViewContainer::stop();
}

void GameViewBase::dispose() {
    dropAhead();
    if (_game && !_game->disposed()) _game->dispose();
    _game.reset();
    if (_worldLayer && _worldLayer->parent() == this) removeChild(_worldLayer.get());
    _worldLayer.reset();
    // With _started false, pause and resume do nothing until a new world reports its start.
    _playing = false;
    _started = false;
}

void GameViewBase::handleBackButton(platform::Event&) {
    if (_game) _game->handleBackButton();
}

void GameViewBase::pauseGame() {
    if (!_started || !_game) return;
    // Once onMatchFinished has cleared _playing, a pause no longer writes the match back to the
    // store it was cleared from.
    if (_playing) saveMatch();
    _game->pause();
}

void GameViewBase::resumeGame() {
    if (!_started || !_game) return;
    _game->resume();
}

// The tutorial manager's answer wins over the configurator's. With neither, the tutorial counts as
// unfinished, which holds back banners and replay offers.
bool GameViewBase::isTutorialCompleted() const {
    if (app && app->tutorialManager) return app->tutorialManager->isTutorialCompleted();
    return storeManager && storeManager->matchConfigurator &&
           storeManager->matchConfigurator->isTutorialCompleted();
}

std::shared_ptr<data::QuickChallenge> GameViewBase::challenge() const {
    // The pointer form of any_cast gives null for another type instead of throwing, so callers
    // test the result.
    if (const auto* c = std::any_cast<std::shared_ptr<data::QuickChallenge>>(&additionalData)) return *c;
    return nullptr;
}

// NAN stands for no store. It fails ==, < and >=, so callers that test == 1 take it as not set.
double GameViewBase::setting(std::string_view key) const {
    return storeManager && storeManager->settingsStore ? storeManager->settingsStore->retrieve(key) : NAN;
}

double GameViewBase::configValue(std::string_view key) const {
    return storeManager && storeManager->configStore ? storeManager->configStore->retrieve(key) : NAN;
}

void GameViewBase::saveMatch() {
    // The last point's score change comes after the match has finished: it is not saved again.
    if (!_game || !_match || _game->finished()) return;
    if (storeManager && storeManager->matchConfigurator)
        storeManager->matchConfigurator->storeMatch(*_match, *_game);
}

// --- the world's reports ---

void GameViewBase::onMatchStarted() {
    _playing = true;
    _started = true;
    saveMatch();
    // false means that no replay was offered, so this just makes the first backup; a restart view
    // skips it.
    if (!isRestartView()) onSaveGame(false);
    const std::string& mode = _match->gameMode;
    if (data::GameModes::is2014or15or17or19Slam(mode) && storeManager && storeManager->progressStore) {
        const bool female = _match->player && _match->player->female;
        storeManager->progressStore->deleteInProgressSlam(mode, female ? "female" : "male");
    }
    if (mode == data::GameModes::quick)
        if (auto c = challenge(); c && storeManager && storeManager->matchConfigurator)
            storeManager->matchConfigurator->storeChallenge(*_match, *c);
}

void GameViewBase::onScoreChanged() {
    hideScorecardAdvert();
    saveMatch();
}

void GameViewBase::onGameComplete(bool userWonGame) {
    if (userWonGame || !isTutorialCompleted() || _match->gameMode == data::GameModes::daily || !app) return;
    // Shown once: the flag is stored as 1 before the overlay opens. Waiting for an available video
    // keeps that one time from being spent when no replay could be offered.
    if (setting(data::Id::showedReplayGameMsg) == 1 || !app->rewardedVideos().isAvailable()) return;
    if (storeManager && storeManager->settingsStore)
        storeManager->settingsStore->store(data::Id::showedReplayGameMsg, 1);
    whileStarted += app->showHostessOverlay(engine::StringsStore::get("HostessMulliganOfferTitle"),
                                            engine::StringsStore::get("HostessMulliganOfferDescription"));
}

void GameViewBase::onScorecardShowing() {
    showScorecardAdvert();
    if (_game) _game->messenger.rewardVideoAvailable(canShowReplayOption());
}

void GameViewBase::showScorecardAdvert() {
    if (!app || !isTutorialCompleted() || app->isOverlayVisible()) return;
    // Matches decided so far. If either count is NAN the sum is too, and the comparisons below
    // then let the banner through.
    const double n = setting(data::Id::matchesWon) + setting(data::Id::matchesLost);
    const double start = configValue(data::Id::matchesToStartShowMatchBanner);
    const double always = configValue(data::Id::matchesToAlwaysShowMatchBanner);
    // A missing value compares false both ways: with both missing every scorecard shows it.
    if (n < start) return;
    if (!(n >= always)) {
        // The chance rises in equal steps between the two limits: with start 5 and always 9, n = 5
        // gives 1/5, n = 8 gives 4/5, and from 9 on no draw is made. With real limits the divisor
        // stays positive, as n has reached start but not always.
        const double p = (n - start + 1) / (always - start + 1);
        if (platform::random() > p) return;
    }
    // Made once per view: one that could not be made is not asked for again at every scorecard.
    if (_scorecardAdvertFailed) return;
    try {
        if (!_scorecardAdvert) {
            std::shared_ptr<shell::ScorecardBanner> banner = app->adverts().createScorecardBanner();
            // Getting no banner is not marked as a failure: the next scorecard asks again.
            if (!banner) return;
            // Stored before create, so the catch below finds the banner and disposes it if create
            // throws.
            _scorecardAdvert = banner;
            banner->create();
        }
        _scorecardAdvert->show();
    } catch (const std::exception& e) {
        // Without the ad network the match goes on with no banner.
        data::ErrorLog::log("GameViewBase.showScorecardAdvert", data::asError(e));
        _scorecardAdvertFailed = true;
        // A throw from this second clean-up is swallowed, as the first error is already logged and
        // the match must go on.
        if (auto banner = std::exchange(_scorecardAdvert, nullptr)) {
            try {
                banner->dispose();
            } catch (const std::exception&) {
            }
        }
    }
}

// The banner is hidden, not disposed, so the next scorecard can show the same one; stop disposes
// it.
void GameViewBase::hideScorecardAdvert() {
    if (!_scorecardAdvert) return;
    try {
        _scorecardAdvert->hide();
    } catch (const std::exception& e) {
        data::ErrorLog::log("GameViewBase.hideScorecardAdvert", data::asError(e));
    }
}

bool GameViewBase::canShowReplayOption() const {
    if (!app || !isTutorialCompleted()) return false;
    // The two settings default in opposite ways: anything but 1, NAN included, leaves the replay
    // on here, but keeps it off for the daily challenge in the test below.
    if (configValue(data::Id::isMulliganDisabled) == 1) return false;
    if (_match->gameMode == data::GameModes::daily &&
        !(configValue(data::Id::isMulliganAllowedOnDailyChallenge) == 1))
        return false;
    return app->rewardedVideos().isAvailable();
}

void GameViewBase::onRewardVideoRequest() {
    logEvent("Mulligan offered",
             {{"accepted", true}, {"gameMode", _match->gameMode}, {"level", _match->gameLevel}});
    if (!app) return;
    // The answer may come after this view has gone: it reaches the world only while it lives.
    std::weak_ptr<engine::Tennis> world = _game;
    app->rewardedVideos().show([world](bool watched) {
        if (auto w = world.lock(); w && !w->disposed()) w->messenger.rewardVideoPlayed(watched);
    });
}

// true reports an offer that was declined, the counterpart of the accepted one in
// onRewardVideoRequest; either way the backup is renewed.
void GameViewBase::onSaveGame(bool replayWasOffered) {
    if (replayWasOffered)
        logEvent("Mulligan offered",
                 {{"accepted", false}, {"gameMode", _match->gameMode}, {"level", _match->gameLevel}});
    if (storeManager && storeManager->matchConfigurator) storeManager->matchConfigurator->createBackup();
}

void GameViewBase::onLoadGame() {
    auto* configurator = storeManager ? storeManager->matchConfigurator.get() : nullptr;
    // With a backup the match goes on from the saved state, and the copy must be in place before
    // the app opens the replay view. Otherwise the whole match starts over.
    if (configurator && configurator->isBackupEnabled()) {
        logEvent("Mulligan used",
                 {{"restart", false}, {"gameMode", _match->gameMode}, {"level", _match->gameLevel}});
        configurator->copyBackupToCurrent();
        if (app) app->replayGameView();
        return;
    }
    logEvent("Mulligan used",
             {{"restart", true}, {"gameMode", _match->gameMode}, {"level", _match->gameLevel}});
    // Set before the configuration is handed on: it marks the match as replayed in the analytics
    // and skips the interstitial at its end.
    _match->isReplay = true;
    if (app) app->restartGameMatchView(_match, additionalData);
}

void GameViewBase::onMatchFinished(bool won) {
    _playing = false;
    // The kill tool stops the program here, between the result and the clearing.
    data::ResultSteps::reached("clear");
    if (storeManager && storeManager->matchConfigurator) storeManager->matchConfigurator->clearMatch();
    // Prepared already at the finish, ahead of onMatchComplete, where the app moves to the next
    // screen; a replayed match gets none.
    if (app && app->isInterstitialTriggerAtMatchEnd() && !_match->isReplay) app->prepareInterstitial();
    logFinishedMatch(true, won);
}

void GameViewBase::onMatchComplete(const engine::Messenger::ScorePtr& you,
                                   const engine::Messenger::ScorePtr& opponent) {
    removeListeners();
    if (!app) return;
    auto* configurator = storeManager ? storeManager->matchConfigurator.get() : nullptr;
    // Decided by total games, so 6 to 4 is a win; equal totals or a null score count as not won.
    const bool won = you && opponent && you->totalGames > opponent->totalGames;
    const auto* slam = _match->finishComponent.as<engine::FinishSlam>();
    // A slam ends with a match at level 4 or with a loss at another level. A win at level 2 falls
    // through to the branches below and the draw stays.
    if (data::GameModes::isSlam(_match->gameMode) && slam && (_match->gameLevel == 4 || !slam->won)) {
        // The tournament is over: the draw gives way to the slam's menu.
        if (configurator) configurator->clearAll();
        app->replaceSlamDrawWithMenu(_match->id);
    } else if (!isTutorialCompleted()) {
        if (configurator) configurator->clearAll();
        if (app->tutorialManager) app->tutorialManager->onTutorialMatchEnded(*_match, won);
        // The tutorial manager decides what follows, so none of the app's end-of-match calls below
        // is made.
        return;
    } else {
        // clearMatch, not clearAll: a slam won below level 4 comes through here and still goes on.
        if (configurator) configurator->clearMatch();
        if (app->tutorialManager) app->tutorialManager->onMatchEnded(*_match, won);
    }
    const std::string& mode = _match->gameMode;
    if (mode == data::GameModes::quick) {
        if (auto c = challenge())
            app->endQuickChallengeMatch(c, you.get(), opponent.get(), false);
        else
            leaveQuickMatchWithoutChallenge();
    } else if (mode == data::GameModes::daily) {
        app->endDailyChallengeMatch(you.get(), opponent.get(), false);
    } else {
        app->endMatch(you.get(), opponent.get(), false);
    }
}

void GameViewBase::onMatchForfeit() {
    if (app && app->isInterstitialTriggerAtMatchEnd() && !_match->isReplay) app->prepareInterstitial();
    logFinishedMatch(false, false);
    removeListeners();
    if (storeManager && storeManager->matchConfigurator) storeManager->matchConfigurator->clearAll();
    if (storeManager && storeManager->settingsStore) {
        // NAN + 1 would stay NAN, so a missing count is taken as 0: the first loss then stores 1,
        // and a count of 4 becomes 5.
        const double lost = setting(data::Id::matchesLost);
        storeManager->settingsStore->store(data::Id::matchesLost, (std::isnan(lost) ? 0 : lost) + 1);
    }
    if (!app) return;
    const std::string& mode = _match->gameMode;
    if (data::GameModes::isSlam(mode)) app->replaceSlamDrawWithMenu(_match->id);
    // Null scores with true tell the app that the match was given up. The daily challenge goes
    // this way as well, unlike on completion.
    if (mode != data::GameModes::quick) {
        app->endMatch(nullptr, nullptr, true);
        return;
    }
    auto c = challenge();
    if (!c) {
        leaveQuickMatchWithoutChallenge();
        return;
    }
    c->status = data::QuickChallengeStatus::cancelled;
    // The player's own side may be null; it is made so that the cancelled status and the racquet
    // colours have a place.
    if (!c->you) c->you = std::make_shared<data::QuickChallengePlayer>();
    c->you->status = data::QuickChallengePlayerStatus::cancelled;
    if (const auto& racquet = _match->playerRacquet()) {
        c->you->racquetHighlightColour = racquet->highlightColour;
        c->you->racquetLowlightColour = racquet->lowlightColour;
    }
    // The store marks the row first: the service may drop the request, and its loop then finds
    // the row again.
    if (storeManager && storeManager->quickStore) storeManager->quickStore->forfeitChallenge(*c);
    if (storeManager && storeManager->quickService) {
        data::QuickService& service = *storeManager->quickService;
        // The request depends on the friend's turn: one already played means forfeiting an issued
        // challenge; otherwise, also with no friend set, the forfeit comes before the issue.
        if (c->friend_ && c->friend_->status == data::QuickChallengePlayerStatus::played)
            service.forfeitChallenge(*c);
        else
            service.forfeitBeforeIssueChallenge(*c);
    }
    app->endQuickChallengeMatch(c, nullptr, nullptr, true);
}

// Expects app to be set, which both callers have tested. The way out is the friend challenge menu
// if that screen exists, else cancelMatch.
void GameViewBase::leaveQuickMatchWithoutChallenge() {
    data::ErrorLog::logErrorMsg("GameViewBase", kQuickChallengeMissing);
    if (app->hasScreen("FriendChallengeMenu"))
        app->showFriendChallengeMenu();
    else
        app->cancelMatch();
}

void GameViewBase::onMatchForfeitDialogue(bool confirmed) {
    if (_match->gameMode != data::GameModes::quick) return;
    auto c = challenge();
    if (!c) return;
    // The event's match number is 2 when the friend has already played, else 1.
    const bool friendPlayed = c->friend_ && c->friend_->status == data::QuickChallengePlayerStatus::played;
    logEvent("Quick Challenge chicken displayed",
             {{"match", friendPlayed ? 2 : 1}, {"select", confirmed ? "yes" : "no"}});
}

void GameViewBase::onChangedVolume(double volume) {
    if (storeManager && storeManager->settingsStore)
        storeManager->settingsStore->store(data::Id::soundVolume, volume);
    // Logged for a change of any size: a volume of 0 gives "yes", 0.3 gives "no".
    logEvent("Sound toggled", {{"muted", volume == 0 ? "yes" : "no"}});
}

void GameViewBase::onAceHit(const engine::Messenger::ProfilePtr& server) {
    if (server && server->userControlled && storeManager && storeManager->achievementService)
        storeManager->achievementService->achievementComplete(data::Achievements::ace);
}

void GameViewBase::onWinnerHit(const engine::Messenger::ProfilePtr& hitter) {
    if (hitter && hitter->userControlled && storeManager && storeManager->achievementService)
        storeManager->achievementService->achievementComplete(data::Achievements::hitWinner);
}

// --- analytics ---

void GameViewBase::logStartMatch() {
    // Logged once, in the first match after the tutorial, as the stored flag stops it later. The
    // negated == 1 also takes NAN as not yet logged.
    if (isTutorialCompleted() && !(setting(data::Id::firstMatchPlayed) == 1)) {
        if (storeManager && storeManager->settingsStore)
            storeManager->settingsStore->store(data::Id::firstMatchPlayed, 1);
        logEvent("First match started", {{"mode", _match->gameMode}, {"level", _match->gameLevel}});
    }
    logEvent("Match started", {{"gameMode", _match->gameMode},
                               {"level", _match->gameLevel},
                               {"player", playerId(_match->player)},
                               {"opponent", playerId(_match->opponent)}});
}

void GameViewBase::logFinishedMatch(bool completed, bool won) {
    // Uses a flag apart from the start event's, so a first match that was begun but not ended
    // still leaves this event for the next one that ends.
    if (isTutorialCompleted() && !(setting(data::Id::firstMatchFinished) == 1)) {
        if (storeManager && storeManager->settingsStore)
            storeManager->settingsStore->store(data::Id::firstMatchFinished, 1);
        logEvent("First match finished", {{"mode", _match->gameMode},
                                          {"level", _match->gameLevel},
                                          {"forfeited", !completed},
                                          {"won", won}});
    }
    logEvent(completed ? "Match completed" : "Match forfeited", {{"gameMode", _match->gameMode},
                                                                 {"level", _match->gameLevel},
                                                                 {"player", playerId(_match->player)},
                                                                 {"opponent", playerId(_match->opponent)},
                                                                 {"usedReplay", _match->isReplay},
                                                                 {"won", won}});
}

}  // namespace lobwick::menus

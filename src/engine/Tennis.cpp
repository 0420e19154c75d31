/*
 * Builds one match as a world of entities and systems, then runs it from start to finish and tears
 * it down. The slow drawing can be spread over repeated prepareStart calls; initialise picks up at
 * whatever stage those reached, or does everything itself, and the start, pause, resume and
 * restart calls do nothing before it. Inside the match, systems talk over _messageBus, and the
 * handlers registered in createObjects turn some of those messages into _announcements for
 * listeners outside. Many of those dispatches can run foreign code, so _disposed is tested again
 * wherever a listener might have ended the world.
 */
#include "engine/Tennis.h"

#include <chrono>
#include <string>
#include <typeinfo>

#include "engine/components/common/Audio.h"
#include "engine/components/match/Participants.h"
#include "engine/components/player/Player.h"
#include "engine/core/CourtBackgroundCreator.h"
#include "engine/core/EntityCreator.h"
#include "engine/core/PostMatchScoreHandler.h"
#include "engine/core/SystemPriorities.h"
#include "engine/core/UserControl.h"
#include "engine/core/UserControlOptions.h"
#include "engine/systems/AudioSystem.h"
#include "engine/systems/BallPhysicsSystem.h"
#include "engine/systems/BounceDisplaySystem.h"
#include "engine/systems/CourtBlurSystem.h"
#include "engine/systems/FlameTrailSystem.h"
#include "engine/systems/HitAiSystem.h"
#include "engine/systems/HitSystem.h"
#include "engine/systems/HitUserSystem.h"
#include "engine/systems/MatchSystem.h"
#include "engine/systems/OverlayTextSystem.h"
#include "engine/systems/PauseButtonHeartbeatSystem.h"
#include "engine/systems/PlayerAnimationSystem.h"
#include "engine/systems/PositionInFiveSystem.h"
#include "engine/systems/PracometerSystem.h"
#include "engine/systems/ReactionSystem.h"
#include "engine/systems/RenderSystem.h"
#include "engine/systems/RunningSystem.h"
#include "engine/systems/ScoreKeeperSystem.h"
#include "engine/systems/ScoreboardSystem.h"
#include "engine/systems/ScorecardSystem.h"
#include "engine/systems/SetRunTargetHittingSystem.h"
#include "engine/systems/SetRunTargetWaitingSystem.h"
#include "engine/systems/StateTransitionSystem.h"
#include "engine/systems/UpdatePlaySystem.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/matchConfigFault.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace lobwick::engine {

using platform::ecs::Entity;

namespace {

constexpr const char* logCategory = "Tennis";

}  // namespace

Tennis::Tennis(std::shared_ptr<platform::DisplayObjectContainer> container, platform::Signal<double>* frames)
    : WorldCore(logCategory, std::move(container), frames) {}

Tennis::~Tennis() {
    // A world left half built by prepareStart lets go of its workers' jobs too.
    if (!_initialised && _pool)
        dispose();
    else
        disposeNow();
}

// Moves the configuration into _matchConfig only when all checks pass, so a refused call leaves
// both the caller's pointer and this world as they were. The quiet form tests the same kind of
// faults without logging a reason, which lets prepareStart try early and leave the report to
// initialise.
bool Tennis::takeConfig(std::shared_ptr<MatchConfig>& config, bool log) {
    if (log ? !configUsable(config.get()) : !matchConfigFault(config.get()).empty() || !_root) return false;
    // Checked after the test above, which has already turned away a null configuration. Even
    // counts are refused too: 3 passes, 2 or 4 does not.
    if (const int sets = config->numberOfSets(); sets != 1 && sets != 3 && sets != 5) {
        if (log)
            platform::log::error(logCategory, "initialise: a match has 1, 3 or 5 sets, not " +
                                                  std::to_string(sets) + "; nothing is built");
        return false;
    }
    _matchConfig = std::move(config);
    return true;
}

// Does one piece of the start per call and returns true while the caller should call again.
// _startPiece counts finished pieces: 0 takes the configuration and queues the pool's jobs, 1
// finishes the court displays, 2 waits for the clips, and 3 means done. A wait that runs past its
// deadline returns true without moving the counter, so the same piece is tried again next time.
bool Tennis::prepareStart(std::shared_ptr<MatchConfig> config, bool autoPlay,
                          std::chrono::milliseconds patience) {
    if (_initialised || _disposed || _startPiece < 0 || _startPiece >= 3) return false;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    switch (_startPiece) {
        case 0:
            // Refused quietly: initialise refuses it again, with the reason, when it was due.
            if (!takeConfig(config, false)) {
                // Minus one shuts out later prepareStart calls, yet still satisfies the `<= 0`
                // tests in initialise, which then runs the whole start from the beginning.
                _startPiece = -1;
                return false;
            }
            _entityCreator = std::make_unique<EntityCreator>(_messageBus, autoPlay);
            queueStart();
            break;
        case 1:
            if (!_bgCreator->displaysReady(deadline)) return true;
            _bgCreator->finishDisplays();
            break;
        default:
            if (!_entityCreator->animationsReady(deadline)) return true;
            break;
    }
    // After piece 0 the counter becomes 1 and the result is true; after piece 2 it becomes 3 and
    // the result is false, so false means either finished or refused.
    return ++_startPiece < 3;
}

// Once prepareStart has completed its first piece, the configuration taken there is the one used
// and the argument here is not looked at. With _startPiece at 1 the court displays are still
// finished here; at 2 or 3 that step is skipped.
void Tennis::initialise(std::shared_ptr<MatchConfig> config, bool debug, bool autoPlay) {
    if (_initialised || _disposed) return;
    // A refused prepareStart took nothing: the configuration is checked again here, and logged.
    if (_startPiece <= 0 && !takeConfig(config, true)) return;
    // A configured seed is used as given, otherwise a new one is drawn. This comes before
    // createSystems, which passes _random to the systems that need chance.
    _random.restore(
        {_matchConfig->seed ? *_matchConfig->seed : platform::drawSeed(), _matchConfig->seedDraws});
    _isDebugMode = debug;
    _isAutoPlayMode = autoPlay;
    // Has to precede createSystems, where the user's hit system and the scorecard system are
    // constructed with _hitControl.
    createControl(ScreenSize::stage);

    // The slow part of a start, the players' clips and the two court pictures, is drawn on the
    // world's pool while this thread builds the rest; the clips shown only after a point are left
    // for the pool to bake once the match has started.
    {
        using Clock = std::chrono::steady_clock;
        auto mark = Clock::now();
        // Stores the milliseconds since the previous mark and moves the mark on, so each phase
        // holds its own share: laps at 12 and 20 ms give 12 and 8.
        const auto lap = [&mark](double& phase) {
            const auto now = Clock::now();
            phase = std::chrono::duration<double, std::milli>(now - mark).count();
            mark = now;
        };
        if (_startPiece <= 0) {
            _entityCreator = std::make_unique<EntityCreator>(_messageBus, _isAutoPlayMode);
            queueStart();
        } else {
            // The creator was built with the autoPlay value given to prepareStart; the value given
            // to initialise replaces it.
            _entityCreator->setAutoPlay(_isAutoPlayMode);
        }
        createObjects();
        lap(_startPhases.queued);
        createSystems();
        lap(_startPhases.systems);
        // The main thread's own drawing, while the pool draws the courts and the clips.
        if (_startPiece < 2) _bgCreator->finishDisplays();
        lap(_startPhases.courts);
        createEntities();
        lap(_startPhases.entities);
    }
    // Set on the direct path as well, so the counter reads complete whichever way the start was
    // made.
    _startPiece = 3;
    // The rally clips and the blurred courts are made once the start is done with the machine.
    _entityCreator->queueRallyAnimations();
    if (_bgCreator && _bgCreator->pictures) _bgCreator->pictures->beginBlurs();
    startTicking();
}

// Needs _matchConfig and _entityCreator in place, and runs once per world: from prepareStart, or
// from initialise when nothing was prepared.
void Tennis::queueStart() {
    // The pool starts the court ends before any clip (each end is one long job), then the clips
    // both players show before the serve, longest first; their rally clips wait for the start's end.
    _pool = std::make_unique<platform::WorkerPool>(_startThreads);
    createCourtObjects();
    _bgCreator->startDisplays(*_pool);
    const MatchConfig& config = *_matchConfig;
    _entityCreator->prepareAnimations(1, config.opponent, *config.opponentRacquet, config.celebrationLevel,
                                      *_pool);
    // The first argument keeps the two players apart: 1 goes with the opponent, -1 with the user's
    // player.
    _entityCreator->prepareAnimations(-1, config.player, *config.playerRacquet(), config.celebrationLevel,
                                      *_pool);
}

// Two signals share a name here. matchComplete on the bus leads to finishMatch, which announces
// matchFinished; the matchComplete announcement is sent later, by exit.
void Tennis::createObjects() {
    MessageBus& bus = _messageBus;
    bus.exitMatch.add(this, &Tennis::exit);
    bus.forfeitMatch.add(this, &Tennis::forfeit);
    bus.matchComplete.add(this, &Tennis::finishMatch);
    bus.partialCleanup.add(this, &Tennis::partialCleanup);
    bus.switchControl.add(this, &Tennis::switchUserControl);
    bus.loadGame.add(this, &Tennis::loadGame);
    bus.saveGame.add(this, &Tennis::saveGame);
    createCursorManager(true);
}

void Tennis::createSystems() {
    using P = SystemPriorities;
    MessageBus& bus = _messageBus;
    auto& e = _engine;
    e.addSystem(std::make_shared<MatchSystem>(bus), P::updateMatch);
    e.addSystem(std::make_shared<UpdatePlaySystem>(bus), P::updateMatch);
    e.addSystem(std::make_shared<ScoreKeeperSystem>(bus, _announcements, _isDebugMode), P::updateMatch);
    e.addSystem(std::make_shared<ReactionSystem>(), P::updatePlayer);
    e.addSystem(std::make_shared<HitAiSystem>(false, _random), P::updatePlayer);
    // Under automatic play the second computer system's family is always empty: the first drives both.
    if (_isAutoPlayMode)
        e.addSystem(std::make_shared<HitAiSystem>(true, _random), P::updatePlayer);
    else
        e.addSystem(std::make_shared<HitUserSystem>(_hitControl), P::updatePlayer);
    e.addSystem(std::make_shared<StateTransitionSystem>(bus, _random), P::updatePlayer);
    e.addSystem(std::make_shared<SetRunTargetHittingSystem>(), P::updatePlayer);
    e.addSystem(std::make_shared<SetRunTargetWaitingSystem>(_random), P::updatePlayer);
    e.addSystem(std::make_shared<HitSystem>(bus, _random), P::updatePlayer);
    e.addSystem(std::make_shared<RunningSystem>(), P::updatePlayer);
    e.addSystem(std::make_shared<BallPhysicsSystem>(bus), P::physics);
    e.addSystem(std::make_shared<PositionInFiveSystem>(), P::postPhysics);
    e.addSystem(std::make_shared<BounceDisplaySystem>(), P::postPhysics);
    e.addSystem(std::make_shared<PlayerAnimationSystem>(), P::animate);
    e.addSystem(std::make_shared<PracometerSystem>(), P::animate);
    // Kept in a local because the four listeners below capture it. Each holds a shared pointer, so
    // the audio system lives at least as long as those listeners do.
    auto audio = std::make_shared<AudioSystem>(_matchConfig->initialVolume);
    e.addSystem(audio, P::render);
    bus.pause.add([audio] { audio->fadeOutDefault(); });
    bus.resume.add([audio] { audio->fadeInDefault(); });
    bus.soundOff.add([audio] { audio->mute(); });
    bus.soundOn.add([audio] { audio->unMute(); });
    e.addSystem(std::make_shared<FlameTrailSystem>(), P::preRender);
    e.addSystem(std::make_shared<ScoreboardSystem>(bus), P::preRender);
    e.addSystem(std::make_shared<ScorecardSystem>(_hitControl, bus, _announcements, _isAutoPlayMode),
                P::preRender);
    e.addSystem(std::make_shared<CourtBlurSystem>(bus), P::preRender);
    e.addSystem(std::make_shared<OverlayTextSystem>(_matchConfig->venue->french), P::preRender);
    e.addSystem(std::make_shared<PauseButtonHeartbeatSystem>(), P::preRender);
    e.addSystem(std::make_shared<RenderSystem>(*_root), P::render);
}

// Court entities come first, since _match and _player are dereferenced in the calls that follow.
void Tennis::createEntities() {
    createCourtEntities();

    MatchConfig& config = *_matchConfig;
    EntityCreator& c = *_entityCreator;
    auto& e = _engine;
    e.addEntity(c.createScorecard(*_match, _matchConfig, _screenMessages.heard(), _isDebugMode));
    e.addEntity(c.createPauseButtonHeartbeat());
    // Held in a member as well as in the engine, because finishMatch takes this one entity out
    // again.
    _pauseButton = c.createPauseButton();
    e.addEntity(_pauseButton);
    e.addEntity(c.createScoreboard(*_match, config));
    e.addEntity(c.createCourtBlur(*_bgCreator));
    if (config.pracometer) e.addEntity(c.createPracometer(*_player));
    e.addEntity(c.createUmpire(config));
    addCourtEntities();
}

void Tennis::start() {
    if (!_initialised || _disposed) return;
    _playing = true;
    _gameTick.start();
    _messageBus.startMatch.dispatch();
    _announcements.matchStarted.dispatch();
}

// Brings the match up already paused: card, blur and silence are applied at once, and a
// zero-length update runs them through the systems before the restart and pause messages go out.
void Tennis::restart() {
    if (!_initialised || _disposed) return;
    _playing = true;
    _gameTick.start();
    if (auto* s = _engine.getSystem<ScorecardSystem>()) s->pauseInstantaneously();
    if (auto* s = _engine.getSystem<CourtBlurSystem>()) s->blurInstantaneously();
    if (auto* s = _engine.getSystem<AudioSystem>()) s->muteInstantly();
    update(0);
    // The update runs every system and may end the world, in which case nothing more may be
    // dispatched.
    if (_disposed) return;
    _messageBus.restartMatch.dispatch();
    _messageBus.pause.dispatch();
    _announcements.matchStarted.dispatch();
}

// _playing stays true through a pause: it says the match is under way, not that the tick runs.
// Before start or after finishMatch the card, blur and pause message are skipped, and only the
// sound and the tick stop.
void Tennis::pause() {
    if (!_initialised || _disposed) return;
    if (_playing) {
        if (auto* s = _engine.getSystem<ScorecardSystem>()) s->pauseInstantaneously();
        if (auto* s = _engine.getSystem<CourtBlurSystem>()) s->blurInstantaneously();
        // The card and the blur are drawn before the tick stops.
        if (auto* s = _engine.getSystem<RenderSystem>()) s->update(0);
        _messageBus.pause.dispatch();
    }
    // Follows the dispatch, whose audio listener asks for a default fade, so the instant mute is
    // the later request.
    if (auto* s = _engine.getSystem<AudioSystem>()) s->muteInstantly();
    _gameTick.stop();
}

void Tennis::resume() {
    if (!_initialised || _disposed) return;
    // During play the sound is left alone here, as the bus's own resume message fades it in
    // through the listener from createSystems. Outside play pause sent no message, so the sound is
    // brought back directly.
    if (!_playing)
        if (auto* s = _engine.getSystem<AudioSystem>()) s->fadeInDefault();
    _gameTick.start();
}

// Unlike pause, this leaves the tick running and does not depend on _playing.
void Tennis::prepareToHide() {
    if (!_initialised || _disposed) return;
    if (auto* s = _engine.getSystem<AudioSystem>()) s->fadeOut(0.2);
    _messageBus.pause.dispatch();
}

void Tennis::handleBackButton() {
    if (!_initialised || _disposed || !_playing) return;
    _messageBus.backButton.dispatch();
}

void Tennis::finishMatch() {
    // The score keeper and the debug buttons may both report the end: the first one counts.
    if (_finished || _disposed) return;
    _finished = true;
    // Shared handles keep both scores alive through the storing and the announcement below.
    const std::shared_ptr<Score> playerScore = _player->getShared<Score>();
    const std::shared_ptr<Score> opponentScore = _opponent->getShared<Score>();
    _playing = false;
    MatchConfig& config = *_matchConfig;
    if (config.postMatchScoreHandler)
        config.postMatchScoreHandler->storeScore(config, *_player->get<ScoreConfig>(),
                                                 *_opponent->get<ScoreConfig>(), *playerScore,
                                                 *opponentScore);
    else
        platform::log::error(logCategory,
                             "finishMatch: no post-match score handler; the result is not stored");
    // The flag is true when the user has strictly more total games: 12 against 9 gives true, 9
    // against 9 gives false. Listeners hear it after the score handler has run.
    _announcements.matchFinished.dispatch(playerScore->totalGames > opponentScore->totalGames);
    if (_disposed) return;
    // The engine test skips a button that has already left this engine.
    if (_pauseButton && _pauseButton->engine() == &_engine) _engine.removeEntity(*_pauseButton);
    if (config.finishSystem) {
        // The configuration supplies a factory; when it returns null, no system is added and
        // nothing is logged.
        if (auto finish = config.finishSystem(_messageBus, *_root, _gameTick))
            _engine.addSystem(std::move(finish), SystemPriorities::updateMatch);
    } else {
        platform::log::error(logCategory, "finishMatch: no finish system");
    }
    if (config.finishComponent.object)
        _match->add(config.finishComponent);
    else
        platform::log::error(logCategory, "finishMatch: no finish component");
}

void Tennis::exit() {
    _announcements.matchComplete.dispatch(_player->getShared<Score>(), _opponent->getShared<Score>());
}

void Tennis::forfeit() {
    _announcements.matchForfeit.dispatch();
}

// Entities that are null or no longer in this engine are passed over, so a repeated call does no
// harm.
void Tennis::partialCleanup() {
    for (const auto& entity : {_net, _ball, _bounce, _flame, _player, _opponent})
        if (entity && entity->engine() == &_engine) _engine.removeEntity(*entity);
}

// Out-of-range methods, the method already in use and a missing stage all leave the current
// control untouched.
void Tennis::switchUserControl(int method) {
    if (method < UserControlOptions::touch || method > UserControlOptions::keyboard) return;
    if (_hitControl && isControlOfMethod(*_hitControl, method)) return;
    if (!ScreenSize::stage) return;
    auto next = makeUserControl(method, *ScreenSize::stage);
    const bool wasAttached = _hitControl && _hitControl->isAttached();
    // The old control is detached before the new one is attached, so the two never listen
    // together. A control that was not attached is replaced by one that is not attached either.
    if (wasAttached) _hitControl->detach();
    _hitControl = next;
    // Both systems were given the old control when built and must be pointed at the new one. Under
    // automatic play there is no HitUserSystem, hence the null test.
    if (auto* s = _engine.getSystem<HitUserSystem>()) s->setControl(_hitControl);
    if (auto* s = _engine.getSystem<ScorecardSystem>()) s->setControl(_hitControl);
    if (wasAttached) _hitControl->attach();
}

// Outside listeners are told first, and the restart message goes out once they have returned.
void Tennis::loadGame() {
    _announcements.loadGame.dispatch();
    _messageBus.restartMatch.dispatch();
}

void Tennis::saveGame(bool replayOffered) {
    _announcements.saveGame.dispatch(replayOffered);
}

void Tennis::disposeOwn() {
    _playing = false;
    _pauseButton.reset();
    // Half built, its clips not yet baked end at once with their creator.
    if (!_initialised) _entityCreator.reset();
    // The entities dropped their late clips: the jobs not started end at once, the running ones
    // are waited for.
    _pool.reset();
}

}  // namespace lobwick::engine

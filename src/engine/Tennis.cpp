#include "engine/Tennis.h"

#include <chrono>
#include <string>
#include <typeinfo>

#include "engine/components/common/Audio.h"
#include "engine/components/match/Participants.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/core/CourtBackgroundCreator.h"
#include "engine/core/CursorManager.h"
#include "engine/core/EntityCreator.h"
#include "engine/core/PostMatchScoreHandler.h"
#include "engine/core/SystemPriorities.h"
#include "engine/core/UserControl.h"
#include "engine/core/UserControlOptions.h"
#include "engine/core/UserKeyboardControl.h"
#include "engine/core/UserMouseControl.h"
#include "engine/display/BitmapSprite.h"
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
#include "engine/utils/SoundPool.h"
#include "engine/utils/matchConfigFault.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Mouse.h"
#include "platform/display/Stage.h"
#include "platform/ecs/ComponentPool.h"

namespace lobwick::engine {

using platform::ecs::Entity;

namespace {

constexpr const char* logCategory = "Tennis";

}  // namespace

Tennis::Tennis(std::shared_ptr<platform::DisplayObjectContainer> container, platform::Signal<double>* frames)
    : _root(std::move(container)), _gameTick(frames, maxStep) {}

Tennis::~Tennis() {
    if (_initialised && !_disposed) {
        _disposeRequested = false;
        _updateDepth = 0;
        dispose();
    }
}

void Tennis::initialise(std::shared_ptr<MatchConfig> config, bool debug, bool autoPlay) {
    if (_initialised || _disposed) return;
    if (const std::string fault = matchConfigFault(config.get()); !fault.empty()) {
        platform::log::error(logCategory, "initialise: " + fault + "; nothing is built");
        return;
    }
    if (const int sets = config->numberOfSets(); sets != 1 && sets != 3 && sets != 5) {
        platform::log::error(logCategory, "initialise: a match has 1, 3 or 5 sets, not " +
                                              std::to_string(sets) + "; nothing is built");
        return;
    }
    if (!_root) {
        platform::log::error(logCategory, "initialise: no display container; nothing is built");
        return;
    }
    _matchConfig = std::move(config);
    _random.restore(
        {_matchConfig->seed ? *_matchConfig->seed : platform::entropySeed(), _matchConfig->seedDraws});
    _isDebugMode = debug;
    _isAutoPlayMode = autoPlay;

    if (ScreenSize::stage)
        _hitControl = makeUserControl(_matchConfig->userControlMethod, *ScreenSize::stage);
    else
        platform::log::error(logCategory, "initialise: no stage to read input from");

    // The slow part of a start, the players' clips and the two court pictures, is drawn on one pool
    // while this thread builds the rest; the pool is gone once the entities hold what it made.
    {
        using Clock = std::chrono::steady_clock;
        auto mark = Clock::now();
        const auto lap = [&mark](double& phase) {
            const auto now = Clock::now();
            phase = std::chrono::duration<double, std::milli>(now - mark).count();
            mark = now;
        };
        platform::WorkerPool pool(_startThreads);
        _entityCreator = std::make_unique<EntityCreator>(_messageBus, _isAutoPlayMode);
        createObjects(pool);
        lap(_startPhases.queued);
        createSystems();
        lap(_startPhases.systems);
        // The main thread's own drawing, while the pool draws the courts and the clips.
        _entityCreator->prepareScorecard(*_matchConfig, _isDebugMode);
        _bgCreator->finishDisplays();
        lap(_startPhases.courts);
        createEntities();
        lap(_startPhases.entities);
    }
    _initialised = true;

    std::weak_ptr<Tennis> weak = weak_from_this();
    _gameTick.add([this, weak](double dt) {
        // Keeps the world alive while a report of this update lets the screen drop it.
        const std::shared_ptr<Tennis> keep = weak.lock();
        update(dt);
    });
    update(0);
}

void Tennis::update(double time) {
    ++_updateDepth;
    _engine.update(time);
    --_updateDepth;
    if (_updateDepth == 0 && _disposeRequested) {
        _disposeRequested = false;
        dispose();
    }
}

void Tennis::createObjects(platform::WorkerPool& pool) {
    // The pool starts the court ends before any clip (each end is one long job), then the clips of
    // both players, longest first.
    _netBitmap = std::make_shared<BitmapSprite>(platform::ArtLibrary::create("Net"));
    _bgCreator = std::make_unique<CourtBackgroundCreator>(*_matchConfig->venue, _netBitmap);
    _bgCreator->startDisplays(pool);
    const MatchConfig& config = *_matchConfig;
    _entityCreator->prepareAnimations(1, config.opponent, *config.opponentRacquet, config.celebrationLevel,
                                      pool);
    _entityCreator->prepareAnimations(-1, config.player, *config.playerRacquet(), config.celebrationLevel,
                                      pool);

    MessageBus& bus = _messageBus;
    bus.exitMatch.add(this, &Tennis::exit);
    bus.forfeitMatch.add(this, &Tennis::forfeit);
    bus.matchComplete.add(this, &Tennis::finishMatch);
    bus.partialCleanup.add(this, &Tennis::partialCleanup);
    bus.switchControl.add(this, &Tennis::switchUserControl);
    bus.loadGame.add(this, &Tennis::loadGame);
    bus.saveGame.add(this, &Tennis::saveGame);

    const bool pointer = _hitControl && (isControlOfMethod(*_hitControl, UserControlOptions::mouse) ||
                                         isControlOfMethod(*_hitControl, UserControlOptions::keyboard));
    if (pointer && platform::Mouse::supportsNativeCursor())
        _cursorManager = std::make_unique<CursorManager>(bus, true);
}

void Tennis::createSystems() {
    using P = SystemPriorities;
    MessageBus& bus = _messageBus;
    auto& e = _engine;
    e.addSystem(std::make_shared<MatchSystem>(bus), P::updateMatch);
    e.addSystem(std::make_shared<UpdatePlaySystem>(bus), P::updateMatch);
    e.addSystem(std::make_shared<ScoreKeeperSystem>(bus, messenger, _isDebugMode), P::updateMatch);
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
    auto audio = std::make_shared<AudioSystem>(_matchConfig->initialVolume);
    e.addSystem(audio, P::render);
    bus.pause.add([audio] { audio->fadeOutDefault(); });
    bus.resume.add([audio] { audio->fadeInDefault(); });
    bus.soundOff.add([audio] { audio->mute(); });
    bus.soundOn.add([audio] { audio->unMute(); });
    e.addSystem(std::make_shared<FlameTrailSystem>(), P::preRender);
    e.addSystem(std::make_shared<ScoreboardSystem>(bus), P::preRender);
    e.addSystem(std::make_shared<ScorecardSystem>(_hitControl, bus, messenger, _isAutoPlayMode),
                P::preRender);
    e.addSystem(std::make_shared<CourtBlurSystem>(bus), P::preRender);
    e.addSystem(std::make_shared<OverlayTextSystem>(_matchConfig->venue->french), P::preRender);
    e.addSystem(std::make_shared<PauseButtonHeartbeatSystem>(), P::preRender);
    e.addSystem(std::make_shared<RenderSystem>(*_root), P::render);
}

void Tennis::createEntities() {
    MatchConfig& config = *_matchConfig;
    EntityCreator& c = *_entityCreator;

    _ball = c.createBall(config.venue->surface);
    _bounce = c.createBounceIndicator(*_ball);
    _flame = c.createBallFlame(*_ball);
    _net = c.createNet(_netBitmap);

    auto opponentStats = std::make_shared<ScoreConfig>();
    opponentStats->playerId = config.opponent->id;
    _opponent = c.createPlayer(*_ball, 1, config.opponent, config.opponentRacquet, opponentStats, config);
    auto playerStats = std::make_shared<ScoreConfig>();
    playerStats->playerId = config.player->id;
    _player = c.createPlayer(*_ball, -1, config.player, config.playerRacquet(), playerStats, config);

    for (auto [self, other] :
         {std::pair{_player.get(), _opponent.get()}, std::pair{_opponent.get(), _player.get()}})
        if (auto* state = self->get<Player>()) state->opponent = std::make_shared<PlayerEntityWrapper>(other);

    _match = c.createMatch(_matchConfig, *_player, *_opponent, *_ball, *_bgCreator);

    auto& e = _engine;
    e.addEntity(c.createScorecard(*_match, _matchConfig, messenger, _isDebugMode));
    e.addEntity(c.createPauseButtonHeartbeat());
    _pauseButton = c.createPauseButton();
    e.addEntity(_pauseButton);
    e.addEntity(c.createScoreboard(*_match, config));
    e.addEntity(c.createCourtBlur(*_bgCreator));
    if (config.pracometer) e.addEntity(c.createPracometer(*_player));
    e.addEntity(c.createUmpire(config));
    e.addEntity(_player);
    e.addEntity(_ball);
    e.addEntity(_flame);
    e.addEntity(_bounce);
    e.addEntity(_net);
    e.addEntity(_opponent);
    e.addEntity(c.createCourt(*_bgCreator));
    e.addEntity(_match);
}

void Tennis::start() {
    if (!_initialised || _disposed) return;
    _playing = true;
    _gameTick.start();
    _messageBus.startMatch.dispatch();
    messenger.matchStarted.dispatch();
}

void Tennis::restart() {
    if (!_initialised || _disposed) return;
    _playing = true;
    _gameTick.start();
    if (auto* s = _engine.getSystem<ScorecardSystem>()) s->pauseInstantaneously();
    if (auto* s = _engine.getSystem<CourtBlurSystem>()) s->blurInstantaneously();
    if (auto* s = _engine.getSystem<AudioSystem>()) s->muteInstantly();
    update(0);
    if (_disposed) return;
    _messageBus.restartMatch.dispatch();
    _messageBus.pause.dispatch();
    messenger.matchStarted.dispatch();
}

void Tennis::pause() {
    if (!_initialised || _disposed) return;
    if (_playing) {
        if (auto* s = _engine.getSystem<ScorecardSystem>()) s->pauseInstantaneously();
        if (auto* s = _engine.getSystem<CourtBlurSystem>()) s->blurInstantaneously();
        // The card and the blur are drawn before the tick stops.
        if (auto* s = _engine.getSystem<RenderSystem>()) s->update(0);
        _messageBus.pause.dispatch();
    }
    if (auto* s = _engine.getSystem<AudioSystem>()) s->muteInstantly();
    _gameTick.stop();
}

void Tennis::resume() {
    if (!_initialised || _disposed) return;
    if (!_playing)
        if (auto* s = _engine.getSystem<AudioSystem>()) s->fadeInDefault();
    _gameTick.start();
}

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
    messenger.matchFinished.dispatch(playerScore->totalGames > opponentScore->totalGames);
    if (_disposed) return;
    if (_pauseButton && _pauseButton->engine() == &_engine) _engine.removeEntity(*_pauseButton);
    if (config.finishSystem) {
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
    messenger.matchComplete.dispatch(_player->getShared<Score>(), _opponent->getShared<Score>());
}

void Tennis::forfeit() {
    messenger.matchForfeit.dispatch();
}

void Tennis::partialCleanup() {
    for (const auto& entity : {_net, _ball, _bounce, _flame, _player, _opponent})
        if (entity && entity->engine() == &_engine) _engine.removeEntity(*entity);
}

void Tennis::switchUserControl(int method) {
    if (method < UserControlOptions::touch || method > UserControlOptions::keyboard) return;
    if (_hitControl && isControlOfMethod(*_hitControl, method)) return;
    if (!ScreenSize::stage) return;
    auto next = makeUserControl(method, *ScreenSize::stage);
    const bool wasAttached = _hitControl && _hitControl->isAttached();
    if (wasAttached) _hitControl->detach();
    _hitControl = next;
    if (auto* s = _engine.getSystem<HitUserSystem>()) s->setControl(_hitControl);
    if (auto* s = _engine.getSystem<ScorecardSystem>()) s->setControl(_hitControl);
    if (wasAttached) _hitControl->attach();
}

void Tennis::loadGame() {
    messenger.loadGame.dispatch();
    _messageBus.restartMatch.dispatch();
}

void Tennis::saveGame(bool replayOffered) {
    messenger.saveGame.dispatch(replayOffered);
}

void Tennis::dispose() {
    if (_disposed) return;
    if (_updateDepth > 0 || _engine.updating()) {
        _disposeRequested = true;
        return;
    }
    _disposed = true;
    _playing = false;
    _gameTick.stop();
    _gameTick.removeAll();
    if (_initialised) {
        _engine.removeAllEntities();
        _engine.removeAllSystems();
        _entityCreator->disposeAll();
        if (_hitControl) _hitControl->detach();
        platform::ecs::emptyComponentPools();
        SoundPool::empty();
    }
    _messageBus.removeAll();
    messenger.removeAll();
    _net.reset();
    _ball.reset();
    _bounce.reset();
    _flame.reset();
    _player.reset();
    _opponent.reset();
    _match.reset();
    _pauseButton.reset();
}

}  // namespace lobwick::engine

/*
 * Builds the tutorial world as numbered pieces of work and then controls its tick and sound.
 * initialise and both forms of initialisePiece go through buildPiece, which runs the piece that
 * _piece names and moves on when it is complete, so a start begun by one caller can be finished by
 * another. Court pictures and player clips are drawn on _startPool while later pieces wait for
 * them. start, pause, resume and prepareToHide do nothing before the world is initialised or after
 * it is disposed. The end of the rally comes back through the bus's exitMatch signal.
 */
#include "engine/Tutorial.h"

#include <array>
#include <cstddef>

#include "engine/core/CourtBackgroundCreator.h"
#include "engine/core/SystemPriorities.h"
#include "engine/core/TutorialEntityCreator.h"
#include "engine/core/UserControl.h"
#include "engine/systems/AudioSystem.h"
#include "engine/systems/BallPhysicsSystem.h"
#include "engine/systems/BounceDisplaySystem.h"
#include "engine/systems/FlameTrailSystem.h"
#include "engine/systems/HitAiSystem.h"
#include "engine/systems/HitUserSystem.h"
#include "engine/systems/MatchSystem.h"
#include "engine/systems/PlayerAnimationSystem.h"
#include "engine/systems/PositionInFiveSystem.h"
#include "engine/systems/ReactionSystem.h"
#include "engine/systems/RenderSystem.h"
#include "engine/systems/RunningSystem.h"
#include "engine/systems/SetRunTargetHittingSystem.h"
#include "engine/systems/SetRunTargetWaitingSystem.h"
#include "engine/systems/StateTransitionSystem.h"
#include "engine/systems/TutorialHitSystem.h"
#include "engine/systems/TutorialSystem.h"
#include "engine/systems/UpdatePlaySystem.h"
#include "engine/utils/ScreenSize.h"
#include "engine/vo/MatchConfig.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace lobwick::engine {

namespace {

constexpr const char* logCategory = "Tutorial";

}  // namespace

Tutorial::Tutorial(std::shared_ptr<platform::DisplayObjectContainer> container,
                   platform::Signal<double>* frames)
    : WorldCore(logCategory, std::move(container), frames) {}

void Tutorial::initialise(std::shared_ptr<MatchConfig> config) {
    // Each pass runs one step with waiting allowed, and the loop ends when buildPiece returns
    // false: after startTicking, or at once for a refused configuration. If initialisePiece has
    // already taken a configuration, the one passed here is not read.
    while (buildPiece(config, true)) {
    }
}

bool Tutorial::initialisePiece(std::shared_ptr<MatchConfig> config, std::chrono::milliseconds patience) {
    // The patience becomes a fixed point in time once, here, so all waits inside the piece share
    // one budget.
    return initialisePiece(std::move(config), std::chrono::steady_clock::now() + patience);
}

bool Tutorial::initialisePiece(std::shared_ptr<MatchConfig> config,
                               std::chrono::steady_clock::time_point deadline) {
    return buildPiece(config, false, deadline);
}

// Returns true while the caller should call again, which covers both a finished piece and one
// whose workers are not done yet. The configuration comes by reference because the first piece
// moves it into _matchConfig; later pieces read only that member, so the argument may be null by
// then.
bool Tutorial::buildPiece(std::shared_ptr<MatchConfig>& config, bool wait,
                          std::chrono::steady_clock::time_point deadline) {
    // A refused configuration leaves _piece at -1, so every later call stops here and the check is
    // not repeated.
    if (_initialised || _disposed || _piece < 0) return false;
    // Ticked, and so drawn, only by initialise.
    if (!wait && _piece >= 10) return false;
    switch (_piece) {
        case 0:
            if (!configUsable(config.get())) {
                _piece = -1;
                return false;
            }
            // From here on the world holds the configuration, and createSystems and the clip
            // preparation dereference _matchConfig without a null check.
            _matchConfig = std::move(config);
            // With a seed in the configuration the generator resumes at seedDraws, otherwise a
            // fresh seed is drawn. This has to come before createSystems, which hands _random to
            // four systems.
            _random.restore(
                {_matchConfig->seed ? *_matchConfig->seed : platform::drawSeed(), _matchConfig->seedDraws});
            // The control reads the stage the tutorial is shown on.
            createControl(_root->stage() ? _root->stage() : ScreenSize::stage);
            createCourtObjects();
            break;
        case 1:
            // The pool must exist before anything is queued, and it stays alive past this piece
            // because the rally's clips are queued later.
            _startPool = std::make_unique<platform::WorkerPool>();
            _bgCreator->startDisplays(*_startPool);
            // The players' clips bake on the pool behind the court ends, so no piece bakes them
            // itself (on an empty cache that is a whole start's work in one frame).
            _entityCreator = std::make_unique<TutorialEntityCreator>(_messageBus);
            _entityCreator->prepareAnimations(1, _matchConfig->opponent, *_matchConfig->opponentRacquet,
                                              _matchConfig->celebrationLevel, *_startPool);
            _entityCreator->prepareAnimations(-1, _matchConfig->player, *_matchConfig->playerRacquet(),
                                              _matchConfig->celebrationLevel, *_startPool);
            break;
        case 2:
            // Returning before the increment keeps _piece at 2, so the next call asks again. With
            // `wait` set the check is skipped and finishDisplays is called straight away.
            if (!wait && !_bgCreator->displaysReady(deadline)) return true;
            _bgCreator->finishDisplays();
            _bgCreator->pictures->beginBlurs();
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            // A picture a piece: the far end's come packed and are unpacked here.
            if (!wait && _bgCreator->pictures->busy(deadline)) return true;
            // The piece number picks the picture: 3 gives data1, 4 blur1, 5 data2 and 6 blur2.
            // Adding a piece before these shifts the numbers and must change the subtraction too.
            _bgCreator->pictures->show(std::array{_bgCreator->data1, _bgCreator->blur1, _bgCreator->data2,
                                                  _bgCreator->blur2}[static_cast<std::size_t>(_piece - 3)]);
            break;
        case 7:
            createObjects();
            createSystems();
            break;
        case 8:
            // Entities are created only once their clips are ready, or when the caller is willing
            // to wait. Until then _piece stays at 8 and the systems added by the piece before are
            // left as they are.
            if (!wait && !_entityCreator->animationsReady(deadline)) return true;
            createEntities();
            break;
        case 9:
            // The rally's clips were left for after the before-serve ones; a player's a piece, as
            // queueing them costs this thread milliseconds.
            if (_entityCreator->queueNextRallyAnimations()) return true;
            // Reached only when nothing more was queued; while clips remain, the early return
            // keeps _piece at 9 and the same case runs again.
            break;
        default:
            // Only initialise gets here, since a call without `wait` is turned away at piece 10.
            // _piece is not advanced, and false ends initialise's loop.
            startTicking();
            return false;
    }
    ++_piece;
    return true;
}

void Tutorial::createObjects() {
    _messageBus.exitMatch.add(this, &Tutorial::exit);
    // The guide itself brings the platform's cursor back for its closing card.
    createCursorManager(false);
}

void Tutorial::createSystems() {
    using P = SystemPriorities;
    MessageBus& bus = _messageBus;
    auto& e = _engine;
    e.addSystem(std::make_shared<MatchSystem>(bus), P::updateMatch);
    e.addSystem(std::make_shared<UpdatePlaySystem>(bus), P::updateMatch);
    e.addSystem(std::make_shared<ReactionSystem>(), P::updatePlayer);
    e.addSystem(std::make_shared<HitAiSystem>(false, _random), P::updatePlayer);
    e.addSystem(std::make_shared<HitUserSystem>(_hitControl), P::updatePlayer);
    e.addSystem(std::make_shared<StateTransitionSystem>(bus, _random), P::updatePlayer);
    e.addSystem(std::make_shared<SetRunTargetHittingSystem>(), P::updatePlayer);
    e.addSystem(std::make_shared<SetRunTargetWaitingSystem>(_random), P::updatePlayer);
    e.addSystem(std::make_shared<TutorialHitSystem>(bus, _random), P::updatePlayer);
    e.addSystem(std::make_shared<RunningSystem>(), P::updatePlayer);
    e.addSystem(std::make_shared<BallPhysicsSystem>(bus), P::physics);
    e.addSystem(std::make_shared<PositionInFiveSystem>(), P::postPhysics);
    e.addSystem(std::make_shared<BounceDisplaySystem>(), P::postPhysics);
    e.addSystem(std::make_shared<PlayerAnimationSystem>(), P::animate);
    // Not wired to the bus: the guide's pauses leave the sound playing.
    e.addSystem(std::make_shared<AudioSystem>(_matchConfig->initialVolume), P::render);
    e.addSystem(std::make_shared<RenderSystem>(*_root), P::render);
    e.addSystem(std::make_shared<FlameTrailSystem>(), P::render);
    e.addSystem(std::make_shared<TutorialSystem>(bus, *_root, _hitControl), P::postRender);
}

void Tutorial::createEntities() {
    createCourtEntities();
    addCourtEntities();
}

// Also valid when the build never got as far as creating the pool, as resetting an empty pointer
// does nothing.
void Tutorial::disposeOwn() {
    // The entities dropped their clips: the jobs not started end at once, the running ones are
    // waited for.
    _startPool.reset();
}

void Tutorial::start() {
    if (!_initialised || _disposed) return;
    // The tick is started before startMatch is dispatched, so listeners to the signal find it
    // already started.
    _gameTick.start();
    _messageBus.startMatch.dispatch();
}

void Tutorial::pause() {
    if (!_initialised || _disposed) return;
    // Muted at once rather than faded, because the tick stops on the next line. The system is
    // looked up on each call and may be absent.
    if (auto* s = _engine.getSystem<AudioSystem>()) s->muteInstantly();
    _gameTick.stop();
}

void Tutorial::resume() {
    if (!_initialised || _disposed) return;
    if (auto* s = _engine.getSystem<AudioSystem>()) s->fadeInDefault();
    _gameTick.start();
}

void Tutorial::prepareToHide() {
    if (!_initialised || _disposed) return;
    // Unlike pause, this leaves _gameTick running and lets the sound fade out over hideFade; the
    // rest of the world hears of it through the bus.
    if (auto* s = _engine.getSystem<AudioSystem>()) s->fadeOut(hideFade);
    _messageBus.pause.dispatch();
}

void Tutorial::exit() {
    // Runs when exitMatch is dispatched, as wired in createObjects. It only announces the end: the
    // world is neither stopped nor disposed here.
    _announcements.matchComplete.dispatch(nullptr, nullptr);
}

}  // namespace lobwick::engine

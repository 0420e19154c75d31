#include "engine/Tutorial.h"

#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/core/CourtBackgroundCreator.h"
#include "engine/core/CursorManager.h"
#include "engine/core/SystemPriorities.h"
#include "engine/core/TutorialEntityCreator.h"
#include "engine/core/UserControl.h"
#include "engine/core/UserControlOptions.h"
#include "engine/display/BitmapSprite.h"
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

namespace {

constexpr const char* logCategory = "Tutorial";

}  // namespace

Tutorial::Tutorial(std::shared_ptr<platform::DisplayObjectContainer> container,
                   platform::Signal<double>* frames)
    : _root(std::move(container)), _gameTick(frames, maxStep) {}

Tutorial::~Tutorial() {
    if (_initialised && !_disposed) {
        _disposeRequested = false;
        _updateDepth = 0;
        dispose();
    }
}

void Tutorial::initialise(std::shared_ptr<MatchConfig> config) {
    if (_initialised || _disposed) return;
    if (const std::string fault = matchConfigFault(config.get()); !fault.empty()) {
        platform::log::error(logCategory, "initialise: " + fault + "; nothing is built");
        return;
    }
    if (!_root) {
        platform::log::error(logCategory, "initialise: no display container; nothing is built");
        return;
    }
    _matchConfig = std::move(config);
    _random.restore(
        {_matchConfig->seed ? *_matchConfig->seed : platform::entropySeed(), _matchConfig->seedDraws});

    // The control reads the stage the tutorial is shown on.
    platform::Stage* stage = _root->stage() ? _root->stage() : ScreenSize::stage;
    if (stage)
        _hitControl = makeUserControl(_matchConfig->userControlMethod, *stage);
    else
        platform::log::error(logCategory, "initialise: no stage to read input from");

    createObjects();
    createSystems();
    createEntities();
    _initialised = true;

    std::weak_ptr<Tutorial> weak = weak_from_this();
    _gameTick.add([this, weak](double dt) {
        // Keeps the world alive while its report lets the screen drop it.
        const std::shared_ptr<Tutorial> keep = weak.lock();
        update(dt);
    });
    update(0);
}

void Tutorial::update(double time) {
    ++_updateDepth;
    _engine.update(time);
    --_updateDepth;
    if (_updateDepth == 0 && _disposeRequested) {
        _disposeRequested = false;
        dispose();
    }
}

void Tutorial::createObjects() {
    _netBitmap = std::make_shared<BitmapSprite>(platform::ArtLibrary::create("Net"));
    _bgCreator = std::make_unique<CourtBackgroundCreator>(*_matchConfig->venue, _netBitmap);
    _bgCreator->createDisplays();
    _messageBus.exitMatch.add(this, &Tutorial::exit);

    const bool pointer = _hitControl && (isControlOfMethod(*_hitControl, UserControlOptions::mouse) ||
                                         isControlOfMethod(*_hitControl, UserControlOptions::keyboard));
    // The guide itself brings the platform's cursor back for its closing card.
    if (pointer && platform::Mouse::supportsNativeCursor())
        _cursorManager = std::make_unique<CursorManager>(_messageBus, false);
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
    MatchConfig& config = *_matchConfig;
    _entityCreator = std::make_unique<TutorialEntityCreator>(_messageBus);
    TutorialEntityCreator& c = *_entityCreator;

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
    e.addEntity(_player);
    e.addEntity(_ball);
    e.addEntity(_flame);
    e.addEntity(_bounce);
    e.addEntity(_net);
    e.addEntity(_opponent);
    e.addEntity(c.createCourt(*_bgCreator));
    e.addEntity(_match);
}

void Tutorial::start() {
    if (!_initialised || _disposed) return;
    _gameTick.start();
    _messageBus.startMatch.dispatch();
}

void Tutorial::pause() {
    if (!_initialised || _disposed) return;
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
    if (auto* s = _engine.getSystem<AudioSystem>()) s->fadeOut(hideFade);
    _messageBus.pause.dispatch();
}

void Tutorial::exit() {
    messenger.matchComplete.dispatch(nullptr, nullptr);
}

void Tutorial::dispose() {
    if (_disposed) return;
    if (_updateDepth > 0 || _engine.updating()) {
        _disposeRequested = true;
        return;
    }
    _disposed = true;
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
}

}  // namespace lobwick::engine

#include "engine/Tutorial.h"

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
    if (_initialised || _disposed) return;
    if (!configUsable(config.get())) return;
    _matchConfig = std::move(config);
    _random.restore(
        {_matchConfig->seed ? *_matchConfig->seed : platform::drawSeed(), _matchConfig->seedDraws});

    // The control reads the stage the tutorial is shown on.
    createControl(_root->stage() ? _root->stage() : ScreenSize::stage);

    createObjects();
    createSystems();
    createEntities();
    startTicking();
}

void Tutorial::createObjects() {
    createCourtObjects();
    _bgCreator->createDisplays();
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
    _entityCreator = std::make_unique<TutorialEntityCreator>(_messageBus);
    createCourtEntities();
    addCourtEntities();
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
    _announcements.matchComplete.dispatch(nullptr, nullptr);
}

}  // namespace lobwick::engine

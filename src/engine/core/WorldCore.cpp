/*
 * Builds the shared parts of a world, runs its updates and takes it down again. A world checks its
 * configuration, creates the control and court objects, then the entities, adds them to the engine
 * and starts ticking; later steps use what earlier ones stored in the members. Each tick goes
 * through update, which counts its depth so that a dispose asked for inside waits until the
 * outermost update returns.
 */
#include "engine/core/WorldCore.h"

#include <string>
#include <utility>

#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/core/CourtBackgroundCreator.h"
#include "engine/core/CursorManager.h"
#include "engine/core/EntityCreator.h"
#include "engine/core/UserControl.h"
#include "engine/core/UserControlOptions.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/SoundPool.h"
#include "engine/utils/matchConfigFault.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Mouse.h"
#include "platform/display/Stage.h"
#include "platform/ecs/ComponentPool.h"

namespace lobwick::engine {

WorldCore::WorldCore(const char* logCategory, std::shared_ptr<platform::DisplayObjectContainer> container,
                     platform::Signal<double>* frames)
    : _logCategory(logCategory), _root(std::move(container)), _gameTick(frames, maxStep) {}

WorldCore::~WorldCore() {
    // The derived part is already gone here, so dispose would reach the empty disposeOwn of this
    // class. A world with an override has to call disposeNow from its own destructor.
    disposeNow();
}

void WorldCore::disposeNow() {
    // Does nothing for a world that was never started or is already disposed.
    if (_initialised && !_disposed) {
        _disposeRequested = false;
        _updateDepth = 0;
        dispose();
    }
}

bool WorldCore::configUsable(const MatchConfig* config) const {
    // Checked before the container, so when both are wrong only the configuration fault is logged.
    if (const std::string fault = matchConfigFault(config); !fault.empty()) {
        platform::log::error(_logCategory, "initialise: " + fault + "; nothing is built");
        return false;
    }
    if (!_root) {
        platform::log::error(_logCategory, "initialise: no display container; nothing is built");
        return false;
    }
    return true;
}

void WorldCore::createControl(platform::Stage* stage) {
    // Without a stage the control stays null, which createCursorManager and dispose both check
    // for.
    if (stage)
        _hitControl = makeUserControl(_matchConfig->userControlMethod, *stage);
    else
        platform::log::error(_logCategory, "initialise: no stage to read input from");
}

void WorldCore::createCourtObjects() {
    _netBitmap = std::make_shared<BitmapSprite>(platform::ArtLibrary::create("Net"));
    _bgCreator = std::make_unique<CourtBackgroundCreator>(*_matchConfig->venue, _netBitmap);
}

void WorldCore::createCursorManager(bool restoreOnDispose) {
    // Call after createControl: without a control, or with touch or trackpad, no cursor manager is
    // made.
    const bool pointer = _hitControl && (isControlOfMethod(*_hitControl, UserControlOptions::mouse) ||
                                         isControlOfMethod(*_hitControl, UserControlOptions::keyboard));
    if (pointer && platform::Mouse::supportsNativeCursor())
        _cursorManager = std::make_unique<CursorManager>(_messageBus, restoreOnDispose);
}

void WorldCore::createCourtEntities() {
    MatchConfig& config = *_matchConfig;
    EntityCreator& c = *_entityCreator;

    // The ball comes first because the marks and both players are made from it. The net picture
    // and court creator must already exist.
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

    // Linked only now, since each player needs the other's entity. A player entity without a
    // Player component is left out.
    for (auto [self, other] :
         {std::pair{_player.get(), _opponent.get()}, std::pair{_opponent.get(), _player.get()}})
        if (auto* state = self->get<Player>()) state->opponent = std::make_shared<PlayerEntityWrapper>(other);

    // Last, as it takes both players and the ball.
    _match = c.createMatch(_matchConfig, *_player, *_opponent, *_ball, *_bgCreator);
}

void WorldCore::addCourtEntities() {
    auto& e = _engine;
    e.addEntity(_player);
    e.addEntity(_ball);
    e.addEntity(_flame);
    e.addEntity(_bounce);
    e.addEntity(_net);
    e.addEntity(_opponent);
    e.addEntity(_entityCreator->createCourt(*_bgCreator));
    e.addEntity(_match);
}

void WorldCore::startTicking() {
    // Set before the first update, so that a dispose asked for during it also clears the engine.
    _initialised = true;
    std::weak_ptr<WorldCore> weak = weak_from_this();
    _gameTick.add([this, weak](double dt) {
        // Keeps the world alive while a report of this update lets the screen drop it.
        const std::shared_ptr<WorldCore> keep = weak.lock();
        update(dt);
    });
    update(0);
}

void WorldCore::update(double time) {
    ++_updateDepth;
    _engine.update(time);
    --_updateDepth;
    // In a nested update the depth goes from 2 to 1 and the request waits; the outer one reaches 0
    // and disposes.
    if (_updateDepth == 0 && _disposeRequested) {
        _disposeRequested = false;
        dispose();
    }
}

void WorldCore::dispose() {
    if (_disposed) return;
    if (_updateDepth > 0 || _engine.updating()) {
        _disposeRequested = true;
        return;
    }
    // Set before the teardown, so a second dispose called from within it returns at once.
    _disposed = true;
    // The tick stops first, so no new update begins on a world half taken down.
    _gameTick.stop();
    _gameTick.removeAll();
    // A world that was never started has only its signals and members to clear.
    if (_initialised) {
        _engine.removeAllEntities();
        _engine.removeAllSystems();
        _entityCreator->disposeAll();
        if (_hitControl) _hitControl->detach();
        platform::ecs::emptyComponentPools();
        SoundPool::empty();
    }
    _messageBus.removeAll();
    _announcements.removeAll();
    _screenMessages.removeAll();
    for (auto* entity : {&_net, &_ball, &_bounce, &_flame, &_player, &_opponent, &_match})
        entity->reset();
    disposeOwn();
}

}  // namespace lobwick::engine

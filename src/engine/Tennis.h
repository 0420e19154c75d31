#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Disposable.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Messenger.h"
#include "platform/core/WorkerPool.h"
#include "platform/ecs/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/time/FrameTick.h"

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::engine {

struct MatchConfig;
class BitmapSprite;
class CourtBackgroundCreator;
class CursorManager;
class EntityCreator;
class UserControl;

// The match world: one instance plays one match, from initialise to dispose, and reports to the
// screen only through its messenger. Create it with std::make_shared: a screen that drops the
// world from inside one of its reports is then safe.
class Tennis : public Disposable, public std::enable_shared_from_this<Tennis> {
  public:
    static constexpr double maxStep = 0.05;

    // The tick follows `frames` (the program's frames by default; null: driven by gameTick().frame).
    explicit Tennis(std::shared_ptr<platform::DisplayObjectContainer> container,
                    platform::Signal<double>* frames = &platform::frameSignal());
    ~Tennis() override;
    Tennis(const Tennis&) = delete;
    Tennis& operator=(const Tennis&) = delete;

    // An incomplete configuration (no venue, player, opponent or racquet) is logged and builds
    // nothing; every later call then does nothing.
    void initialise(std::shared_ptr<MatchConfig> config, bool debug, bool autoPlay);
    // Threads of the pool that draws the start (0: as many as the machine offers); any count
    // builds the same world.
    void setStartThreads(std::size_t threads) { _startThreads = threads; }
    void start();
    void restart();
    void pause();
    void resume();
    void prepareToHide();
    void handleBackButton();
    // Asked for during the world's own update, it runs when that update returns.
    void dispose() override;

    Messenger messenger;

    platform::ecs::Engine& gameEngine() { return _engine; }
    platform::FrameTick& gameTick() { return _gameTick; }
    MessageBus& messageBus() { return _messageBus; }
    // Every draw of the match; seeded from the configuration at initialise.
    platform::SeededRandomSource& random() { return _random; }
    const std::shared_ptr<UserControl>& hitControl() const { return _hitControl; }
    CursorManager* cursorManager() const { return _cursorManager.get(); }
    const std::shared_ptr<MatchConfig>& matchConfig() const { return _matchConfig; }
    bool playing() const { return _playing; }
    // The last point has been played: the result is recorded and the end sequence runs.
    bool finished() const { return _finished; }
    bool initialised() const { return _initialised; }
    bool disposed() const { return _disposed; }
    bool isDebugMode() const { return _isDebugMode; }
    bool isAutoPlayMode() const { return _isAutoPlayMode; }

    // Where the time of initialise went on the calling thread, in milliseconds of the steady clock
    // (for the bench; the match itself never reads a clock): queueing the court ends and clips
    // (with the net), the systems, waiting for the court pictures, and the entities (with the wait
    // for the players' clips).
    struct StartPhases {
        double queued = 0, systems = 0, courts = 0, entities = 0;
    };
    const StartPhases& startPhases() const { return _startPhases; }

  private:
    void createObjects(platform::WorkerPool& pool);
    void createSystems();
    void createEntities();
    // Every engine update of the world goes through here, so a dispose asked for inside runs after.
    void update(double time);

    void finishMatch();
    void exit();
    void forfeit();
    void partialCleanup();
    void switchUserControl(int method);
    void loadGame();
    void saveGame(bool replayOffered);

    std::shared_ptr<platform::DisplayObjectContainer> _root;
    platform::ecs::Engine _engine;
    platform::FrameTick _gameTick;
    MessageBus _messageBus;
    platform::SeededRandomSource _random{0};
    std::shared_ptr<UserControl> _hitControl;
    std::shared_ptr<MatchConfig> _matchConfig;
    std::shared_ptr<BitmapSprite> _netBitmap;
    std::unique_ptr<EntityCreator> _entityCreator;
    std::unique_ptr<CourtBackgroundCreator> _bgCreator;
    std::unique_ptr<CursorManager> _cursorManager;

    std::shared_ptr<platform::ecs::Entity> _net, _ball, _bounce, _flame, _player, _opponent, _match;
    std::shared_ptr<platform::ecs::Entity> _pauseButton;

    bool _playing = false;
    bool _isDebugMode = false;
    bool _isAutoPlayMode = false;
    bool _initialised = false;
    bool _finished = false;
    bool _disposed = false;
    bool _disposeRequested = false;
    int _updateDepth = 0;
    StartPhases _startPhases;
    std::size_t _startThreads = 0;
};

}  // namespace lobwick::engine

#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/core/WorldCore.h"
#include "platform/core/WorkerPool.h"

namespace lobwick::engine {

// The match world: one instance plays one match, from initialise to dispose, and reports to the
// screen only through its messenger.
class Tennis : public WorldCore {
  public:
    // The tick follows `frames` (the program's frames by default; null: driven by gameTick().frame).
    explicit Tennis(std::shared_ptr<platform::DisplayObjectContainer> container,
                    platform::Signal<double>* frames = &platform::frameSignal());
    // Disposes while the match world's own state is still there for the listeners it wired.
    ~Tennis() override;

    // An incomplete configuration (no venue, player, opponent or racquet) is logged and builds
    // nothing; every later call then does nothing.
    // Builds what prepareStart left, waiting for the workers; `config` is ignored once prepareStart
    // took one.
    void initialise(std::shared_ptr<MatchConfig> config, bool debug, bool autoPlay);
    // The slow part of a start, a piece a call, for a screen that builds the world over its frames
    // before initialise: the court ends and the players' before-serve clips are queued on the
    // world's pool, then waited for no longer than `patience` a call, and the court pictures made.
    // Nothing else is built, so the match initialise builds is the same. True while a piece is
    // left; false once only initialise is (a configuration initialise would refuse is left to it,
    // which logs why).
    bool prepareStart(std::shared_ptr<MatchConfig> config, bool autoPlay, std::chrono::milliseconds patience);
    // Threads of the pool that draws the start and, from the first serve, the clips shown after a
    // point (0: as many as the machine offers); any count builds and plays the same match.
    void setStartThreads(std::size_t threads) { _startThreads = threads; }
    void start();
    void restart();
    void pause();
    void resume();
    void prepareToHide();
    void handleBackButton();

    bool playing() const { return _playing; }
    // The last point has been played: the result is recorded and the end sequence runs.
    bool finished() const { return _finished; }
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
    bool takeConfig(std::shared_ptr<MatchConfig>& config, bool log);
    void queueStart();
    void createObjects();
    void createSystems();
    void createEntities();
    void disposeOwn() override;

    void finishMatch();
    void exit();
    void forfeit();
    void partialCleanup();
    void switchUserControl(int method);
    void loadGame();
    void saveGame(bool replayOffered);

    std::shared_ptr<platform::ecs::Entity> _pauseButton;

    bool _playing = false;
    bool _isDebugMode = false;
    bool _isAutoPlayMode = false;
    bool _finished = false;
    StartPhases _startPhases;
    std::size_t _startThreads = 0;
    // Pieces of prepareStart done: 1 queued, 2 court pictures made, 3 clips baked; -1 refused.
    int _startPiece = 0;
    // From initialise to dispose: the entities' late clips are baked on it.
    std::unique_ptr<platform::WorkerPool> _pool;
};

}  // namespace lobwick::engine

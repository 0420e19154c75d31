#pragma once

#include <chrono>
#include <memory>

#include "engine/core/WorldCore.h"
#include "platform/core/WorkerPool.h"

namespace lobwick::engine {

// The world of the swipe tutorial: a match world reduced to one scripted rally, with no score,
// scoreboard, scorecard, umpire or pause button, guided by the tutorial system. Its only report
// to the screen is matchComplete, without scores, when the user finishes.
class Tutorial : public WorldCore {
  public:
    static constexpr double hideFade = 0.2;

    // The tick follows `frames` (the program's frames by default; null: driven by gameTick().frame).
    explicit Tutorial(std::shared_ptr<platform::DisplayObjectContainer> container,
                      platform::Signal<double>* frames = &platform::frameSignal());

    // An incomplete configuration is logged and builds nothing; every later call then does nothing.
    void initialise(std::shared_ptr<MatchConfig> config);
    // initialise spread over calls, for a screen that builds the world on the frames of its fade:
    // one piece a call, waiting no longer than `patience` for the court pictures that workers draw
    // in between; false once only initialise's last step is left or the world cannot be built.
    // initialise finishes what the pieces began and ticks the world once, its first drawing.
    bool initialisePiece(std::shared_ptr<MatchConfig> config, std::chrono::milliseconds patience);
    // As above, waiting no later than `deadline`: a frame that waits for other work too gives the
    // world only what is left of its patience.
    bool initialisePiece(std::shared_ptr<MatchConfig> config, std::chrono::steady_clock::time_point deadline);
    void start();
    void pause();
    void resume();
    void prepareToHide();

  private:
    // One piece; `wait`: for the court pictures as long as they take, else until `deadline`.
    bool buildPiece(std::shared_ptr<MatchConfig>& config, bool wait,
                    std::chrono::steady_clock::time_point deadline = {});
    void createObjects();
    void createSystems();
    void createEntities();
    void exit();
    void disposeOwn() override;

    // The next piece; -1 once the configuration was found unusable.
    int _piece = 0;
    // Draws the court's ends and the players' clips; kept for the clips baked after the start.
    std::unique_ptr<platform::WorkerPool> _startPool;
};

}  // namespace lobwick::engine

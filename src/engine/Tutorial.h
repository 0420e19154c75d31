#pragma once

#include <memory>

#include "engine/core/WorldCore.h"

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
    void start();
    void pause();
    void resume();
    void prepareToHide();

  private:
    void createObjects();
    void createSystems();
    void createEntities();
    void exit();
};

}  // namespace lobwick::engine

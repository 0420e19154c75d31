#pragma once

#include <memory>

namespace lobwick::platform {
class MovieClip;
}

namespace lobwick::engine {

class BitmapSprite;

// The steps of the swipe tutorial; each flag is raised by the step before it.
struct TutorialState {
    std::shared_ptr<BitmapSprite> overlay;
    std::shared_ptr<platform::MovieClip> swipe;
    bool showToss = false;
    bool testToss = false;
    bool shouldServe = false;
    bool testServe = false;
    bool preHit = false;
    bool shouldHit = false;
    bool testHit = false;
    bool preDrop = false;
    bool shouldDrop = false;
    bool testDrop = false;
    bool showEnd = false;
    bool testExit = false;
    double countdown = 0;

    // The wait before the end card.
    void pointComplete() {
        countdown = 1;
        showEnd = true;
    }
};

}  // namespace lobwick::engine

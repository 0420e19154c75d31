#pragma once

#include <memory>

#include "platform/math/Point.h"

namespace lobwick::platform {
class BitmapData;
}

namespace lobwick::engine {

// The trail drawn behind a struck ball; a flame after a flaming hit.
struct FlameTrail {
    static constexpr int canvasSize = 150;  // pixels, not scaled with the screen

    FlameTrail();

    bool trailOn = false;
    bool flameOn = false;
    bool locationSet = false;
    std::shared_ptr<platform::BitmapData> data;  // the trail canvas, transparent black
    platform::Point location;

    void hitBallMessage(bool flaming) {
        flameOn = flaming;
        trailOn = true;
    }
    void flameOff() { flameOn = false; }
    void trailOff() {
        trailOn = false;
        locationSet = false;
    }
};

}  // namespace lobwick::engine

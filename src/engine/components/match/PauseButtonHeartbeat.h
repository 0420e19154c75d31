#pragma once

#include <memory>

namespace lobwick::engine {

class BitmapSprite;

// The flash that pulses over the pause button while the match is paused.
struct PauseButtonHeartbeat {
    std::shared_ptr<BitmapSprite> image;
    double countdown = 0;
    bool gamePaused = false;

    void pause() { gamePaused = true; }
    void resume() { gamePaused = false; }
};

}  // namespace lobwick::engine

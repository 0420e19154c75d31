/*
 * Holds one flag, not a count: a single resume undoes any number of pauses.
 */
#pragma once

namespace lobwick::engine {

struct Pause {
    bool paused = false;

    void pause() { paused = true; }
    void resume() { paused = false; }
};

}  // namespace lobwick::engine

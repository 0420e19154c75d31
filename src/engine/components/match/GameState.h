#pragma once

namespace lobwick::engine {

struct GameState {
    int numDeuces = 1;  // the number of the current deuce; 1 until the first
};

}  // namespace lobwick::engine

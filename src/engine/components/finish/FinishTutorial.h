#pragma once

namespace lobwick::engine {

// What the tutorial's score handler found; `finalLevel` is set by whoever builds the match.
struct FinishTutorial {
    bool won = false;  // more total games
    int finalLevel = 0;
};

}  // namespace lobwick::engine

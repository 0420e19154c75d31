#pragma once

namespace lobwick::engine {

// What the slam's score handler found; the match view reads `won` to end the slam run.
struct FinishSlam {
    bool won = false;  // by sets
    bool unlocked = false;
};

}  // namespace lobwick::engine

#pragma once

#include <limits>

namespace lobwick::engine {

// Marks a player driven by the computer.
struct HitAi {
    int nextAction = 0;
    double timeRemaining = 2;
    double hitOffset = std::numeric_limits<double>::quiet_NaN();  // NaN: not chosen yet
};

}  // namespace lobwick::engine

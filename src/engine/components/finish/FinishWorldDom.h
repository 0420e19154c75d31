#pragma once

namespace lobwick::engine {

// What the world-domination score handler found: the stored best before and after this match.
struct FinishWorldDom {
    bool isBest = false;
    bool wasDominated = false;
    int wasStars = 0;
    bool isDominated = false;  // won by sets
    int isStars = 0;
};

}  // namespace lobwick::engine

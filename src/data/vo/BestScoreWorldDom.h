#pragma once

#include <string>

namespace lobwick::data {

// Best result and stars of one world-domination match.
struct BestScoreWorldDom {
    std::string matchId;
    std::string scoreText;
    int matchStatsId = 0;  // no column; never used
    int gameDifference = 0;
    int gameCount = 0;
    int setDifference = 0;
    int setCount = 0;
    bool won = false;
    int stars = 0;
};

}  // namespace lobwick::data

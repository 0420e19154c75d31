#pragma once

#include <string>

namespace lobwick::data {

// Best result of one club match.
struct BestScoreClub {
    std::string matchId;
    std::string scoreText;
    int matchStatsId = 0;  // no column; never used
    int gameDifference = 0;
    int gameCount = 0;
};

}  // namespace lobwick::data

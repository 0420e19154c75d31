#pragma once

#include <limits>
#include <string>

namespace lobwick::data {

// A daily result to store and submit.
struct DailyMatchStats {
    std::string id;
    std::string playerScore;  // games per set, joined by ","
    int playerSets = 0;
    int playerGames = 0;
    int playerPoints = 0;
    std::string opponentScore;
    int opponentSets = 0;
    int opponentGames = 0;
    int opponentPoints = 0;
    double latitude = std::numeric_limits<double>::quiet_NaN();
    double longitude = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace lobwick::data

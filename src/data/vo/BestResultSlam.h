#pragma once

#include <string>

namespace lobwick::data {

// The user's record with one seeded player of one slam.
struct BestResultSlam {
    std::string slamId;
    std::string playerId;
    int roundsWon = 0;  // -1 unlocked but never played, 4 the slam won
    int timesWon = 0;
    bool unlocked = false;
    bool newUnlock = false;
};

}  // namespace lobwick::data

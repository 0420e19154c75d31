#pragma once

namespace lobwick::data {

// Sets, games and points won by one side of a friend-challenge play (or their differences).
struct QuickChallengeSingleScore {
    int sets = 0;
    int games = 0;
    int points = 0;
};

}  // namespace lobwick::data

#pragma once

#include "data/vo/QuickChallengeOpponent.h"

namespace lobwick::menus {

// One tile of the opponent picker: two computer opponents, each with the venue drawn for it. An
// opponent without a player leaves its half empty (the last tile of an odd count has no bottom).
struct SelectChallengeTileData {
    data::QuickChallengeOpponent opponent1;
    data::QuickChallengeOpponent opponent2;
    // Where each opponent stands in the store's order; its half is named "opponent<index>".
    int index1 = 0;
    int index2 = 0;
};

}  // namespace lobwick::menus

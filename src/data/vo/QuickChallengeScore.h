#pragma once

#include "data/vo/QuickChallengeSingleScore.h"

#include <memory>
#include <string>

namespace lobwick::data {

// One play of a friend challenge: the person's side and the computer opponent's.
struct QuickChallengeScore {
    std::shared_ptr<QuickChallengeSingleScore> player;
    std::shared_ptr<QuickChallengeSingleScore> opponent;

    // "6-4" from the games of both sides; "-" while a side is missing or no game was won.
    std::string result() const;
    // The person's points minus the opponent's; "-" while a side is missing or no point was won.
    std::string pointsDifference() const;
};

}  // namespace lobwick::data

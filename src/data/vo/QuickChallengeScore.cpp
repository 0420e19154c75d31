/*
 * Formats the two sides of a play as short texts, with "-" when there is nothing to show.
 */
#include "data/vo/QuickChallengeScore.h"

namespace lobwick::data {

std::string QuickChallengeScore::result() const {
    if (!player || !opponent || (player->games == 0 && opponent->games == 0)) return "-";
    return std::to_string(player->games) + "-" + std::to_string(opponent->games);
}

std::string QuickChallengeScore::pointsDifference() const {
    if (!player || !opponent || (player->points == 0 && opponent->points == 0)) return "-";
    // Widened before the subtraction, so the difference of two ints cannot overflow.
    return std::to_string(static_cast<long long>(player->points) - opponent->points);
}

}  // namespace lobwick::data

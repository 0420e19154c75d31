#pragma once

#include <string>

namespace lobwick::data {

// One friend's record of friend challenges: filled by the store; the history screen adds what
// it shows.
struct QuickChallengeHistoryData {
    std::string friendId;
    std::string friendName;
    std::string friendImage;
    int numWins = 0;
    int numLoses = 0;
    int numDraws = 0;
};

}  // namespace lobwick::data

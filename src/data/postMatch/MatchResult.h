#pragma once

#include <optional>
#include <string>

#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"

namespace lobwick::data {

// A finished match's result as the score handlers take it, kept with the saved match so that a
// start after a kill can complete the writes the end of the match did not reach.
struct MatchResult {
    int gameLevel = 0;
    engine::ScoreConfig playerStats, opponentStats;
    engine::Score playerScore, opponentScore;

    std::string toJson() const;
    // None, logged, when the text is not a result this program wrote.
    static std::optional<MatchResult> fromJson(const std::string& text);
};

}  // namespace lobwick::data

#pragma once

#include "data/utils/Date.h"
#include "engine/vo/MatchConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lobwick::data {

// A daily challenge as stored.
struct DailyMatchConfig {
    std::shared_ptr<engine::MatchConfig> match;
    std::string theme;
    std::optional<Date> startTime;
    std::optional<Date> endTime;
    bool played = false;
    int statsId = 0;
    int position = 0;
    int total = 0;
    std::string region;
    int trophy = 0;
    std::optional<std::vector<int>> playerScore;
    int playerSets = 0;
    int playerGames = 0;
    int playerPoints = 0;
    std::optional<std::vector<int>> opponentScore;
    int opponentSets = 0;
    int opponentGames = 0;
    int opponentPoints = 0;
    bool provisional = false;
    bool forfeited = false;

    // A venue, both players, a title, a description and a number of sets.
    bool isPlayable() const;
};

}  // namespace lobwick::data

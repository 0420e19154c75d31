#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lobwick::data {

// One row of the daily store's matches table, a field per column under the column's name. A NULL
// reads as no text, 0 or false; latitude and longitude as NaN.
struct DailyMatch {
    std::int32_t id = 0;
    std::optional<std::string> theme;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> playerId;
    std::optional<std::string> opponentId;
    std::optional<std::string> venueId;
    std::int32_t numberOfSets = 0;
    std::int32_t startTimeInt = 0;
    std::int32_t endTimeInt = 0;
    bool played = false;
    double latitude = 0;
    double longitude = 0;
    std::optional<std::string> playerScore;
    std::int32_t playerSets = 0;
    std::int32_t playerGames = 0;
    std::int32_t playerPoints = 0;
    std::optional<std::string> opponentScore;
    std::int32_t opponentSets = 0;
    std::int32_t opponentGames = 0;
    std::int32_t opponentPoints = 0;
    std::int32_t position = 0;
    std::int32_t total = 0;
    std::optional<std::string> region;
    std::int32_t trophy = 0;
    bool provisional = false;
    bool forfeited = false;
};

}  // namespace lobwick::data

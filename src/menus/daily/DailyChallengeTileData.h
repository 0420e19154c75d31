#pragma once

#include <cstdint>
#include <optional>

#include "data/vo/DailyMatchConfig.h"

namespace lobwick::menus {

// What one tile of the daily challenge carousel shows: its day and the challenge stored for it.
struct DailyChallengeTileData {
    static constexpr std::int32_t history = -2;
    static constexpr std::int32_t yesterday = -1;
    static constexpr std::int32_t today = 0;
    static constexpr std::int32_t tomorrow = 1;
    static constexpr std::int32_t future = 2;

    explicit DailyChallengeTileData(std::int32_t kind) : type(kind) {}

    std::int32_t type;
    // None when the store holds no row for the tile's day.
    std::optional<data::DailyMatchConfig> match;
    // A fetch of challenges is under way since the screen opened.
    bool syncing = false;
    // The cabinet only.
    std::int32_t goldTrophyCount = 0;
    std::int32_t silverTrophyCount = 0;
    std::int32_t bronzeTrophyCount = 0;
};

}  // namespace lobwick::menus

#pragma once

#include "data/utils/Date.h"

#include <optional>
#include <string>

namespace lobwick::data {

// One answer of the daily leaderboard.
struct DailyMatchPosition {
    std::string id;
    int position = 0;
    int total = 0;
    std::optional<Date> startTime;
    std::string region;
    bool provisional = false;
};

}  // namespace lobwick::data

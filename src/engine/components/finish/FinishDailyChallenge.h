#pragma once

#include <limits>

namespace lobwick::engine {

// What the daily score handler found. The position is never set; it is passed on as not-a-number.
struct FinishDailyChallenge {
    bool won = false;  // by sets
    double latitude = std::numeric_limits<double>::quiet_NaN();
    double longitude = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace lobwick::engine

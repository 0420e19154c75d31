#pragma once

#include "data/utils/Date.h"

#include <cstdint>

namespace lobwick::data {

// A span of whole milliseconds.
class TimeSpan {
  public:
    static constexpr double MILLISECONDS_IN_DAY = 86400000;
    static constexpr double MILLISECONDS_IN_HOUR = 3600000;
    static constexpr double MILLISECONDS_IN_MINUTE = 60000;
    static constexpr double MILLISECONDS_IN_SECOND = 1000;

    // The argument is cut down to a whole number (floor).
    explicit TimeSpan(double milliseconds);

    // Second minus first; negative when the second is earlier.
    static TimeSpan fromDates(const Date& first, const Date& second);

    double totalMilliseconds() const { return _totalMilliseconds; }
    // Whole days, cut toward zero.
    std::int32_t days() const;

  private:
    double _totalMilliseconds;
};

}  // namespace lobwick::data

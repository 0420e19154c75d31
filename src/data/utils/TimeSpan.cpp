/*
 * Keeps a span as floored milliseconds and derives whole days from it.
 */
#include "data/utils/TimeSpan.h"

#include "platform/math/Numbers.h"

#include <cmath>

namespace lobwick::data {

// Floor moves negative fractions away from zero: -0.5 becomes -1.
TimeSpan::TimeSpan(double milliseconds) : _totalMilliseconds(std::floor(milliseconds)) {}

TimeSpan TimeSpan::fromDates(const Date& first, const Date& second) {
    return TimeSpan(second.time - first.time);
}

std::int32_t TimeSpan::days() const {
    return platform::toInt32(_totalMilliseconds / MILLISECONDS_IN_DAY);
}

}  // namespace lobwick::data

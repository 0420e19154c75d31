/*
 * Turns a date's milliseconds into Unix seconds: 1999 gives 1.
 */
#include "data/utils/TimeUtils.h"

#include "platform/math/Numbers.h"

#include <cmath>

namespace lobwick::data {

std::uint32_t timestamp(const Date& date) {
    return platform::toUint32(std::trunc(date.time / 1000.0));
}

}  // namespace lobwick::data

#include "data/utils/TimeUtils.h"

#include "data/utils/NumberUtils.h"

#include <cmath>

namespace lobwick::data {

std::uint32_t timestamp(const Date& date) { return toUint(std::trunc(date.time / 1000.0)); }

}  // namespace lobwick::data

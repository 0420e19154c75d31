/*
 * Turns doubles into 32-bit integers, bringing each value into range before the cast, since C++
 * leaves an out-of-range cast undefined.
 */
#include "platform/math/Numbers.h"

#include <cmath>
#include <limits>

namespace lobwick::platform {

std::uint32_t toUint32(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    double m = std::fmod(t, 4294967296.0);  // exact for doubles; sign follows t
    // -1 is still -1 after fmod and becomes 4294967295 here, so the cast below sees only 0 to
    // 4294967295.
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::int32_t toInt32(double v) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (!std::isfinite(v)) return 0;
    const double t = std::trunc(v);
    if (t <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (t >= highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

std::int32_t roundToInt32(double v) {
    if (!std::isfinite(v)) return 0;
    return toInt32(std::floor(v + 0.5));
}

}  // namespace lobwick::platform

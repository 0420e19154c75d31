#include "data/utils/NumberUtils.h"

#include <cmath>

namespace lobwick::data {

std::uint32_t toUint(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    double m = std::fmod(t, 4294967296.0);  // exact for doubles; sign follows t
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::int32_t toInt(double v) {
    // Two's complement reinterpretation of the wrapped value; well defined since C++20.
    return static_cast<std::int32_t>(toUint(v));
}

}  // namespace lobwick::data

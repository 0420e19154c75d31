#include "platform/math/Numbers.h"

#include <cmath>

namespace lobwick::platform {

std::uint32_t toUint32(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    double m = std::fmod(t, 4294967296.0);  // exact for doubles; sign follows t
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::int32_t toInt32(double v) {
    return static_cast<std::int32_t>(toUint32(v));
}

}  // namespace lobwick::platform

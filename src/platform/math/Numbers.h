#pragma once

#include <cstdint>

namespace lobwick::platform {

// A number kept in a 32-bit integer, cut toward zero and held at the type's ends; NaN and the
// infinities become 0. Plain casts would be undefined behaviour out of range.
std::int32_t toInt32(double v);
// Cut toward zero and wrapped modulo 2^32; NaN and the infinities become 0.
std::uint32_t toUint32(double v);
// The nearest 32-bit integer, halves going up (2.5 gives 3, -2.5 gives -2), held at the type's
// ends; NaN and the infinities become 0.
std::int32_t roundToInt32(double v);

}  // namespace lobwick::platform

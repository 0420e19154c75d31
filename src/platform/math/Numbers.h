#pragma once

#include <cstdint>

namespace lobwick::platform {

// A number kept in a 32-bit integer: cut toward zero and wrapped modulo 2^32; NaN and the
// infinities become 0. Plain casts would be undefined behaviour out of range.
std::int32_t toInt32(double v);
std::uint32_t toUint32(double v);

}  // namespace lobwick::platform

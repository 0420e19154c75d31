#pragma once

#include <cstdint>

namespace lobwick::data {

// A Number kept in a 32-bit integer: cut toward zero, wrapped modulo 2^32; NaN and the
// infinities become 0.
std::int32_t toInt(double v);
std::uint32_t toUint(double v);

}  // namespace lobwick::data

#pragma once

#include "data/utils/Date.h"

#include <cstdint>

namespace lobwick::data {

// Whole seconds of Unix time, cut toward zero and wrapped modulo 2^32 (dates before 1970 and
// from 2106 on wrap).
std::uint32_t timestamp(const Date& date);

}  // namespace lobwick::data

#pragma once

#include "data/utils/Date.h"

#include <string>

namespace lobwick::data {

// The date in the HTTP date format, in UTC: "Fri, 23 Aug 2019 13:09:57 GMT".
std::string httpDate(const Date& date);

}  // namespace lobwick::data

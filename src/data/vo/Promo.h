#pragma once

#include "data/utils/Date.h"

#include <optional>
#include <string>

namespace lobwick::data {

// One promotion.
struct Promo {
    std::string image;  // file name of the downloaded picture in the cache directory
    std::string link;
    bool redirects = false;
    std::optional<Date> startTime;
    std::optional<Date> endTime;
};

}  // namespace lobwick::data

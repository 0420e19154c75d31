#pragma once

#include <memory>
#include <vector>

#include "data/vo/SeedConfig.h"
#include "data/vo/SlamStatus.h"

namespace lobwick::data {

// What the draw of a saved slam is shown from: the user's seed, the draw status (the same object
// the slam's score handler updates) and the sixteen seeds in seed order.
struct SlamDrawData {
    std::shared_ptr<SeedConfig> you;
    std::shared_ptr<SlamStatus> status;
    std::vector<std::shared_ptr<SeedConfig>> seeds;
};

}  // namespace lobwick::data

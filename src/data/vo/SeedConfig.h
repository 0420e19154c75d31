#pragma once

#include "engine/vo/PlayerConfig.h"

#include <memory>
#include <string>

namespace lobwick::data {

// One seeded player of a slam; the three flags belong to the draw being played.
struct SeedConfig {
    std::string slamId;
    std::string playerId;
    int seed = 0;
    std::string gender;
    bool lost = false;
    bool isYou = false;
    bool isOpponent = false;
    std::shared_ptr<engine::PlayerConfig> player;
};

}  // namespace lobwick::data

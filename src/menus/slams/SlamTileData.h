#pragma once

#include <optional>
#include <string>

#include "data/vo/BestResultSlam.h"
#include "data/vo/SeedConfig.h"

namespace lobwick::menus {

// One tile of a 2012 slam's carousel: two seeds, one above the other, with the user's record of
// each in this slam.
struct SlamTileData {
    std::string slamId;
    // The venue id: the frame of a champion's trophy.
    std::string trophy;
    data::SeedConfig player1;
    std::optional<data::BestResultSlam> best1;
    data::SeedConfig player2;
    std::optional<data::BestResultSlam> best2;
};

}  // namespace lobwick::menus

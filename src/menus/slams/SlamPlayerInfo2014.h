#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/vo/BestResultSlam.h"
#include "data/vo/SeedConfig.h"
#include "engine/vo/VenueConfig.h"

namespace lobwick::menus {

// One tile of the 2014 to 2019 player menu: the seeded player and the user's record with them.
struct SlamPlayerInfo2014 {
    std::string slamId;
    // The trophy's frame label: venue id, "_", gender.
    std::string trophy;
    std::shared_ptr<engine::VenueConfig> venue;
    std::shared_ptr<data::SeedConfig> player;
    std::optional<data::BestResultSlam> best;

    int seed() const { return player ? player->seed : 0; }
    // The ratings of the seeded player's profile; 0 without one.
    double speed() const;
    double accuracy() const;
    double power() const;
    double style() const;
};

}  // namespace lobwick::menus

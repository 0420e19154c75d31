#pragma once

#include "data/utils/Date.h"
#include "engine/vo/PlayerConfig.h"

#include <memory>
#include <optional>
#include <string>

namespace lobwick::data {

// A daily challenge as the game server sends it.
struct DailyMatchChallenge {
    int id = 0;
    std::string theme;
    std::string title;
    std::string description;
    std::optional<Date> startTime;
    std::optional<Date> endTime;
    std::string venueId;
    int numberOfSets = 0;
    std::shared_ptr<engine::PlayerConfig> player;
    std::shared_ptr<engine::PlayerConfig> opponent;
};

}  // namespace lobwick::data

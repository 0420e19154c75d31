#pragma once

#include "engine/vo/PlayerConfig.h"

#include <memory>
#include <string>

namespace lobwick::data {

// A computer opponent offered for a new friend challenge.
struct QuickChallengeOpponent {
    std::shared_ptr<engine::PlayerConfig> player;
    int difficulty = 0;
    std::string venue;
};

}  // namespace lobwick::data

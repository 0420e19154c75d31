#pragma once

#include "data/vo/QuickChallengeScore.h"
#include "engine/vo/PlayerConfig.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lobwick::data {

// One side of a friend challenge.
struct QuickChallengePlayer {
    std::string id;
    std::string idType;
    std::string name;
    std::string imageUrl;
    std::string status;
    std::shared_ptr<engine::PlayerConfig> character;  // once chosen or played
    std::uint32_t racquetHighlightColour = 0;
    std::uint32_t racquetLowlightColour = 0;
    std::shared_ptr<QuickChallengeScore> score;  // once played
};

}  // namespace lobwick::data

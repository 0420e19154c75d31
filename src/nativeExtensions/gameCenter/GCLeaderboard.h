#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nativeExtensions/gameCenter/GCScore.h"

namespace lobwick::nativeExtensions {

// A loaded range of one leaderboard, with the local player's own entry when there is one.
struct GCLeaderboard {
    std::int32_t timeScope = 0;
    std::int32_t playerScope = 0;
    std::string category;
    std::string title;
    std::int32_t rangeStart = 0;
    std::int32_t rangeLength = 0;
    std::vector<GCScore> scores;
    std::optional<GCScore> localPlayerScore;
    std::int32_t rangeMax = 0;

    bool operator==(const GCLeaderboard&) const = default;
};

}  // namespace lobwick::nativeExtensions

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "nativeExtensions/gameCenter/GCPlayer.h"

namespace lobwick::nativeExtensions {

// One entry of a leaderboard.
struct GCScore {
    std::string category;
    std::int32_t value = 0;
    std::string formattedValue;
    // Milliseconds since the Unix epoch: the bridge carries dates as numbers.
    double date = 0;
    std::optional<GCPlayer> player;
    std::int32_t rank = 0;

    bool operator==(const GCScore&) const = default;
};

}  // namespace lobwick::nativeExtensions

#pragma once

#include <cstdint>

namespace lobwick::nativeExtensions {

// Which period of scores a leaderboard load or view covers.
struct GCLeaderboardTimeScope {
    static constexpr std::int32_t today = 0;
    static constexpr std::int32_t week = 1;
    static constexpr std::int32_t allTime = 2;
};

}  // namespace lobwick::nativeExtensions

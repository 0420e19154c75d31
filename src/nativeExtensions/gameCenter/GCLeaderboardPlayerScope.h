#pragma once

#include <cstdint>

namespace lobwick::nativeExtensions {

// Whose scores a leaderboard load covers.
struct GCLeaderboardPlayerScope {
    static constexpr std::int32_t global = 0;
    static constexpr std::int32_t friends = 1;
};

}  // namespace lobwick::nativeExtensions

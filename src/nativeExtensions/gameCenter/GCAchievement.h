#pragma once

#include <string>

namespace lobwick::nativeExtensions {

// One achievement of the local player and its progress; the game reads above 0.5 as unlocked.
struct GCAchievement {
    std::string id;
    double value = 0;

    bool operator==(const GCAchievement&) const = default;
};

}  // namespace lobwick::nativeExtensions

#pragma once

#include <string>

namespace lobwick::nativeExtensions {

// A player of the game service: a friend of the local player or the owner of a score.
struct GCPlayer {
    std::string id;
    std::string alias;
    bool isFriend = false;

    bool operator==(const GCPlayer&) const = default;
};

}  // namespace lobwick::nativeExtensions

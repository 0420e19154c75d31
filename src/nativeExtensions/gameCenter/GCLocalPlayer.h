#pragma once

#include <string>

namespace lobwick::nativeExtensions {

// The signed-in player of the device's game service.
struct GCLocalPlayer {
    std::string id;
    std::string alias;

    bool operator==(const GCLocalPlayer&) const = default;
};

}  // namespace lobwick::nativeExtensions

#pragma once

#include <stdexcept>

namespace lobwick::nativeExtensions {

// What a game-service request raises when its guard fails, and what a "NotAuthenticated"
// message raises from its handling.
class GameCenterError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace lobwick::nativeExtensions

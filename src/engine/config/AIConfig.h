#pragma once

namespace lobwick::engine {

// Distances from the net on the player's own half that the automatic movement uses.
struct AIConfig {
    static constexpr double netPositionY = 10;
    static constexpr double netPositionVariation = 2;
    static constexpr double baselinePositionY = 42;
    static constexpr double baselinePositionVariation = 4;
    static constexpr double atNetY = 26;
    static constexpr double nearNetY = 33;
    static constexpr double ballBehindYou = -12;
};

}  // namespace lobwick::engine

#pragma once

#include <cmath>

#include "platform/math/Rectangle.h"

namespace lobwick::engine {

// Court geometry in feet, and the factor for the serve speed shown to the user.
struct GameSize {
    static constexpr platform::Rectangle nearBounds{-25, -65, 50, 63};
    static constexpr platform::Rectangle farBounds{-25, 2, 50, 63};
    static constexpr double ballRadius = 0.11;
    static constexpr double netHeightCentre = 3;
    static constexpr double netHeightEdge = 3.5;
    static constexpr double courtWidthHalf = 13.5;
    static constexpr double courtLengthHalf = 39;
    static constexpr double serviceBoxLength = 21;
    static constexpr double ballCourtWidthHalf = courtWidthHalf + 2 * ballRadius;
    static constexpr double ballCourtLengthHalf = courtLengthHalf + 2 * ballRadius;
    static constexpr double ballServiceBoxLength = serviceBoxLength + 2 * ballRadius;
    static constexpr double fullCourtLengthHalf = 72;
    static constexpr double fullCourtWidthHalf = 30;
    // Feet per second to the miles per hour shown, divided by 1.21.
    static constexpr double speedConverter = 3600.0 / 5280.0 / 1.21;

    // The net sags to the centre and keeps rising outside the sidelines.
    static double netHeight(double x) {
        return netHeightCentre + (netHeightEdge - netHeightCentre) * std::abs(x) / courtWidthHalf;
    }
};

}  // namespace lobwick::engine

/*
 * Turns a player's side, serve state and swipe into a landing spot on the ground.
 * hitTargetRectangle picks the allowed area, hitTargetRayLength measures how far the swipe can run
 * from its centre, and placeHitTarget goes a given share of that way. Callers try aimAtCentre
 * first, because a zero swipe has no direction to follow.
 */
#include "engine/systems/helpers/hitTargetAlongSwipe.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/config/GameConfig.h"

namespace lobwick::engine::detail {

namespace {

std::pair<double, double> ordered(double a, double b) {
    return a <= b ? std::pair{a, b} : std::pair{b, a};
}

// Between 0 and 10 with the centre at 5, a direction of -2 gives (0 - 5) / -2 = 2.5. A zero
// direction never meets an edge on this axis, so the huge result leaves the choice to the other
// axis in the caller's min.
double rayTo(double lower, double upper, double centre, double direction) {
    if (direction > 0) return (upper - centre) / direction;
    if (direction < 0) return (lower - centre) / direction;
    return std::numeric_limits<double>::max();
}

}  // namespace

HitTargetRectangle hitTargetRectangle(const Player& player, bool perfect) {
    using C = GameConfig;
    double x0, x1, d0, d1;
    if (player.isServing) {
        if (perfect) {
            x0 = C::perfectServeTargetWidthMin, x1 = C::perfectServeTargetWidthMax;
            d0 = C::perfectServeTargetDepthMin, d1 = C::perfectServeTargetDepthMax;
        } else if (player.secondServe) {
            x0 = C::secondServeTargetWidthMin, x1 = C::secondServeTargetWidthMax;
            d0 = C::secondServeTargetDepthMin, d1 = C::secondServeTargetDepthMax;
        } else {
            x0 = C::serveTargetWidthMin, x1 = C::serveTargetWidthMax;
            d0 = C::serveTargetDepthMin, d1 = C::serveTargetDepthMax;
        }
        // With courtSide and serviceSide both 1 the factor is -1: widths 1 to 4 become -1 to -4,
        // and ordered() below restores min before max.
        const double across = -player.courtSide * player.serviceSide;
        x0 *= across;
        x1 *= across;
    } else if (perfect) {
        x0 = -C::perfectShotTargetWidthMax, x1 = C::perfectShotTargetWidthMax;
        d0 = C::perfectShotTargetDepthMin, d1 = C::perfectShotTargetDepthMax;
    } else {
        x0 = -C::shotTargetWidthMax, x1 = C::shotTargetWidthMax;
        d0 = C::shotTargetDepthMin, d1 = C::shotTargetDepthMax;
    }
    // Depths count away from y = 0, and the minus sign puts them on the side opposite the
    // player's.
    const double along = -player.courtSide;
    const auto [xMin, xMax] = ordered(x0, x1);
    const auto [yMin, yMax] = ordered(d0 * along, d1 * along);
    return {xMin, xMax, yMin, yMax};
}

double hitTargetRayLength(const HitTargetRectangle& r, const platform::Point& swipe) {
    const double cx = (r.xMin + r.xMax) / 2;
    const double cy = (r.yMin + r.yMax) / 2;
    return std::min(rayTo(r.xMin, r.xMax, cx, swipe.x), rayTo(r.yMin, r.yMax, cy, swipe.y));
}

bool aimAtCentre(const HitTargetRectangle& r, const platform::Point& swipe, Hitting& hitting) {
    if (swipe.x != 0 || swipe.y != 0) return false;
    hitting.target = {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2, 0};
    return true;
}

void placeHitTarget(const HitTargetRectangle& r, const platform::Point& swipe, double scale,
                    Hitting& hitting) {
    const double cx = (r.xMin + r.xMax) / 2;
    const double cy = (r.yMin + r.yMax) / 2;
    // The shorter ray keeps the spot inside for a scale up to 1. With half-sizes 4 and 6 and a
    // swipe of (2, 1), the rays are 2 and 6; a scale of 0.5 gives k = 1, an offset of (2, 1).
    const double k = hitTargetRayLength(r, swipe) * scale;
    hitting.target = {cx + k * swipe.x, cy + k * swipe.y, 0};
}

}  // namespace lobwick::engine::detail

/*
 * Draws at random how far along the swipe an ordinary shot lands within its target rectangle.
 */
#include "engine/systems/helpers/setHitTarget.h"

#include "engine/systems/helpers/hitTargetAlongSwipe.h"
#include "engine/utils/weightedRandom.h"

namespace lobwick::engine {

void setHitTarget(platform::RandomSource& random, const Player& player, int accuracy,
                  const platform::Point& swipeDirection, Hitting& hitting) {
    const detail::HitTargetRectangle r = detail::hitTargetRectangle(player, false);
    if (detail::aimAtCentre(r, swipeDirection, hitting)) return;
    const double v = weightedRandom(random, accuracy);
    // v is at least 0 and below 1, so the spot never quite reaches the edge.
    detail::placeHitTarget(r, swipeDirection, 0.3 + 0.7 * v, hitting);
}

}  // namespace lobwick::engine

/*
 * Draws how far along the swipe a perfect shot lands within the perfect rectangle.
 */
#include "engine/systems/helpers/setPerfectHitTarget.h"

#include "engine/systems/helpers/hitTargetAlongSwipe.h"
#include "engine/utils/weightedRandom.h"

namespace lobwick::engine {

void setPerfectHitTarget(platform::RandomSource& random, const Player& player, int accuracy,
                         const platform::Point& swipeDirection, Hitting& hitting) {
    const detail::HitTargetRectangle r = detail::hitTargetRectangle(player, true);
    if (detail::aimAtCentre(r, swipeDirection, hitting)) return;
    double v = weightedRandom(random, accuracy);
    // Folds the upper half down: draws of 0.3 and 0.7 both give a scale of 0.8, and 0.5 gives the
    // edge itself.
    if (v > 0.5) v = 1 - v;
    detail::placeHitTarget(r, swipeDirection, 0.5 + v, hitting);
}

}  // namespace lobwick::engine

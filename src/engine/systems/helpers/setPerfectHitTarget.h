#pragma once

#include "platform/math/Point.h"
#include "platform/random/RandomSource.h"

namespace lobwick::engine {

struct Player;
struct Hitting;

// Aims a perfect shot: along the swipe inside the perfect rectangle, between half-way and the
// edge, the more accurate the nearer the edge. Writes hitting.target.
void setPerfectHitTarget(platform::RandomSource& random, const Player& player, int accuracy,
                         const platform::Point& swipeDirection, Hitting& hitting);

}  // namespace lobwick::engine

#pragma once

#include "platform/math/Point.h"
#include "platform/random/RandomSource.h"

namespace lobwick::engine {

struct Player;
struct Hitting;

// Aims an ordinary shot: from the centre of its target rectangle along the swipe, between 30 % and
// all of the way to the edge, the more accurate the nearer 65 %. Writes hitting.target.
void setHitTarget(platform::RandomSource& random, const Player& player, int accuracy,
                  const platform::Point& swipeDirection, Hitting& hitting);

}  // namespace lobwick::engine

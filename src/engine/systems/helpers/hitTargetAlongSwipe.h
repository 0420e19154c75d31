#pragma once

#include "platform/math/Point.h"

namespace lobwick::engine {

struct Player;
struct Hitting;

namespace detail {

// The rectangle a shot may land in on the opponent's half: the serve rows while serving (into the
// box diagonally opposite), the rally rows otherwise; the perfect rows end on the lines.
struct HitTargetRectangle {
    double xMin, xMax, yMin, yMax;
};
HitTargetRectangle hitTargetRectangle(const Player& player, bool perfect);

// How far along the swipe the ray from the rectangle's centre runs before it leaves it, as a
// multiple of the swipe (only its direction counts). Infinite for a zero swipe.
double hitTargetRayLength(const HitTargetRectangle& r, const platform::Point& swipe);

// A zero swipe aims at the centre: writes it and answers true (no draw is made for it).
bool aimAtCentre(const HitTargetRectangle& r, const platform::Point& swipe, Hitting& hitting);
// Writes the target `scale` of the way along that ray, on the ground.
void placeHitTarget(const HitTargetRectangle& r, const platform::Point& swipe, double scale,
                    Hitting& hitting);

}  // namespace detail
}  // namespace lobwick::engine

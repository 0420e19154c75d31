#pragma once

namespace lobwick::platform {

// Time counted in frame steps. A step is a difference of frame times (1/60 s, 1/30 s) and carries
// rounding error, so N steps of dt add up to N x dt only within a few ulps: a count must end on
// the tick where its steps reach the length, not one tick later. Every count of ticks compares
// through these two, with one tolerance far below any frame step.
namespace ticks {

inline constexpr double kEpsilon = 1e-9;

// A count-down with `remaining` seconds left has run out.
constexpr bool ranOut(double remaining) {
    return remaining <= kEpsilon;
}

// A count-up at `elapsed` seconds has reached `length`.
constexpr bool reached(double elapsed, double length) {
    return elapsed >= length - kEpsilon;
}

}  // namespace ticks
}  // namespace lobwick::platform

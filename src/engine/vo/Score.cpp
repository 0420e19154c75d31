#include "engine/vo/Score.h"

namespace lobwick::engine {

void Score::reset() {
    points = 0;
    games = 0;
    sets = 0;
    setTieBreak(false);
    fastestServe = 0;
}

std::string Score::pointsName() const {
    if (tieBreak()) return std::to_string(points);
    // A corrupted saved score must not index past the table; show the plain number instead.
    if (points < 0 || points >= static_cast<int>(pointNames.size())) return std::to_string(points);
    return pointNames[static_cast<std::size_t>(points)];
}

}  // namespace lobwick::engine

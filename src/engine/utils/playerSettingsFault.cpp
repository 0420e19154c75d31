/*
 * Tests a player's skills and racquet one value at a time and returns the text of the first rule
 * broken, so the order of the tests decides which fault is told.
 */
#include "engine/utils/playerSettingsFault.h"

#include <cmath>

#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"

namespace lobwick::engine {

std::string playerSettingsFault(const PlayerConfig& skills, const Racquet& racquet) {
    if (!(std::isfinite(skills.runSpeed) && skills.runSpeed > 0)) return "runSpeed is not above 0";
    // Only NaN and infinity are refused here; zero passes.
    if (!std::isfinite(skills.reactionTime)) return "reactionTime is not a number";
    if (!std::isfinite(skills.followThroughTime)) return "followThroughTime is not a number";
    if (skills.timingAccuracy < 1) return "timingAccuracy is below 1";
    // Written as a negated comparison so that NaN is refused too. An accuracy of 2 with a factor
    // of 0.4 gives 0.8 and is refused.
    if (!(skills.accuracy * racquet.accuracyFactor >= 1))
        return "accuracy times the racquet's accuracyFactor is below 1";
    if (!(racquet.maximumWindow > 0)) return "the racquet's maximumWindow is not above 0";
    if (racquet.maximumWindow == racquet.optimalWindow)
        return "the racquet's maximumWindow equals its optimalWindow";
    if (!(racquet.maximumReach > 0)) return "the racquet's maximumReach is not above 0";
    if (racquet.maximumReach == racquet.optimalReach)
        return "the racquet's maximumReach equals its optimalReach";
    if (racquet.maximumReach == racquet.serveOptimalReach)
        return "the racquet's maximumReach equals its serveOptimalReach";
    return {};
}

}  // namespace lobwick::engine

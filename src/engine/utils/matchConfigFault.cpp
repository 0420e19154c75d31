/*
 * Checks a match configuration in two passes, first for missing parts and then for unplayable
 * players, and words the first problem it finds.
 */
#include "engine/utils/matchConfigFault.h"

#include <tuple>

#include "engine/utils/playerSettingsFault.h"
#include "engine/vo/MatchConfig.h"

namespace lobwick::engine {

std::string matchConfigFault(const MatchConfig* config) {
    auto missing = [](const char* part) { return std::string("the match configuration has no ") + part; };
    if (!config) return missing("configuration");
    if (!config->venue) return missing("venue");
    if (!config->player) return missing("player");
    if (!config->opponent) return missing("opponent");
    if (!config->playerRacquet()) return missing("playerRacquet");
    if (!config->opponentRacquet) return missing("opponentRacquet");
    // The checks above must come first, since this loop dereferences the skills and racquets. The
    // player is tested before the opponent, so when both have faults only the player's is told.
    for (const auto& [who, skills, racquet] :
         {std::tuple{"player", config->player.get(), config->playerRacquet().get()},
          std::tuple{"opponent", config->opponent.get(), config->opponentRacquet.get()}})
        if (const std::string fault = playerSettingsFault(*skills, *racquet); !fault.empty())
            return std::string("the ") + who + " cannot play (" + fault + ")";
    return {};
}

}  // namespace lobwick::engine

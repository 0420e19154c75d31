#pragma once

#include <string>

namespace lobwick::engine {

struct MatchConfig;

// Why a world cannot be built from a configuration, or empty when it can: a missing part (venue,
// players, racquets) or a player whose skills and racquet cannot play.
std::string matchConfigFault(const MatchConfig* config);

}  // namespace lobwick::engine

#pragma once

#include <string>

namespace lobwick::engine {

struct PlayerConfig;
struct Racquet;

// Why a player's skills and racquet cannot play a match, or empty when they can: values that
// would stall the player (no run speed, no reaction or follow-through time) or make the shot
// ratios divide by zero (equal maximum and optimal window or reach, an accuracy below 1).
std::string playerSettingsFault(const PlayerConfig& skills, const Racquet& racquet);

}  // namespace lobwick::engine

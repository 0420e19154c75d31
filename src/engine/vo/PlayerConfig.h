#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace lobwick::engine {

// A player's profile and skills; the content stores fill it column by column.
// A new profile has empty texts, false flags, zero integers and unset (NaN) numbers.
struct PlayerConfig {
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    bool userControlled = false;
    std::string id;
    std::string shortName;
    std::string fullName;
    bool female = false;
    bool leftHanded = false;
    bool twoHandedBackhand = false;
    double runSpeed = unset;
    double serveSpeed = unset;
    double smashSpeed = unset;
    double forehandSpeed = unset;
    double backhandSpeed = unset;
    double followThroughTime = unset;
    double reactionTime = unset;
    int accuracy = 0;
    double netApproachProbability = unset;
    double shotPlacement = unset;
    int timingAccuracy = 0;
    std::string hairStyle;
    std::string headGear;
    std::uint32_t skinColour = 0;
    std::uint32_t hairColour = 0;
    std::uint32_t hatColour = 0;
    std::uint32_t kitColour = 0;
    std::uint32_t kitSecondaryColour = 0;
    std::string grunt;
};

}  // namespace lobwick::engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lobwick::data {

// The saved match in progress and the saved slam, one row of `current` per field.
struct CurrentMatchData {
    std::optional<std::string> matchId;
    std::optional<std::string> matchGameMode;
    std::int32_t matchGameLevel = 0;
    std::optional<std::string> matchEngineState;
    std::optional<std::string> matchPlayerId;
    std::optional<std::string> matchOpponentId;
    std::optional<std::string> slamId;
    std::optional<std::string> slamGender;
    std::int32_t slamSeed = 0;
    std::optional<std::string> slamPlayerId;
    std::optional<std::string> slamStatus;

    friend bool operator==(const CurrentMatchData&, const CurrentMatchData&) = default;
};

}  // namespace lobwick::data

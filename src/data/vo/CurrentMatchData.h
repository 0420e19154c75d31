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
    // This play of the match, the same through its saves and its restores; none in a match saved
    // before plays had one.
    std::optional<std::string> matchPlayId;
    // The finished match's result (MatchResult JSON): set in the same transaction as the first
    // write of the result, so a start that finds it completes the end instead of restoring.
    std::optional<std::string> matchResult;
    std::optional<std::string> slamId;
    std::optional<std::string> slamGender;
    std::int32_t slamSeed = 0;
    std::optional<std::string> slamPlayerId;
    std::optional<std::string> slamStatus;

    friend bool operator==(const CurrentMatchData&, const CurrentMatchData&) = default;
};

}  // namespace lobwick::data

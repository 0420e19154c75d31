/*
 * Gives the state of one player, kept apart from the state of the whole challenge in
 * QuickChallengeStatus.
 */
#pragma once

#include <string_view>

namespace lobwick::data {

// Status of each player of a friend challenge.
struct QuickChallengePlayerStatus {
    static constexpr std::string_view challenging = "challenging";
    static constexpr std::string_view challenged = "challenged";
    // This text and "declined" also occur in QuickChallengeStatus, so the text alone does not tell
    // which status it is.
    static constexpr std::string_view cancelled = "cancelled";
    static constexpr std::string_view declined = "declined";
    static constexpr std::string_view played = "played";
    static constexpr std::string_view winner = "winner";
    static constexpr std::string_view loser = "loser";
    static constexpr std::string_view draw = "draw";
};

}  // namespace lobwick::data

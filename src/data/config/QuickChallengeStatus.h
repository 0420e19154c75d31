#pragma once

#include <string_view>

namespace lobwick::data {

// Status of a friend challenge, as stored and as exchanged with the game server.
struct QuickChallengeStatus {
    static constexpr std::string_view inProgress = "inprogress";
    static constexpr std::string_view complete = "complete";
    static constexpr std::string_view cancelled = "cancelled";
    static constexpr std::string_view declined = "declined";
};

}  // namespace lobwick::data

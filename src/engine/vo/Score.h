#pragma once

#include <array>
#include <string>

namespace lobwick::engine {

// One player's running score.
struct Score {
    // Switches the whole match to one ten-point game; off in this game.
    static constexpr bool isTenPointGame = false;
    static constexpr std::array<const char*, 5> pointNames{"0", "15", "30", "40", "Ad"};
    static constexpr int minPointsToWin() { return isTenPointGame ? 9 : 3; }
    static constexpr int minPointsToNeedClear() { return isTenPointGame ? 9 : 6; }

    int points = 0;
    int games = 0;
    int sets = 0;
    bool tieBreakInternal = false;
    double fastestServe = 0;
    bool won = false;
    int totalPoints = 0;
    int totalGames = 0;

    bool tieBreak() const { return isTenPointGame || tieBreakInternal; }
    void setTieBreak(bool value) { tieBreakInternal = value; }

    // Keeps won and the match totals.
    void reset();
    void incrementPoints() {
        ++points;
        ++totalPoints;
    }
    void incrementGames() {
        ++games;
        ++totalGames;
    }
    std::string pointsName() const;
};

}  // namespace lobwick::engine

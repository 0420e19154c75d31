/*
 * Holds the raw counters of a match and derives the lost counts from them on demand, so no derived
 * value has to be saved or kept in step.
 */
#pragma once

#include <string>

namespace lobwick::engine {

// One player's statistics for the match; saved with the match state.
struct ScoreConfig {
    int id = 0;
    std::string playerId;
    int set1 = 0;
    int set2 = 0;
    int set3 = 0;
    int set4 = 0;
    int set5 = 0;
    int aces = 0;
    int doubleFaults = 0;
    int serve1In = 0;
    int serve1Total = 0;
    int serve1Won = 0;
    int serve2Won = 0;
    int breakpointsExposed = 0;
    int breakpointsSaved = 0;
    int serviceGames = 0;
    int winners = 0;

    int serve1Lost() const { return serve1In - serve1Won; }
    // Points whose first serve missed, less those won: with 60 first serves, 40 in and 12
    // second-serve wins, 60 - 40 - 12 leaves 8.
    int serve2Lost() const { return serve1Total - serve1In - serve2Won; }
    int serveWon() const { return serve1Won + serve2Won; }
    int serveLost() const { return serve1Total - serve1Won - serve2Won; }
    int breakpointsLost() const { return breakpointsExposed - breakpointsSaved; }
};

}  // namespace lobwick::engine

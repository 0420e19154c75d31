#pragma once

namespace lobwick::engine {

// The match's size and its one-tick requests, consumed by the match system.
struct Match {
    int numberOfGames = 0;
    int numberOfSets = 0;
    bool startMatch = false;
    bool restartMatch = false;
    bool preparePoint = false;
    bool startPoint = false;
    bool startGame = false;

    void startTheMatch() { startMatch = true; }
    void restartTheMatch() { restartMatch = true; }
    void setPreparePoint() { preparePoint = true; }
    void setStartPoint() { startPoint = true; }
    // Whoever won the game.
    void gameComplete(bool /*userWon*/) { startGame = true; }
};

}  // namespace lobwick::engine

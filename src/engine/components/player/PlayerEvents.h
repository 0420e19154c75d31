#pragma once

namespace lobwick::engine {

// One-tick flags through which systems hand a player's situation to each other.
struct PlayerEvents {
    bool prepareServe = false;
    bool startServe = false;
    bool prepareReceiveServe = false;
    bool tossBall = false;
    bool releaseBall = false;
    bool swingRacquet = false;
    bool hitBall = false;
    bool setRunTargetWaiting = false;
    bool setRunTargetHitting = false;
    bool resetRunTargetHitting = false;
    bool pointWon = false;
    bool pointLost = false;
    bool pointFinished = false;
    bool matchWon = false;
    bool matchLost = false;
    bool outOfBounds = false;

    void reset() { *this = PlayerEvents{}; }
    void ballOutOfBounds() { outOfBounds = true; }
};

}  // namespace lobwick::engine

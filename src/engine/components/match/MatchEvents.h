#pragma once

namespace lobwick::engine {

// One-tick flags that hand a decided outcome from the play system to the score keeper.
struct MatchEvents {
    bool pointWonServer = false;
    bool pointWonReceiver = false;
    bool serveOut = false;
    bool serveNetCord = false;
    bool serveNoSwing = false;

    void reset() { *this = MatchEvents{}; }
};

}  // namespace lobwick::engine

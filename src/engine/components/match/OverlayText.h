#pragma once

#include <memory>
#include <string>

namespace lobwick::engine {

class OverlayBitmap;

// What the umpire is to announce. A score is pending while score1 or score2 is not 0.
struct OverlayText {
    int score1 = 0;  // server's points
    int score2 = 0;  // receiver's points
    bool tieBreak = false;
    std::string message;  // text id of the call, empty when none
    std::shared_ptr<OverlayBitmap> bitmap;
    double timeRemaining = 0;

    void notifyMessage(const std::string& textId) { message = textId; }
    void notifyScore(int server, int receiver, bool isTieBreak) {
        score1 = server;
        score2 = receiver;
        tieBreak = isTieBreak;
    }
};

}  // namespace lobwick::engine

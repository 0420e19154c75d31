#pragma once

#include <string>

#include "platform/math/Vector3D.h"
#include "platform/signals/Signal.h"

namespace lobwick::engine {

// The signals inside one world: systems, components, the world and the match-end sequence.
struct MessageBus {
    template <class... A>
    using Signal = platform::Signal<A...>;

    Signal<const platform::Vector3D&, int, bool> bounce;  // position, bounce count, in play
    Signal<> hitNet;
    Signal<> hitNetAndOver;
    Signal<> outOfBounds;
    Signal<bool> hitBall;  // flaming
    Signal<> missBall;
    Signal<const std::string&> notifyMessage;  // text id of an umpire call
    Signal<int, int, bool> notifyScore;        // server's points, receiver's points, tie-break
    Signal<int> notifyDeuces;
    Signal<> preparePoint;
    Signal<> startPoint;
    Signal<> stopPoint;
    Signal<> pointComplete;
    Signal<bool> gameComplete;  // the user won the game
    Signal<> startMatch;
    Signal<> restartMatch;
    Signal<> matchComplete;
    Signal<> partialCleanup;
    Signal<> exitMatch;
    Signal<> forfeitMatch;
    Signal<> pause;
    Signal<> resume;
    Signal<> blurCourt;
    Signal<> unBlurCourt;
    Signal<bool> changeEnds;
    Signal<> changeEndsNow;
    Signal<> showScorecard;
    Signal<> hideScorecardComplete;
    Signal<> togglePause;
    Signal<> backButton;
    Signal<> soundOff;
    Signal<> soundOn;
    Signal<int> switchControl;  // a UserControlOptions code
    Signal<bool> saveGame;      // the replay offer was visible
    Signal<> loadGame;

    void removeAll();
};

}  // namespace lobwick::engine

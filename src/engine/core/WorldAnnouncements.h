#pragma once

#include <memory>

#include "platform/signals/Signal.h"

namespace lobwick::engine {

struct Score;
struct PlayerConfig;

// What a world announces to the screen that shows it. Only the world and its systems dispatch
// these; the screen hears them through the world's Messenger.
struct WorldAnnouncements {
    template <class... A>
    using Signal = platform::Signal<A...>;
    using ScorePtr = std::shared_ptr<Score>;
    using ProfilePtr = std::shared_ptr<PlayerConfig>;

    Signal<bool> gameComplete;                 // the user won the game
    Signal<ScorePtr, ScorePtr> matchComplete;  // user's and opponent's score; none from the tutorial
    Signal<> matchForfeit;
    Signal<bool> matchForfeitDialogue;  // forfeit confirmed
    Signal<double> changedVolume;
    Signal<ProfilePtr, ProfilePtr> aceHit;     // server, receiver
    Signal<ProfilePtr, ProfilePtr> winnerHit;  // winner, loser
    Signal<> resuming;
    Signal<int> switchedControl;
    Signal<> scoreChanged;
    Signal<> matchStarted;
    Signal<bool> matchFinished;  // the user won more games
    Signal<> scorecardShowing;
    Signal<> scorecardHiding;
    Signal<> loadGame;
    Signal<bool> saveGame;
    Signal<> rewardVideoRequest;

    void removeAll();
};

}  // namespace lobwick::engine

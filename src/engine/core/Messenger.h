#pragma once

#include "engine/core/ScreenMessages.h"
#include "engine/core/WorldAnnouncements.h"
#include "platform/signals/Listenable.h"

namespace lobwick::engine {

// A world's face to the screen that shows it: the world's announcements, to listen to only, and
// the way for the screen to tell the world what it must know. It holds no signal of its own.
class Messenger {
  public:
    template <class... A>
    using Listenable = platform::Listenable<A...>;
    using ScorePtr = WorldAnnouncements::ScorePtr;
    using ProfilePtr = WorldAnnouncements::ProfilePtr;

    Messenger(const WorldAnnouncements& announcements, ScreenMessages& told);
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    Listenable<bool> gameComplete;                 // the user won the game
    Listenable<ScorePtr, ScorePtr> matchComplete;  // user's and opponent's score; none from the tutorial
    Listenable<> matchForfeit;
    Listenable<bool> matchForfeitDialogue;  // forfeit confirmed
    Listenable<double> changedVolume;
    Listenable<ProfilePtr, ProfilePtr> aceHit;     // server, receiver
    Listenable<ProfilePtr, ProfilePtr> winnerHit;  // winner, loser
    Listenable<> resuming;
    Listenable<int> switchedControl;
    Listenable<> scoreChanged;
    Listenable<> matchStarted;
    Listenable<bool> matchFinished;  // the user won more games
    Listenable<> scorecardShowing;
    Listenable<> scorecardHiding;
    Listenable<> loadGame;
    Listenable<bool> saveGame;
    Listenable<> rewardVideoRequest;

    // What the screen tells the world.
    void rewardVideoAvailable(bool available) const { _told.rewardVideoAvailable.dispatch(available); }
    void rewardVideoStarted() const { _told.rewardVideoStarted.dispatch(); }
    void rewardVideoPlayed(bool watched) const { _told.rewardVideoPlayed.dispatch(watched); }
    // Who hears what the screen tells.
    ScreenMessages::Heard heard() const { return _told.heard(); }

  private:
    ScreenMessages& _told;
};

}  // namespace lobwick::engine

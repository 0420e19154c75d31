#include "engine/core/Messenger.h"

namespace lobwick::engine {

void Messenger::removeAll() {
    gameComplete.removeAll();
    matchComplete.removeAll();
    matchForfeit.removeAll();
    matchForfeitDialogue.removeAll();
    changedVolume.removeAll();
    aceHit.removeAll();
    winnerHit.removeAll();
    resuming.removeAll();
    switchedControl.removeAll();
    scoreChanged.removeAll();
    matchStarted.removeAll();
    matchFinished.removeAll();
    scorecardShowing.removeAll();
    scorecardHiding.removeAll();
    loadGame.removeAll();
    saveGame.removeAll();
    rewardVideoAvailable.removeAll();
    rewardVideoRequest.removeAll();
    rewardVideoStarted.removeAll();
    rewardVideoPlayed.removeAll();
}

}  // namespace lobwick::engine

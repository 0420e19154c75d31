/*
 * Drops the listeners of every announcement at once, when WorldCore disposes of a world.
 */
#include "engine/core/WorldAnnouncements.h"

namespace lobwick::engine {

// A signal added to the struct needs a line here too, or its listeners stay connected after the
// dispose.
void WorldAnnouncements::removeAll() {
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
    rewardVideoRequest.removeAll();
}

}  // namespace lobwick::engine

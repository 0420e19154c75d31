/*
 * Empties a match's signal hub in one call, by asking each signal the bus declares to drop its
 * listeners.
 */
#include "engine/core/MessageBus.h"

namespace lobwick::engine {

// The list is kept by hand in the header's declaration order: a signal added there needs a line
// here too, or its listeners stay connected after this call. The signals themselves remain members
// of the bus.
void MessageBus::removeAll() {
    bounce.removeAll();
    hitNet.removeAll();
    hitNetAndOver.removeAll();
    outOfBounds.removeAll();
    hitBall.removeAll();
    missBall.removeAll();
    notifyMessage.removeAll();
    notifyScore.removeAll();
    notifyDeuces.removeAll();
    preparePoint.removeAll();
    startPoint.removeAll();
    stopPoint.removeAll();
    pointComplete.removeAll();
    gameComplete.removeAll();
    startMatch.removeAll();
    restartMatch.removeAll();
    matchComplete.removeAll();
    partialCleanup.removeAll();
    exitMatch.removeAll();
    forfeitMatch.removeAll();
    pause.removeAll();
    resume.removeAll();
    blurCourt.removeAll();
    unBlurCourt.removeAll();
    changeEnds.removeAll();
    changeEndsNow.removeAll();
    showScorecard.removeAll();
    hideScorecardComplete.removeAll();
    togglePause.removeAll();
    backButton.removeAll();
    soundOff.removeAll();
    soundOn.removeAll();
    switchControl.removeAll();
    saveGame.removeAll();
    loadGame.removeAll();
}

}  // namespace lobwick::engine

/*
 * Connects a screen to a world by taking the listening side of each announcement signal once, at
 * construction. After that an announcement reaches the screen without passing through any code
 * here.
 */
#include "engine/core/Messenger.h"

namespace lobwick::engine {

// The reference to told is kept and used by the reward video calls, so it must outlive the
// messenger; WorldCore declares both structs ahead of it.
Messenger::Messenger(const WorldAnnouncements& a, ScreenMessages& told)
    : gameComplete(a.gameComplete.listenable()),
      matchComplete(a.matchComplete.listenable()),
      matchForfeit(a.matchForfeit.listenable()),
      matchForfeitDialogue(a.matchForfeitDialogue.listenable()),
      changedVolume(a.changedVolume.listenable()),
      aceHit(a.aceHit.listenable()),
      winnerHit(a.winnerHit.listenable()),
      resuming(a.resuming.listenable()),
      switchedControl(a.switchedControl.listenable()),
      scoreChanged(a.scoreChanged.listenable()),
      matchStarted(a.matchStarted.listenable()),
      matchFinished(a.matchFinished.listenable()),
      scorecardShowing(a.scorecardShowing.listenable()),
      scorecardHiding(a.scorecardHiding.listenable()),
      loadGame(a.loadGame.listenable()),
      saveGame(a.saveGame.listenable()),
      rewardVideoRequest(a.rewardVideoRequest.listenable()),
      _told(told) {}

}  // namespace lobwick::engine

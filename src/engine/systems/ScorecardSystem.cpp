/*
 * Turns the flags raised on a scorecard into display changes, bus messages and announcements. Each
 * update counts down the automatic close, begins a showing or a hiding, moves the fades on and
 * then answers the remaining requests, clearing each flag as it is acted on so that one request
 * gives one reaction. The user's control is detached when a showing begins and attached again when
 * the hiding fade has run out. pauseInstantaneously enters the same cycle from outside the update,
 * without a fade in.
 */
#include "engine/systems/ScorecardSystem.h"

#include <utility>

#include "engine/components/match/ScorecardDisplay.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/core/UserControl.h"
#include "engine/core/UserControlOptions.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/ScorecardContainer.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/display/Sprite.h"
#include "platform/ecs/Engine.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

namespace {

constexpr double T = Scorecard::scorecardTransitionTime;

// Puts `in` where `out` stands in the container, if `out` is there.
void swapButtons(platform::DisplayObjectContainer& box, const std::shared_ptr<BitmapButton>& out,
                 const std::shared_ptr<BitmapButton>& in) {
    // When `out` is not in this box the call does nothing, so a repeated switch to the state
    // already shown leaves the buttons as they are.
    if (!out || !in || out->parent() != &box) return;
    // The index has to be read while `out` is still a child. With `out` at 3, `in` goes in at 3
    // and pushes `out` to 4, and removing `out` then leaves the other children at their old
    // places.
    box.addChildAt(in, box.getChildIndex(out.get()));
    box.removeChild(out.get());
}

}  // namespace

// The bus and the announcements are kept as references, so both must outlive this system. The
// control is shared and may be null.
ScorecardSystem::ScorecardSystem(std::shared_ptr<UserControl> control, MessageBus& messageBus,
                                 WorldAnnouncements& announcements, bool autoClose)
    : _control(std::move(control)),
      _messageBus(messageBus),
      _announcements(announcements),
      _autoCloseScorecard(autoClose) {}

void ScorecardSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<ScorecardNode>();
}

void ScorecardSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void ScorecardSystem::detach() {
    // This acts on whichever control is set at the moment, so a control replaced through
    // setControl while the card is up is the one attached at the close.
    if (_control) _control->detach();
}

void ScorecardSystem::attach() {
    if (_control) _control->attach();
}

// Needs card.build() to have run first, since without a built card it returns and draws nothing. A
// source that is not a ScorecardDisplay gets no score but is still redrawn.
void ScorecardSystem::fill(ScorecardNode& node) {
    Scorecard& card = *node.scorecard;
    if (!card.card) return;
    if (auto* statistics = dynamic_cast<ScorecardDisplay*>(card.card->source.get()))
        statistics->setScore(*node.participants, node.matchConfig->gameModeLogoName);
    card.card->update();
}

void ScorecardSystem::update(double time) {
    if (!_nodes) return;
    for (ScorecardNode& node : *_nodes)
        updateNode(node, time);
}

void ScorecardSystem::updateNode(ScorecardNode& node, double time) {
    Scorecard& card = *node.scorecard;
    // Drawn the first time it shows (or shows restored).
    if (card.startShow || node.display->visible) card.build();
    // The container may be null. The display work is then skipped, while the flags are still
    // consumed and the bus messages still go out.
    ScorecardContainer* box = card.container.get();
    MessageBus& bus = _messageBus;

    // 1. Auto close, counted from the report of the game; it waits while a rewarded video plays,
    // as a player watching one leaves the card up.
    if (_autoCloseScorecard && _autoCloseTimeRemaining > 0 && !(box && box->rewardedVideoStarted)) {
        _autoCloseTimeRemaining -= time;
        if (platform::ticks::ranOut(_autoCloseTimeRemaining)) {
            // Set to exactly 0 so that the guard above fails from now on and the back button is
            // sent once per count.
            _autoCloseTimeRemaining = 0;
            bus.backButton.dispatch();
        }
    }
    // 2. A showing begins.
    if (card.startShow) {
        bus.blurCourt.dispatch();
        fill(node);
        node.display->visible = true;
        // The fade starts from transparent. fades() runs later in this same update and may already
        // raise the alpha by one step.
        if (box) box->setAlpha(0);
        detach();
        if (card.paused) bus.pause.dispatch();
        card.startShow = false;
    }
    // 3. A hiding begins. A close still counting down would open the card again as a pause card
    // (a restored match's card closed before its count ran out).
    if (card.startHide) {
        _autoCloseTimeRemaining = 0;
        bus.unBlurCourt.dispatch();
        // restartGameOnHide is left set here. The point is prepared while the card fades out, and
        // fades() starts it and clears the flag when the card is gone.
        if (card.restartGameOnHide) bus.preparePoint.dispatch();
        _announcements.scorecardHiding.dispatch();
        _announcements.resuming.dispatch();
        card.startHide = false;
    }
    // 4. The fades.
    fades(node, time);
    // 5, 6. Debug: the match ends won or lost.
    if (card.cheatWin) {
        // The score is forced after the hiding is asked for. Step 3 has already passed, so a
        // startHide raised from here on is handled in the next update.
        card.cheatWin = false;
        card.hideScorecard();
        forceMatchCompleted(node, true);
    }
    if (card.cheatLose) {
        card.cheatLose = false;
        card.hideScorecard();
        forceMatchCompleted(node, false);
    }
    // 7. The forfeit dialog opens in front of every match display.
    if (card.forfeit) {
        card.forfeit = false;
        card.buildForfeitDialog();
        // The dialog becomes a child of the card's parent, not of the card, so the alpha of a
        // fading card does not apply to it.
        if (card.forfeitDialog && box && box->parent()) box->parent()->addChild(card.forfeitDialog);
    }
    // 8, 9. The sound switch.
    if (card.soundOn) {
        card.soundOn = false;
        // The button left in the box shows the present state: soundOnBtn stands there while the
        // sound is on, and soundOffBtn while it is off.
        if (box) swapButtons(*box, card.soundOffBtn(), card.soundOnBtn());
        bus.soundOn.dispatch();
        _announcements.changedVolume.dispatch(1);
    }
    if (card.soundOff) {
        card.soundOff = false;
        if (box) swapButtons(*box, card.soundOnBtn(), card.soundOffBtn());
        bus.soundOff.dispatch();
        _announcements.changedVolume.dispatch(0);
    }
    // 10, 11. The control method switch: each button offers the other method.
    if (card.mouseControl) {
        // The flag is named after the button that is taken out, not after the method chosen:
        // mouseControl switches to the trackpad, and trackpadControl to the mouse.
        card.mouseControl = false;
        if (box) swapButtons(*box, card.mouseBtn(), card.trackpadBtn());
        bus.switchControl.dispatch(UserControlOptions::trackpad);
        _announcements.switchedControl.dispatch(UserControlOptions::trackpad);
    }
    if (card.trackpadControl) {
        card.trackpadControl = false;
        if (box) swapButtons(*box, card.trackpadBtn(), card.mouseBtn());
        bus.switchControl.dispatch(UserControlOptions::mouse);
        _announcements.switchedControl.dispatch(UserControlOptions::mouse);
    }
    // 12, 13. The forfeit dialog's answer.
    if (card.forfeitConfirmed) {
        card.forfeitConfirmed = false;
        _announcements.matchForfeitDialogue.dispatch(true);
        bus.forfeitMatch.dispatch();
    }
    if (card.forfeitCancelled) {
        card.forfeitCancelled = false;
        if (card.forfeitDialog && card.forfeitDialog->parent())
            card.forfeitDialog->parent()->removeChild(card.forfeitDialog.get());
        _announcements.matchForfeitDialogue.dispatch(false);
    }
    // 14, 15. The rewarded video.
    if (box && box->rewardedVideoRequest) {
        box->rewardedVideoRequest = false;
        _announcements.rewardVideoRequest.dispatch();
    }
    if (box && box->rewardedVideoWatched) {
        box->rewardedVideoWatched = false;
        bus.loadGame.dispatch();
    }
    // 16. The game result, reported once.
    if (card.dispatchGameComplete) {
        card.dispatchGameComplete = false;
        // The value sent is true unless the container says that the last game was lost, so a card
        // without a container reports true.
        _announcements.gameComplete.dispatch(!(box && box->lostLastGame));
        if (_autoCloseScorecard) _autoCloseTimeRemaining = autoCloseScorecardInSeconds;
    }
    // 17, 18. Closing.
    if (card.continueBtnPressed) {
        card.continueBtnPressed = false;
        card.hideScorecard();
    }
    // This is the container's own request, raised by pauseInstantaneously for a replayed game. It
    // is separate from the timed close of step 1 and works without automatic play.
    if (box && box->autoClose) {
        box->autoClose = false;
        card.hideScorecard();
    }
}

// Advances one fade at a time. A showing that is still running is finished first, and hideTime
// does not count down until the update after it ends.
void ScorecardSystem::fades(ScorecardNode& node, double time) {
    Scorecard& card = *node.scorecard;
    ScorecardContainer* box = card.container.get();
    MessageBus& bus = _messageBus;
    if (card.showTime > 0) {
        card.showTime -= time;
        if (!platform::ticks::ranOut(card.showTime)) {
            // showTime is the time left, so with a quarter of T to go the alpha is 0.75. The
            // hiding below uses the fraction itself, which gives 0.25 at the same point.
            if (box) box->setAlpha(1 - card.showTime / T);
            return;
        }
        card.showTime = 0;
        if (box) box->setAlpha(1);
        _announcements.scorecardShowing.dispatch();
        return;
    }
    // hideTime is set to 0 on completion, so this return keeps the closing steps below from
    // running again in later updates.
    if (card.hideTime <= 0) return;
    card.hideTime -= time;
    if (!platform::ticks::ranOut(card.hideTime)) {
        if (box) box->setAlpha(card.hideTime / T);
        return;
    }
    card.hideTime = 0;
    node.display->visible = false;
    attach();
    if (card.paused) {
        // Cleared so that the next card, if it is not a pause card, does not send a resume when it
        // closes.
        card.paused = false;
        bus.resume.dispatch();
    }
    bus.hideScorecardComplete.dispatch();
    if (card.restartGameOnHide) {
        bus.startPoint.dispatch();
        card.restartGameOnHide = false;
    }
    if (card.saveGameOnHide) {
        card.saveGameOnHide = false;
        // The offer to replay the lost game was showing and not taken.
        const bool offered = card.replayBtn() && card.replayBtn()->visible();
        bus.saveGame.dispatch(offered);
    }
}

// Writes a finished match straight into both players. For a user win player1 gets 1 in all five
// score fields and in set1, and player2 gets 0 in each. A missing player or component is skipped.
void ScorecardSystem::forceMatchCompleted(ScorecardNode& node, bool userWins) {
    Participants& p = *node.participants;
    PlayerEntityWrapper* winner = (userWins ? p.player1 : p.player2).get();
    PlayerEntityWrapper* loser = (userWins ? p.player2 : p.player1).get();
    for (auto [who, wins] : {std::pair{winner, 1}, std::pair{loser, 0}}) {
        if (!who) continue;
        if (Score* s = who->score()) {
            s->totalGames = s->totalPoints = s->sets = s->games = s->points = wins;
            s->won = wins == 1;
        }
        if (ScoreConfig* c = who->scoreConfig()) c->set1 = wins;
        if (PlayerEvents* e = who->events()) {
            e->matchWon = wins == 1;
            e->matchLost = wins == 0;
        }
    }
    if (userWins) _messageBus.notifyMessage.dispatch("overlayGameSetMatch");
    // Sent last, so that listeners find the scores and the won and lost events of both players
    // already written.
    _messageBus.matchComplete.dispatch();
}

void ScorecardSystem::pauseInstantaneously() {
    if (!_nodes) return;
    for (ScorecardNode& node : *_nodes) {
        Scorecard& card = *node.scorecard;
        ScorecardContainer* box = card.container.get();
        // A replayed game's restart closes its card by itself.
        if (box && box->ignoreFirstPause) {
            box->ignoreFirstPause = false;
            box->autoClose = true;
        }
        card.build();
        fill(node);
        node.display->visible = true;
        if (box) box->setAlpha(1);
        // Drops a showing that was still waiting. Otherwise the next update would begin it and set
        // the opaque card back to alpha 0.
        card.startShow = false;
        detach();
        // Makes fades() send the resume when this card has closed.
        card.paused = true;
        card.showTime = 0;
        card.hideTime = 0;
    }
    _announcements.scorecardShowing.dispatch();
}

}  // namespace lobwick::engine

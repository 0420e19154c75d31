/*
 * Turns button clicks and match signals into the flags and times that the rest of the game reads.
 * A click handler only raises a flag, and nothing here lowers one of those again. show() and
 * hide() mirror each other: each starts its own transition and cancels the other's. The replay
 * offer is worked out from the container's flags in one place, applyReplayRule(), and remembered
 * so that a card built later can pick it up.
 */
#include "engine/components/match/Scorecard.h"

#include <utility>

#include "engine/display/BitmapButton.h"
#include "engine/display/ScorecardContainer.h"
#include "engine/display/StandardButton.h"
#include "engine/display/UpdateableBitmapSprite.h"

namespace lobwick::engine {

Scorecard::Scorecard() = default;
Scorecard::~Scorecard() = default;

template <class B>
void Scorecard::bind(std::shared_ptr<B>& field, platform::ScopedConnection& binding,
                     std::shared_ptr<B> button, bool Scorecard::*flag) {
    // Needed above all for a null button: the last line then makes no new binding, and an old
    // button still held elsewhere would go on raising the flag.
    binding.disconnect();
    field = std::move(button);
    if (field) binding = field->click.add([this, flag] { this->*flag = true; });
}

// The flag is the opposite of the button's name: a click on the "on" button asks for sound off,
// and the other way round.
void Scorecard::setSoundOnBtn(std::shared_ptr<BitmapButton> b) {
    bind(_soundOnBtn, _soundOnClick, std::move(b), &Scorecard::soundOff);
}
void Scorecard::setSoundOffBtn(std::shared_ptr<BitmapButton> b) {
    bind(_soundOffBtn, _soundOffClick, std::move(b), &Scorecard::soundOn);
}
void Scorecard::setForfeitBtn(std::shared_ptr<BitmapButton> b) {
    bind(_forfeitBtn, _forfeitClick, std::move(b), &Scorecard::forfeit);
}
void Scorecard::setContinueBtn(std::shared_ptr<BitmapButton> b) {
    bind(_continueBtn, _continueClick, std::move(b), &Scorecard::continueBtnPressed);
}
void Scorecard::setMouseBtn(std::shared_ptr<BitmapButton> b) {
    bind(_mouseBtn, _mouseClick, std::move(b), &Scorecard::mouseControl);
}
void Scorecard::setTrackpadBtn(std::shared_ptr<BitmapButton> b) {
    bind(_trackpadBtn, _trackpadClick, std::move(b), &Scorecard::trackpadControl);
}
void Scorecard::setCheatWinBtn(std::shared_ptr<BitmapButton> b) {
    bind(_cheatWinBtn, _cheatWinClick, std::move(b), &Scorecard::cheatWin);
}
void Scorecard::setCheatLoseBtn(std::shared_ptr<BitmapButton> b) {
    bind(_cheatLoseBtn, _cheatLoseClick, std::move(b), &Scorecard::cheatLose);
}
void Scorecard::setForfeitYes(std::shared_ptr<StandardButton> b) {
    bind(_forfeitYes, _forfeitYesClick, std::move(b), &Scorecard::forfeitConfirmed);
}
void Scorecard::setForfeitNo(std::shared_ptr<StandardButton> b) {
    bind(_forfeitNo, _forfeitNoClick, std::move(b), &Scorecard::forfeitCancelled);
}

void Scorecard::setReplayBtn(std::shared_ptr<BitmapButton> b) {
    _replayClick.disconnect();
    _replayBtn = std::move(b);
    if (!_replayBtn) return;
    // The container is looked up at the click, not at binding, so it may be set or replaced in
    // between.
    _replayClick = _replayBtn->click.add([this] {
        if (!container) return;
        container->rewardedVideoRequest = true;
        container->rewardedVideoStarted = false;
    });
}

void Scorecard::build() {
    if (!builder) return;
    // The builder is emptied before it runs, so a nested or later build() returns at once.
    std::exchange(builder, nullptr)(*this);
    // setReplayBtn() leaves visibility alone, so a button the builder just made takes the
    // remembered answer here.
    if (_replayBtn) _replayBtn->setVisible(_replayOffered);
}

void Scorecard::buildForfeitDialog() {
    if (dialogBuilder) std::exchange(dialogBuilder, nullptr)(*this);
}

// Example: onGameCompleted(false) sets lostLastGame and gameJustFinished; with a video available
// and none requested, started or watched, the offer is on. A won game or a missing container turns
// it off.
void Scorecard::applyReplayRule() {
    // Kept for a card not built yet, whose button shows it when made.
    _replayOffered = container && container->gameJustFinished && container->lostLastGame &&
                     container->rewardedVideoAvailable && !container->rewardedVideoRequest &&
                     !container->rewardedVideoStarted && !container->rewardedVideoWatched;
    if (_replayBtn) _replayBtn->setVisible(_replayOffered);
}

void Scorecard::show() {
    applyReplayRule();
    startShow = true;
    showTime = scorecardTransitionTime;
    startHide = false;
    hideTime = 0;
}

// Lowering gameJustFinished withdraws the replay offer the next time the rule is applied.
void Scorecard::hide() {
    // The replay button keeps its visibility through the fade-out: the rule is not applied here.
    if (container) container->gameJustFinished = false;
    startHide = true;
    hideTime = scorecardTransitionTime;
    startShow = false;
    showTime = 0;
}

void Scorecard::showScorecard() {
    show();
    restartGameOnHide = true;
}

void Scorecard::hideScorecard() {
    hide();
}

// Both results go into the container before the rule runs, because the rule reads them. The card
// is not shown from here.
void Scorecard::onGameCompleted(bool won) {
    if (container) {
        container->lostLastGame = !won;
        container->gameJustFinished = true;
    }
    dispatchGameComplete = true;
    saveGameOnHide = true;
    applyReplayRule();
}

// hide() leaves paused set; this method only ever raises it.
void Scorecard::togglePause() {
    if (paused) {
        hide();
    } else {
        show();
        paused = true;
    }
}

// Goes by what is visible, not by paused, so back also dismisses a card put up between games. With
// the forfeit dialog open it answers "no" and leaves the card up.
void Scorecard::handleBackButton() {
    if (container && container->visible()) {
        if (forfeitDialog && forfeitDialog->parent())
            forfeitCancelled = true;
        else
            hide();
    } else {
        show();
        paused = true;
    }
}

void Scorecard::onRewardVideoAvailable(bool available) {
    if (container) container->rewardedVideoAvailable = available;
    applyReplayRule();
}

void Scorecard::onRewardVideoStarted() {
    if (container) container->rewardedVideoStarted = true;
    applyReplayRule();
}

// Started is lowered whether or not the video was watched; a watched one keeps the offer off
// through its own flag.
void Scorecard::onRewardVideoPlayed(bool watched) {
    if (container) {
        container->rewardedVideoWatched = watched;
        container->rewardedVideoStarted = false;
    }
    applyReplayRule();
}

}  // namespace lobwick::engine

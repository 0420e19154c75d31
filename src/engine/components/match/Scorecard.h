#pragma once

#include <functional>
#include <memory>

#include "platform/signals/Signal.h"

namespace lobwick::platform {
class Sprite;
}

namespace lobwick::engine {

class BitmapButton;
class StandardButton;
class ScorecardContainer;
class UpdateableBitmapSprite;

// The card over the court between games and while paused: its pictures, its buttons and the
// flags that buttons and match signals raise for the scorecard system. The flags and times are
// saved with a match; the pictures are rebuilt.
class Scorecard {
  public:
    static constexpr double scorecardTransitionTime = 0.2;

    Scorecard();
    ~Scorecard();
    Scorecard(const Scorecard&) = delete;
    Scorecard& operator=(const Scorecard&) = delete;

    // The container is there from the start, empty until the card is built.
    std::shared_ptr<ScorecardContainer> container;
    std::shared_ptr<UpdateableBitmapSprite> card;
    std::shared_ptr<platform::Sprite> forfeitDialog;
    std::shared_ptr<BitmapButton> forfeitConfirm;

    // Each setter drops the click binding of the button it replaces and binds the new one.
    const std::shared_ptr<BitmapButton>& soundOnBtn() const { return _soundOnBtn; }
    void setSoundOnBtn(std::shared_ptr<BitmapButton> b);
    const std::shared_ptr<BitmapButton>& soundOffBtn() const { return _soundOffBtn; }
    void setSoundOffBtn(std::shared_ptr<BitmapButton> b);
    const std::shared_ptr<BitmapButton>& forfeitBtn() const { return _forfeitBtn; }
    void setForfeitBtn(std::shared_ptr<BitmapButton> b);
    const std::shared_ptr<BitmapButton>& replayBtn() const { return _replayBtn; }
    void setReplayBtn(std::shared_ptr<BitmapButton> b);
    const std::shared_ptr<BitmapButton>& continueBtn() const { return _continueBtn; }
    void setContinueBtn(std::shared_ptr<BitmapButton> b);
    const std::shared_ptr<BitmapButton>& mouseBtn() const { return _mouseBtn; }
    void setMouseBtn(std::shared_ptr<BitmapButton> b);
    const std::shared_ptr<BitmapButton>& trackpadBtn() const { return _trackpadBtn; }
    void setTrackpadBtn(std::shared_ptr<BitmapButton> b);
    const std::shared_ptr<BitmapButton>& cheatWinBtn() const { return _cheatWinBtn; }
    void setCheatWinBtn(std::shared_ptr<BitmapButton> b);
    const std::shared_ptr<BitmapButton>& cheatLoseBtn() const { return _cheatLoseBtn; }
    void setCheatLoseBtn(std::shared_ptr<BitmapButton> b);
    const std::shared_ptr<StandardButton>& forfeitYes() const { return _forfeitYes; }
    void setForfeitYes(std::shared_ptr<StandardButton> b);
    const std::shared_ptr<StandardButton>& forfeitNo() const { return _forfeitNo; }
    void setForfeitNo(std::shared_ptr<StandardButton> b);

    // Makes the card's pictures and buttons. Run by build(), so a match draws its card only when
    // it first shows it.
    std::function<void(Scorecard&)> builder;
    // Runs the builder once; the replay button then shows as the rules last said.
    void build();
    // Makes the forfeit dialog and its buttons, which most matches never open. Run by
    // buildForfeitDialog(), when the dialog is first opened.
    std::function<void(Scorecard&)> dialogBuilder;
    void buildForfeitDialog();

    bool startShow = false;
    double showTime = 0;
    bool startHide = false;
    double hideTime = 0;

    bool paused = false;
    bool restartGameOnHide = false;
    bool saveGameOnHide = false;
    bool dispatchGameComplete = false;

    bool forfeit = false;
    bool forfeitConfirmed = false;
    bool forfeitCancelled = false;
    bool soundOn = false;
    bool soundOff = false;
    bool mouseControl = false;
    bool trackpadControl = false;
    bool continueBtnPressed = false;
    bool cheatWin = false;
    bool cheatLose = false;

    void showScorecard();
    void hideScorecard();
    void onGameCompleted(bool won);
    void togglePause();
    void handleBackButton();
    void onRewardVideoAvailable(bool available);
    void onRewardVideoStarted();
    void onRewardVideoPlayed(bool watched);

  private:
    void show();
    void hide();
    void applyReplayRule();
    template <class B>
    void bind(std::shared_ptr<B>& field, platform::ScopedConnection& binding, std::shared_ptr<B> button,
              bool Scorecard::*flag);

    std::shared_ptr<BitmapButton> _soundOnBtn, _soundOffBtn, _forfeitBtn, _replayBtn, _continueBtn;
    std::shared_ptr<BitmapButton> _mouseBtn, _trackpadBtn, _cheatWinBtn, _cheatLoseBtn;
    std::shared_ptr<StandardButton> _forfeitYes, _forfeitNo;
    platform::ScopedConnection _soundOnClick, _soundOffClick, _forfeitClick, _replayClick, _continueClick;
    platform::ScopedConnection _mouseClick, _trackpadClick, _cheatWinClick, _cheatLoseClick;
    platform::ScopedConnection _forfeitYesClick, _forfeitNoClick;
    bool _replayOffered = false;
};

}  // namespace lobwick::engine

#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Messenger.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "shell/ScreenRoles.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
struct MatchConfig;
class Tennis;
}  // namespace lobwick::engine

namespace lobwick::data {
struct QuickChallenge;
}

namespace lobwick::platform {
class Sprite;
}

namespace lobwick::shell {
class ScorecardBanner;
}

namespace lobwick::menus {

// The screen that hosts one match world: it builds the world over itself, saves the match as it
// is played, offers the replay of a lost game, shows the scorecard banner, and hands the end of
// the match to the App or to onboarding. GameView plays a new match, RestartGameView a saved one.
class GameViewBase : public shell::ViewContainer, public shell::MatchScreen {
  public:
    GameViewBase(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
                 std::shared_ptr<engine::MatchConfig> match, std::any extra);
    ~GameViewBase() override;

    // The configuration's id; empty without one.
    std::string matchId() const override;
    void stop() override;
    void dispose() override;
    // Saves a match in play, then shows the world's pause card.
    void pauseGame() override;
    void resumeGame() override;

    // The world, null until it is built.
    engine::Tennis* game() const { return _game.get(); }
    const std::shared_ptr<engine::MatchConfig>& match() const { return _match; }
    // The computer plays the user's side too (off unless set before the world is built).
    void setAutoPlay(bool autoPlay) { _autoPlay = autoPlay; }
    // Right after the world is built and the view listens to it, before it starts.
    platform::Listenable<> worldBuilt() const { return _worldBuilt.listenable(); }
    // The scorecard's banner, once one was shown in this view.
    const std::shared_ptr<shell::ScorecardBanner>& scorecardAdvert() const { return _scorecardAdvert; }
    bool playing() const { return _playing; }
    bool matchHasStarted() const { return _started; }

  protected:
    void handleBackButton(platform::Event& event) override;

    // A new world over the view, initialised, with its play begun; false (logged) when the
    // configuration builds none. The world begun by buildAhead is the one finished.
    bool createWorld(bool restored);
    // A piece of the next world's start, waiting for its workers only briefly, so that the frame
    // createWorld runs in stays short; true while a piece is left.
    bool buildAhead();
    // The world begun ahead is let go: the match it was begun for changed, or it will not be played.
    void dropAhead();
    // The world begun ahead survives the dispose that a prepare starts with.
    void disposeKeepingAhead();
    void addListeners();
    void removeListeners();
    void logStartMatch();
    virtual bool isRestartView() const { return false; }
    bool isTutorialCompleted() const;
    // The friend challenge a "quick" match carries; null when the extra data is none.
    std::shared_ptr<data::QuickChallenge> challenge() const;

    std::shared_ptr<engine::Tennis> _game;
    std::shared_ptr<engine::MatchConfig> _match;
    std::any additionalData;

  private:
    void onMatchStarted();
    void onScoreChanged();
    void onGameComplete(bool userWonGame);
    void onScorecardShowing();
    void onSaveGame(bool replayWasOffered);
    void onRewardVideoRequest();
    void onLoadGame();
    void onMatchFinished(bool won);
    void onMatchComplete(const engine::Messenger::ScorePtr& you, const engine::Messenger::ScorePtr& opponent);
    void onMatchForfeit();
    void onMatchForfeitDialogue(bool confirmed);
    void onChangedVolume(double volume);
    void onAceHit(const engine::Messenger::ProfilePtr& server);
    void onWinnerHit(const engine::Messenger::ProfilePtr& hitter);

    void saveMatch();
    void showScorecardAdvert();
    void hideScorecardAdvert();
    bool canShowReplayOption() const;
    void logFinishedMatch(bool completed, bool won);
    // A "quick" match without its challenge: logged, and the user leaves the match view.
    void leaveQuickMatchWithoutChallenge();
    double setting(std::string_view key) const;
    double configValue(std::string_view key) const;

    bool _playing = false;
    bool _started = false;
    bool _autoPlay = false;
    std::shared_ptr<shell::ScorecardBanner> _scorecardAdvert;
    bool _scorecardAdvertFailed = false;
    // The world's display lies on this layer, under the cards the views lay over it.
    std::shared_ptr<platform::Sprite> _worldLayer;
    // The next world, begun ahead over its own layer, not yet shown.
    std::shared_ptr<engine::Tennis> _nextGame;
    std::shared_ptr<platform::Sprite> _nextLayer;
    platform::ConnectionSet _gameListeners;
    platform::Signal<> _worldBuilt;
};

}  // namespace lobwick::menus

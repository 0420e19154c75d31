#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/signals/Signal.h"

namespace lobwick::engine {
struct MatchConfig;
}

namespace lobwick::shell {

class App;
class ViewContainer;

// Onboarding's state machine: the swipe tutorial, two guided matches, then casual sets in the club
// until a match of the configured level is won. The step reached is stored as a text setting so a
// restart goes on from it; the hostess says what comes next between the steps.
class TutorialManager {
  public:
    explicit TutorialManager(App& app) : _app(app) {}
    virtual ~TutorialManager() = default;

    // Start-up: a new user begins with the swipe tutorial.
    virtual void init();
    // Stores a new state (logged); none or the stored one changes nothing.
    void setTutorialState(const std::optional<std::string>& state);
    // The stored state; none when nothing (or the empty text) is stored.
    std::optional<std::string> tutorialState() const;
    void setTutorialAsComplete(bool skipped);

    // Onboarding not completed and no onboarding state stored.
    virtual bool isInitialState() const;
    // Setting "tutorialCompleted" is 1.
    virtual bool isTutorialCompleted() const;
    // Completed, but the onboarding of an earlier version.
    virtual bool hasCompletedOldTutorial() const;
    virtual bool shouldShowSwipeTutorial() const;
    // A new screen for the current state: the swipe tutorial, a guided match or the club.
    virtual std::shared_ptr<ViewContainer> getViewForCurrentState();

    // The swipe tutorial's match is over.
    virtual void onTutorialScriptedEnded();
    // A match played while onboarding is not completed has ended: onboarding chooses the next
    // screen.
    virtual void onTutorialMatchEnded(const engine::MatchConfig& config, bool won);
    // A match after onboarding has ended, before the App routes it.
    virtual void onMatchEnded(const engine::MatchConfig& config, bool won);

    // The guided match after the one last played (setting "tutorialMatch"); none when it was the
    // last or the players database holds none.
    std::shared_ptr<engine::MatchConfig> getNextTutorialMatch();
    // Gives a guided match its end: the tutorial's finish system, score handler and pracometer.
    std::shared_ptr<engine::MatchConfig> getMatchConfigForTutorial(
        std::shared_ptr<engine::MatchConfig> match);

    // The onboarding message due in the current state, with the state its dismissal leads to.
    struct OverlayContent {
        std::string title;  // text keys
        std::string text;
        std::optional<std::string> nextState;
    };
    // The casual-set loss message is given once per install: asking for it marks it shown in the
    // settings.
    virtual std::optional<OverlayContent> getOverlayContent() const;
    // After a message was dismissed: stores the next state unless it is none or the current one.
    virtual void onDismissedGameOverlay(const std::optional<std::string>& nextState);

    // The state's message, if any, then the next step.
    void checkHostessAndStartTutorial();
    // The next guided match, or the club when none is left or onboarding is completed.
    void showNextTutorial();

  protected:
    App& _app;

  private:
    double setting(std::string_view key) const;
    double configValue(std::string_view key) const;

    std::vector<std::shared_ptr<engine::MatchConfig>> _matches;
    mutable std::optional<OverlayContent> _overlayContent;
    // The open message's answer.
    platform::ScopedConnection _hostessAnswer;
};

}  // namespace lobwick::shell

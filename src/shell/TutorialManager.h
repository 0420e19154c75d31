#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lobwick::engine {
struct MatchConfig;
}

namespace lobwick::shell {

class App;
class ViewContainer;

// Onboarding as the shell needs it. Until onboarding is built this is the least that start-up
// and the navigator ask: the stored flags and the screen onboarding would show.
class TutorialManager {
  public:
    explicit TutorialManager(App& app) : _app(app) {}
    virtual ~TutorialManager() = default;

    // Start-up step 4: onboarding starts for a new user.
    virtual void init();
    // Onboarding not completed and no onboarding state stored.
    virtual bool isInitialState() const;
    // Setting "tutorialCompleted" is 1.
    virtual bool isTutorialCompleted() const;
    // Completed the tutorial of an older version.
    virtual bool hasCompletedOldTutorial() const;
    virtual bool shouldShowSwipeTutorial() const;
    // The onboarding screen of the current state (null when it does not exist yet).
    virtual std::shared_ptr<ViewContainer> getViewForCurrentState();
    // The swipe tutorial's match is over.
    virtual void onTutorialScriptedEnded();
    // A match played while onboarding is not completed has ended: onboarding chooses the next
    // screen. Until onboarding's own screens exist, the screen the match was started from.
    virtual void onTutorialMatchEnded(const engine::MatchConfig& config, bool won);
    // A match after onboarding has ended, before the App routes it.
    virtual void onMatchEnded(const engine::MatchConfig& config, bool won);

    // The onboarding message due in the current state, with the state its dismissal leads to.
    struct OverlayContent {
        std::string title;  // text keys
        std::string text;
        std::optional<std::string> nextState;
    };
    // None until onboarding's own messages exist.
    virtual std::optional<OverlayContent> getOverlayContent() const;
    // After a message was dismissed: stores the next state unless it is none or the current one.
    virtual void onDismissedGameOverlay(const std::optional<std::string>& nextState);

  protected:
    App& _app;
};

}  // namespace lobwick::shell

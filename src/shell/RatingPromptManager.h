#pragma once

namespace lobwick::shell {

class App;

// Records what the user answers to the rate dialog and reports it to analytics ("Rating showed",
// "Rating unavailable", "Rating closed"). When to ask, and laying the dialog over the screen
// after a match, come with the navigator's screen changes.
class RatingPromptManager {
  public:
    explicit RatingPromptManager(App& app) : _app(app) {}

    void onPromptDisplayed();
    void onPromptUnavailable();
    // No further prompts: stored before the store page opens.
    void onPromptAccepted();
    void onPromptDenied(bool neverShowAgain);

  private:
    App& _app;
};

}  // namespace lobwick::shell

#pragma once

#include <memory>

#include "shell/RateDialog.h"

namespace lobwick::shell {

class App;

// Records what the user answers to the rate dialog and reports it to analytics ("Rating showed",
// "Rating unavailable", "Rating closed"), and holds the dialog laid over the screen that comes
// back after a match until the navigator has started it and it has closed.
class RatingPromptManager {
  public:
    explicit RatingPromptManager(App& app) : _app(app) {}
    virtual ~RatingPromptManager() = default;

    // Whether a match end asks for a rating. The stand-in never asks; the prompt's own rules
    // replace it.
    virtual bool shouldShowRatingAfterMatch(bool won);
    // Called right after the change to the screen that follows the match began: lays the dialog
    // over that screen (rateView). The stand-in lays none.
    virtual void showRating() {}
    std::shared_ptr<RateDialog> rateView;

    void onPromptDisplayed();
    void onPromptUnavailable();
    // No further prompts: stored before the store page opens.
    void onPromptAccepted();
    void onPromptDenied(bool neverShowAgain);

  protected:
    App& _app;
};

}  // namespace lobwick::shell

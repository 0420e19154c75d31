#pragma once

#include <functional>
#include <memory>

#include "platform/signals/Signal.h"
#include "shell/RateDialog.h"

namespace lobwick::platform {
class DisplayObject;
}

namespace lobwick::shell {

class App;
class ViewContainer;

// Decides at each match end whether to ask for a rating, lays the rate dialog over the screen that
// comes back after the match, records what the user answers and reports it to analytics ("Rating
// showed", "Rating unavailable", "Rating closed"). The counters live in the settings
// ("timesRatingShown", "requestRatingIn"), the tuning in the configuration.
class RatingPromptManager {
  public:
    // The dialog as a screen (prepared, placed and laid on the root by the manager) and as the
    // face the navigator starts and hears closing; both are usually one object.
    struct Dialog {
        std::shared_ptr<ViewContainer> view;
        std::shared_ptr<RateDialog> face;
    };
    // The shell cannot include the widgets: the program hands over the toolkit's dialog.
    using DialogFactory = std::function<Dialog(App&)>;

    explicit RatingPromptManager(App& app);
    virtual ~RatingPromptManager();
    RatingPromptManager(const RatingPromptManager&) = delete;
    RatingPromptManager& operator=(const RatingPromptManager&) = delete;

    // Prompts may be shown from this launch on (until the configuration disables them).
    static void onLaunch();
    static bool isRatingPromptEnabled() { return _isRatingPromptEnabled; }
    // The latest manager made; null once it is gone.
    static RatingPromptManager* instance() { return _instance; }

    void setDialogFactory(DialogFactory factory) { _dialogs = std::move(factory); }

    // Whether this match end asks for a rating; lowers the countdown of a user prompted before.
    virtual bool shouldShowRatingAfterMatch(bool won);
    // Called right after the change to the screen that follows the match began: counts the prompt
    // and lays the dialog over that screen (rateView) once it is prepared.
    virtual void showRating();
    // The dialog over the incoming screen, until the navigator has started it and it has closed.
    std::shared_ptr<RateDialog> rateView;

    void onPromptDisplayed();
    void onPromptUnavailable();
    // No further prompts: stored before the store page opens.
    void onPromptAccepted();
    void onPromptDenied(bool neverShowAgain);

  protected:
    App& _app;

  private:
    void onViewReadyToShowRating(const std::shared_ptr<platform::DisplayObject>& screen);

    static inline bool _isRatingPromptEnabled = false;
    static inline RatingPromptManager* _instance = nullptr;
    DialogFactory _dialogs;
    platform::ScopedConnection _viewPrepared;
};

}  // namespace lobwick::shell

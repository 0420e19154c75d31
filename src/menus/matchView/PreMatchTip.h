#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/utils/Disposable.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Racquet.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"

namespace lobwick::shell {
class App;
}

namespace lobwick::menus {

// The card shown before every new match over a blurred picture of its court: the mode's intro
// line, one tip (the day's challenge, or the two players of a friend challenge), the user's
// racquet, and the play and change-racquet buttons. It decides nothing: its owner, the match
// view, listens to the two signals. Centred on its own origin.
class PreMatchTip : public platform::Sprite, public engine::Disposable {
  public:
    static constexpr double stepAnimAlphaTime = 20;    // ms per fade step
    static constexpr double totalAnimAlphaTime = 700;  // ms per fade

    // How the card's two big pictures, its backdrop and its baked art, are drawn.
    enum class Build {
        AtOnce,
        // By buildStep, a piece a frame (the backdrop on a worker); finishBuild draws what is left.
        InSteps,
    };

    // Builds everything but, in steps, the two pictures. A "quick" match's extra data is its
    // data::QuickChallenge (shared).
    PreMatchTip(shell::App& app, std::shared_ptr<engine::MatchConfig> match, std::any extra = {},
                Build build = Build::AtOnce);
    ~PreMatchTip() override;

    // One piece of the pictures' drawing, waiting for the worker only briefly; false once both
    // are in place.
    bool buildStep();
    // Draws what buildStep left, waiting for the worker.
    void finishBuild();

    void changeDisplayedRacquet(const engine::Racquet& racquet);
    // The buttons give way to the loading line.
    void hideTap();
    // The buttons come back, then the racquet-selection step or the normal display.
    void showTap();
    // The owner chose a racquet in the kit bag.
    void onRacquetChanged(const engine::Racquet& racquet);
    bool shouldShowRacquetSelectionTutorial() const;
    void checkTutorialsAndHostessOverlay();
    void dispatchPlay();
    void dispatchChange();
    // Lays the card as it shows now into one picture, so that fading it out blends that picture
    // alone instead of compositing the backdrop, the card and its lines afresh at every step.
    void flatten();
    // Stops the fade timer, drops every callback and frees what the card built.
    void dispose() override;

    platform::Listenable<> playMatch() const { return _playMatch.listenable(); }
    platform::Listenable<> changeRacquet() const { return _changeRacquet.listenable(); }

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    platform::Signal<> _playMatch;
    platform::Signal<> _changeRacquet;
};

}  // namespace lobwick::menus

#pragma once

#include <memory>

#include "engine/display/BitmapButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/signals/Signal.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "shell/HostessCard.h"

namespace lobwick::widgets {

// The game's message card: a title, a text and one or two buttons over every screen. It fades in
// and out on a 20 ms timer, apart from the UI clock, and answers after its fade-out: a one-button
// card answers yes however it is closed, a two-button card no unless its yes button was tapped.
// Only App opens and closes it (and holds it until it has answered); its buttons close it through
// App.hideHostessOverlay.
class HostessOverlayView : public shell::HostessCard {
  public:
    static constexpr double stepTime = 20;
    static constexpr double animOpenTime = 300;
    static constexpr double animCloseTime = 650;
    // Whole steps: 650 / 20 is cut to 32.
    static constexpr int openSteps = static_cast<int>(animOpenTime / stepTime);
    static constexpr int closeSteps = static_cast<int>(animCloseTime / stepTime);

    HostessOverlayView(shell::App& app, std::shared_ptr<platform::DisplayObjectContainer> root,
                       shell::HostessMessage message,
                       platform::TimerQueue& timers = platform::TimerQueue::main());
    ~HostessOverlayView() override;
    HostessOverlayView(const HostessOverlayView&) = delete;
    HostessOverlayView& operator=(const HostessOverlayView&) = delete;

    void start() override;
    void stopAndInvokeCallback() override;

    // App's card factory for this view, on the given timers.
    static shell::App::CardFactory factory(platform::TimerQueue& timers = platform::TimerQueue::main());

    bool opening() const { return _opening; }
    bool closed() const override { return _closed; }
    bool answer() const { return _answer; }
    const std::shared_ptr<engine::BitmapButton>& background() const { return _bg; }
    const std::shared_ptr<engine::BitmapButton>& yesButton() const { return _yesButton; }
    const std::shared_ptr<engine::BitmapButton>& noButton() const { return _noButton; }

  private:
    void fade(int steps, double valuePerStep);
    void step();
    void fadeEnded();
    void removeButtons();

    shell::App& _app;
    std::shared_ptr<platform::DisplayObjectContainer> _root;
    shell::HostessMessage _message;
    platform::Timer _timer;
    platform::ConnectionSet _timerListeners;
    platform::ConnectionSet _clicks;
    std::shared_ptr<engine::BitmapButton> _bg;
    std::shared_ptr<engine::BitmapButton> _yesButton;
    std::shared_ptr<engine::BitmapButton> _noButton;
    double _valuePerStep = 0;
    bool _opening = false;
    bool _answer = true;
    bool _closed = false;
};

}  // namespace lobwick::widgets

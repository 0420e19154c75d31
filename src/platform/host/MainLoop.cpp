/*
 * Runs a frame as a fixed row of steps that all read the same time, with a guard that turns a
 * thrown exception into a report so the next step still runs. Sound completions go through the
 * main-thread queue, which is drained before the clock and the frames signal, so listeners there
 * already see their effects.
 */
#include "platform/host/MainLoop.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpClient.h"
#include "platform/sound/SoundSystem.h"

namespace lobwick::platform {

MainLoop::MainLoop(TimerQueue& timers, MainThreadQueue& tasks, Signal<double>& frames)
    : _timers(timers), _tasks(tasks), _frames(frames) {
    _uiClock.start();
}

void MainLoop::runFrame(double now, Host& host) {
    host.deliverHeldPointer();
    guard("input", [&] { host.processEvents(); });
    if (host.handleQuit()) return;
    auto timerRunner = [this](const std::function<void()>& fire) { guard("timer", fire); };
    // The timer queue takes milliseconds while the frame's time is in seconds: 2.5 becomes 2500.
    _timers.runDue(now * 1000.0, timerRunner);
    guard("network", [] { net::HttpClient::main().pump(); });
    // Each native status message is handled whole, on its own guard.
    guard("native", [this] {
        native::NativeBridge::main().deliver(
            [this](const std::function<void()>& message) { guard("native", message); });
    });
    // Sounds due by now hand their completions to the queue drained next.
    guard("sound", [] { SoundSystem::instance().pump(); });
    _tasks.drain([this](const MainThreadQueue::Task& task) { guard("task", task); });
    guard("uiClock", [&] { _uiClock.frame(now); });
    guard("frame", [&] { _frames.dispatch(now); });
    guard("render", [&] { host.render(); });
    guard("present", [&] { host.present(); });
}

void MainLoop::guard(std::string_view where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        report(where, std::current_exception());
    }
}

void MainLoop::report(std::string_view where, std::exception_ptr error) {
    // The message starts as the fallback. An exception_ptr can only be read by rethrowing it, and
    // whatever is not a std::exception keeps the fallback text.
    UncaughtError e{std::string(where), "Unknown Error", error};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        e.message = ex.what();
    } catch (...) {
    }
    try {
        if (_hook)
            _hook(e);
        else
            defaultUncaughtErrorHook(e);
    } catch (...) {
        // Logged here rather than thrown on, since an exception leaving the hook would otherwise
        // end the frame.
        log::error("MainLoop", "the uncaught-error hook failed while reporting: " + e.message);
    }
}

void MainLoop::defaultUncaughtErrorHook(const UncaughtError& error) {
    log::error("MainLoop", "uncaught error in " + error.where + ": " + error.message);
    Analytics::main().logError("uncaughtErrorHandler", error.message);
}

}  // namespace lobwick::platform

#pragma once

#include <functional>
#include <string_view>

#include "platform/core/MainThreadQueue.h"
#include "platform/host/UncaughtError.h"
#include "platform/signals/Signal.h"
#include "platform/time/FrameTick.h"
#include "platform/time/TimerQueue.h"

namespace lobwick::platform {

class Host;

// The order of one frame and the guard around every callback in it:
//   1. input and lifecycle events (the pointer input held from the last frame, then
//      Host::processEvents; a requested quit ends the frame here),
//   2. due timers, each firing guarded on its own,
//   3. network, native and sound completions (HttpClient::pump, the native bridge's status
//      messages, SoundSystem::pump, then the main-thread queue), each message and task guarded
//      on its own,
//   4. the frame event: the UI clock first, then the frames signal (match ticks and the rest),
//   5. render, 6. present.
// An exception from any of them goes to the uncaught-error hook and the frame goes on.
class MainLoop {
  public:
    using ErrorHook = std::function<void(const UncaughtError&)>;

    explicit MainLoop(TimerQueue& timers = TimerQueue::main(),
                      MainThreadQueue& tasks = MainThreadQueue::main(),
                      Signal<double>& frames = frameSignal());
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // One frame at `now`, in monotonic seconds.
    void runFrame(double now, Host& host);

    // Seconds since the last frame, uncapped; started from the loop's construction.
    FrameTick& uiClock() { return _uiClock; }
    TimerQueue& timers() { return _timers; }
    MainThreadQueue& tasks() { return _tasks; }
    Signal<double>& frames() { return _frames; }

    // Runs fn; an exception goes to the hook. The hook itself may not raise: what it throws is
    // logged and dropped.
    void guard(std::string_view where, const std::function<void()>& fn);

    // Replaces the default hook (an error log line and an analytics error report titled
    // "uncaughtErrorHandler"); an empty function restores it.
    void setUncaughtErrorHook(ErrorHook hook) { _hook = std::move(hook); }
    static void defaultUncaughtErrorHook(const UncaughtError& error);

  private:
    void report(std::string_view where, std::exception_ptr error);

    TimerQueue& _timers;
    MainThreadQueue& _tasks;
    Signal<double>& _frames;
    FrameTick _uiClock{nullptr, FrameTick::kUncapped};
    ErrorHook _hook;
};

}  // namespace lobwick::platform

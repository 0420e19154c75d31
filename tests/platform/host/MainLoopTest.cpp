/*
 * Checks the order of the steps inside one main loop frame and how the loop contains exceptions.
 * The host subclass and the test callbacks append names to one shared log, so a test compares a
 * whole frame with one expected list. Time comes from a virtual clock, which the frame helper
 * advances before it runs the frame. Errors caught by the loop land in a second list through the
 * hook set in SetUp. The native tests add a bridge whose status messages write to the same log.
 */
#include "platform/host/MainLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/native/NativeBridge.h"
#include "platform/time/TimeSource.h"
#include "platform/time/Timer.h"
#include "support/native/TestSide.h"

using namespace lobwick::platform;

namespace {

using Log = std::vector<std::string>;

// A host whose platform steps write to a log, and may throw once.
class RecordingHost final : public Host {
  public:
    RecordingHost(TimerQueue& t, MainThreadQueue& q, Signal<double>& f, Log& log)
        : Host(t, q, f), _log(log) {}
    std::string throwIn;
    using Host::setActive;

  protected:
    void processEvents() override { step("input"); }
    void render() override { step("render"); }
    void present() override { step("present"); }

  private:
    // The name is logged before the throw, so a step that fails still shows its place in the
    // order. throwIn is not cleared here: the test picks the next name before each frame.
    void step(const std::string& name) {
        _log.push_back(name);
        if (throwIn == name) throw std::runtime_error(name + " failed");
    }
    Log& _log;
};

class MainLoopTest : public testing::Test {
  protected:
    VirtualTimeSource clock;
    // Members are built in order of declaration, so the virtual clock is in place before the host
    // builds its loop, whose UI clock counts from that moment.
    ScopedTimeSource scope{clock};
    TimerQueue timers;
    MainThreadQueue tasks;
    Signal<double> frames;
    Log log;
    std::vector<UncaughtError> errors;
    // Declared last and so destroyed first, while the queues, the signal and the log it was given
    // by reference still exist.
    RecordingHost host{timers, tasks, frames, log};

    void SetUp() override {
        host.loop().setUncaughtErrorHook([this](const UncaughtError& e) { errors.push_back(e); });
    }
    // Seconds here, but Timer takes milliseconds: frame(0.01) is just enough for a 10 ms timer to
    // fall due.
    void frame(double seconds) {
        clock.advance(seconds);
        host.frame();
    }
};

}  // namespace

TEST_F(MainLoopTest, OneFrameRunsItsStepsInOrder) {
    // The repeat count of 1 keeps this to one log entry, although the 20 ms frame covers two
    // periods.
    Timer timer(10, 1, timers);
    timer.timer.add([&] { log.push_back("timer"); });
    timer.start();
    tasks.post([&] { log.push_back("task"); });
    FrameTick tick(&frames, 0.05);
    tick.add([&](double) { log.push_back("tick"); });
    tick.start();
    double uiStep = 0;
    host.loop().uiClock().add([&](double dt) {
        uiStep = dt;
        log.push_back("ui");
    });
    frame(0.02);
    EXPECT_EQ(log, (Log{"input", "timer", "task", "ui", "tick", "render", "present"}));
    EXPECT_DOUBLE_EQ(uiStep, 0.02);  // the UI clock runs from the loop's construction
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainLoopTest, AThrowingCallbackReachesTheHookAndTheFrameGoesOn) {
    const std::string steps[] = {"input", "timer", "task", "ui", "tick", "render", "present"};
    // A repeat count of 0 sets no end, so both timers go on firing through all seven frames below.
    Timer timer(10, 0, timers), second(10, 0, timers);
    FrameTick tick(&frames, 0.05);
    std::string throwIn;
    auto maybeThrow = [&](const std::string& name) {
        log.push_back(name);
        if (throwIn == name) throw std::runtime_error(name + " failed");
    };
    timer.timer.add([&] { maybeThrow("timer"); });
    second.timer.add([&] { log.push_back("timer2"); });
    tick.add([&](double) { maybeThrow("tick"); });
    host.loop().uiClock().add([&](double) { maybeThrow("ui"); });
    timer.start();
    second.start();
    tick.start();
    // timer2 and task2 are the neighbours of a callback that may throw; finding them here shows
    // that a throw does not end its own step.
    const Log full{"input", "timer", "timer2", "task", "task2", "ui", "tick", "render", "present"};
    // Parallel to steps, but with the names the loop reports: a failure in "ui" is reported as
    // "uiClock", and one in "tick" as "frame", because the frames signal drives the tick.
    const char* where[] = {"input", "timer", "task", "uiClock", "frame", "render", "present"};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i]);
        // The host throws for input, render and present, the lambda for the other names. Both can
        // hold the same name, since only one of them ever meets it.
        throwIn = host.throwIn = steps[i];
        // A task runs once, so both are posted again for each frame; the timers and listeners stay
        // registered.
        tasks.post([&] { maybeThrow("task"); });
        tasks.post([&] { log.push_back("task2"); });
        log.clear();
        errors.clear();
        frame(0.01);
        EXPECT_EQ(log, full);  // nothing after the throw was dropped, not even in the same step
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].where, where[i]);
        EXPECT_EQ(errors[0].message, steps[i] + " failed");
        EXPECT_TRUE(errors[0].error);
    }
    // The timer that threw kept its rhythm.
    EXPECT_EQ(timer.currentCount(), 7);
    EXPECT_TRUE(timer.running());
}

TEST_F(MainLoopTest, DefaultHookLogsAndReportsAndAFailingHookIsContained) {
    LogCapture logs;
    auto sink = std::make_shared<RecordingAnalyticsSink>();
    ScopedAnalyticsSink scoped(sink);
    // An empty hook brings back the default handling, which logs the error and reports it to
    // analytics.
    host.loop().setUncaughtErrorHook({});
    host.loop().guard("task", [] { throw std::logic_error("bad state"); });
    // An int carries no message, so the report falls back to "Unknown Error".
    host.loop().guard("task", [] { throw 42; });
    EXPECT_TRUE(logs.contains("uncaught error in task: bad state", LogLevel::Error));
    ASSERT_EQ(sink->errors().size(), 2u);
    EXPECT_EQ(sink->errors()[0].name, "uncaughtErrorHandler");
    EXPECT_EQ(sink->errors()[0].message, "bad state");
    EXPECT_EQ(sink->errors()[1].message, "Unknown Error");

    host.loop().setUncaughtErrorHook([](const UncaughtError&) { throw std::runtime_error("hook broke"); });
    // The hook itself throws here. guard lets neither exception out, and the first error still
    // reaches the log.
    EXPECT_NO_THROW(host.loop().guard("frame", [] { throw std::runtime_error("first"); }));
    EXPECT_TRUE(logs.contains("first", LogLevel::Error));
}

TEST_F(MainLoopTest, LifecycleSignalsOnChangeOnlyAndQuitDeactivatesThenExits) {
    host.deactivated.add([&] { log.push_back("deactivated"); });
    host.activated.add([&] { log.push_back("activated"); });
    host.exiting.add([&] { log.push_back("exiting"); });
    host.setActive(true);  // already active
    host.setActive(false);
    host.setActive(false);
    host.setActive(true);
    EXPECT_EQ(log, (Log{"deactivated", "activated"}));

    log.clear();
    // quit() signals nothing by itself. The next frame runs its input step, then deactivates and
    // exits.
    host.quit();
    frame(0.01);
    EXPECT_EQ(log, (Log{"input", "deactivated", "exiting"}));  // the rest of that frame is skipped
    EXPECT_TRUE(host.exited());
    EXPECT_FALSE(host.active());
    log.clear();
    // Once exited, a frame does nothing at all, not even the input step.
    frame(0.01);
    EXPECT_TRUE(log.empty());
}

namespace {

// The loop with a native side whose status messages write to the log.
class MainLoopNativeTest : public MainLoopTest {
  protected:
    // One bridge is shared by the whole process, so it is reset before and after each test to keep
    // installed sides from leaking.
    native::NativeBridge& bridge = native::NativeBridge::main();
    std::shared_ptr<lobwick::test::TestSide> side = std::make_shared<lobwick::test::TestSide>();
    std::shared_ptr<native::ExtensionContext> context;

    void SetUp() override {
        MainLoopTest::SetUp();
        bridge.reset();
        bridge.install("com.example.Side", side);
        context = native::ExtensionContext::create("com.example.Side");
        context->status.add([this](const native::StatusEvent& e) {
            log.push_back("native " + e.level);
            if (e.level == "NotAuthenticated") throw std::runtime_error(e.code);
        });
    }
    void TearDown() override {
        context.reset();
        bridge.reset();
    }
};

}  // namespace

TEST_F(MainLoopNativeTest, StatusMessagesArriveAfterTimersAndBeforeTasks) {
    Timer timer(10, 1, timers);
    timer.timer.add([&] {
        log.push_back("timer");
        side->send(*context, "FromTimer", "");  // due now: this frame's native step
    });
    timer.start();
    tasks.post([&] {
        log.push_back("task");
        side->send(*context, "FromTask", "");  // after the native step: the next frame's
    });
    side->send(*context, "Queued", "");
    frame(0.02);
    EXPECT_EQ(log, (Log{"input", "timer", "native Queued", "native FromTimer", "task", "render", "present"}));
    // The timer has used its single repeat and the task is gone, so only the message sent from the
    // task is left.
    log.clear();
    frame(0.02);
    EXPECT_EQ(log, (Log{"input", "native FromTask", "render", "present"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainLoopNativeTest, AFailingStatusHandlerGoesToTheHookAndTheFrameGoesOn) {
    side->send(*context, "NotAuthenticated", "The local player is not authenticated on Game Kit.");
    // Sent behind the message whose handler throws, to show that the rest of the queue is still
    // delivered.
    side->send(*context, "Next", "");
    tasks.post([&] { log.push_back("task"); });
    frame(0.02);
    EXPECT_EQ(log, (Log{"input", "native NotAuthenticated", "native Next", "task", "render", "present"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].where, "native");
    EXPECT_EQ(errors[0].message, "The local player is not authenticated on Game Kit.");
    EXPECT_TRUE(errors[0].error);
}

/*
 * Checks that a headless host runs on virtual time, handles lifecycle and input at the start of a
 * frame, and records what happened in a trace. Each step moves the clock by the frame time, and
 * timers, frame ticks and queued tasks are then observed by frame number. While it lives, the host
 * takes over program-wide state such as the time source, the analytics sink and the native call
 * trace. Several tests therefore let it go out of scope and check that this has ended.
 */
#include "platform/host/HeadlessHost.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "support/TempDir.h"

#include <string>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/analytics/Analytics.h"
#include "platform/native/NativeBridge.h"
#include "platform/time/FrameTick.h"
#include "platform/time/Timer.h"
#include "support/native/TestSide.h"

using namespace lobwick::platform;
namespace fs = std::filesystem;

namespace {

// A set for each test, so timers or tasks left by one cannot fire in another.
struct Queues {
    TimerQueue timers;
    MainThreadQueue tasks;
    Signal<double> frames;
};

HeadlessHost::Options options(double frameTime, fs::path trace = {}) {
    HeadlessHost::Options o;
    o.frameTime = frameTime;
    o.tracePath = std::move(trace);
    return o;
}

// Reduces the trace to its entry types, so order can be checked without the changing fields.
std::vector<std::string> types(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> out;
    for (const auto& e : trace)
        out.push_back(e["type"]);
    return out;
}

}  // namespace

TEST(HeadlessHost, StepsVirtualTimeByTheFrameTimeAndRestoresTheClock) {
    // The host replaces the global time source while it lives; this pointer shows that the former
    // one comes back.
    TimeSource* before = &timeSource();
    {
        Queues q;
        HeadlessHost host(options(0.2), q.timers, q.tasks, q.frames);
        EXPECT_EQ(&timeSource(), &host.clock());
        // The tick passes on at most 0.05 s a frame, while the UI clock gets the full 0.2 s.
        FrameTick match(&q.frames, 0.05);
        std::vector<double> ui, ticks;
        host.loop().uiClock().add([&](double dt) { ui.push_back(dt); });
        match.add([&](double dt) { ticks.push_back(dt); });
        match.start();
        host.step(3);
        EXPECT_EQ(host.frameCount(), 3u);
        // Three additions of 0.2 do not give exactly 0.6 in binary floating point, hence the
        // tolerance.
        EXPECT_NEAR(host.clock().monotonicSeconds(), 0.6, 1e-12);
        ASSERT_EQ(ui.size(), 3u);
        for (double dt : ui)
            EXPECT_NEAR(dt, 0.2, 1e-12);
        EXPECT_EQ(ticks, (std::vector<double>{0.05, 0.05, 0.05}));  // capped exactly
    }
    EXPECT_EQ(&timeSource(), before);
}

TEST(HeadlessHost, TimersFireInTheFrameTheyFallDueDespiteFractionalFrameTimes) {
    Queues q;
    HeadlessHost host(options(1.0 / 60.0), q.timers, q.tasks, q.frames);
    // The division is between integers: 250 / 20 is 12, so the fade ends after 12 x 20 = 240 ms
    // and not 250.
    Timer fade(20, 250 / 20, q.timers);  // a 250 ms fade
    // Due after exactly six frames on paper. A strict comparison with the summed frame times would
    // put it off to frame 7.
    Timer once(100, 1, q.timers);
    std::uint64_t onceFrame = 0, fadeDone = 0;
    once.timer.add([&] { onceFrame = host.frameCount(); });
    fade.timerComplete.add([&] { fadeDone = host.frameCount(); });
    fade.start();
    once.start();
    host.step(20);
    EXPECT_EQ(onceFrame, 6u);  // 6 x 1/60 s sums to 99.99999999999999 ms
    EXPECT_EQ(fade.currentCount(), 12);
    // Frame 14 ends at about 233 ms and frame 15 at 250 ms, so 240 ms falls due in frame 15.
    EXPECT_EQ(fadeDone, 15u);  // 240 ms
}

TEST(HeadlessHost, LifecycleAndInputArriveAtTheNextInputStepAndAreTraced) {
    Queues q;
    HeadlessHost host({}, q.timers, q.tasks, q.frames);
    std::vector<std::string> log;
    host.deactivated.add([&] { log.push_back("deactivated@" + std::to_string(host.frameCount())); });
    host.activated.add([&] { log.push_back("activated@" + std::to_string(host.frameCount())); });
    host.step(2);
    // Frames 1 and 2 are done, so the change is seen in frame 3.
    host.deactivate();
    host.deactivate();  // no change: no second signal
    EXPECT_TRUE(log.empty());
    host.step(1);
    host.post([&] {
        log.push_back("input");
        // A task posted by a running task waits for the next step, so this one runs in frame 5.
        // Otherwise a task that keeps posting itself could hold up a frame for ever.
        host.post([&] { log.push_back("posted by input"); });
        // The exception ends only this task: it is traced as "analytics.error", and the activation
        // queued behind it still takes place in the same frame.
        throw std::runtime_error("tap handler");
    });
    host.activate();
    host.step(1);
    host.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivated@3", "input", "activated@4", "posted by input"}));
    // The second deactivate left no entry, and plain posted tasks are not traced either.
    EXPECT_EQ(types(host.traceEntries()),
              (std::vector<std::string>{"deactivate", "analytics.error", "activate"}));
    EXPECT_EQ(host.traceEntries()[0]["frame"], 3);
    EXPECT_EQ(host.traceEntries()[1]["message"], "tap handler");
}

TEST(HeadlessHost, QuitEndsSteppingAndTheTraceFileHoldsOneObjectPerLine) {
    const lobwick::test::TempDir dir("headless-trace");
    const fs::path file = dir / "trace.jsonl";
    {
        // The scope ends the host before the file is read, and lets the event logged afterwards
        // show that the sink is detached.
        Queues q;
        HeadlessHost host(options(0.5, file), q.timers, q.tasks, q.frames);
        int exits = 0;
        host.exiting.add([&] { ++exits; });
        host.step(1);
        // Logged after one step of 0.5 s, which gives the frame 1 and t 0.5 expected below.
        Analytics::main().logEvent("Quit pressed", {{"view", "MainMenu"}});
        host.trace("screen", {{"name", "MainMenu"}});
        host.quit();
        // Ten steps are asked for, but the quit is handled in frame 2 and stepping ends there. The
        // later step(1) does not move the count either.
        host.step(10);
        EXPECT_EQ(host.frameCount(), 2u);
        EXPECT_EQ(exits, 1);
        host.step(1);
        EXPECT_EQ(host.frameCount(), 2u);
    }
    Analytics::main().logEvent("after the host");  // its sink is gone with it
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    // Quitting deactivates the host before the exit, and "after the host" is absent.
    ASSERT_EQ(types(lines), (std::vector<std::string>{"analytics.event", "screen", "deactivate", "exit"}));
    EXPECT_EQ(lines[0], (nlohmann::json{{"type", "analytics.event"},
                                        {"frame", 1},
                                        {"t", 0.5},
                                        {"name", "Quit pressed"},
                                        {"params", {{"view", "MainMenu"}}}}));
    EXPECT_EQ(lines[3]["frame"], 2);
}

TEST(HeadlessHost, TheTraceShowsEveryNativeCallAndEveryDeliveredStatusMessage) {
    using namespace lobwick::platform::native;
    NativeBridge& bridge = NativeBridge::main();
    // The bridge is shared by the whole program, so it is cleared both here and at the end.
    bridge.reset();
    auto side = std::make_shared<lobwick::test::TestSide>();
    side->answers["GC_isSupported"] = true;
    // The call itself returns nothing; its answer comes as a status message, which the trace shows
    // in the frame after the call.
    side->sends["GC_authenticateLocalPlayer"] = {{"LocalPlayerAuthenticated", "{\"id\":\"p1\"}"}};
    bridge.install("com.example.GameServices", side);
    {
        Queues q;
        HeadlessHost host({}, q.timers, q.tasks, q.frames);
        auto context = ExtensionContext::create("com.example.GameServices", "gc");
        host.step(1);
        context->call("GC_isSupported");
        context->call("GC_authenticateLocalPlayer", {"a", 1});
        // Sent twice, both before the next step, so two messages of this level are waiting when
        // frame 2 begins.
        side->send(*context, "Dropped", "");
        context->status.add([&](const StatusEvent& e) {
            // Disposing inside the listener releases the context between the two waiting messages.
            if (e.level == "Dropped") context->dispose();
        });
        side->send(*context, "Dropped", "");
        host.step(1);
        ASSERT_EQ(types(host.traceEntries()),
                  (std::vector<std::string>{"native", "native", "nativeStatus", "nativeStatus"}));
        const auto& t = host.traceEntries();
        EXPECT_EQ(t[0]["method"], "GC_isSupported");
        EXPECT_EQ(t[0]["call"], "com.example.GameServices/gc GC_isSupported() -> true");
        EXPECT_EQ(t[1]["call"], "com.example.GameServices/gc GC_authenticateLocalPlayer(\"a\", 1) -> none");
        EXPECT_EQ(t[1]["frame"], 1);
        // Works on a copy without the time, so that the remaining fields can be compared as a
        // whole.
        nlohmann::json status = t[2];
        status.erase("t");
        EXPECT_EQ(status, (nlohmann::json{{"type", "nativeStatus"},
                                          {"frame", 2},
                                          {"id", "com.example.GameServices"},
                                          {"level", "LocalPlayerAuthenticated"},
                                          {"code", "{\"id\":\"p1\"}"}}));
        EXPECT_EQ(t[3]["level"], "Dropped") << "the second, for a released context, is not traced";
    }
    // Gone with the host: later calls reach no trace.
    ExtensionContext::create("com.example.GameServices")->call("after");
    bridge.reset();
}

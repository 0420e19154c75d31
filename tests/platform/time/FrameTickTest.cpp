/*
 * Checks the tick that turns frame times into steps for its listeners. The tests move a virtual
 * clock and dispatch its time on a frame signal; a running tick passes on the seconds since its
 * previous frame, or since its start, cut to a maximum. Starting and stopping decide which time is
 * counted, and the order in which ticks were created decides who hears a frame first.
 */
#include "platform/time/FrameTick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/TimeSource.h"

using namespace lobwick::platform;

namespace {

// Frames on virtual time: advance the clock, then dispatch a frame at the new time.
struct Frames {
    // The clock comes before the scope that installs it, and so outlives it.
    VirtualTimeSource clock;
    ScopedTimeSource scope{clock};
    Signal<double> frames;
    void frame(double seconds) {
        clock.advance(seconds);
        frames.dispatch(clock.monotonicSeconds());
    }
};

}  // namespace

TEST(FrameTick, StepIsSecondsSinceThePreviousFrameCappedAtTheMaximum) {
    struct Case {
        double cap;
        std::vector<double> frames;
        std::vector<double> steps;
    };
    // What the cap cuts off is dropped, not saved up: after a frame of 1.0 s gives 0.05, the next
    // of 0.01 s gives just 0.01.
    const Case cases[] = {
        {0.05, {0.016, 0.017, 0.0}, {0.016, 0.017, 0.0}},
        {0.05, {0.2}, {0.05}},
        {0.05, {0.05, 0.0500001, 1.0, 0.01}, {0.05, 0.05, 0.05, 0.01}},
        {FrameTick::kUncapped, {0.2, 3.0}, {0.2, 3.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cap);
        Frames f;
        FrameTick tick(&f.frames, c.cap);
        std::vector<double> steps;
        tick.add([&](double dt) { steps.push_back(dt); });
        tick.start();
        for (double d : c.frames)
            f.frame(d);
        ASSERT_EQ(steps.size(), c.steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_NEAR(steps[i], c.steps[i], 1e-9) << i;
    }
}

TEST(FrameTick, TimeWhileStoppedIsNeverCounted) {
    Frames f;
    f.clock.set(5.0);  // time before the first start is not counted either
    FrameTick tick(&f.frames, FrameTick::kUncapped);
    std::vector<double> steps;
    tick.add([&](double dt) { steps.push_back(dt); });
    f.frame(0.01);  // not started: nothing
    tick.start();
    f.frame(0.02);
    tick.stop();
    EXPECT_FALSE(tick.running());
    f.frame(0.5);
    f.clock.advance(7);  // time passes without frames too
    tick.start();
    f.frame(0.03);
    tick.start();  // already running: the previous frame stays
    f.frame(0.04);
    // Five frames were sent, but those of 0.01 and 0.5 s came while the tick was stopped.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[0], 0.02, 1e-9);
    EXPECT_NEAR(steps[1], 0.03, 1e-9);
    EXPECT_NEAR(steps[2], 0.04, 1e-9);
}

TEST(FrameTick, StartedInsideAFrameCountsFromThatMoment) {
    Frames f;
    // Creation order matters here: `early` hears the frame first and starts `late` in time for the
    // same frame.
    FrameTick early(&f.frames, 0.05), late(&f.frames, 0.05);
    std::vector<double> lateSteps;
    late.add([&](double dt) { lateSteps.push_back(dt); });
    // This runs on the second frame too, where starting a running tick changes nothing, so that
    // step is a full 0.02.
    early.add([&](double) { late.start(); });
    early.start();
    f.frame(0.02);  // `late` starts at the frame's own time: a zero step
    f.frame(0.02);
    ASSERT_EQ(lateSteps.size(), 2u);
    EXPECT_EQ(lateSteps[0], 0.0);
    EXPECT_NEAR(lateSteps[1], 0.02, 1e-9);
}

TEST(FrameTick, IsASignalWhoseListenersComeAndGoAndFrameOrderIsCreationOrder) {
    Frames f;
    std::vector<std::string> log;
    FrameTick first(&f.frames, FrameTick::kUncapped), second(&f.frames, 0.05);
    Signal<double>& asSignal = second;  // handed on as a one-argument signal
    first.add([&](double) { log.push_back("first"); });
    auto c = asSignal.add([&](double) { log.push_back("second"); });
    first.start();
    second.start();
    // Stopping and restarting does not move a tick behind the others.
    first.stop();
    first.start();
    f.frame(0.01);
    // The tick goes on running without a listener, so the second frame adds just "first".
    asSignal.remove(c);
    f.frame(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first"}));
}

TEST(FrameTick, DefaultTickFollowsTheProgramFrames) {
    VirtualTimeSource clock;
    ScopedTimeSource scope(clock);
    FrameTick tick(0.05);
    // No step can be negative, so -1 would show that the listener was not called.
    double got = -1;
    tick.add([&](double dt) { got = dt; });
    tick.start();
    clock.advance(0.3);
    // A tick made without a signal listens to the program-wide one. The 0.3 s are cut to the cap
    // of 0.05.
    frameSignal().dispatch(clock.monotonicSeconds());
    EXPECT_DOUBLE_EQ(got, 0.05);
}

TEST(Clocks, MonotonicMillisecondsAndWholeUnixSecondsReadTheInstalledSource) {
    VirtualTimeSource clock(1700000000.75);
    ScopedTimeSource scope(clock);
    // The start value sets the Unix time, while the monotonic clock counts from zero. After 1.5 s
    // they read 1700000002.25 s and 1500 ms.
    clock.advance(1.5);
    EXPECT_DOUBLE_EQ(monotonicMs(), 1500);
    EXPECT_EQ(timestamp(), 1700000002);
    clock.advance(0.2);
    EXPECT_EQ(timestamp(), 1700000002);  // cut, not rounded
}

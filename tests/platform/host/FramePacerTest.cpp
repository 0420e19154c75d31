#include "platform/host/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using lobwick::platform::FramePacer;

namespace {

// What the desktop loop sees over `seconds` of real time on a display refreshing at `hz`
// (0: no vsync, a present costs `drawCost`): it runs the due frames and presents once, or waits
// until the next frame is due.
struct Pacing {
    std::vector<double> frames;  // the time of every frame run
    int mostInOnePresent = 0;
    int presents = 0;
    double mostAhead = -1;  // how far a frame's time lay ahead of real time, at most
};

Pacing play(double hz, double seconds, double jitter = 0, double drawCost = 0.002) {
    Pacing run;
    FramePacer pacer;
    double t = 0;
    pacer.start(t);
    int refresh = 0;
    while (t < seconds) {
        const int n = pacer.due(t);
        if (n == 0) {
            // A wait of whole milliseconds, rounded up.
            t = std::max(t + 0.001, std::ceil(pacer.nextDueAt() * 1000) / 1000);
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const double at = pacer.takeFrame();
            run.mostAhead = std::max(run.mostAhead, at - t);
            run.frames.push_back(at);
        }
        run.mostInOnePresent = std::max(run.mostInOnePresent, n);
        ++run.presents;
        if (hz <= 0) {
            t += drawCost;
        } else {
            // The present returns at the next refresh, which comes a little early or late.
            refresh = std::max(refresh + 1, static_cast<int>(std::floor(t * hz)) + 1);
            const double wobble = jitter * ((refresh % 3) - 1);
            t = std::max(t, refresh / hz + wobble);
        }
    }
    return run;
}

TEST(FramePacer, RunsSixtyEvenFramesASecondWhateverTheDisplayRefreshes) {
    struct Case {
        double hz;
        double jitter;
        int mostInOnePresent;
    };
    const Case cases[] = {
        {60, 0, 1},  {60, 0.002, 1}, {59.94, 0, 1}, {58, 0, 2}, {120, 0, 1}, {144, 0.001, 1},
        {240, 0, 1}, {75, 0, 1},     {50, 0, 2},    {30, 0, 2}, {0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        const Pacing run = play(c.hz, 10, c.jitter);
        // 10 s of real time, 600 frames (the last may still be ahead).
        EXPECT_NEAR(static_cast<double>(run.frames.size()), 600, 1);
        for (std::size_t i = 1; i < run.frames.size(); ++i)
            ASSERT_NEAR(run.frames[i] - run.frames[i - 1], 1.0 / 60, 1e-12) << "frame " << i;
        EXPECT_EQ(run.mostInOnePresent, c.mostInOnePresent);
        // A frame never runs more than a quarter frame before its time.
        EXPECT_LE(run.mostAhead, 0.25 / 60 + 1e-12);
        if (c.hz >= 60) {
            EXPECT_LE(run.presents, 601);
        }
    }
}

TEST(FramePacer, CatchesUpAFewLateFramesButDoesNotReplayAStall) {
    FramePacer pacer;
    pacer.start(10);
    EXPECT_EQ(pacer.due(10), 1);
    EXPECT_DOUBLE_EQ(pacer.takeFrame(), 10);
    EXPECT_EQ(pacer.due(10.001), 0);
    EXPECT_NEAR(pacer.nextDueAt(), 10 + 0.75 / 60, 1e-12);

    // Three frames late: all three run, on their own times.
    EXPECT_EQ(pacer.due(10 + 3.1 / 60), 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(pacer.takeFrame(), 10 + k / 60.0, 1e-12);
    EXPECT_EQ(pacer.due(10 + 3.1 / 60), 0);

    // A stall of a second: one frame now, and the grid goes on from it.
    EXPECT_EQ(pacer.due(11.5), 1);
    EXPECT_DOUBLE_EQ(pacer.takeFrame(), 11.5);
    EXPECT_EQ(pacer.due(11.5 + 1.0 / 60), 1);
    EXPECT_NEAR(pacer.takeFrame(), 11.5 + 1.0 / 60, 1e-12);

    // Exactly as many late frames as a burst may hold still run.
    EXPECT_EQ(pacer.due(11.5 + (1.0 + FramePacer::kMaxBurst) / 60), FramePacer::kMaxBurst);
}

TEST(FramePacer, StartsOnTheFirstLookWhenNotStarted) {
    FramePacer pacer;
    EXPECT_FALSE(pacer.started());
    EXPECT_EQ(pacer.due(3), 1);
    EXPECT_TRUE(pacer.started());
    EXPECT_DOUBLE_EQ(pacer.takeFrame(), 3);
}

}  // namespace

#include "platform/time/TickTime.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/time/FrameTick.h"
#include "platform/time/TimeSource.h"

using namespace lobwick::platform;

namespace {

// The steps a match tick hands out at `fps` frames a second on a clock that, like the headless
// host's, is advanced by adding the frame time, from `start` seconds on.
std::vector<double> tickSteps(double fps, int frames, double start) {
    VirtualTimeSource clock;
    ScopedTimeSource scope(clock);
    clock.set(start);
    Signal<double> source;
    FrameTick tick(&source, 0.05);
    std::vector<double> steps;
    auto listener = tick.add([&steps](double step) { steps.push_back(step); });
    tick.start();
    for (int i = 0; i < frames; ++i) {
        clock.advance(1 / fps);
        source.dispatch(clock.monotonicSeconds());
    }
    return steps;
}

TEST(TickTime, ALengthOfNFrameStepsEndsOnTheNthTickCountedDownOrUp) {
    struct Case {
        double seconds;
        double fps;
        int ticks;  // the tick on which the count ends
    };
    const Case cases[] = {
        {0.2, 30, 6},
        {0.2, 60, 12},
        {0.1, 30, 3},
        {0.1, 60, 6},
        {0.3, 20, 6},
        {0.35, 60, 21},
        {0.7, 30, 21},
        {1, 30, 30},
        {1, 60, 60},
        {1.5, 60, 90},
        {2.2, 60, 132},
        {12, 60, 720},
        {0.35, 30, 11},  // not a whole number of steps: the tick after the
                         // length passed
        {0.05, 120, 6},
        {0.25, 40, 10},
    };
    for (const double start : {0.0, 1.0 / 3, 1234.5}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.fps << " fps from " << start);
            const std::vector<double> steps = tickSteps(c.fps, c.ticks + 5, start);
            double remaining = c.seconds;
            double elapsed = 0;
            int down = 0, up = 0;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                remaining -= steps[i];
                elapsed += steps[i];
                if (!down && ticks::ranOut(remaining)) down = static_cast<int>(i) + 1;
                if (!up && ticks::reached(elapsed, c.seconds)) up = static_cast<int>(i) + 1;
            }
            EXPECT_EQ(down, c.ticks);
            EXPECT_EQ(up, c.ticks);
        }
    }
}

TEST(TickTime, NothingEndsEarlyByMoreThanRounding) {
    EXPECT_FALSE(ticks::ranOut(1e-6));
    EXPECT_FALSE(ticks::reached(0.2 - 1e-6, 0.2));
    EXPECT_TRUE(ticks::ranOut(0));
    EXPECT_TRUE(ticks::ranOut(-0.01));
    EXPECT_TRUE(ticks::reached(0, 0));
    EXPECT_TRUE(ticks::reached(0.21, 0.2));
}

}  // namespace

/*
 * Checks repeating timers that fire from a queue and not from a thread of their own. A test moves
 * the virtual clock and calls runDue() with the new time, and the queue then fires what has become
 * due, in order of due time. A timer counts its fires and sends a completion when it reaches its
 * repeat count, with 0 meaning no limit. Many of the cases are about what happens when a handler
 * changes, restarts or destroys timers while the queue is running them.
 */
#include "platform/time/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/time/TimeSource.h"

using namespace lobwick::platform;

namespace {

class TimerTest : public testing::Test {
  protected:
    // The order of these members matters: the scope refers to the clock, and the queue goes first
    // when the fixture is destroyed.
    VirtualTimeSource clock;
    ScopedTimeSource scope{clock};
    TimerQueue queue;

    // One frame `ms` later.
    std::size_t frame(double ms) {
        clock.advance(ms / 1000.0);
        return queue.runDue(monotonicMs());
    }
    void frames(int n, double ms) {
        for (int i = 0; i < n; ++i)
            frame(ms);
    }
};

}  // namespace

TEST_F(TimerTest, RepeatCountsAndCompletion) {
    struct Case {
        double delay;
        int repeat;
        int frames20ms;
        int fires, completes;
        bool running;
    };
    const Case cases[] = {
        {20, 1, 5, 1, 1, false},                             // one-shot
        {20, 3, 5, 3, 1, false},    {20, 0, 5, 5, 0, true},  // unlimited
        {20, 12, 20, 12, 1, false},                          // a 250 ms fade: 250 / 20 cut to 12
        {50, 2, 4, 1, 0, true},                              // 80 ms: the first only
        {50, 2, 5, 2, 1, false},                             // due exactly at 100 ms
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " x" << c.repeat);
        // The clock is not set back between cases, so delays must count from start() and not from
        // time zero.
        Timer t(c.delay, c.repeat, queue);
        int fires = 0, completes = 0;
        t.timer.add([&] { ++fires; });
        // By the time of the completion the timer has already stopped and the last fire is in its
        // count, so a handler may rely on both.
        t.timerComplete.add([&] {
            ++completes;
            EXPECT_FALSE(t.running());
            EXPECT_EQ(t.currentCount(), c.repeat);
        });
        EXPECT_FALSE(t.running());
        t.start();
        EXPECT_TRUE(t.running());
        frames(c.frames20ms, 20);
        EXPECT_EQ(fires, c.fires);
        EXPECT_EQ(t.currentCount(), c.fires);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(t.running(), c.running);
    }
}

TEST_F(TimerTest, StopKeepsTheCountResetClearsItAndAFinishedTimerRunsOnceMore) {
    Timer t(20, 3, queue);
    int fires = 0, completes = 0;
    t.timer.add([&] { ++fires; });
    t.timerComplete.add([&] { ++completes; });
    t.start();
    frame(20);
    t.stop();
    frames(5, 20);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(t.currentCount(), 1);
    t.start();  // the delay runs in full from now
    // 19 ms of a new 20 ms delay: time that passed before the stop is not credited.
    frame(19);
    EXPECT_EQ(fires, 1);
    // The fires due at 20 and 40 ms after the restart bring the count to 3. The last frame shows
    // that no more follow.
    frames(3, 20);
    EXPECT_EQ(fires, 3);
    EXPECT_EQ(completes, 1);
    t.start();  // count already reached: one more fire completes again
    frames(3, 20);
    EXPECT_EQ(fires, 4);
    EXPECT_EQ(t.currentCount(), 4);
    EXPECT_EQ(completes, 2);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    EXPECT_FALSE(t.running());
    // After a reset the timer runs its whole repeat count again and completes once more.
    t.start();
    frames(5, 20);
    EXPECT_EQ(t.currentCount(), 3);
    EXPECT_EQ(completes, 3);
}

TEST_F(TimerTest, OwnHandlerMayStopStartOrResetTheTimer) {
    enum Action { None, Stop, StopStart, Reset, ResetStart, Start };
    // The handler's change takes effect before completion is decided. A reset on the third of
    // three fires cancels that completion, and with a start three more fires follow, six in all. A
    // plain start there adds one fire and moves the completion to it. A plain stop there changes
    // nothing, since the count has been reached.
    struct Case {
        const char* name;
        int actOnFire;  // the currentCount at which the handler acts, once
        Action action;
        int fires, completes, finalCount;
        bool running;
    };
    // delay 20, repeat 3, frames of 20 ms up to 300 ms
    const Case cases[] = {
        {"none", 1, None, 3, 1, 3, false},
        {"stop", 1, Stop, 1, 0, 1, false},
        {"stop+start", 1, StopStart, 3, 1, 3, false},
        {"reset", 1, Reset, 1, 0, 0, false},
        {"reset+start", 1, ResetStart, 4, 1, 3, false},
        {"start while running", 1, Start, 3, 1, 3, false},
        {"stop on the last", 3, Stop, 3, 1, 3, false},
        {"reset+start on the last", 3, ResetStart, 6, 1, 3, false},
        {"start on the last", 3, Start, 4, 1, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Timer t(20, 3, queue);
        int fires = 0, completes = 0;
        bool acted = false;
        t.timer.add([&] {
            ++fires;
            // Acting once is essential: a reset brings the count back to 1, and the handler would
            // otherwise reset the timer for ever.
            if (acted || t.currentCount() != c.actOnFire) return;
            acted = true;
            switch (c.action) {
                case None:
                    break;
                case Stop:
                    t.stop();
                    break;
                case StopStart:
                    t.stop();
                    t.start();
                    break;
                case Reset:
                    t.reset();
                    break;
                case ResetStart:
                    t.reset();
                    t.start();
                    break;
                case Start:
                    t.start();
                    break;
            }
        });
        t.timerComplete.add([&] { ++completes; });
        t.start();
        // 300 ms leave room for the longest case, six fires in 120 ms, and for stray fires after
        // it.
        frames(15, 20);
        EXPECT_EQ(fires, c.fires);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(t.currentCount(), c.finalCount);
        EXPECT_EQ(t.running(), c.running);
    }
}

TEST_F(TimerTest, ALongFrameFiresOncePerMissedPeriodInDueOrder) {
    std::vector<std::string> log;
    Timer a(20, 0, queue), b(30, 0, queue), once(50, 1, queue);
    a.timer.add([&] { log.push_back("a"); });
    b.timer.add([&] { log.push_back("b"); });
    once.timer.add([&] { log.push_back("once"); });
    once.timerComplete.add([&] { log.push_back("done"); });
    a.start();
    b.start();
    once.start();
    // Five fires of a, three of b and one of `once` make nine. The completion is not counted as a
    // fire.
    EXPECT_EQ(frame(100), 9u);
    // a: 20 40 60 80 100; b: 30 60 90; once: 50. At 60, b's due was scheduled before a's.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "once", "done", "b", "a", "a", "b", "a"}));
    // The rhythm is kept: the next are a at 120 and b at 120.
    log.clear();
    frame(19);
    EXPECT_TRUE(log.empty());
    frame(1);
    // Both are due at 120 ms, but b was rescheduled at 90 and a at 100, and on a tie the one
    // scheduled first goes first.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST_F(TimerTest, TimersStartedByAHandlerWaitAFullDelayEvenInALongFrame) {
    Timer a(10, 1, queue), b(10, 0, queue);
    int bFires = 0;
    a.timer.add([&] { b.start(); });
    b.timer.add([&] { ++bFires; });
    a.start();
    // Timer a was due at 10 ms, yet b counts its delay from the frame's time, 1000 ms. Counted
    // from 10 ms, b would fire 99 times within this frame.
    frame(1000);
    EXPECT_EQ(bFires, 0);
    frame(10);
    EXPECT_EQ(bFires, 1);
}

TEST_F(TimerTest, DelaysUnderAMillisecondCountAsOne) {
    Timer t(0, 0, queue);
    EXPECT_EQ(t.delay(), 1);
    t.setDelay(-5);
    EXPECT_EQ(t.delay(), 1);
    t.start();
    // The raised delay of 1 ms also governs the rhythm, so 5 ms give five fires and the queue does
    // not spin on a zero delay.
    EXPECT_EQ(frame(5), 5u);
}

TEST_F(TimerTest, HandlersMayDestroyTimersAndTheQueueMayGoFirst) {
    // Held by pointer so that the handler can destroy both timers, including the one that is
    // firing.
    auto self = std::make_unique<Timer>(20, 1, queue);
    auto other = std::make_unique<Timer>(20, 0, queue);
    int otherFires = 0, selfCompletes = 0;
    self->timer.add([&] {
        other.reset();
        // Its own timer goes last, and the handler touches nothing afterwards.
        self.reset();
    });
    self->timerComplete.add([&] { ++selfCompletes; });
    other->timer.add([&] { ++otherFires; });
    self->start();
    other->start();  // due at the same time, after self
    frame(20);
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(otherFires, 0);
    // The single repeat was used up, but a destroyed timer sends no completion.
    EXPECT_EQ(selfCompletes, 0);
    EXPECT_EQ(queue.scheduled(), 0u);

    auto q = std::make_unique<TimerQueue>();
    Timer orphan(20, 0, *q);
    orphan.start();
    // The timer outlives its queue here. It counts as stopped from then on, and starting it again
    // does nothing.
    q.reset();
    EXPECT_FALSE(orphan.running());
    orphan.start();
    EXPECT_FALSE(orphan.running());
}

TEST_F(TimerTest, NextDueIsTheEarliestRunningTimer) {
    double due = 0;
    // With nothing running there is no due time, and the result says so.
    EXPECT_FALSE(queue.nextDue(due));
    Timer a(30, 0, queue), b(20, 0, queue);
    a.start();
    b.start();
    ASSERT_TRUE(queue.nextDue(due));
    // The due time is a point on the monotonic clock in milliseconds. It equals the delay here
    // because the clock still stands at zero.
    EXPECT_EQ(due, 20);
    // A stopped timer no longer counts, so the next one in line takes its place.
    b.stop();
    ASSERT_TRUE(queue.nextDue(due));
    EXPECT_EQ(due, 30);
}

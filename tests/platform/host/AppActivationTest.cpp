/*
 * Follows a change of activity from the request to the listeners. AppActivation::setActive only
 * queues a task for the running host; the host changes state when a later frame runs that task,
 * then tells its own listeners first and the application-wide ones after them. The tests give
 * their hosts separate queues, so pending tasks can be counted and a leftover task can be handed
 * on to a second host on purpose.
 */
#include "platform/host/AppActivation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/HeadlessHost.h"
#include "platform/host/Host.h"

using namespace lobwick::platform;

namespace {

using Log = std::vector<std::string>;

// Declared ahead of the host in each test, so it is destroyed after the host that works on it.
struct Queues {
    TimerQueue timers;
    MainThreadQueue tasks;
    Signal<double> frames;
};

// A host on queues of its own whose lifecycle and the application-wide notification are logged.
struct LoggedHost {
    explicit LoggedHost(Queues& q) : host(HeadlessHost::Options{}, q.timers, q.tasks, q.frames) {
        host.deactivated.add([this] { log.push_back("host deactivated"); });
        host.activated.add([this] { log.push_back("host activated"); });
        appWide = AppActivation::activated().add([this] { log.push_back("app-wide activated"); });
    }
    HeadlessHost host;
    Log log;
    // Declared last and so destroyed first, before the log that its callback writes to.
    ScopedConnection appWide;
};

TEST(AppActivation, TheHostsOwnListenersRunBeforeTheApplicationWideOnes) {
    Queues q;
    Log log;
    // Joined before the host existed, still after the host's own.
    ScopedConnection early = AppActivation::activated().add([&] { log.push_back("app-wide"); });
    HeadlessHost host(HeadlessHost::Options{}, q.timers, q.tasks, q.frames);
    host.activated.add([&] { log.push_back("host"); });
    host.deactivated.add([&] { log.push_back("host deactivated"); });
    host.deactivate();
    host.step();
    EXPECT_EQ(log, Log{"host deactivated"}) << "going away is not a return";
    host.activate();
    host.step();
    EXPECT_EQ(log, (Log{"host deactivated", "host", "app-wide"}));
    // The host is already active, so the log stays at three entries.
    host.activate();
    host.step();
    EXPECT_EQ(log.size(), 3u) << "no change, no notification";
}

TEST(AppActivation, ARequestReachesTheRunningHostBetweenFramesNeverInsideTheCall) {
    Queues q;
    LoggedHost h(q);
    AppActivation::setActive(false);
    EXPECT_TRUE(h.log.empty());
    EXPECT_TRUE(h.host.active());
    EXPECT_EQ(q.tasks.pending(), 1u) << "on the host's own queue";
    h.host.step();
    EXPECT_EQ(h.log, Log{"host deactivated"});
    EXPECT_FALSE(h.host.active());
    // Two requests are queued, but the second finds the host active already. One frame therefore
    // adds a single pair of entries.
    AppActivation::setActive(true);
    AppActivation::setActive(true);
    EXPECT_EQ(h.log.size(), 1u);
    h.host.step();
    EXPECT_EQ(h.log, (Log{"host deactivated", "host activated", "app-wide activated"}));
    EXPECT_TRUE(h.host.active());
}

TEST(AppActivation, ARequestFromInsideAFrameWaitsForTheNextOne) {
    Queues q;
    LoggedHost h(q);
    // The callback runs while the frame is under way, too late for the tasks of that frame, so the
    // change shows only after the second step.
    h.host.loop().uiClock().addOnce([](double) { AppActivation::setActive(false); });
    h.host.step();
    EXPECT_TRUE(h.log.empty());
    h.host.step();
    EXPECT_EQ(h.log, Log{"host deactivated"});
}

TEST(AppActivation, NothingHappensWhenNoHostRuns) {
    ASSERT_FALSE(AppActivation::hostRunning());
    // The main queue is shared by the whole program and may hold other tasks, so the count is
    // compared with its earlier value and not with zero.
    const std::size_t pending = MainThreadQueue::main().pending();
    AppActivation::setActive(false);
    EXPECT_EQ(MainThreadQueue::main().pending(), pending) << "nothing kept for a later host";
    Queues q;
    LoggedHost h(q);
    h.host.step(2);
    EXPECT_TRUE(h.log.empty());
    EXPECT_TRUE(h.host.active());
}

TEST(AppActivation, AGoneHostsHookIsClearedAndItsQueuedRequestIsDropped) {
    Queues q;
    {
        LoggedHost first(q);
        EXPECT_TRUE(AppActivation::hostRunning());
        // Left in the queue on purpose: the host goes out of scope without another step.
        AppActivation::setActive(false);
    }
    EXPECT_FALSE(AppActivation::hostRunning());
    AppActivation::setActive(true);
    // The request made for the first host is still in the shared queue; the next host must not
    // take it as its own.
    LoggedHost second(q);
    second.host.step(2);
    EXPECT_TRUE(second.log.empty());
    EXPECT_TRUE(second.host.active());
}

TEST(AppActivation, TheNewestHostIsReachedAndAnOlderOneGoingLeavesItInPlace) {
    Queues qa, qb;
    auto older = std::make_unique<Host>(qa.timers, qa.tasks, qa.frames);
    Host newer(qb.timers, qb.tasks, qb.frames);
    int olderChanges = 0, newerChanges = 0;
    older->deactivated.add([&] { ++olderChanges; });
    newer.deactivated.add([&] { ++newerChanges; });
    // The newer host has taken over by now. If the older one cleared the registration without
    // checking whose it is, the newer could no longer be reached.
    older.reset();
    ASSERT_TRUE(AppActivation::hostRunning());
    AppActivation::setActive(false);
    EXPECT_EQ(qa.tasks.pending(), 0u);
    newer.frame();
    EXPECT_EQ(newerChanges, 1);
    EXPECT_EQ(olderChanges, 0);
}

}  // namespace

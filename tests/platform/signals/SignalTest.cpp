/*
 * Tests the signal class: who is called, in what order, and what happens when listeners change the
 * signal while it is dispatching. Listeners are identified by owner and member, by a key's
 * address, or by the Connection that add returns. A listener added during a dispatch waits for the
 * next one, while a removed one is skipped at once. Nested dispatches, and even destroying the
 * signal from a listener, have to end cleanly.
 */
#include "platform/signals/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using lobwick::platform::Connection;
using lobwick::platform::ScopedConnection;
using lobwick::platform::Signal;

namespace {

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void onInt(int v) { log->push_back(name + std::to_string(v)); }
    void other(int v) { log->push_back(name + "other" + std::to_string(v)); }
};

}  // namespace

TEST(Signal, ListenersRunInOrderAddedAndDuplicatesAreIgnored) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Signal<int> s;
    s.add(&a, &Recorder::onInt);
    s.add(&b, &Recorder::onInt);
    s.add(&a, &Recorder::onInt);  // same owner and member: ignored
    s.add(&a, &Recorder::other);  // same owner, other member: a new listener
    static int key;
    s.add(&key, [&](int v) { log.push_back("k" + std::to_string(v)); });
    s.add(&key, [&](int) { log.push_back("never"); });
    EXPECT_EQ(s.numListeners(), 4u);
    s.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "aother1", "k1"}));
}

TEST(Signal, AddOnceRunsOnceAndRemoveAllDropsEverything) {
    Signal<> s;
    int once = 0, always = 0;
    s.addOnce([&] { ++once; });
    s.add([&] { ++always; });
    s.dispatch();
    s.dispatch();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    s.removeAll();
    s.dispatch();
    EXPECT_EQ(always, 2);
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Signal, ListenerAddedDuringDispatchRunsFromTheNextDispatch) {
    Signal<> s;
    int late = 0;
    // The outer listener runs in both dispatches and adds a new inner one each time. late is 1
    // after the second because the inner listener added then has to wait again.
    s.add([&] { s.add([&] { ++late; }); });
    s.dispatch();
    EXPECT_EQ(late, 0);
    s.dispatch();
    EXPECT_EQ(late, 1);
}

TEST(Signal, ListenerRemovedDuringDispatchIsNotCalledAfterwards) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Signal<int> s;
    // Runs before b's turn, so b is dropped from the dispatch under way while a, further on, is
    // still called.
    s.add([&](int) { s.remove(&b, &Recorder::onInt); });
    s.add(&b, &Recorder::onInt);
    s.add(&a, &Recorder::onInt);
    s.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    EXPECT_FALSE(s.has(&b, &Recorder::onInt));
}

TEST(Signal, RemoveAllDuringDispatchStopsTheRest) {
    Signal<> s;
    int after = 0;
    s.add([&] { s.removeAll(); });
    s.add([&] { ++after; });
    s.dispatch();
    EXPECT_EQ(after, 0);
}

TEST(Signal, DispatchIsReentrant) {
    Signal<int> s;
    std::vector<int> seen;
    // The nested dispatch runs to its end before the outer one goes on to the second listener.
    // Values 1, 2 and 3 are therefore logged on the way in, and 103, 102 and 101 on the way out.
    s.add([&](int v) {
        seen.push_back(v);
        if (v < 3) s.dispatch(v + 1);
    });
    s.add([&](int v) { seen.push_back(100 + v); });
    s.dispatch(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 103, 102, 101}));
}

TEST(Signal, AddOnceIsNotRepeatedByAReentrantDispatch) {
    Signal<> s;
    int calls = 0;
    // The listener must no longer be callable by the time it runs, or the nested dispatch would
    // call it again without end.
    s.addOnce([&] {
        ++calls;
        s.dispatch();
    });
    s.dispatch();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ConnectionsAndScopedConnections) {
    Signal<> s;
    int n = 0;
    Connection c = s.add([&] { ++n; });
    EXPECT_TRUE(c.connected());
    {
        // While scoped lives a dispatch adds 1 + 10, giving 11. After the block only the 1 is
        // left, giving 12.
        ScopedConnection scoped = s.add([&] { n += 10; });
        s.dispatch();
        EXPECT_EQ(n, 11);
    }
    s.dispatch();
    EXPECT_EQ(n, 12);
    c.disconnect();
    EXPECT_FALSE(c.connected());
    s.dispatch();
    EXPECT_EQ(n, 12);
}

TEST(Signal, ConnectionOutlivingItsSignalIsHarmless) {
    // Declared outside the block so that it outlives the signal. Disconnecting it then has to do
    // nothing.
    Connection c;
    {
        Signal<> s;
        c = s.add([] {});
    }
    EXPECT_FALSE(c.connected());
    c.disconnect();
}

TEST(Signal, ListenerMayDestroyTheSignalItIsCalledFrom) {
    auto s = std::make_unique<Signal<>>();
    int later = 0;
    // This destroys the signal in the middle of its own dispatch, which must then return without
    // touching the signal again or calling the second listener.
    s->add([&] { s.reset(); });
    s->add([&] { ++later; });
    s->dispatch();
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(later, 0);
}

TEST(Signal, RemovedThenAddedAgainDuringDispatchWaitsForTheNextDispatch) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Signal<int> s;
    // Added first, so it runs before a's turn. The re-added listener counts as new and misses
    // dispatch 1, and since this one runs once, dispatch 2 reaches a undisturbed.
    s.addOnce([&](int) {
        s.remove(&a, &Recorder::onInt);
        s.add(&a, &Recorder::onInt);
    });
    s.add(&a, &Recorder::onInt);
    s.dispatch(1);
    EXPECT_TRUE(log.empty());
    s.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
}

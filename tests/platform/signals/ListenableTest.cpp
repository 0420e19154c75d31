/*
 * Tests the restricted view of a signal that lets outside code add and remove listeners but not
 * dispatch. Signal and view share one set of listeners, so duplicates are recognised and order is
 * kept whichever side adds. The view must also follow a signal that is moved, and do nothing once
 * the signal is destroyed.
 */
#include "platform/signals/Listenable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lobwick::platform::Connection;
using lobwick::platform::Listenable;
using lobwick::platform::Signal;

namespace {

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void onInt(int v) { log->push_back(name + std::to_string(v)); }
    void other(int v) { log->push_back(name + "other" + std::to_string(v)); }
};

// Only the owner of the signal may dispatch or drop every listener.
template <class L>
concept Dispatchable = requires(L l) {
    l.dispatch(1);
};
template <class L>
concept Clearable = requires(L l) {
    l.removeAll();
};
// Checked while compiling. The second assertion shows that the concepts do match a type with these
// methods, so the first cannot pass merely because they match nothing.
static_assert(!Dispatchable<Listenable<int>> && !Clearable<Listenable<int>>);
static_assert(Dispatchable<Signal<int>> && Clearable<Signal<int>>);

}  // namespace

TEST(Listenable, AddsWithTheSignalsIdentitiesAndOrder) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Signal<int> s;
    Listenable<int> face = s.listenable();
    s.add(&a, &Recorder::onInt);
    face.add(&a, &Recorder::onInt);  // the same listener as one added on the signal: ignored
    face.add(&b, &Recorder::onInt);
    face.add(&a, &Recorder::other);
    // The address of key is the listener's identity. The second add with it is ignored although
    // its function differs, so "never" is not logged.
    static int key;
    face.add(&key, [&](int v) { log.push_back("k" + std::to_string(v)); });
    s.add(&key, [&](int) { log.push_back("never"); });
    face.addOnce([&](int v) { log.push_back("once" + std::to_string(v)); });
    face.add([&](int v) { log.push_back("plain" + std::to_string(v)); });
    // The six are a's onInt, b's onInt, a's other, the keyed one, the once one and the plain one.
    EXPECT_EQ(s.numListeners(), 6u);
    s.dispatch(1);
    s.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "aother1", "k1", "once1", "plain1", "a2", "b2",
                                             "aother2", "k2", "plain2"}));
}

TEST(Listenable, RemovesByOwnerAndMemberKeyOrConnection) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Signal<int> s;
    Listenable<int> face = s.listenable();
    static int key;
    s.add(&a, &Recorder::onInt);
    face.add(&key, [&](int) { log.push_back("k"); });
    Connection c = face.add([&](int) { log.push_back("c"); });
    // The owner matches but this member was not added, so nothing is removed and onInt is still
    // there for the next line.
    EXPECT_FALSE(face.remove(&a, &Recorder::other));
    EXPECT_TRUE(face.remove(&a, &Recorder::onInt));
    EXPECT_TRUE(face.remove(&key));
    EXPECT_FALSE(face.remove(&key));
    EXPECT_TRUE(face.remove(c));
    s.dispatch(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Listenable, FollowsAMovedSignalAndIsHarmlessOnceItIsGone) {
    int heard = 0;
    Signal<> original;
    Listenable<> face = original.listenable();
    Signal<> moved = std::move(original);
    // Added after the move through a view taken before it, and still heard when moved dispatches.
    face.add([&] { ++heard; });
    moved.dispatch();
    EXPECT_EQ(heard, 1);

    // The temporary signal is destroyed at the end of this statement, so the view outlives it.
    // Adding then yields an unconnected Connection, and removing returns false.
    Listenable<> orphan = Signal<>{}.listenable();
    Connection c = orphan.add([&] { ++heard; });
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(orphan.remove(c));
    static int key;
    EXPECT_FALSE(orphan.remove(&key));
}

TEST(Listenable, ListenerAddedThroughTheFaceDuringDispatchRunsFromTheNext) {
    Signal<> s;
    Listenable<> face = s.listenable();
    int late = 0;
    // addOnce keeps the second dispatch from adding another late listener.
    face.addOnce([&] { face.add([&] { ++late; }); });
    s.dispatch();
    EXPECT_EQ(late, 0);
    s.dispatch();
    EXPECT_EQ(late, 1);
}

/*
 * Checks which listeners an extension signal calls, and in what order, when they add, remove,
 * throw or destroy things in the middle of a dispatch. A table drives most cases through a small
 * rig whose lettered listeners log their name and then run an action; the later cases cover
 * listener identity, passed values, exceptions and lifetimes. The rule behind most of them is that
 * a removal works at once, while a listener added during a dispatch waits in a pending list and
 * joins at the end for the next dispatch.
 */
#include "nativeExtensions/signals/ExtensionSignal.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/signals/Signal.h"

using lobwick::nativeExtensions::ExtensionSignal0;
using lobwick::nativeExtensions::ExtensionSignal1;
using lobwick::platform::ConnectionSet;
using lobwick::platform::ScopedConnection;

namespace {

// Listeners named by one letter, each with its own identity (a key), logging their name when
// called and then running what the case gives them.
struct Rig {
    ExtensionSignal0 signal;
    std::vector<std::string> log;
    std::map<char, std::function<void()>> actions;
    // Only the addresses matter: each letter gets a distinct one as its identity. Names must be
    // 'A' to 'Z', since key() uses the letter as an index without checking it.
    char keys[26] = {};

    const void* key(char name) { return &keys[name - 'A']; }
    // The action is looked up when the listener is called, not when it is added, so a case may set
    // it before or after add. The callable holds a pointer to this rig, so the rig must stay where
    // it is while the signal has listeners.
    std::function<void()> slot(char name) {
        return [this, name] {
            log.push_back(std::string(1, name));
            auto it = actions.find(name);
            if (it != actions.end() && it->second) it->second();
        };
    }
    void add(char name) { signal.add(key(name), slot(name)); }
    // Uses the same key as add, so both calls speak about one listener, whichever comes first.
    void addOnce(char name) { signal.addOnce(key(name), slot(name)); }
    void remove(char name) { signal.remove(key(name)); }
    // What `name` does when called, the first time only.
    void onFirst(char name, std::function<void()> act) {
        // The flag is set before the action runs, so the action is used up even if it throws or
        // leads to another dispatch.
        actions[name] = [act = std::move(act), done = false]() mutable {
            if (done) return;
            done = true;
            act();
        };
    }
    // What `name` does every time it is called.
    void onEvery(char name, std::function<void()> act) { actions[name] = std::move(act); }
    // The log is cleared first, so the result holds the calls of this one dispatch.
    std::vector<std::string> run() {
        log.clear();
        signal.dispatch();
        return log;
    }
};

using Log = std::vector<std::string>;

}  // namespace

// Each row gets two dispatches: the first shows what happens while the list is being changed, the
// second what the list became. The number of listeners is read after the second.
TEST(ExtensionSignal, ReentrantChangesFollowTheLiveAndPendingLists) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> arrange;
        Log first;
        std::function<void(Rig&)> between;  // after the first dispatch
        Log second;
        std::size_t listenersAfter;
    };
    const std::vector<Case> cases = {
        {"the same listener added twice is called once, one remove stops it",
         [](Rig& r) {
             r.add('A');
             r.add('A');
         },
         {"A"},
         [](Rig& r) { r.remove('A'); },
         {},
         0},
        {"one added during a dispatch first runs at the next, after the earlier ones",
         [](Rig& r) {
             r.onFirst('A', [&r] { r.add('C'); });
             r.add('A');
             r.add('B');
         },
         {"A", "B"},
         {},
         {"A", "B", "C"},
         3},
        {"one added and removed in the same dispatch never joins",
         [](Rig& r) {
             // Both actions run in each dispatch, so C is added and taken back twice and still
             // never shows up in a log or in the count.
             r.onEvery('A', [&r] { r.add('C'); });
             r.onEvery('B', [&r] { r.remove('C'); });
             r.add('A');
             r.add('B');
         },
         {"A", "B"},
         {},
         {"A", "B"},
         2},
        {"a listener removing a later one: the later one is not called",
         [](Rig& r) {
             r.onFirst('A', [&r] { r.remove('B'); });
             r.add('A');
             r.add('B');
             r.add('C');
         },
         {"A", "C"},
         {},
         {"A", "C"},
         2},
        {"a listener removing itself: the walk goes on",
         [](Rig& r) {
             // A leaves the list while it is being called. The walk must still reach B, which
             // comes right after the gap.
             r.onEvery('A', [&r] { r.remove('A'); });
             r.add('A');
             r.add('B');
         },
         {"A", "B"},
         {},
         {"B"},
         1},
        {"a listener removing itself and then the next one: the next one is skipped",
         [](Rig& r) {
             // Two removals in one call, the current listener and the one after it. C must be
             // neither skipped nor called twice, and the next row checks the same with the
             // removals swapped.
             r.onEvery('A', [&r] {
                 r.remove('A');
                 r.remove('B');
             });
             r.add('A');
             r.add('B');
             r.add('C');
         },
         {"A", "C"},
         {},
         {"C"},
         1},
        {"a listener removing the next one and then itself",
         [](Rig& r) {
             r.onEvery('A', [&r] {
                 r.remove('B');
                 r.remove('A');
             });
             r.add('A');
             r.add('B');
             r.add('C');
         },
         {"A", "C"},
         {},
         {"C"},
         1},
        {"one removed and added again in a dispatch runs at the next one, at the end",
         [](Rig& r) {
             // The removal works at once, so B misses this dispatch, and the new add is pending,
             // so B comes back behind C: first A, C and then A, C, B.
             r.onFirst('A', [&r] {
                 r.remove('B');
                 r.add('B');
             });
             r.add('A');
             r.add('B');
             r.add('C');
         },
         {"A", "C"},
         {},
         {"A", "C", "B"},
         3},
        {"removeAll from a listener ends the dispatch; a former listener can be added again",
         [](Rig& r) {
             r.onEvery('B', [&r] { r.signal.removeAll(); });
             r.add('A');
             r.add('B');
             r.add('C');
         },
         {"A", "B"},
         [](Rig& r) { r.add('A'); },
         {"A"},
         1},
        {"a listener added after removeAll in the same call joins the next dispatch",
         [](Rig& r) {
             // The order inside the call decides: D is added after removeAll and survives it. In
             // the next row D is already pending when removeAll comes and is dropped.
             r.onFirst('B', [&r] {
                 r.signal.removeAll();
                 r.add('D');
             });
             r.add('A');
             r.add('B');
             r.add('C');
         },
         {"A", "B"},
         {},
         {"D"},
         1},
        {"removeAll drops the pending listeners too",
         [](Rig& r) {
             r.onFirst('A', [&r] { r.add('D'); });
             r.onFirst('B', [&r] { r.signal.removeAll(); });
             r.add('A');
             r.add('B');
         },
         {"A", "B"},
         {},
         {},
         0},
        {"a once-listener is called by exactly one dispatch",
         [](Rig& r) {
             r.addOnce('A');
             r.add('B');
         },
         {"A", "B"},
         {},
         {"B"},
         1},
        {"addOnce after add leaves a permanent listener",
         [](Rig& r) {
             // The second registration under a key is ignored, so the first one decides whether
             // the listener is permanent. The next row shows the same rule the other way round.
             r.add('A');
             r.addOnce('A');
         },
         {"A"},
         {},
         {"A"},
         1},
        {"add after addOnce leaves a once-listener",
         [](Rig& r) {
             r.addOnce('A');
             r.add('A');
         },
         {"A"},
         {},
         {},
         0},
        {"a once-listener removed by an earlier listener is not called",
         [](Rig& r) {
             // B is gone before its turn, so its one call is not used up. Added again between the
             // dispatches, it is called in the second and then leaves, and only A is counted.
             r.onFirst('A', [&r] { r.remove('B'); });
             r.add('A');
             r.addOnce('B');
         },
         {"A"},
         [](Rig& r) { r.addOnce('B'); },
         {"A", "B"},
         1},
        {"remove of a listener never added does nothing",
         [](Rig& r) {
             r.remove('Z');
             r.add('A');
             r.remove('Z');
         },
         {"A"},
         {},
         {"A"},
         1},
        {"a dispatch with no listeners does nothing", [](Rig&) {}, {}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.arrange(rig);
        EXPECT_EQ(rig.run(), c.first);
        // Many rows leave this step empty, and calling an empty std::function would throw.
        if (c.between) c.between(rig);
        EXPECT_EQ(rig.run(), c.second);
        EXPECT_EQ(rig.signal.numListeners(), c.listenersAfter);
    }
}

TEST(ExtensionSignal, AnOwnerAndMemberIsOneListenerAndAnotherOwnerIsAnother) {
    struct Owner {
        std::vector<std::string>* log;
        std::string name;
        void on() { log->push_back(name); }
    };
    std::vector<std::string> log;
    Owner a{&log, "a"}, b{&log, "b"};
    ExtensionSignal0 s;
    s.add(&a, &Owner::on);
    s.add(&b, &Owner::on);
    // Already present as a permanent listener, so this changes nothing. That the remove after the
    // dispatch answers true proves it.
    s.addOnce(&a, &Owner::on);
    s.dispatch();
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_TRUE(s.remove(&a, &Owner::on));
    EXPECT_FALSE(s.remove(&a, &Owner::on));
    log.clear();
    s.dispatch();
    EXPECT_EQ(log, (Log{"b"}));
}

TEST(ExtensionSignal, TheOneValueKindHandsOnTheVeryValue) {
    struct Record {
        std::string id;
    };
    ExtensionSignal1<Record> records;
    ExtensionSignal1<std::vector<int>> lists;
    const Record record{"7"};
    const std::vector<int> list{1, 2, 3};
    // Keeps addresses, not contents, so a copy made on the way to a listener would fail the
    // comparison below.
    std::vector<const void*> seen;
    records.add([&seen](const Record& r) { seen.push_back(&r); });
    // The same body as the line above, but without an owner each callable is a listener of its
    // own, so the record is seen twice.
    records.add([&seen](const Record& r) { seen.push_back(&r); });
    lists.add([&seen](const std::vector<int>& l) { seen.push_back(&l); });
    records.dispatch(record);
    lists.dispatch(list);
    EXPECT_EQ(seen, (std::vector<const void*>{&record, &record, &list}));
}

TEST(ExtensionSignal, AListenerThatThrowsEndsTheDispatchAndLeavesTheSignalUsable) {
    Rig r;
    // D goes to the pending list and A leaves at once, both before the throw. C is never reached
    // in that dispatch.
    r.onFirst('B', [&r] {
        r.add('D');
        r.remove('A');
        throw std::runtime_error("listener failed");
    });
    r.add('A');
    r.add('B');
    r.add('C');
    r.log.clear();
    EXPECT_THROW(r.signal.dispatch(), std::runtime_error);
    EXPECT_EQ(r.log, (Log{"A", "B"}));
    // No dispatch runs now: an add joins the live list at once, after the one added mid-dispatch.
    r.add('E');
    // The changes made before the throw all held: A is gone, and D joined although its dispatch
    // never finished, ahead of E. B does not throw again because its action was used up.
    EXPECT_EQ(r.run(), (Log{"B", "C", "D", "E"}));
    // A once-listener that throws was still called by its one dispatch.
    Rig once;
    once.onEvery('A', [] { throw std::runtime_error("once"); });
    once.addOnce('A');
    once.add('B');
    EXPECT_THROW(once.signal.dispatch(), std::runtime_error);
    EXPECT_EQ(once.run(), (Log{"B"}));
}

TEST(ExtensionSignal, AListenerWhoseOwnerWasDestroyedIsNeverCalled) {
    struct Owner {
        std::vector<std::string>* log;
        std::string name;
        // Holds the connections of this owner's listeners, so destroying the owner takes them out
        // of the signal. The signal itself has only a plain pointer to the owner.
        ConnectionSet connections;
        std::function<void()> then;
        void on() {
            log->push_back(name);
            // A copy: the call may destroy this owner.
            if (then) {
                auto run = then;
                run();
            }
        }
    };
    std::vector<std::string> log;
    ExtensionSignal0 s;
    // Each owner lives on the heap, so its address stays fixed and it can be destroyed on its own
    // from inside a listener.
    auto a = std::make_unique<Owner>(Owner{&log, "a", {}, {}});
    auto b = std::make_unique<Owner>(Owner{&log, "b", {}, {}});
    auto c = std::make_unique<Owner>(Owner{&log, "c", {}, {}});
    a->connections += s.add(a.get(), &Owner::on);
    b->connections += s.add(b.get(), &Owner::on);
    c->connections += s.add(c.get(), &Owner::on);
    // During a dispatch: the first destroys the second, and the third destroys itself in its call.
    a->then = [&b] { b.reset(); };
    c->then = [&c] { c.reset(); };
    // When a runs it destroys b, which is therefore never called. Then c logs its name and
    // destroys itself, and only a is left to count.
    s.dispatch();
    EXPECT_EQ(log, (Log{"a", "c"}));
    EXPECT_EQ(s.numListeners(), 1u);
    // Outside a dispatch, and through a scoped connection of a plain callable.
    a.reset();
    int calls = 0;
    {
        // Disconnects at the closing brace, so the callable sees this one dispatch and the count
        // stays at 1.
        ScopedConnection scoped = s.add([&calls] { ++calls; });
        s.dispatch();
    }
    log.clear();
    s.dispatch();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(ExtensionSignal, AListenerMayDestroyItsSignal) {
    auto s = std::make_unique<ExtensionSignal0>();
    int later = 0;
    // The signal is destroyed while its own dispatch is running. The dispatch has to end there
    // without calling the second listener.
    s->add([&s] { s.reset(); });
    s->add([&later] { ++later; });
    s->dispatch();
    EXPECT_EQ(later, 0);
}

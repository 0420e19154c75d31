/*
 * Exercises the entity component engine: entities hold one component per type, node lists gather
 * the entities that have the components a node class asks for, and systems run by priority on each
 * update. Nodes point at the components and do not copy them, and adding or removing components or
 * entities changes the lists at once, even in the middle of a walk. What is removed during an
 * update stays alive until it ends, which the tests watch through weak pointers. Probe systems
 * write tags into a shared log, so the order of calls can be compared as a list. The last test
 * covers the pool that hands disposed components out again.
 */
#include "platform/ecs/ComponentPool.h"
#include "platform/ecs/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ecs = lobwick::platform::ecs;
using ecs::Engine;
using ecs::Entity;

namespace {

struct Position {
    double x = 0, y = 0, z = 0;
};
struct Display {
    int layer = 0;
};
struct Running {
    double speed = 0;
};
// Adds nothing to its base, so the two differ by type alone, which is what lookup and membership
// go by.
struct DerivedPosition : Position {};

struct RenderNode : ecs::Node<RenderNode> {
    Position* position = nullptr;
    Display* display = nullptr;
    // An entity joins when it has a component for both members listed here, and the node's
    // pointers are then set to those components.
    static constexpr auto fields = ecs::fields(&RenderNode::position, &RenderNode::display);
};

struct RunningNode : ecs::Node<RunningNode> {
    Running* runner = nullptr;
    Position* position = nullptr;
    int cache = 7;  // not a field: reset whenever a node is handed out
    // cache is left out because a listed member demands a component of its type; listing it would
    // ask entities for an int.
    static constexpr auto fields = ecs::fields(&RunningNode::runner, &RunningNode::position);
};

// A member that is not a pointer still demands a component of its type.
struct UserNode : ecs::Node<UserNode> {
    Position* position = nullptr;
    bool isUser = true;
    static constexpr auto fields = ecs::fields(&UserNode::position, &UserNode::isUser);
};

// Dereferences, failing the test loudly instead of crashing on nullptr.
template <class T>
T& deref(T* p) {
    if (!p) throw std::runtime_error("unexpected nullptr");
    return *p;
}

// Throws if no entity has the name, so callers can use the result unchecked. The reference does
// not own the entity.
Entity& byName(Engine& engine, const char* name) {
    return deref(engine.getEntityByName(name));
}

// Gives the entity just what RenderNode asks for, so it joins that list on entering an engine. The
// components are new on each call, so two such entities share nothing.
std::shared_ptr<Entity> renderable(const std::string& name) {
    auto e = std::make_shared<Entity>(name);
    e->add(std::make_shared<Position>()).add(std::make_shared<Display>());
    return e;
}

// Walks the list in its own order, so one comparison checks both who is in it and where.
template <class N>
std::vector<std::string> names(ecs::NodeList<N>& list) {
    std::vector<std::string> out;
    for (N& n : list)
        out.push_back(n.entity->name());
    return out;
}

// Runs a callback on update; records its tag into a shared log.
struct Probe : ecs::System {
    std::vector<std::string>* log;
    std::string tag;
    std::function<void()> onUpdate;
    Probe(std::vector<std::string>* l, std::string t, std::function<void()> f = {})
        : log(l), tag(std::move(t)), onUpdate(std::move(f)) {}
    void update(double) override {
        // Logged before the callback runs, so the tag is there even if the callback throws or
        // removes this system, and tags of systems it adds come later.
        log->push_back(tag);
        // Calling an empty std::function would throw, and probes made without a callback have one.
        if (onUpdate) onUpdate();
    }
};

}  // namespace

TEST(EcsEntity, HoldsOneComponentPerExactType) {
    Entity e("e");
    auto p1 = std::make_shared<Position>();
    auto p2 = std::make_shared<Position>();
    e.add(p1);
    e.add(p2);  // replaces
    // Kept under its own type beside the Position, not in place of it, so two components are left:
    // p2 and this one.
    e.add(std::make_shared<DerivedPosition>());
    EXPECT_EQ(e.get<Position>(), p2.get());
    EXPECT_NE(e.get<DerivedPosition>(), nullptr);
    EXPECT_EQ(e.components().size(), 2u);
    EXPECT_FALSE(e.has<Display>());
    // remove hands the component back to the caller, and gives null when there is none of that
    // type.
    EXPECT_EQ(e.remove<Position>(), p2);
    EXPECT_EQ(e.remove<Position>(), nullptr);
    // The type is known even though the pointer is empty, but a null component is refused and not
    // stored.
    EXPECT_THROW(e.add(std::shared_ptr<Display>()), std::invalid_argument);
}

TEST(EcsEntity, ComponentSignalsFollowFamilyChanges) {
    Engine engine;
    // Asked for before the components are added, so the handlers below are connected in time to
    // see the entity join.
    auto& list = engine.getNodeList<RenderNode>();
    auto e = std::make_shared<Entity>("e");
    engine.addEntity(e);
    std::vector<std::string> log;
    list.nodeAdded.add([&](RenderNode&) { log.push_back("nodeAdded"); });
    list.nodeRemoved.add([&](RenderNode& n) {
        // The node still points at the component being removed.
        log.push_back("nodeRemoved" + std::to_string(n.display->layer));
    });
    e->componentAdded.add([&](Entity&, ecs::TypeId t) {
        log.push_back(t == ecs::typeId<Display>() ? "addedDisplay" : "addedOther");
    });
    e->componentRemoved.add([&](Entity&, ecs::TypeId) { log.push_back("removed"); });
    e->add(std::make_shared<Position>());
    // The layer number marks the object: "nodeRemoved3" shows that the node still held the old
    // Display, and not the one with layer 4, when it left.
    e->add(std::make_shared<Display>(Display{3}));
    e->add(std::make_shared<Display>(Display{4}));  // replace: leaves, then joins again
    e->remove<Display>();
    // On an add the node joins before componentAdded is sent, and on a removal it leaves before
    // componentRemoved. The first Position completes no node, hence "addedOther" alone. The
    // replacement gives four entries, from "nodeRemoved3" to the second "addedDisplay".
    EXPECT_EQ(log,
              (std::vector<std::string>{"addedOther", "nodeAdded", "addedDisplay", "nodeRemoved3", "removed",
                                        "nodeAdded", "addedDisplay", "nodeRemoved4", "removed"}));
}

TEST(EcsFamily, MembershipNeedsEveryComponentOfExactType) {
    struct Case {
        const char* what;
        std::function<void(Entity&)> build;
        bool member;
    };
    const std::vector<Case> cases = {
        {"both", [](Entity& e) { e.add(std::make_shared<Position>()).add(std::make_shared<Display>()); },
         true},
        {"position only", [](Entity& e) { e.add(std::make_shared<Position>()); }, false},
        {"derived position",
         [](Entity& e) { e.add(std::make_shared<DerivedPosition>()).add(std::make_shared<Display>()); },
         false},
        {"derived held as base",
         [](Entity& e) {
             // The type is taken from the pointer's static type, so this counts as a Position
             // although the object is a DerivedPosition.
             e.add(std::shared_ptr<Position>(std::make_shared<DerivedPosition>()))
                 .add(std::make_shared<Display>());
         },
         true},
        {"derived tagged as derived",
         [](Entity& e) {
             std::shared_ptr<Position> p = std::make_shared<DerivedPosition>();
             // The tag decides here, not the pointer: tagged as DerivedPosition, the component
             // does not meet the demand for a Position.
             e.add(ecs::AnyObject(ecs::typeId<DerivedPosition>(), p)).add(std::make_shared<Display>());
         },
         false},
    };
    for (const Case& c : cases) {
        // Tries both ways into a list: an entity added while the family exists, and a family made
        // later from the entities already present. Both must give the same answer.
        for (bool familyFirst : {true, false}) {
            Engine engine;
            auto e = std::make_shared<Entity>("e");
            // Called for its effect alone, since asking for the list makes the family.
            if (familyFirst) engine.getNodeList<RenderNode>();
            c.build(*e);
            engine.addEntity(e);
            auto& list = engine.getNodeList<RenderNode>();
            EXPECT_EQ(list.size(), c.member ? 1u : 0u) << c.what << " familyFirst=" << familyFirst;
            if (c.member) {
                EXPECT_EQ(deref(list.first()).position, e->get<Position>()) << c.what;
                EXPECT_EQ(deref(list.first()).entity, e.get()) << c.what;
            }
        }
    }
}

TEST(EcsFamily, NonPointerMemberKeepsFamilyEmpty) {
    Engine engine;
    engine.addEntity(renderable("player"));
    EXPECT_TRUE(engine.getNodeList<UserNode>().empty());
    // A bool component meets the demand made by isUser. The family exists by now, so it has to
    // notice the change on an entity already in the engine.
    deref(engine.getEntityByName("player")).add(std::make_shared<bool>(true));
    EXPECT_EQ(engine.getNodeList<UserNode>().size(), 1u);
}

TEST(EcsFamily, SharedComponentIsOneObjectForBothNodes) {
    Engine engine;
    auto ball = renderable("ball");
    auto flame = std::make_shared<Entity>("flame");
    flame->add(ball->getShared<Position>()).add(std::make_shared<Display>());
    engine.addEntity(ball);
    engine.addEntity(flame);
    auto& list = engine.getNodeList<RenderNode>();
    ASSERT_EQ(names(list), (std::vector<std::string>{"ball", "flame"}));
    for (RenderNode& n : list)
        n.position->x += 1;  // both nodes write one object
    // x starts at 0 and the loop adds 1 through each of the two nodes; separate copies would both
    // hold 1.
    EXPECT_EQ(deref(ball->get<Position>()).x, 2);
    EXPECT_EQ(flame->get<Position>(), ball->get<Position>());
    // Removing the shared component from one entity leaves the other's membership alone.
    flame->remove<Position>();
    EXPECT_EQ(names(list), std::vector<std::string>{"ball"});
}

TEST(EcsFamily, OrderFollowsCompletionAndSwap) {
    Engine engine;
    auto& list = engine.getNodeList<RenderNode>();
    // Enters the engine first but has no components yet, so its place in the list will depend on
    // when it is completed.
    auto a = std::make_shared<Entity>("a");
    auto b = renderable("b");
    auto c = renderable("c");
    engine.addEntity(a);
    engine.addEntity(b);
    engine.addEntity(c);
    a->add(std::make_shared<Position>()).add(std::make_shared<Display>());  // completes last
    EXPECT_EQ(names(list), (std::vector<std::string>{"b", "c", "a"}));
    // Exchanges the places of the two nodes and leaves the one between alone: b, c, a becomes a,
    // c, b.
    list.swap(deref(list.nodeOf(*b)), deref(list.nodeOf(*a)));
    EXPECT_EQ(names(list), (std::vector<std::string>{"a", "c", "b"}));
    // A family made after the entities lists them in entity order.
    EXPECT_EQ(names(engine.getNodeList<RunningNode>()), std::vector<std::string>{});
    // The running family exists by now, so its order follows who gets Running first: b, then a,
    // although a entered the engine before b.
    b->add(std::make_shared<Running>());
    a->add(std::make_shared<Running>());
    EXPECT_EQ(names(engine.getNodeList<RunningNode>()), (std::vector<std::string>{"b", "a"}));
}

TEST(EcsFamily, IterationSurvivesRemovals) {
    // Each case removes something while the walk stands on the node of `at`; `seen` is the walk.
    struct Case {
        const char* what;
        std::string at;
        std::function<void(Engine&, ecs::NodeList<RenderNode>&)> act;
        std::vector<std::string> seen;
        std::vector<std::string> after;
    };
    // The walk goes on from the node it stands on: nodes removed ahead of it are skipped, and
    // nodes appended behind the last one are reached. Replacing b's Display makes b leave and join
    // at the end, so it is seen twice.
    const std::vector<Case> cases = {
        {"current leaves by component",
         "b",
         [](Engine& en, auto&) { byName(en, "b").remove<Display>(); },
         {"a", "b", "c", "d"},
         {"a", "c", "d"}},
        {"current entity removed",
         "b",
         [](Engine& en, auto&) { en.removeEntity(byName(en, "b")); },
         {"a", "b", "c", "d"},
         {"a", "c", "d"}},
        {"current and next removed",
         "b",
         [](Engine& en, auto&) {
             // Removes both the node under the walk and the one it would step to next, so the walk
             // still has to find its way to d.
             en.removeEntity(byName(en, "b"));
             en.removeEntity(byName(en, "c"));
         },
         {"a", "b", "d"},
         {"a", "d"}},
        {"earlier removed",
         "c",
         [](Engine& en, auto&) { byName(en, "a").remove<Position>(); },
         {"a", "b", "c", "d"},
         {"b", "c", "d"}},
        {"last removed",
         "a",
         [](Engine& en, auto&) { en.removeEntity(byName(en, "d")); },
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"all removed", "a", [](Engine& en, auto&) { en.removeAllEntities(); }, {"a"}, {}},
        {"joiner is reached",
         "a",
         [](Engine& en, auto&) { en.addEntity(renderable("e")); },
         {"a", "b", "c", "d", "e"},
         {"a", "b", "c", "d", "e"}},
        {"leaves and joins again",
         "b",
         [](Engine& en, auto&) { byName(en, "b").add(std::make_shared<Display>()); },
         {"a", "b", "c", "d", "b"},
         {"a", "c", "d", "b"}},
        {"swap with later",
         "a",
         [](Engine& en, ecs::NodeList<RenderNode>& l) {
             // After the swap the list is c, b, a, d, with the walk still on a, now third. The
             // trace shows it carrying on from the old first place: b, then a again, then d, while
             // c is missed.
             l.swap(deref(l.nodeOf(byName(en, "a"))), deref(l.nodeOf(byName(en, "c"))));
         },
         {"a", "b", "a", "d"},
         {"c", "b", "a", "d"}},
    };
    for (const Case& c : cases) {
        Engine engine;
        for (const char* n : {"a", "b", "c", "d"})
            engine.addEntity(renderable(n));
        auto& list = engine.getNodeList<RenderNode>();
        std::vector<std::string> seen;
        for (RenderNode& n : list) {
            seen.push_back(n.entity->name());
            // Makes the change happen once: for "b" the offset is 1, so two names must have been
            // seen. When b comes round again five have been seen and nothing happens; otherwise
            // the case that rejoins would put b at the end again and again.
            if (n.entity->name() == c.at && seen.size() == 1u + static_cast<std::size_t>(c.at[0] - 'a')) {
                c.act(engine, list);
                // The current node stays readable after it has left.
                EXPECT_NE(n.entity, nullptr);
            }
        }
        EXPECT_EQ(seen, c.seen) << c.what;
        // A second walk reads the final order, apart from what the disturbed walk happened to see.
        EXPECT_EQ(names(list), c.after) << c.what;
        EXPECT_EQ(list.size(), c.after.size()) << c.what;
    }
}

TEST(EcsFamily, RecycledNodesStartFresh) {
    Engine engine;
    auto e = renderable("e");
    e->add(std::make_shared<Running>());
    engine.addEntity(e);
    auto& list = engine.getNodeList<RunningNode>();
    // Marks the node, so one handed out again without a reset would show 1 below and not the
    // default 7.
    deref(list.first()).cache = 1;
    e->remove<Running>();
    e->add(std::make_shared<Running>());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(deref(list.first()).cache, 7);
    EXPECT_EQ(deref(list.first()).runner, e->get<Running>());
}

TEST(EcsEngine, EntitiesAreOrderedAndUniqueByName) {
    Engine engine;
    engine.addEntity(std::make_shared<Entity>("a"));
    engine.addEntity(std::make_shared<Entity>());
    engine.addEntity(std::make_shared<Entity>());  // unnamed entities never clash
    engine.addEntity(std::make_shared<Entity>("b"));
    // The refused entity leaves nothing behind, as the count of four that follows shows: two named
    // and two unnamed.
    EXPECT_THROW(engine.addEntity(std::make_shared<Entity>("a")), std::logic_error);
    ASSERT_EQ(engine.entities().size(), 4u);
    EXPECT_EQ(engine.entities().back()->name(), "b");
    EXPECT_EQ(engine.getEntityByName(""), nullptr);
    Entity* a = engine.getEntityByName("a");
    ASSERT_NE(a, nullptr);
    Engine other;
    // The entity is still in the first engine, and an entity can be in one engine at a time.
    EXPECT_THROW(other.addEntity(engine.entities().front()), std::logic_error);
    // Removal also gives the name free: the lookup then finds nothing and another "a" may join.
    engine.removeEntity(*a);
    EXPECT_EQ(engine.getEntityByName("a"), nullptr);
    EXPECT_NO_THROW(engine.addEntity(std::make_shared<Entity>("a")));
}

TEST(EcsEngine, SystemsRunByPriorityThenAddOrder) {
    Engine engine;
    std::vector<std::string> log;
    engine.addSystem(std::make_shared<Probe>(&log, "7a"), 7);
    engine.addSystem(std::make_shared<Probe>(&log, "1a"), 1);
    engine.addSystem(std::make_shared<Probe>(&log, "7b"), 7);
    auto& p2 = engine.addSystem(std::make_shared<Probe>(&log, "2"), 2);
    engine.addSystem(std::make_shared<Probe>(&log, "1b"), 1);
    engine.update(0.1);
    // Lower numbers run first, and equal ones keep the order in which they were added, whatever
    // came in between.
    EXPECT_EQ(log, (std::vector<std::string>{"1a", "1b", "2", "7a", "7b"}));
    // Several systems have this type. The lookup gives the first in running order, which is "1a",
    // and not the first one added, "7a".
    EXPECT_EQ(deref(engine.getSystem<Probe>()).tag, "1a");
    EXPECT_EQ(p2.priority(), 2);
    engine.removeSystem(p2);
    log.clear();
    engine.update(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"1a", "1b", "7a", "7b"}));
}

TEST(EcsEngine, ChangesToSystemsDuringAnUpdate) {
    // Systems at 1, 2, 3; the one tagged "2" makes a change while it runs.
    struct Case {
        const char* what;
        std::function<void(Engine&, std::vector<std::string>&)> act;
        std::vector<std::string> first, second;
    };
    // Makes an action that copies its tag and priority. The log is passed in on the call because
    // each case has its own.
    auto add = [](const char* tag, int priority) {
        return [=](Engine& en, std::vector<std::string>& log) {
            en.addSystem(std::make_shared<Probe>(&log, tag), priority);
        };
    };
    // What counts is where the new system lands. At 2 it goes behind the running "2" and at 3
    // behind "3", so it still runs in this update. At 1 or 0 it lands in front and has to wait for
    // the next one.
    const std::vector<Case> cases = {
        {"added after the running one, same priority",
         add("n", 2),
         {"1", "2", "n", "3"},
         {"1", "2", "n", "3"}},
        {"added later", add("n", 3), {"1", "2", "3", "n"}, {"1", "2", "3", "n"}},
        {"added before", add("n", 1), {"1", "2", "3"}, {"1", "n", "2", "3"}},
        {"added at a lower priority", add("n", 0), {"1", "2", "3"}, {"n", "1", "2", "3"}},
    };
    for (const Case& c : cases) {
        Engine engine;
        std::vector<std::string> log;
        // Without this flag the second update would add another "n" and its log would no longer
        // match.
        bool done = false;
        engine.addSystem(std::make_shared<Probe>(&log, "1"), 1);
        engine.addSystem(std::make_shared<Probe>(&log, "2",
                                                 [&] {
                                                     if (!done) c.act(engine, log);
                                                     done = true;
                                                 }),
                         2);
        engine.addSystem(std::make_shared<Probe>(&log, "3"), 3);
        engine.update(0);
        EXPECT_EQ(log, c.first) << c.what;
        log.clear();
        engine.update(0);
        EXPECT_EQ(log, c.second) << c.what;
    }
}

TEST(EcsEngine, RemovingSystemsDuringAnUpdate) {
    for (const char* victim : {"1", "2", "3"}) {
        Engine engine;
        std::vector<std::string> log;
        std::vector<std::shared_ptr<Probe>> probes;
        for (const char* t : {"1", "2", "3"})
            probes.push_back(std::make_shared<Probe>(&log, t));
        // Turns the digit into an index, so "1" gives 0. The raw and weak pointers do not keep the
        // system alive.
        Probe* target = probes[static_cast<std::size_t>(victim[0] - '1')].get();
        std::weak_ptr<Probe> watch = probes[static_cast<std::size_t>(victim[0] - '1')];
        probes[1]->onUpdate = [&] {
            // For "2" this removes the system whose callback is running, so destroying it at once
            // would destroy this lambda while it is being executed.
            engine.removeSystem(*target);
            EXPECT_FALSE(watch.expired());  // kept alive for the rest of the update
        };
        for (int i = 0; i < 3; ++i)
            engine.addSystem(probes[static_cast<std::size_t>(i)], i + 1);
        // Drops the test's own references, so watch tells how long the engine holds the system.
        probes.clear();
        engine.update(0);
        std::vector<std::string> expected = {"1", "2", "3"};
        // "1" has run by then and "2" has logged its tag before its callback, so only the removal
        // of "3" shortens this update's log.
        if (std::string(victim) == "3") expected = {"1", "2"};
        EXPECT_EQ(log, expected) << victim;
        EXPECT_TRUE(watch.expired()) << victim;
        EXPECT_EQ(engine.numSystems(), 2u);
    }
}

TEST(EcsEngine, SystemLifecycleAndRemovedThingsLiveToTheEndOfTheUpdate) {
    struct Life : ecs::System {
        std::vector<std::string>* log;
        explicit Life(std::vector<std::string>* l) : log(l) {}
        void addToEngine(Engine&) override { log->push_back("add"); }
        void removeFromEngine(Engine&) override { log->push_back("remove"); }
    };
    std::vector<std::string> log;
    Engine engine;
    auto sys = std::make_shared<Life>(&log);
    engine.addSystem(sys, 1);
    engine.addSystem(sys, 5);  // already there: ignored
    EXPECT_EQ(engine.numSystems(), 1u);
    auto e = renderable("e");
    std::weak_ptr<Entity> we = e;
    std::weak_ptr<Position> wp = e->getShared<Position>();
    // Moves the test's strong reference into the engine, so from here on expiry depends on the
    // engine alone.
    engine.addEntity(std::move(e));
    engine.addSystem(std::make_shared<Probe>(&log, "u",
                                             [&] {
                                                 Entity* x = engine.getEntityByName("e");
                                                 if (!x) return;
                                                 // The component goes first, so once it has left the
                                                 // entity, it is the engine that must keep it alive
                                                 // until the update ends.
                                                 x->remove<Position>();
                                                 engine.removeEntity(*x);
                                                 EXPECT_FALSE(we.expired());
                                                 EXPECT_FALSE(wp.expired());
                                             }),
                     2);
    engine.update(0);
    EXPECT_TRUE(we.expired());
    EXPECT_TRUE(wp.expired());
    engine.removeAllSystems();
    // There is one "add" for two addSystem calls, so the ignored call did not start the system
    // again. "u" comes from the probe, and "remove" from Life when the systems are taken out.
    EXPECT_EQ(log, (std::vector<std::string>{"add", "u", "remove"}));
    EXPECT_EQ(engine.numSystems(), 0u);
}

TEST(EcsEngine, NestedUpdateIsRefusedAndAThrowingSystemLeavesTheEngineUsable) {
    Engine engine;
    std::vector<std::string> log;
    bool nestedThrew = false;
    bool fail = true;
    engine.addSystem(std::make_shared<Probe>(&log, "a",
                                             [&] {
                                                 // The refusal is caught inside the callback; if it
                                                 // got out, it would end the outer update with the
                                                 // wrong exception.
                                                 try {
                                                     engine.update(0);
                                                 } catch (const std::logic_error&) {
                                                     nestedThrew = true;
                                                 }
                                                 // Thrown in the first update alone, to see that
                                                 // update passes it on to the caller.
                                                 if (fail) throw std::runtime_error("boom");
                                             }),
                     1);
    EXPECT_THROW(engine.update(0), std::runtime_error);
    EXPECT_TRUE(nestedThrew);
    // If this stayed true after the exception, the next update would look like a nested one and be
    // refused.
    EXPECT_FALSE(engine.updating());
    fail = false;
    EXPECT_NO_THROW(engine.update(0));
}

TEST(EcsComponentPool, RecyclesAndEmpties) {
    struct Reaction {
        double time = 0;
    };
    using Pool = ecs::ComponentPool<Reaction>;
    // The pool is reached through static calls and so outlives any one test; the counts below need
    // it to start empty.
    Pool::empty();
    auto a = Pool::get();
    a->time = 2;
    Pool::dispose(a);
    Pool::dispose(a);  // twice: still one entry
    // Null is accepted and adds no entry, so the size stays at 1.
    Pool::dispose(nullptr);
    EXPECT_EQ(Pool::size(), 1u);
    auto b = Pool::get();
    EXPECT_EQ(b, a);
    // The pool does not reset the values, so whoever takes a component has to set its fields.
    EXPECT_EQ(b->time, 2);  // handed back as disposed
    // The only entry is in use as b, so the pool has to make a new object.
    EXPECT_NE(Pool::get(), a);
    // Puts an entry back, so that the next call has something to clear. That call empties this
    // pool without being told its type.
    Pool::dispose(b);
    ecs::emptyComponentPools();
    EXPECT_EQ(Pool::size(), 0u);
}

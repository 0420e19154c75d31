/*
 * Checks how an EngineCodec turns an Engine's world into JSON and lays such JSON over a live
 * world. describe() has to run on a codec first, since it supplies the type names and fields that
 * records are written and matched by; build() makes the small world that the whole-world tests
 * store. Tests on single fields skip the Engine: they take a type's codec from codecFor and call
 * it on one object. Reading changes existing objects in place, so the tests compare pointers as
 * well as values. The last test puts in a codec that logs its calls, to show which codec nested
 * records reach.
 */
#include "platform/ecs/Engine.h"
#include "platform/ecs/EngineCodec.h"
#include "platform/ecs/Reflection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ecs = lobwick::platform::ecs;
using ecs::Engine;
using ecs::EngineCodec;
using ecs::Entity;
using nlohmann::json;

namespace {

// NaN is unequal to itself, so results are checked with std::isnan and not with ==.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Point3 {
    double x = 0, y = 0, z = 0;
};
struct Display {
    int frame = 0;
};
// Has the same members as Point3 but its own registered name, so a record of one type can be
// offered to a field of the other and be turned down by its type alone.
struct Position {
    double x = 0, y = 0, z = 0;
};
struct Ball {
    std::shared_ptr<Point3> velocity;
    Point3 spin;
    int bounces = 0;
    unsigned serial = 0;
    bool inPlay = false;
    std::string lastHit;
    // Starts as NaN, so an untouched Ball takes a number from a record, as the case "NaN takes a
    // number" needs.
    double countdown = kNaN;
    // Not owned by the Ball, so the target has to outlive it. As Display has no codec, the pointer
    // is stored as a bare null and keeps its target when a record is read over it.
    Display* display = nullptr;
};
struct Secret {
    int code = 0;
};

// Throws on null, so a failed lookup ends the test with a message instead of a crash.
template <class T>
T& deref(T* p) {
    if (!p) throw std::runtime_error("unexpected nullptr");
    return *p;
}

// Writes nothing: its type is left out of the stored world.
struct ExcludeCodec : ecs::Codec {
    // An empty optional means no record, and the entity's id list then gets no entry for the
    // component either.
    std::optional<json> write(ecs::ObjectRef, EngineCodec&) override { return std::nullopt; }
    ecs::AnyObject read(const json&, EngineCodec&) override { return {}; }
    void readOver(ecs::ObjectRef, const json&, EngineCodec&) override {}
};

// The strings given here are the type and field names found in the records, so the JSON written
// out in the tests has to change along with them.
void describe(EngineCodec& codec) {
    ecs::Reflection<Point3>(codec, "test.geom::Point3")
        .field("x", &Point3::x)
        .field("y", &Point3::y)
        .field("z", &Point3::z);
    ecs::Reflection<Position>(codec, "test.components::Position")
        .field("x", &Position::x)
        .field("y", &Position::y)
        .field("z", &Position::z);
    ecs::Reflection<Ball>(codec, "test.components::Ball")
        .field("velocity", &Ball::velocity)
        .field("spin", &Ball::spin)
        .field("bounces", &Ball::bounces)
        .field("serial", &Ball::serial)
        .field("inPlay", &Ball::inPlay)
        .field("lastHit", &Ball::lastHit)
        .field("countdown", &Ball::countdown)
        .field("display", &Ball::display);
    ecs::Reflection<Secret>(codec, "test.components::Secret").field("code", &Secret::code);
    // Takes the place of the codec that the field declaration above gave Secret, so its code is
    // not written.
    codec.registerCodec(std::make_shared<ExcludeCodec>(), {ecs::typeId<Secret>()});
}

// Lives at file scope because Ball::display is a raw pointer that must stay valid after build()
// returns.
Display sharedDisplay;

// A small world: the flame holds the ball's own position; Display has no codec; Secret is excluded.
void build(Engine& engine) {
    auto ball = std::make_shared<Entity>("ball");
    // Mixes a fraction with whole numbers, so one object yields both record types: 1.5 becomes a
    // Number, -39 and 3 become int.
    auto pos = std::make_shared<Position>(Position{1.5, -39, 3});
    auto b = std::make_shared<Ball>();
    b->velocity = std::make_shared<Point3>(Point3{10, 20.25, -3});
    b->spin = {1, 2, 3};
    b->bounces = 2;
    // Fits an unsigned but is above the int maximum of 2147483647, so it has to be stored as a
    // Number.
    b->serial = 4000000000u;
    b->inPlay = true;
    b->lastHit = "player";
    // countdown is not set in this function and stays NaN, which the stored form shows as a Number
    // with a null value.
    b->display = &sharedDisplay;
    ball->add(std::make_shared<Display>()).add(pos).add(b).add(std::make_shared<Secret>());
    auto flame = std::make_shared<Entity>("flame");
    // This is the ball's own Position object, not a copy, so both entities must end up listing the
    // same id.
    flame->add(std::make_shared<Display>()).add(pos);
    engine.addEntity(ball);
    engine.addEntity(flame);
}

}  // namespace

// The record type follows the value and not the C++ type: a whole double within the 32-bit int
// range is written as int, other doubles as Number.
TEST(EngineCodec, NativeValueRecordsFollowTheValue) {
    struct Case {
        double v;
        json expected;
    };
    // The limits are tried from both sides: 2147483647 and -2147483648 are still int, while
    // 2147483648 is one too many. JSON has no form for NaN or the infinities, so these carry null.
    const std::vector<Case> cases = {
        {3, {{"type", "int"}, {"value", 3}}},
        {-0.0, {{"type", "int"}, {"value", 0}}},
        {2147483647, {{"type", "int"}, {"value", 2147483647}}},
        {-2147483648.0, {{"type", "int"}, {"value", -2147483648LL}}},
        {2147483648.0, {{"type", "Number"}, {"value", 2147483648.0}}},
        {0.1, {{"type", "Number"}, {"value", 0.1}}},
        {kNaN, {{"type", "Number"}, {"value", nullptr}}},
        {std::numeric_limits<double>::infinity(), {{"type", "Number"}, {"value", nullptr}}},
        {-std::numeric_limits<double>::infinity(), {{"type", "Number"}, {"value", nullptr}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineCodec::writeNumber(c.v), c.expected) << c.v;
    // nlohmann compares numbers by value across its integer and float kinds, so this holds whether
    // the writer stored an unsigned or a double.
    EXPECT_EQ(EngineCodec::writeUint(4000000000u), (json{{"type", "Number"}, {"value", 4000000000.0}}));
    EXPECT_EQ(EngineCodec::writeString(""), (json{{"type", "String"}, {"value", ""}}));
    EXPECT_EQ(EngineCodec::writeBool(false), (json{{"type", "Boolean"}, {"value", false}}));
}

TEST(EngineCodec, WritesTheStoredForm) {
    EngineCodec codec;
    describe(codec);
    Engine engine;
    build(engine);
    // Both sides are compared as parsed JSON, so spacing and key order do not count. Array order
    // does: entities and components must come in the sequence given below.
    const json out = json::parse(codec.write(engine));
    // Ids are given out on first sight: the ball's Position is 1 and its Ball is 2. The Display
    // added before them uses up no number, and the flame repeats 1 instead of getting a second
    // record. Nested points sit inline and have no id.
    const json expected = json::parse(R"({
      "entities": [{"name": "ball", "components": [1, 2]}, {"name": "flame", "components": [1]}],
      "components": [
        {"id": 1, "type": "test.components::Position", "properties": {
            "x": {"type": "Number", "value": 1.5}, "y": {"type": "int", "value": -39},
            "z": {"type": "int", "value": 3}}},
        {"id": 2, "type": "test.components::Ball", "properties": {
            "velocity": {"type": "test.geom::Point3", "properties": {
                "x": {"type": "int", "value": 10}, "y": {"type": "Number", "value": 20.25},
                "z": {"type": "int", "value": -3}}},
            "spin": {"type": "test.geom::Point3", "properties": {
                "x": {"type": "int", "value": 1}, "y": {"type": "int", "value": 2}, "z": {"type": "int", "value": 3}}},
            "bounces": {"type": "int", "value": 2},
            "serial": {"type": "Number", "value": 4000000000},
            "inPlay": {"type": "Boolean", "value": true},
            "lastHit": {"type": "String", "value": "player"},
            "countdown": {"type": "Number", "value": null},
            "display": {"value": null}}}
      ]})");
    EXPECT_EQ(out, expected) << out.dump(2);
}

TEST(EngineCodec, RoundTripOverAFreshWorld) {
    EngineCodec codec;
    describe(codec);
    Engine saved;
    build(saved);
    deref(deref(saved.getEntityByName("ball")).get<Ball>()).countdown = kNaN;
    const std::string text = codec.write(saved);

    // The fresh world has the same entities with blank components and its own display objects.
    Engine fresh;
    auto ball = std::make_shared<Entity>("ball");
    auto pos = std::make_shared<Position>();
    auto b = std::make_shared<Ball>();
    // Set to 0 because a fresh Ball already holds NaN; the isnan check below would then pass even
    // if nothing had been read.
    b->countdown = 0;
    // Has another address than sharedDisplay, so the check below can tell a kept pointer from one
    // taken over from the saved world.
    Display freshDisplay;
    b->display = &freshDisplay;
    ball->add(pos).add(b);
    auto flame = std::make_shared<Entity>("flame");
    flame->add(pos);
    fresh.addEntity(ball);
    fresh.addEntity(flame);

    ASSERT_TRUE(codec.readOver(text, fresh));
    EXPECT_EQ(ball->get<Position>(), pos.get());  // laid over, not replaced
    EXPECT_EQ(flame->get<Position>(), pos.get());
    EXPECT_EQ(pos->x, 1.5);
    EXPECT_EQ(pos->y, -39);
    ASSERT_NE(b->velocity, nullptr);  // was empty: set from the record
    EXPECT_EQ(b->velocity->y, 20.25);
    EXPECT_EQ(b->spin.z, 3);
    EXPECT_EQ(b->bounces, 2);
    EXPECT_EQ(b->serial, 4000000000u);
    EXPECT_TRUE(b->inPlay);
    EXPECT_EQ(b->lastHit, "player");
    EXPECT_TRUE(std::isnan(b->countdown));  // NaN -> null -> NaN
    EXPECT_EQ(b->display, &freshDisplay);
    // Ids, order and values must all come out alike. The Display and Secret that the fresh ball
    // lacks make no difference, since neither is stored.
    EXPECT_EQ(codec.write(fresh), codec.write(saved));
}

TEST(EngineCodec, ReadOverKeepsLiveValuesAgainstEmptyRecords) {
    // One field at a time: the live value, the record laid over it, the value after.
    struct Case {
        const char* what;
        std::function<void(Ball&)> live;
        const char* field;
        json record;
        // A predicate and not an expected value, because the cases look at different fields and
        // NaN has no equal.
        std::function<bool(const Ball&)> check;
    };
    // With no type, the record says that nothing was stored, and the live value stays.
    const json none = {{"value", nullptr}};
    // A null typed as Number stands for NaN. It gives way to a live 5 but turns a live 0 into NaN.
    const json nanRecord = {{"type", "Number"}, {"value", nullptr}};
    // A record of the wrong kind resets the field: the text "7" turns 5 into 0 and is not parsed.
    // Ints lose their fraction and are held within range: 4294967297.9 would wrap to 1 in 32 bits
    // but gives the int maximum, and -1e300 gives the minimum.
    const std::vector<Case> cases = {
        {"number kept against none", [](Ball& b) { b.countdown = 5; }, "countdown", none,
         [](const Ball& b) { return b.countdown == 5; }},
        {"number kept against NaN", [](Ball& b) { b.countdown = 5; }, "countdown", nanRecord,
         [](const Ball& b) { return b.countdown == 5; }},
        {"zero takes NaN", [](Ball& b) { b.countdown = 0; }, "countdown", nanRecord,
         [](const Ball& b) { return std::isnan(b.countdown); }},
        {"zero stays zero on none", [](Ball& b) { b.countdown = 0; }, "countdown", none,
         [](const Ball& b) { return b.countdown == 0; }},
        {"NaN takes a number", [](Ball&) {}, "countdown", json{{"type", "int"}, {"value", 3}},
         [](const Ball& b) { return b.countdown == 3; }},
        {"number replaced", [](Ball& b) { b.countdown = 5; }, "countdown",
         json{{"type", "Number"}, {"value", 0.5}}, [](const Ball& b) { return b.countdown == 0.5; }},
        {"wrong kind gives the empty value", [](Ball& b) { b.countdown = 5; }, "countdown",
         json{{"type", "String"}, {"value", "7"}}, [](const Ball& b) { return b.countdown == 0; }},
        {"int cut and held at the top", [](Ball&) {}, "bounces",
         json{{"type", "Number"}, {"value", 4294967297.9}},
         [](const Ball& b) { return b.bounces == std::numeric_limits<int>::max(); }},
        {"int cut and held at the bottom", [](Ball&) {}, "bounces", json{{"type", "int"}, {"value", -1e300}},
         [](const Ball& b) { return b.bounces == std::numeric_limits<int>::min(); }},
        {"int kept against none", [](Ball& b) { b.bounces = 4; }, "bounces", none,
         [](const Ball& b) { return b.bounces == 4; }},
        {"text kept against none", [](Ball& b) { b.lastHit = "a"; }, "lastHit", none,
         [](const Ball& b) { return b.lastHit == "a"; }},
        {"empty text set", [](Ball&) {}, "lastHit", json{{"type", "String"}, {"value", "b"}},
         [](const Ball& b) { return b.lastHit == "b"; }},
        {"true turned false", [](Ball& b) { b.inPlay = true; }, "inPlay",
         json{{"type", "Boolean"}, {"value", false}}, [](const Ball& b) { return !b.inPlay; }},
        {"true kept against none", [](Ball& b) { b.inPlay = true; }, "inPlay", none,
         [](const Ball& b) { return b.inPlay; }},
        {"pointer kept against none",
         [](Ball& b) {
             // An x of 1 tells this object from a newly made Point3, whose x is 0.
             b.velocity = std::make_shared<Point3>(Point3{1, 1, 1});
         },
         "velocity", none, [](const Ball& b) { return b.velocity && b.velocity->x == 1; }},
        {"point of another type ignored", [](Ball&) {}, "velocity",
         json{{"type", "test.components::Position"}, {"properties", json::object()}},
         [](const Ball& b) { return b.velocity == nullptr; }},
        {"unknown field ignored", [](Ball&) {}, "nosuch", json{{"type", "int"}, {"value", 1}},
         [](const Ball& b) { return b.bounces == 0; }},
    };
    EngineCodec codec;
    describe(codec);
    for (const Case& c : cases) {
        Ball b;
        c.live(b);
        // Wraps the one field in a whole Ball record, since that is what the codec of Ball takes.
        const json record = {{"type", "test.components::Ball"}, {"properties", {{c.field, c.record}}}};
        // Works on the object directly, with no Engine or ids. The reference is to b itself, so
        // the changes show up in the check below.
        deref(codec.codecFor(ecs::typeId<Ball>())).readOver(ecs::ObjectRef::of(b), record, codec);
        EXPECT_TRUE(c.check(b)) << c.what;
    }
}

TEST(EngineCodec, NestedObjectsKeepTheirIdentity) {
    EngineCodec codec;
    describe(codec);
    Engine engine;
    // The test keeps its own pointer, so a velocity that was replaced instead of updated would no
    // longer equal it.
    auto shared = std::make_shared<Point3>(Point3{1, 1, 1});
    auto b = std::make_shared<Ball>();
    b->velocity = shared;
    auto e = std::make_shared<Entity>("ball");
    e->add(b);
    engine.addEntity(e);
    // In nlohmann brace lists, a list made up of pairs that begin with a string becomes an object
    // and other lists become arrays. The extra braces around the entity therefore make an array of
    // one, and {1} is an array too.
    const json text = {
        {"entities", {{{"name", "ball"}, {"components", {1}}}}},
        {"components",
         {{{"id", 1},
           {"type", "test.components::Ball"},
           {"properties",
            {{"velocity",
              {{"type", "test.geom::Point3"}, {"properties", {{"x", {{"type", "int"}, {"value", 9}}}}}}},
             {"spin",
              {{"type", "test.geom::Point3"},
               {"properties", {{"y", {{"type", "int"}, {"value", 8}}}}}}}}}}}}};
    ASSERT_TRUE(codec.readOver(text.dump(), engine));
    EXPECT_EQ(b->velocity, shared);
    EXPECT_EQ(shared->x, 9);
    EXPECT_EQ(shared->y, 1);  // not in the record: untouched
    EXPECT_EQ(b->spin.y, 8);
}

TEST(EngineCodec, ReadingCreatesMissingEntitiesAndComponents) {
    EngineCodec codec;
    describe(codec);
    Engine saved;
    build(saved);
    auto extra = std::make_shared<Entity>("extra");
    // Puts the ball's own Ball object on a second entity, so the read has a shared object to build
    // and not just a shared one to update.
    extra->add(deref(saved.getEntityByName("ball")).getShared<Ball>());
    saved.addEntity(extra);
    json stored = codec.writeJson(saved);
    // A record of a type this build does not know is skipped.
    stored["components"].push_back({{"id", 99}, {"type", "test.components::Gone"}});
    // Also lists id 99 on the ball, so both the record and a reference to it have to be passed
    // over without failing the read.
    stored["entities"][0]["components"].push_back(99);

    Engine fresh;
    auto ball = std::make_shared<Entity>("ball");  // lacks Ball and Position
    // Display is not stored, so the read must leave this very object on the ball.
    auto keep = std::make_shared<Display>();
    ball->add(keep);
    auto stay = std::make_shared<Entity>("stay");  // not in the text
    fresh.addEntity(ball);
    fresh.addEntity(stay);

    std::vector<std::string> seen;
    codec.decodingComplete.addOnce([&](Engine& en) {
        for (auto& x : en.entities())
            seen.push_back(x->name());
    });
    ASSERT_TRUE(codec.readOverJson(stored, fresh));
    // The handler runs after the missing entities were made: the two that were there keep their
    // places, and flame and extra follow in stored order.
    EXPECT_EQ(seen, (std::vector<std::string>{"ball", "stay", "flame", "extra"}));
    EXPECT_EQ(ball->get<Display>(), keep.get());
    ASSERT_NE(ball->get<Ball>(), nullptr);
    EXPECT_EQ(deref(ball->get<Ball>()).bounces, 2);
    EXPECT_EQ(deref(ball->get<Position>()).x, 1.5);
    // Built objects that several entities list are shared by them, as they were when saved.
    EXPECT_EQ(deref(fresh.getEntityByName("flame")).get<Position>(), ball->get<Position>());
    EXPECT_EQ(deref(fresh.getEntityByName("extra")).get<Ball>(), ball->get<Ball>());
    EXPECT_TRUE(stay->components().empty());
    EXPECT_FALSE(ball->has<Secret>());
    // The notification is sent once per read.
    seen.clear();
    // addOnce dropped the handler after the first read, so seen stays empty although this read
    // succeeds too.
    ASSERT_TRUE(codec.readOverJson(stored, fresh));
    EXPECT_TRUE(seen.empty());
}

TEST(EngineCodec, UnreadableTextLeavesTheWorldAlone) {
    EngineCodec codec;
    describe(codec);
    // Covers text that does not parse, including a document cut short, and valid JSON that is not
    // an object.
    for (const char* text : {"", "not json", "[1,2]", "{\"entities\": [", "null"}) {
        Engine engine;
        int completions = 0;
        codec.decodingComplete.add([&](Engine&) { ++completions; });
        EXPECT_FALSE(codec.readOver(text, engine)) << text;
        EXPECT_TRUE(engine.entities().empty());
        EXPECT_EQ(completions, 0);
        // The handler refers to this pass's counter while the codec outlives the loop, so it has
        // to go before the counter does.
        codec.decodingComplete.removeAll();
    }
    // Malformed members are skipped rather than thrown on.
    Engine engine;
    // The bare 3 yields no entity, but the one with a number for a name is still made. It gets no
    // component from "x" or from 1, the record's id being the text "1" and not a number.
    EXPECT_TRUE(codec.readOver(R"({"entities": [3, {"name": 5, "components": ["x", 1]}],
                                   "components": [{"id": "1", "type": "test.geom::Point3"}, 7]})",
                               engine));
    ASSERT_EQ(engine.entities().size(), 1u);
    EXPECT_TRUE(engine.entities()[0]->components().empty());
}

namespace {

// Records every call, to see that registrations replace each other and that nested records reach
// the codec of their own type.
struct PointCodec : ecs::Codec {
    // Points at the test's own vector, which has to exist for as long as calls are made.
    std::vector<std::string>* log;
    explicit PointCodec(std::vector<std::string>* l) : log(l) {}
    std::optional<json> write(ecs::ObjectRef o, EngineCodec& c) override {
        log->push_back("write");
        // Puts x directly in the record, without "properties", so its output can be told from that
        // of the field-based codec.
        return json{{"type", c.typeName(o.type)}, {"x", deref(o.as<Point3>()).x}};
    }
    ecs::AnyObject read(const json& r, EngineCodec&) override {
        log->push_back("read");
        auto p = std::make_shared<Point3>();
        // A record without x gives 0.
        p->x = r.value("x", 0.0);
        return ecs::AnyObject::of(p);
    }
    void readOver(ecs::ObjectRef o, const json& r, EngineCodec&) override {
        log->push_back("readOver");
        deref(o.as<Point3>()).x = r.value("x", 0.0);
    }
    void readOverField(ecs::ObjectRef owner, std::string_view field, const json& r, EngineCodec& c) override {
        log->push_back("readOverField " + std::string(field));
        // The base version does the work, and for spin it comes back to readOver above. The call
        // must name Codec, or it would call itself without end.
        Codec::readOverField(owner, field, r, c);
    }
};

}  // namespace

TEST(EngineCodec, LaterRegistrationReplacesEarlierOne) {
    EngineCodec codec;
    describe(codec);
    std::vector<std::string> log;
    codec.registerCodec(std::make_shared<PointCodec>(&log), {ecs::typeId<Point3>()});
    // Declaring the fields again keeps the registered codec.
    ecs::Reflection<Point3>(codec, "test.geom::Point3").field("x", &Point3::x);

    Ball b;
    b.spin.x = 4;
    // value() throws if the codec wrote nothing, which ends the test here.
    const json record =
        deref(codec.codecFor(ecs::typeId<Ball>())).write(ecs::ObjectRef::of(b), codec).value();
    EXPECT_EQ(record["properties"]["spin"], (json{{"type", "test.geom::Point3"}, {"x", 4}}));
    // An empty pointer is written as a bare null without asking the codec of Point3, so the log
    // holds one "write", from spin.
    EXPECT_EQ(record["properties"]["velocity"], (json{{"value", nullptr}}));

    json over = record;
    over["properties"]["spin"]["x"] = 6;
    // The record now has a type while b.velocity is still empty. There is no live object to lay it
    // over, so one has to be built through read.
    over["properties"]["velocity"] = {{"type", "test.geom::Point3"}, {"x", 7}};
    deref(codec.codecFor(ecs::typeId<Ball>())).readOver(ecs::ObjectRef::of(b), over, codec);
    EXPECT_EQ(b.spin.x, 6);
    ASSERT_NE(b.velocity, nullptr);
    EXPECT_EQ(b.velocity->x, 7);
    // Properties are read in name order: spin (laid over in place), then velocity (empty, so read).
    EXPECT_EQ(log, (std::vector<std::string>{"write", "readOverField spin", "readOver", "read"}));
}

/*
 * Checks that the state of a match world can be written as JSON and laid over another world built
 * from a like configuration. Most tests build a world, bring it into some state, write it, and
 * read the text into the same world or a fresh one. They then compare either a second write or the
 * live objects. Reading changes objects in place, so pointers held before a read must stay valid.
 * The checked reads must refuse a bad text before they change anything. The engine's state can be
 * handled alone; a whole world adds a format version and the state of its random numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/io/EngineStateCodec.h"
#include "engine/Tennis.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Position.h"
#include "engine/components/match/CourtBackground.h"
#include "engine/components/match/CourtBlur.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/components/match/Scorecard.h"
#include "engine/components/match/ScorecardDisplay.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/display/ScorecardContainer.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/ecs/Engine.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::data {
namespace {

using nlohmann::json;
using platform::ecs::Engine;
using platform::ecs::Entity;

// One frame at 60 frames a second.
constexpr double dt = 1.0 / 60.0;

// Two match worlds of one configuration on one phone stage: `played` is played on, `fresh` is
// just built, as a restore builds it.
class EngineStateTest : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse, so the screen, the strings and the
    // clock exist before any world and outlive the roots and worlds declared at the end.
    engine::testing::ScopedScreen screen;
    engine::testing::IdStringsStore strings;
    platform::VirtualTimeSource clock;
    // Refers to the clock above, which therefore has to be declared first.
    platform::ScopedTimeSource clockScope{clock};
    EngineStateCodec codec;

    // Returns a new object on each call, so two worlds never share a configuration and a value set
    // on one, such as the seed, does not reach the other.
    std::shared_ptr<engine::MatchConfig> makeConfig(bool pracometer) {
        auto c = engine::exampleMatchConfig(
            std::make_shared<engine::VenueConfig>("park", "Hard", "Park1", "Park2"));
        c->setNumberOfSets(3);
        c->pracometer = pracometer;
        c->gameModeLogoName = "club";
        return c;
    }
    // Keeps the root and the world in the fixture, so that both live until the test ends and
    // TearDown can dispose of the world even after a failed assertion.
    std::shared_ptr<engine::Tennis> build(const std::shared_ptr<engine::MatchConfig>& config) {
        auto root = std::make_shared<platform::Sprite>();
        screen.stage->addChild(root);
        roots.push_back(root);
        auto w = std::make_shared<engine::Tennis>(root, nullptr);
        w->initialise(config, false, true);
        worlds.push_back(w);
        return w;
    }
    // Plays until `points` more points have been scored.
    void playPoints(engine::Tennis& w, int points) {
        // Counts the scoreChanged signals rather than reading the score. The loop gives up after
        // 36000 ticks, ten minutes of play at 60 a second, so a match that stops scoring ends in a
        // failed check and not in a hang.
        int scored = 0;
        auto c = w.messenger.scoreChanged.add([&scored] { ++scored; });
        for (int i = 0; i < 60 * 600 && scored < points; ++i)
            w.gameTick().dispatch(dt);
        // The listener refers to a local variable, so it must be gone before the method returns.
        w.messenger.scoreChanged.remove(c);
    }
    void TearDown() override {
        for (auto& w : worlds)
            w->dispose();
    }
    // Throws with the name when the entity does not exist, which fails the test with a readable
    // reason instead of following a null pointer.
    static Entity& named(Engine& e, const char* name) {
        Entity* found = e.getEntityByName(name);
        if (!found) throw std::logic_error(std::string("no entity ") + name);
        return *found;
    }
    // Reads what the scoreboard shows, not what the score holds, so a read that restored the
    // numbers but did not redraw the board would be noticed. A path that leads to no text field
    // gives "?".
    static std::string boardText(Engine& e, const char* field) {
        auto* board = named(e, "scoreboard").get<engine::Scoreboard>();
        auto* art = dynamic_cast<platform::DisplayObjectContainer*>(board->image->source.get());
        auto text = std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(field));
        return text ? text->text() : "?";
    }

    std::vector<std::shared_ptr<platform::Sprite>> roots;
    std::vector<std::shared_ptr<engine::Tennis>> worlds;
};

TEST_F(EngineStateTest, AWorldReadOverAFreshOneWritesTheSameStateAndScoreboard) {
    auto config = makeConfig(true);
    // A set seed makes the same rallies come up on each run.
    config->seed = 7;
    auto played = build(config);
    ASSERT_TRUE(played->initialised());
    played->start();
    playPoints(*played, 6);
    // Mid-rally too, so the ball, players and their animations are away from where they start.
    for (int i = 0; i < 50; ++i)
        played->gameTick().dispatch(dt);
    const std::string saved = codec.write(played->gameEngine());

    auto fresh = build(makeConfig(true));
    Engine& e = fresh->gameEngine();
    // These pointers are taken before the read so that the checks below can tell whether the
    // objects were kept or replaced.
    auto* liveParticipants = named(e, "match").get<engine::Participants>();
    auto liveUser = liveParticipants->player1;
    auto* livePoint = &named(e, "ball").get<engine::Position>()->point;
    ASSERT_TRUE(codec.readOver(saved, e));

    // Writing the restored world again must give the same document. Both texts are parsed, so the
    // comparison is by value.
    EXPECT_EQ(json::parse(codec.write(e)), json::parse(saved));
    // Laid over in place: the fresh objects, with the saved values.
    EXPECT_EQ(named(e, "match").get<engine::Participants>(), liveParticipants);
    EXPECT_EQ(liveParticipants->player1, liveUser);
    EXPECT_EQ(&named(e, "ball").get<engine::Position>()->point, livePoint);
    EXPECT_EQ(*livePoint, named(played->gameEngine(), "ball").get<engine::Position>()->point);
    // The server is one of its own world's two player objects, so pointers cannot be compared
    // across worlds. The question is which of the two serves.
    const bool userServes = named(played->gameEngine(), "match").get<engine::Participants>()->server ==
                            named(played->gameEngine(), "match").get<engine::Participants>()->player1;
    EXPECT_EQ(liveParticipants->server, userServes ? liveParticipants->player1 : liveParticipants->player2);
    for (const char* field : {"name1", "points1", "games1", "sets1", "name2", "points2", "games2", "sets2"})
        EXPECT_EQ(boardText(e, field), boardText(played->gameEngine(), field)) << field;
    // Six points were played, and the total shows that none was completed in the 50 extra ticks.
    EXPECT_EQ(named(e, "player").get<engine::Score>()->totalPoints +
                  named(e, "opponent").get<engine::Score>()->totalPoints,
              6);
    // The pictures of the fresh world stay: the animation frame comes from its own baked frames.
    auto* anim = named(e, "player").get<engine::PlayerAnimation>();
    ASSERT_TRUE(anim->animation);
    // Found through the label in the fresh world's own map, so it cannot be a picture of the world
    // that was saved.
    EXPECT_EQ(anim->animation, anim->animations.at(anim->currentLabel));
    EXPECT_TRUE(anim->container->shows(anim->animation->frames.front()));

    // The restored world plays on.
    fresh->start();
    playPoints(*fresh, 1);
    // The six restored points plus the one just played: the score goes on from the saved state and
    // does not start again.
    EXPECT_EQ(named(e, "player").get<engine::Score>()->totalPoints +
                  named(e, "opponent").get<engine::Score>()->totalPoints,
              7);
}

TEST_F(EngineStateTest, AStreamedWorldIsTheDocumentsDumpAndReadsBackToTheSameText) {
    auto config = makeConfig(true);
    config->seed = 11;
    auto played = build(config);
    played->start();
    playPoints(*played, 5);
    for (int i = 0; i < 40; ++i)
        played->gameTick().dispatch(dt);

    // The tree the text was built from before it was streamed.
    json tree = codec.writeJson(played->gameEngine());
    tree["version"] = EngineStateCodec::formatVersion;
    const auto& random = played->random().state();
    tree["random"] = {{"seed", random.seed}, {"draws", random.draws}};
    const std::string streamed = codec.writeWorld(*played);
    // Compared as text, character by character. The JSON library keeps the keys of an object
    // sorted, so the streamed form has to emit them in that order as well: components, entities,
    // random, version.
    EXPECT_EQ(streamed, tree.dump());
    EXPECT_EQ(codec.write(played->gameEngine()), codec.writeJson(played->gameEngine()).dump());

    auto fresh = build(makeConfig(true));
    ASSERT_TRUE(codec.readWorldChecked(streamed, *fresh));
    // The fresh world was built without seed 11, so an equal text shows that the random state was
    // taken over along with the engine.
    EXPECT_EQ(codec.writeWorld(*fresh), streamed);
}

TEST_F(EngineStateTest, SharedComponentsAreWrittenOnceAndExcludedTypesNever) {
    auto world = build(makeConfig(true));
    const json stored = json::parse(codec.write(world->gameEngine()));
    std::map<std::string, std::vector<int>> lists;
    // Maps each entity's name to the ids of its components, in the order they were written. The
    // components themselves stand in one common list.
    for (const json& er : stored["entities"])
        lists[er["name"]] = er["components"].get<std::vector<int>>();
    std::map<int, std::string> typeOf;
    for (const json& c : stored["components"])
        typeOf[c["id"]] = c["type"];
    // An id used twice would fill a single place in the map and leave it smaller than the list.
    EXPECT_EQ(typeOf.size(), stored["components"].size()) << "ids are unique";

    // Gives the first component of that type in the entity's list, or -1 when there is none. The
    // type is passed without the common prefix.
    auto idOf = [&](const std::string& entity, const std::string& type) {
        for (int id : lists[entity])
            if (typeOf[id] == "com.quillmoor.lobwick." + type) return id;
        return -1;
    };
    const int participants = idOf("match", "engine.components.match::Participants");
    // Rules out -1, since two entities that both lack the component would otherwise compare as
    // equal.
    ASSERT_GT(participants, 0);
    EXPECT_EQ(idOf("scorecard", "engine.components.match::Participants"), participants);
    EXPECT_EQ(idOf("scoreboard", "engine.components.match::Participants"), participants);
    const int ballPosition = idOf("ball", "engine.components.common::Position");
    // The flame and the ball hold the same position object. Written as two records, it could come
    // back as two objects, and the flame would no longer follow the ball.
    EXPECT_EQ(idOf("flame", "engine.components.common::Position"), ballPosition);
    const int hitting = idOf("pracometer", "engine.components.player::Hitting");
    ASSERT_GT(hitting, 0);
    EXPECT_EQ(idOf("player", "engine.components.player::Hitting"), hitting);
    // Ids are handed out in the order components are first met. The pracometer comes before the
    // player in the list of entities, so the shared component already has its number when the
    // player's racquet gets one.
    EXPECT_LT(hitting, idOf("player", "engine.vo::Racquet")) << "met first under the pracometer";

    std::set<std::string> types;
    for (const auto& [id, type] : typeOf)
        types.insert(type);
    // A restored world gets its configuration when it is built, so the state must not carry a
    // second copy.
    for (const char* excluded :
         {"engine.vo::MatchConfig", "engine.vo::PlayerConfig", "engine.vo::VenueConfig"})
        EXPECT_EQ(types.count(std::string("com.quillmoor.lobwick.") + excluded), 0u) << excluded;
    // Part of the format: the order of entities decides the ids above. The test for refused texts
    // also relies on "match" being last.
    const std::vector<std::string> order = {"scorecard",   "pausebuttonheartbeat",
                                            "pausebutton", "scoreboard",
                                            "courtBlur",   "pracometer",
                                            "umpire",      "player",
                                            "ball",        "flame",
                                            "bounce",      "net",
                                            "opponent",    "court",
                                            "match"};
    std::vector<std::string> names;
    for (const json& er : stored["entities"])
        names.push_back(er["name"]);
    EXPECT_EQ(names, order);
}

TEST_F(EngineStateTest, RolesOfTheParticipantsComeBackAsOneOfTheLivePlayers) {
    auto world = build(makeConfig(false));
    auto& p = *named(world->gameEngine(), "match").get<engine::Participants>();
    const auto one = p.player1;
    const auto two = p.player2;
    struct Case {
        std::shared_ptr<engine::PlayerEntityWrapper> lastHitBy;
        int written;
        std::shared_ptr<engine::PlayerEntityWrapper> readBack;
    };
    // A role is written as 1 for player1 and 2 for player2. Having no player is also written as 2,
    // so a null role comes back as player2.
    for (const Case& c : {Case{one, 1, one}, Case{two, 2, two}, Case{nullptr, 2, two}}) {
        p.lastHitBy = c.lastHitBy;
        p.toHit = c.lastHitBy;
        const json stored = codec.writeJson(world->gameEngine());
        json record;
        for (const json& r : stored["components"])
            if (r["type"] == "com.quillmoor.lobwick.engine.components.match::Participants") record = r;
        EXPECT_EQ(record["lastHitBy"], c.written);
        EXPECT_EQ(record["toHit"], c.written);
        // Points both roles at the other player first, so that the read has something to change
        // and cannot pass by doing nothing.
        p.lastHitBy = p.toHit = one == c.readBack ? two : one;
        ASSERT_TRUE(codec.readOverJson(stored, world->gameEngine()));
        EXPECT_EQ(p.lastHitBy, c.readBack);
        EXPECT_EQ(p.toHit, c.readBack);
        // The roles are assigned anew, but the player objects they refer to stay the same.
        EXPECT_EQ(p.player1, one);
        EXPECT_EQ(p.player2, two);
    }
}

// Every whole-number field of a saved match, and the court's and the roles' plain numbers, set to
// a number no int holds: the read holds each at the int's ends (a plain cast would be undefined),
// and the plain numbers, being neither 1 nor 2, give their default.
TEST_F(EngineStateTest, NumbersBeyondAnIntAreHeldAtItsEndsWhenASavedMatchIsRead) {
    auto saved = build(makeConfig(false));
    // Puts the saved court on its second picture. The first picture expected after the read is
    // therefore the default and not the saved one.
    named(saved->gameEngine(), "court").get<engine::CourtBackground>()->changeEnds();
    const json state = json::parse(codec.writeWorld(*saved));
    // Two numbers far outside the range and one closer to it. Cut down to 32 bits, 4.5e9 would
    // become 205032704, which looks plausible, so the expected maximum tells holding from
    // wrapping.
    const struct {
        double stored;
        int read;
    } cases[] = {{1e300, std::numeric_limits<int>::max()},
                 {-1e300, std::numeric_limits<int>::min()},
                 {4.5e9, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        json broken = state;
        int ints = 0;
        // A lambda cannot call itself by name, so it is passed to itself as the first argument. It
        // walks the whole tree and replaces the value of each object tagged as an int.
        auto replace = [&](auto& self, json& j) -> void {
            if (j.is_object() && j.value("type", "") == "int" && j.contains("value")) {
                j["value"] = c.stored;
                ++ints;
            }
            // These are stored as bare numbers without a type tag, so they have to be found by
            // key.
            for (const char* plain : {"image", "overlay", "server", "receiver", "lastHitBy", "toHit"})
                if (j.is_object() && j.contains(plain) && j[plain].is_number()) j[plain] = c.stored;
            // True for objects and arrays alike; iterating an object visits its values.
            if (j.is_structured())
                for (json& child : j)
                    self(self, child);
        };
        replace(replace, broken);
        // If the tagged form ever changed, nothing would be replaced and the checks below would
        // run on an intact state.
        ASSERT_GT(ints, 0);

        auto fresh = build(makeConfig(false));
        Engine& e = fresh->gameEngine();
        ASSERT_TRUE(codec.readWorldChecked(broken.dump(), *fresh));
        EXPECT_EQ(named(e, "player").get<engine::PlayerAnimation>()->animationFrame, c.read);
        EXPECT_EQ(named(e, "player").get<engine::PlayerAnimation>()->totalFrames, c.read);
        auto* bg = named(e, "court").get<engine::CourtBackground>();
        EXPECT_EQ(bg->image->bitmapData(), bg->data1);
        auto& p = *named(e, "match").get<engine::Participants>();
        // A number that is neither 1 nor 2 gives player2, the same result a null role has.
        EXPECT_EQ(p.server, p.player2);
        EXPECT_EQ(p.lastHitBy, p.player2);
    }
}

TEST_F(EngineStateTest, NotANumberIsWrittenAsNullAndReadAsTheFieldsEmptyValue) {
    auto world = build(makeConfig(false));
    Engine& e = world->gameEngine();
    auto* board = named(e, "scoreboard").get<engine::Scoreboard>();
    auto* hitting = named(e, "player").get<engine::Hitting>();
    board->drawerCountdown = std::numeric_limits<double>::quiet_NaN();
    hitting->hitTimingOffset = std::numeric_limits<double>::quiet_NaN();
    const json stored = codec.writeJson(e);
    for (const json& r : stored["components"]) {
        if (r["type"] == "com.quillmoor.lobwick.engine.components.match::Scoreboard") {
            // JSON has no way to write NaN as a number, so the value becomes null while the type
            // tag stays.
            EXPECT_EQ(r["properties"]["drawerCountdown"], (json{{"type", "Number"}, {"value", nullptr}}));
        }
    }

    // Gives both fields live values, to show that they treat the same null differently: the
    // countdown falls back to 0, while the offset of 0.3 is kept.
    board->drawerCountdown = 0.15;
    hitting->hitTimingOffset = 0.3;  // a live value an empty saved one never clears
    ASSERT_TRUE(codec.readOverJson(stored, e));
    EXPECT_EQ(board->drawerCountdown, 0);
    EXPECT_EQ(hitting->hitTimingOffset, 0.3);
    // With 0 as the live value there is nothing to keep, so the null now comes back as NaN.
    hitting->hitTimingOffset = 0;
    ASSERT_TRUE(codec.readOverJson(stored, e));
    // Not a number stays "not set" rather than becoming a real 0.
    EXPECT_TRUE(std::isnan(hitting->hitTimingOffset));
}

TEST_F(EngineStateTest, CourtPicturesAndTheScorecardFollowTheSavedState) {
    auto saved = build(makeConfig(false));
    Engine& s = saved->gameEngine();
    // The court and the blur are moved to their second pictures, so the read has to choose
    // pictures for the fresh world and not just leave it as built.
    named(s, "court").get<engine::CourtBackground>()->changeEnds();
    auto* blur = named(s, "courtBlur").get<engine::CourtBlur>();
    blur->overlay->setBitmapData(blur->blur2);
    // One world is written twice with only the card's visibility changed, so any difference
    // between the two results below comes from that flag.
    named(s, "scorecard").get<engine::Display>()->visible = true;
    const json shown = codec.writeJson(s);
    named(s, "scorecard").get<engine::Display>()->visible = false;
    const json hidden = codec.writeJson(s);

    for (const auto& [state, redrawn] : {std::pair{shown, true}, std::pair{hidden, false}}) {
        auto fresh = build(makeConfig(false));
        Engine& e = fresh->gameEngine();
        auto* card = named(e, "scorecard").get<engine::Scorecard>();
        // A card shown before, so drawn, whose texts went stale.
        card->build();
        auto* statistics = dynamic_cast<engine::ScorecardDisplay*>(card->card->source.get());
        ASSERT_NE(statistics, nullptr);
        auto set1 = std::dynamic_pointer_cast<platform::TextField>(statistics->child("p1set1"));
        ASSERT_TRUE(set1);
        // A marker that no redraw would produce. If it is still there after the read, the card's
        // texts were not written again.
        set1->setText("stale");
        ASSERT_TRUE(codec.readOverJson(state, e));
        auto* bg = named(e, "court").get<engine::CourtBackground>();
        EXPECT_EQ(bg->image->bitmapData(), bg->data2);
        auto* b = named(e, "courtBlur").get<engine::CourtBlur>();
        EXPECT_EQ(b->overlay->bitmapData(), b->blur2);
        // Only the first overlay was changed before saving. The second one has to take the other
        // picture, so the two never show the same blur.
        EXPECT_EQ(b->overlay2->bitmapData(), b->blur1);
        // A card that is up must show the saved score, so it is redrawn. A hidden one keeps its
        // old text.
        EXPECT_EQ(set1->text() != "stale", redrawn) << (redrawn ? "shown" : "hidden");
    }

    // A fresh world has not drawn its card: a state with the card up draws and fills it.
    for (const auto& [state, drawn] : {std::pair{shown, true}, std::pair{hidden, false}}) {
        auto fresh = build(makeConfig(false));
        Engine& e = fresh->gameEngine();
        auto* card = named(e, "scorecard").get<engine::Scorecard>();
        // The card does not exist until it is first drawn, which the previous loop did by hand.
        ASSERT_FALSE(card->card);
        ASSERT_TRUE(codec.readOverJson(state, e));
        EXPECT_EQ(card->card != nullptr, drawn) << (drawn ? "shown" : "hidden");
        // For the hidden state there is no card, and nothing further to look at.
        if (!card->card) continue;
        auto* statistics = dynamic_cast<engine::ScorecardDisplay*>(card->card->source.get());
        ASSERT_NE(statistics, nullptr);
        EXPECT_GT(card->container->numChildren(), 0);
        EXPECT_FALSE(card->builder);
    }
}

TEST_F(EngineStateTest, ATextThatIsNotAWorldIsRefusedWithoutTouchingTheWorld) {
    auto world = build(makeConfig(false));
    const json before = codec.writeJson(world->gameEngine());
    const std::string good = before.dump();
    struct Case {
        const char* what;
        std::string text;
    };
    // Each damaged document is a copy of a good one with a single thing changed, so a refusal can
    // only be due to that change.
    json unknownType = before;
    unknownType["components"][0]["type"] = "com.quillmoor.lobwick.engine::Nothing";
    json missingId = before;
    // No component has this id, so the entity refers to something the document does not hold.
    missingId["entities"][0]["components"].push_back(999);
    json noMatch = before;
    // Removes the last entity, which is the match.
    noMatch["entities"].erase(noMatch["entities"].size() - 1);
    json twice = before;
    // Gives two components the same id, which makes references to it ambiguous.
    twice["components"][1]["id"] = twice["components"][0]["id"];
    const std::vector<Case> cases = {{"not JSON", "{\"entities\": ["},
                                     {"not an object", "[1, 2]"},
                                     {"empty", ""},
                                     {"no components", R"({"entities": []})"},
                                     {"unknown type", unknownType.dump()},
                                     {"unknown id", missingId.dump()},
                                     {"no match entity", noMatch.dump()},
                                     {"an id twice", twice.dump()}};
    // An empty string means no fault. Without this line the damaged copies might be refused for
    // something the good text shares with them.
    EXPECT_EQ(codec.fault(good), "");
    for (const Case& c : cases) {
        EXPECT_NE(codec.fault(c.text), "") << c.what;
        EXPECT_FALSE(codec.readOverChecked(c.text, world->gameEngine())) << c.what;
        // The whole state is compared after each refusal, because a read that failed halfway would
        // leave a mixture of old and saved values.
        EXPECT_EQ(codec.writeJson(world->gameEngine()), before) << c.what;
    }
}

TEST_F(EngineStateTest, TheFormatVersionIsUpgradedFromOneAndAnUnknownOneIsRefused) {
    auto config = makeConfig(false);
    config->seed = 21;
    auto played = build(config);
    played->start();
    playPoints(*played, 2);
    const json current = json::parse(codec.writeWorld(*played));
    EXPECT_EQ(current["version"], EngineStateCodec::formatVersion);
    EXPECT_EQ(current["random"]["seed"], 21);
    EXPECT_GT(current["random"]["draws"].get<std::uint64_t>(), 0u);
    // Has neither a version nor a random state, which is just the form of a version 1 document.
    const json engineOnly = codec.writeJson(played->gameEngine());

    // Version 1, from before versions: no version and no random state, or version 1 said outright.
    json saidOne = engineOnly;
    saidOne["version"] = 1;
    for (const json& old : {engineOnly, saidOne}) {
        const json up = EngineStateCodec::upgraded(old.dump());
        EXPECT_EQ(up["version"], EngineStateCodec::formatVersion);
        // The key is added with null, which tells the reader that no random state was saved.
        EXPECT_TRUE(up.contains("random") && up["random"].is_null());
        auto fresh = build(makeConfig(false));
        // Taken before the read, to compare with afterwards.
        const auto own = fresh->random().state();
        EXPECT_EQ(codec.fault(old.dump()), "");
        ASSERT_TRUE(codec.readWorldChecked(old.dump(), *fresh));
        EXPECT_EQ(codec.writeJson(fresh->gameEngine()), engineOnly);
        EXPECT_EQ(fresh->random().state(), own) << "an old state keeps the sequence the world was built with";
    }
    auto fresh = build(makeConfig(false));
    ASSERT_TRUE(codec.readWorldChecked(current.dump(), *fresh));
    // Seed and number of draws both match, so the restored world goes on at the same place in the
    // same sequence.
    EXPECT_EQ(fresh->random().state(), played->random().state());

    struct Case {
        const char* what;
        json state;
        const char* reason;
    };
    std::vector<Case> cases;
    // Takes the good document, replaces one key at the top and records a word that the fault must
    // contain.
    auto with = [&](const char* what, const char* key, json value, const char* reason) {
        json s = current;
        s[key] = std::move(value);
        cases.push_back({what, std::move(s), reason});
    };
    with("newer", "version", EngineStateCodec::formatVersion + 1, "newer");
    with("zero", "version", 0, "not known");
    // The version must be a number; the same digit as text is refused.
    with("text", "version", "2", "not known");
    with("random as text", "random", "seed 4", "random state");
    with("random without draws", "random", json{{"seed", 4}}, "random state");
    with("negative draws", "random", json{{"seed", 4}, {"draws", -1}}, "random state");
    // One above the limit, the smallest count that is too large.
    with("endless draws", "random", json{{"seed", 4}, {"draws", EngineStateCodec::maxDraws + 1}}, "draws");
    json noRandom = current;
    noRandom.erase("random");
    // At the current version the random key is required. Leaving it out is accepted only in a
    // version 1 document.
    cases.push_back({"current without random", noRandom, "random"});
    // One world serves all cases, which works because a refused read leaves it as it was.
    auto target = build(makeConfig(false));
    const json before = codec.writeJson(target->gameEngine());
    const auto ownState = target->random().state();
    for (const Case& c : cases) {
        // Looks for the expected word in the message, so a document refused for some other reason
        // does not pass.
        EXPECT_NE(codec.fault(c.state.dump()).find(c.reason), std::string::npos)
            << c.what << ": " << codec.fault(c.state.dump());
        EXPECT_FALSE(codec.readWorldChecked(c.state.dump(), *target)) << c.what;
        EXPECT_EQ(codec.writeJson(target->gameEngine()), before) << c.what;
        // The random state is not part of writeJson, so it needs a check of its own.
        EXPECT_EQ(target->random().state(), ownState) << c.what;
    }
}

}  // namespace
}  // namespace lobwick::data

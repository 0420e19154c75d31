/*
 * Guards the saved form of a match: the type and field names that registerEngineTypes gives to the
 * EngineCodec, and the JSON the codec writes and reads with them. One test compares the
 * registrations with a table of expected names. Another writes a filled engine to text and reads
 * it over a second engine that already holds default components under the same entity names. The
 * last looks at the stored JSON itself, including how a component shared by two entities is kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/BounceDisplay.h"
#include "engine/components/ball/FlameTrail.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Audio.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/match/CourtBackground.h"
#include "engine/components/match/CourtBlur.h"
#include "engine/components/match/GameState.h"
#include "engine/components/match/Match.h"
#include "engine/components/match/MatchEvents.h"
#include "engine/components/match/OverlayText.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/PauseButtonHeartbeat.h"
#include "engine/components/match/PointState.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/components/match/TutorialState.h"
#include "engine/components/player/HitAi.h"
#include "engine/components/player/HitUser.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/components/player/Pracometer.h"
#include "engine/components/player/Reaction.h"
#include "engine/components/player/Running.h"
#include "engine/core/registerEngineTypes.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "engine/vo/VenueConfig.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/EngineCodec.h"

namespace lobwick::engine {
namespace {

using nlohmann::json;
using platform::Vector3D;
using platform::ecs::Engine;
using platform::ecs::EngineCodec;
using platform::ecs::Entity;
using platform::ecs::TypeId;
using platform::ecs::typeId;

// The component of an entity that a test has just built; missing would be a broken fixture.
template <class T>
T& part(const Entity& e) {
    // get gives null for a component the entity lacks. Throwing ends the test with a message,
    // where dereferencing the null would bring down the whole test program.
    T* c = e.get<T>();
    if (!c) throw std::logic_error("fixture entity lacks a component");
    return *c;
}

// Looks the entity up by name, as playerEntity's result is handed straight to the engine and the
// test keeps no handle of its own to it.
Entity& named(const Engine& engine, const char* name) {
    Entity* e = engine.getEntityByName(name);
    if (!e) throw std::logic_error("fixture entity missing");
    return *e;
}

// The saved match finds every field by these names; a rename breaks saved matches.
struct TypeCase {
    TypeId type;
    // Written without engineTypePrefix, which the test puts in front before looking the type up.
    const char* name;
    // In registration order. The lists are compared as whole vectors, so a swapped, missing or
    // extra field fails as well as a renamed one.
    std::vector<std::string> fields;
};

const std::vector<TypeCase>& typeCases() {
    // Built on the first call and kept, so the typeId calls run when a test asks for the table and
    // not during static initialisation. Members that are not saved are absent from the lists:
    // Audio has toPlay and CourtBackground has pictures, and registering either would fail the
    // comparison until it is listed here.
    static const std::vector<TypeCase> cases = {
        {typeId<Position>(), "engine.components.common::Position", {"point"}},
        {typeId<Display>(),
         "engine.components.common::Display",
         {"displayObject", "shadow", "noUpdate", "visible"}},
        {typeId<Pause>(), "engine.components.common::Pause", {"paused"}},
        {typeId<Audio>(), "engine.components.common::Audio", {"volume", "currentVolume"}},
        {typeId<Ball>(),
         "engine.components.ball::Ball",
         {"active", "inPlay", "bounciness", "friction", "backSpin", "runningAlongGround", "bounces",
          "velocity"}},
        {typeId<PositionInFive>(), "engine.components.ball::PositionInFive", {"point", "velocity"}},
        {typeId<BounceDisplay>(),
         "engine.components.ball::BounceDisplay",
         {"duration", "timeRemaining", "bounce", "bounceLocation"}},
        {typeId<FlameTrail>(),
         "engine.components.ball::FlameTrail",
         {"trailOn", "flameOn", "locationSet", "data", "location"}},
        {typeId<Player>(),
         "engine.components.player::Player",
         {"leftHanded", "bounds", "courtSide", "isServing", "secondServe", "serviceSide", "approachingNet",
          "serveSpeed", "ball", "opponent", "hitBall"}},
        {typeId<PlayerEvents>(),
         "engine.components.player::PlayerEvents",
         {"prepareServe", "startServe", "prepareReceiveServe", "tossBall", "releaseBall", "swingRacquet",
          "hitBall", "setRunTargetWaiting", "setRunTargetHitting", "resetRunTargetHitting", "pointWon",
          "pointLost", "pointFinished", "matchWon", "matchLost", "outOfBounds"}},
        {typeId<Hitting>(),
         "engine.components.player::Hitting",
         {"hitTimingY", "hitting", "dropShot", "hitTimingOffset", "target", "swipeDirection"}},
        {typeId<HitUser>(), "engine.components.player::HitUser", {"nextAction"}},
        {typeId<HitAi>(), "engine.components.player::HitAi", {"nextAction", "timeRemaining", "hitOffset"}},
        {typeId<Running>(), "engine.components.player::Running", {"target"}},
        {typeId<Reaction>(), "engine.components.player::Reaction", {"timeRemaining", "eventName"}},
        {typeId<PlayerAnimation>(),
         "engine.components.player::PlayerAnimation",
         {"label", "currentLabel", "animationTime", "animationFrame", "totalFrames", "hitDispatched"}},
        {typeId<Pracometer>(), "engine.components.player::Pracometer", {"needle", "update"}},
        {typeId<Participants>(),
         "engine.components.match::Participants",
         {"player1", "player2", "ball", "server", "receiver", "lastHitBy", "toHit"}},
        {typeId<Match>(),
         "engine.components.match::Match",
         {"numberOfGames", "numberOfSets", "startMatch", "restartMatch", "preparePoint", "startPoint",
          "startGame"}},
        {typeId<PointState>(),
         "engine.components.match::PointState",
         {"serveHitNetAndOver", "pointCompleteState", "pointCompleteCountdown", "pointCompleteAnimated",
          "bounce", "bounceCount", "hitNet", "hitNetAndOver", "outOfBounds", "winner", "playerSwungAtBall",
          "bounceLocation"}},
        {typeId<MatchEvents>(),
         "engine.components.match::MatchEvents",
         {"pointWonServer", "pointWonReceiver", "serveOut", "serveNetCord", "serveNoSwing"}},
        {typeId<GameState>(), "engine.components.match::GameState", {"numDeuces"}},
        {typeId<Scoreboard>(),
         "engine.components.match::Scoreboard",
         {"image", "breakPoint", "setPoint", "matchPoint", "tieBreak", "speedDrawer", "deuceDrawer", "drawer",
          "hideDrawer", "drawerCountdown", "shownServeSpeed", "checkForBreak", "numDeuces",
          "shownNumDeuces"}},
        {typeId<OverlayText>(),
         "engine.components.match::OverlayText",
         {"score1", "score2", "tieBreak", "message", "bitmap", "timeRemaining"}},
        {typeId<CourtBackground>(), "engine.components.match::CourtBackground", {"image", "data1", "data2"}},
        {typeId<CourtBlur>(),
         "engine.components.match::CourtBlur",
         {"overlay", "overlay2", "blur1", "blur2", "blurTime", "unBlurTime", "changeEndsTime"}},
        {typeId<PauseButtonHeartbeat>(),
         "engine.components.match::PauseButtonHeartbeat",
         {"image", "countdown", "gamePaused"}},
        {typeId<TutorialState>(),
         "engine.components.match::TutorialState",
         {"showToss", "testToss", "shouldServe", "testServe", "preHit", "shouldHit", "testHit", "preDrop",
          "shouldDrop", "testDrop", "showEnd", "testExit", "countdown"}},
        {typeId<ScoreConfig>(),
         "engine.vo::ScoreConfig",
         {"id", "playerId", "set1", "set2", "set3", "set4", "set5", "aces", "doubleFaults", "serve1In",
          "serve1Total", "serve1Won", "serve2Won", "breakpointsExposed", "breakpointsSaved", "serviceGames",
          "winners"}},
        {typeId<Score>(),
         "engine.vo::Score",
         {"points", "games", "sets", "tieBreakInternal", "fastestServe", "won", "totalPoints", "totalGames"}},
        {typeId<Racquet>(),
         "engine.vo::Racquet",
         {"id", "name", "nameLocalised", "description", "descriptionLocalised", "highlightColour",
          "lowlightColour", "serveOptimalReach", "optimalReach", "maximumReach", "optimalWindow",
          "maximumWindow", "powerFactor", "accuracyFactor", "displayPower", "displayAccuracy", "level"}},
        {typeId<Vector3D>(), "platform.math::Vector3D", {"x", "y", "z"}},
        {typeId<platform::Point>(), "platform.math::Point", {"x", "y"}},
    };
    return cases;
}

class EngineTypes : public ::testing::Test {
  protected:
    // A new fixture object is made for each test, so each one registers the types into an empty
    // codec of its own.
    EngineTypes() { registerEngineTypes(codec); }
    EngineCodec codec;
};

TEST_F(EngineTypes, EveryTypeHasItsQualifiedNameAndFieldNames) {
    for (const TypeCase& c : typeCases()) {
        const std::string qualified = std::string(engineTypePrefix) + c.name;
        const platform::ecs::TypeInfo* info = codec.findType(c.type);
        // Stops the test at the first unregistered type, because the lines below read through
        // info.
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->name, qualified);
        // Writing starts from a type id and reading from a stored name, so both lookups have to
        // end at the same TypeInfo object; the pointers are compared, not the contents.
        EXPECT_EQ(codec.findType(qualified), info) << c.name;
        std::vector<std::string> names;
        for (const auto& f : info->fields)
            names.push_back(f->name());
        EXPECT_EQ(names, c.fields) << c.name;
        // A stored component carries just its type name and properties, so building one that is
        // not there yet takes a registered way to make an empty instance.
        EXPECT_TRUE(info->create) << c.name << " needs a blank instance for reading";
    }
    // Spelled out in full on purpose of the check: the loop above builds its names from
    // engineTypePrefix, so a change to the prefix itself would pass there and is caught here.
    EXPECT_EQ(codec.typeName(typeId<Participants>()),
              "com.quillmoor.lobwick.engine.components.match::Participants");
}

// One entity of a match with most value kinds set away from their defaults.
std::shared_ptr<Entity> playerEntity(bool fresh, std::shared_ptr<Position>* position = nullptr) {
    // Both variants carry the same name and the same components in the same order; fresh leaves
    // the values at their defaults. The restore test needs this match, since it reads the filled
    // variant over the fresh one and then compares the two engines' JSON.
    auto e = std::make_shared<Entity>("player");
    auto pos = std::make_shared<Position>();
    auto hitting = std::make_shared<Hitting>();
    auto score = std::make_shared<Score>();
    auto stats = std::make_shared<ScoreConfig>();
    auto player = std::make_shared<Player>();
    auto anim = std::make_shared<PlayerAnimation>();
    auto ai = std::make_shared<HitAi>();
    auto reaction = std::make_shared<Reaction>();
    auto audio = std::make_shared<Audio>();
    // Values equal to the defaults would prove nothing, because the fresh entity would hold them
    // without any reading.
    if (!fresh) {
        // Covers both stored number forms: 1.5 and -39.5 are written as "Number", the whole 0 as
        // "int".
        pos->point = {1.5, -39.5, 0};
        hitting->hitTimingOffset = -0.25;
        hitting->target = {3, 20, 0};
        hitting->swipeDirection = {0.6, -0.8};
        hitting->dropShot = true;
        score->points = 3;
        score->games = 4;
        // Goes through the setter; the saved field behind it is registered as tieBreakInternal, so
        // the restore test reads it back with tieBreak().
        score->setTieBreak(true);
        score->fastestServe = 121.5;
        score->totalGames = 10;
        stats->playerId = "p7";
        stats->set2 = 6;
        stats->aces = 4;
        player->courtSide = -1;
        player->serviceSide = -1;
        player->secondServe = true;
        player->serveSpeed = 98.25;
        anim->label = "forehand";
        anim->currentLabel = "forehand";
        anim->animationTime = 0.2;
        anim->animationFrame = 6;
        anim->totalFrames = 12;
        anim->hitDispatched = true;
        ai->hitOffset = 8.5;
        ai->nextAction = 3;
        reaction->timeRemaining = 0.35;
        // Set through the constant, while the restore test expects the literal text, so a change
        // to the constant's value shows up there.
        reaction->eventName = Reaction::setRunTargetHitting;
        audio->volume = 0.6;
        audio->currentVolume = 0.6;
        // Puts a sound into toPlay, which is not a registered field; the restored Audio must come
        // back with toPlay empty even though the saved one had an entry.
        audio->play("Bounce");  // not saved
    }
    e->add(pos).add(hitting).add(score).add(stats).add(player).add(anim).add(ai).add(reaction).add(audio);
    // Hands out the very component added to the entity, not a copy, so a caller could add it to a
    // second entity too. With the default null nothing is stored.
    if (position) *position = pos;
    return e;
}

TEST_F(EngineTypes, AMatchStateReadsBackOverFreshComponents) {
    Engine saved;
    std::shared_ptr<Position> ballPosition;
    saved.addEntity(playerEntity(false, &ballPosition));
    auto match = std::make_shared<Entity>("match");
    auto point = std::make_shared<PointState>();
    point->pointCompleteState = 5;
    point->pointCompleteCountdown = 0.5;
    point->bounceLocation = {2, 30, 0};
    auto m = std::make_shared<Match>();
    m->numberOfSets = 3;
    m->numberOfGames = 6;
    m->startGame = true;
    auto game = std::make_shared<GameState>();
    game->numDeuces = 3;
    match->add(point).add(m).add(game);
    saved.addEntity(match);

    // Goes all the way to text, so parsing and number formatting are part of the round trip, not
    // just the JSON tree.
    const std::string text = codec.write(saved);

    Engine restored;
    restored.addEntity(playerEntity(true));
    // Same name and same order of components as the saved "match" entity, but default values. The
    // handle is kept because the checks at the end read this entity directly.
    auto freshMatch = std::make_shared<Entity>("match");
    freshMatch->add(std::make_shared<PointState>())
        .add(std::make_shared<Match>())
        .add(std::make_shared<GameState>());
    restored.addEntity(freshMatch);
    Entity& p = named(restored, "player");
    // Both addresses are taken before the read. Other code may hold such pointers while a match is
    // restored, so readOver has to fill the existing objects; replacing them would leave these
    // pointing at the old ones.
    Vector3D* livePoint = &part<Position>(p).point;
    Hitting* liveHitting = &part<Hitting>(p);

    // A failed read ends the test here, since the value checks below would then just report
    // defaults.
    ASSERT_TRUE(codec.readOver(text, restored));
    // Compares complete trees, so it also covers fields with no check of their own below, such as
    // animationFrame or numberOfSets. The unset hitTimingY does not disturb it: it is null on both
    // sides, whereas a NaN number would not even equal itself.
    EXPECT_EQ(codec.writeJson(restored), codec.writeJson(saved));

    // Read in place: the same objects, with the saved values.
    EXPECT_EQ(&part<Position>(p).point, livePoint);
    EXPECT_EQ(&part<Hitting>(p), liveHitting);
    EXPECT_EQ(*livePoint, Vector3D(1.5, -39.5, 0));
    EXPECT_EQ(liveHitting->hitTimingOffset, -0.25);
    // isnan is needed because NaN compares unequal to everything, itself included, so EXPECT_EQ
    // could not pass.
    EXPECT_TRUE(std::isnan(liveHitting->hitTimingY));  // not set: saved as null, read back as not set
    EXPECT_EQ(liveHitting->swipeDirection, platform::Point(0.6, -0.8));
    EXPECT_TRUE(part<Score>(p).tieBreak());
    EXPECT_EQ(part<ScoreConfig>(p).playerId, "p7");
    EXPECT_EQ(part<Reaction>(p).eventName, "setRunTargetHitting");
    EXPECT_EQ(part<HitAi>(p).hitOffset, 8.5);
    EXPECT_EQ(part<PlayerAnimation>(p).currentLabel, "forehand");
    EXPECT_EQ(part<Audio>(p).volume, 0.6);
    EXPECT_TRUE(part<Audio>(p).toPlay.empty());
    EXPECT_EQ(part<GameState>(*freshMatch).numDeuces, 3);
    EXPECT_EQ(part<PointState>(*freshMatch).bounceLocation, Vector3D(2, 30, 0));
}

TEST_F(EngineTypes, StoredFormUsesFieldNamesAndWritesSharedComponentsOnce) {
    Engine engine;
    // The coordinates are picked for their stored forms: -35 is whole and becomes "int", 3.5 has a
    // fraction and becomes "Number".
    auto ballPosition = std::make_shared<Position>(0, -35, 3.5);
    auto ball = std::make_shared<Entity>("ball");
    ball->add(ballPosition).add(std::make_shared<Ball>());
    auto flame = std::make_shared<Entity>("flame");
    // The same Position object goes into both entities, second here but first in ball. The
    // different places show that sharing is recognised by the object and not by its position in
    // the list.
    flame->add(std::make_shared<FlameTrail>()).add(ballPosition);
    // The order of adding fixes the indices used below: entity 0 is ball and entity 1 is flame.
    // Components are numbered as first met, giving 0 for the Position, 1 for Ball and 2 for
    // FlameTrail.
    engine.addEntity(ball);
    engine.addEntity(flame);

    const json stored = codec.writeJson(engine);
    // Two entities with two components each would make 4 without sharing. This is an ASSERT
    // because indexing a const json array past its end, as components[2] could, is undefined.
    ASSERT_EQ(stored["components"].size(), 3u);  // the shared position once
    // Both entities must refer to the shared Position by an equal entry; that is what lets a
    // reader join them to one object again.
    EXPECT_EQ(stored["entities"][0]["components"][0], stored["entities"][1]["components"][1]);

    const json& position = stored["components"][0];
    EXPECT_EQ(position["type"], "com.quillmoor.lobwick.engine.components.common::Position");
    const json& point = position["properties"]["point"];
    EXPECT_EQ(point["type"], "com.quillmoor.lobwick.platform.math::Vector3D");
    // Whole objects are compared, so an extra key beside type and value would fail too.
    EXPECT_EQ(point["properties"]["z"], (json{{"type", "Number"}, {"value", 3.5}}));
    EXPECT_EQ(point["properties"]["y"], (json{{"type", "int"}, {"value", -35}}));

    const json& trail = stored["components"][2]["properties"];
    // An empty value is stored with no "type" key at all, unlike the Boolean below, which keeps
    // its type even when false.
    EXPECT_EQ(trail["data"], (json{{"value", nullptr}}));  // pictures are not saved
    EXPECT_EQ(trail["trailOn"], (json{{"type", "Boolean"}, {"value", false}}));
}

}  // namespace
}  // namespace lobwick::engine

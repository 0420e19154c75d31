/*
 * Builds match and tutorial worlds and checks which entities join each node list and in what
 * order, that the lists follow components as they come and go, and that nodes refer to shared
 * component objects. NodeShapesTest sets up the world, members and allFamilies read the entity
 * names out of the node lists, and matchWorld and tutorialWorld state what is expected. The
 * tutorial world is a second engine that takes over some entities of the match world, so tests
 * reach the current one through worldEngine. Order counts throughout, since the name lists are
 * compared element by element.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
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
#include "engine/nodes/AudioNode.h"
#include "engine/nodes/BallPhysicsNode.h"
#include "engine/nodes/BounceDisplayNode.h"
#include "engine/nodes/CourtBlurNode.h"
#include "engine/nodes/FlameTrailNode.h"
#include "engine/nodes/HitAiNode.h"
#include "engine/nodes/HitUserNode.h"
#include "engine/nodes/MatchNode.h"
#include "engine/nodes/OverlayTextNode.h"
#include "engine/nodes/PauseButtonHeartbeatNode.h"
#include "engine/nodes/PlayerAnimationNode.h"
#include "engine/nodes/PositionInFiveNode.h"
#include "engine/nodes/PracometerNode.h"
#include "engine/nodes/ReactionNode.h"
#include "engine/nodes/RenderNode.h"
#include "engine/nodes/RunningNode.h"
#include "engine/nodes/ScoreboardNode.h"
#include "engine/nodes/StateTransitionNode.h"
#include "engine/nodes/TutorialNode.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/ecs/Engine.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine {
namespace {

using platform::ecs::Engine;
using platform::ecs::Entity;
using Names = std::vector<std::string>;

template <class T>
std::shared_ptr<T> make() {
    return std::make_shared<T>();
}

// The entities of a world as EntityCreator makes them, in an engine in the world's order: the match
// world itself, or for the tutorial the share of its entities that the tutorial world holds.
class NodeShapesTest : public testing::WorldTest {
  protected:
    // The venue and the meter flag go into config before build is called, so that the world is
    // built from them; autoPlay is passed to build directly.
    void makeWorld(bool autoPlay, bool umpireVoice, bool pracometer, bool tutorial = false) {
        config->venue = std::make_shared<VenueConfig>("park", "Hard", "Park1", "Park2", false, umpireVoice);
        config->pracometer = pracometer;
        build(false, autoPlay);
        if (!tutorial) return;
        _tutorial = std::make_unique<Engine>();
        // The entities join the tutorial engine in this order, and the name lists in tutorialWorld
        // depend on it. Those not named here, such as the umpire and the scoreboard, stay behind
        // in the match engine.
        for (const char* n : {"ball", "bounce", "flame", "net", "opponent", "player", "match", "court"}) {
            // This pointer keeps the entity alive between leaving one engine and joining the
            // other. The search has also finished by now, so removing the entity does not disturb
            // a walk over the entity list.
            std::shared_ptr<Entity> e = shared(n);
            engine().removeEntity(*e);
            _tutorial->addEntity(e);
        }
        // Added when the entity is already in the engine, so the match joins the TutorialNode list
        // through a component being added, not through the entity being added.
        _tutorial->getEntityByName("match")->add(make<TutorialState>());
    }
    Engine& worldEngine() { return _tutorial ? *_tutorial : engine(); }
    // Searches the match engine even when a tutorial engine exists, so an entity that has already
    // moved is no longer found. A wrong name throws here with the name in the message, instead of
    // handing an empty pointer on to the engines.
    std::shared_ptr<Entity> shared(const std::string& name) {
        for (const auto& e : engine().entities())
            if (e->name() == name) return e;
        throw std::runtime_error("no entity " + name);
    }
    // The name has to exist in the current world, because the result of the lookup is dereferenced
    // at once.
    Entity& named(const std::string& name) { return *worldEngine().getEntityByName(name); }

    void TearDown() override {
        // The tutorial engine goes first, while the world its entities came from is still there;
        // the base class then takes down the rest.
        _tutorial.reset();
        WorldTest::TearDown();
    }

  private:
    // Null for a match world; worldEngine decides by this which engine the tests see.
    std::unique_ptr<Engine> _tutorial;
};

// Gives the names of the entities in one node list, in list order, so that a comparison checks
// membership and order together and a failure prints readable names.
template <class N>
Names members(Engine& engine) {
    Names names;
    for (N& n : engine.getNodeList<N>())
        names.push_back(n.entity->name());
    return names;
}

using Members = std::map<std::string, Names>;

// A new node type needs an entry here and one in matchWorld. The test looks up each expected key
// with at(), which throws when the key is missing here, while a key that stands only here is never
// compared.
Members allFamilies(Engine& e) {
    return {
        {"AudioNode", members<AudioNode>(e)},
        {"BallPhysicsNode", members<BallPhysicsNode>(e)},
        {"BounceDisplayNode", members<BounceDisplayNode>(e)},
        {"CourtBlurNode", members<CourtBlurNode>(e)},
        {"FlameTrailNode", members<FlameTrailNode>(e)},
        {"HitAiNode", members<HitAiNode>(e)},
        {"HitUserNode", members<HitUserNode>(e)},
        {"MatchNode", members<MatchNode>(e)},
        {"OverlayTextNode", members<OverlayTextNode>(e)},
        {"PauseButtonHeartbeatNode", members<PauseButtonHeartbeatNode>(e)},
        {"PlayerAnimationNode", members<PlayerAnimationNode>(e)},
        {"PositionInFiveNode", members<PositionInFiveNode>(e)},
        {"PracometerNode", members<PracometerNode>(e)},
        {"ReactionNode", members<ReactionNode>(e)},
        {"RenderNode", members<RenderNode>(e)},
        {"RunningNode", members<RunningNode>(e)},
        {"ScoreboardNode", members<ScoreboardNode>(e)},
        {"StateTransitionNode", members<StateTransitionNode>(e)},
        {"TutorialNode", members<TutorialNode>(e)},
    };
}

// The expected lists for a match. A flag changes only the families that depend on it: voice adds
// the umpire to AudioNode, meter adds the pracometer to RenderNode and PracometerNode, and
// autoPlay moves the player from HitUserNode to HitAiNode.
Members matchWorld(bool autoPlay, bool voice, bool meter) {
    Names render = {"scorecard",   "pausebuttonheartbeat",
                    "pausebutton", "scoreboard",
                    "courtBlur",   "umpire",
                    "player",      "ball",
                    "flame",       "bounce",
                    "net",         "opponent",
                    "court"};
    // Position 5 is just before "umpire", so the pracometer comes between "courtBlur" and
    // "umpire". A name added earlier in the list would shift this index.
    if (meter) render.insert(render.begin() + 5, "pracometer");
    Names audio = {"player", "ball", "opponent", "match"};
    // The umpire goes in front here because it also precedes the player in the render list: both
    // follow the entity order.
    if (voice) audio.insert(audio.begin(), "umpire");
    return {
        {"AudioNode", audio},
        {"BallPhysicsNode", {"ball"}},
        {"BounceDisplayNode", {"bounce"}},
        {"CourtBlurNode", {"courtBlur"}},
        {"FlameTrailNode", {"flame"}},
        {"HitAiNode", autoPlay ? Names{"player", "opponent"} : Names{"opponent"}},
        {"HitUserNode", autoPlay ? Names{} : Names{"player"}},
        {"MatchNode", {"match"}},
        {"OverlayTextNode", {"umpire"}},
        {"PauseButtonHeartbeatNode", {"pausebuttonheartbeat"}},
        {"PlayerAnimationNode", {"player", "opponent"}},
        {"PositionInFiveNode", {"ball"}},
        {"PracometerNode", meter ? Names{"pracometer"} : Names{}},
        {"ReactionNode", {}},
        {"RenderNode", render},
        {"RunningNode", {}},
        {"ScoreboardNode", {"scoreboard"}},
        {"StateTransitionNode", {"player", "opponent"}},
        {"TutorialNode", {}},
    };
}

// Starts from the plainest match and overwrites only what differs. Families whose entities were
// left behind become empty; lists with several names change order, because the entities were added
// again in the order used by makeWorld, with the opponent before the player.
Members tutorialWorld() {
    Members m = matchWorld(false, false, false);
    m["AudioNode"] = {"ball", "opponent", "player", "match"};
    m["CourtBlurNode"] = {};
    m["HitAiNode"] = {"opponent"};
    m["OverlayTextNode"] = {};
    m["PauseButtonHeartbeatNode"] = {};
    m["PlayerAnimationNode"] = {"opponent", "player"};
    m["RenderNode"] = {"ball", "bounce", "flame", "net", "opponent", "player", "court"};
    m["ScoreboardNode"] = {};
    m["StateTransitionNode"] = {"opponent", "player"};
    // The only family that gains a member: no match world has a TutorialState.
    m["TutorialNode"] = {"match"};
    return m;
}

struct WorldCase {
    const char* name;
    // The cases are filled by position, so the order of these flags matters; the first three are
    // also in the order that makeWorld takes them.
    bool autoPlay, umpireVoice, pracometer, tutorial;
    Members expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const WorldCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the fixture, while NodeShapesTest itself stays usable for the plain TEST_F
// tests below.
class NodeShapeMembership : public NodeShapesTest, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(NodeShapeMembership, EveryEntityJoinsExactlyItsShapesInEntityOrder) {
    const WorldCase& c = GetParam();
    makeWorld(c.autoPlay, c.umpireVoice, c.pracometer, c.tutorial);
    const Members got = allFamilies(worldEngine());
    for (const auto& [shape, names] : c.expected)
        EXPECT_EQ(got.at(shape), names) << shape;
}

// The last argument turns a case into the end of its test name. GoogleTest needs these to be
// unique and accepts no spaces or dashes in them, hence the joined words.
INSTANTIATE_TEST_SUITE_P(
    Worlds, NodeShapeMembership,
    ::testing::Values(
        WorldCase{"Match", false, true, true, false, matchWorld(false, true, true)},
        WorldCase{"AutoPlay", true, true, true, false, matchWorld(true, true, true)},
        WorldCase{"NoUmpireVoiceNoMeter", false, false, false, false, matchWorld(false, false, false)},
        WorldCase{"AutoPlayNoUmpireVoice", true, false, false, false, matchWorld(true, false, false)},
        WorldCase{"Tutorial", false, false, false, true, tutorialWorld()}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(NodeShapesTest, ShortLivedComponentsJoinAndLeaveAtOnce) {
    makeWorld(false, true, true);
    Engine& engine = worldEngine();
    Entity& opponent = named("opponent");
    // The lists are fetched while still empty and kept by reference: the same objects have to fill
    // and empty again as components are added and removed.
    auto& running = engine.getNodeList<RunningNode>();
    auto& reaction = engine.getNodeList<ReactionNode>();

    opponent.add(make<Running>());
    opponent.add(make<Reaction>());
    EXPECT_EQ(members<RunningNode>(engine), Names{"opponent"});
    EXPECT_EQ(members<ReactionNode>(engine), Names{"opponent"});
    RunningNode* node = running.first();
    // An empty list has no first node, so the test stops here before the pointer is used.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->runner, opponent.get<Running>());

    // Removed in the middle of a walk: the rest of that walk and every later walk skip it.
    int seen = 0;
    // Removing the component takes the current node out of the very list being walked, so the step
    // to the next node has to work after its node has left.
    for (RunningNode& n : running) {
        ++seen;
        n.entity->remove<Running>();
    }
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(running.empty());
    // Running has gone already, but the opponent is still in the reaction list until its own
    // component is removed: each family depends only on its own components.
    opponent.remove<Reaction>();
    EXPECT_TRUE(reaction.empty());
}

TEST_F(NodeShapesTest, NodesPointAtSharedComponentObjects) {
    // The meter has to be on and autoPlay off, or there would be no PracometerNode or no
    // HitUserNode to compare.
    makeWorld(false, true, true);
    Engine& engine = worldEngine();

    PracometerNode* meter = engine.getNodeList<PracometerNode>().first();
    HitUserNode* user = engine.getNodeList<HitUserNode>().first();
    // Checking user->hitting here rules out the equality below passing merely because both
    // pointers are null.
    ASSERT_TRUE(meter && user && user->hitting);
    EXPECT_EQ(meter->hitting, user->hitting);

    FlameTrailNode* flame = engine.getNodeList<FlameTrailNode>().first();
    BallPhysicsNode* ball = engine.getNodeList<BallPhysicsNode>().first();
    ASSERT_TRUE(flame && ball);
    // Read from the flame's entity rather than from its node, then compared by address with the
    // position held by the ball's node.
    Position* flamePosition = flame->entity->get<Position>();
    ASSERT_NE(flamePosition, nullptr);
    EXPECT_EQ(flamePosition, ball->position);  // the trail moves with the ball, nothing copied

    ScoreboardNode* board = engine.getNodeList<ScoreboardNode>().first();
    MatchNode* match = engine.getNodeList<MatchNode>().first();
    ASSERT_TRUE(board && match);
    // Two different entities, scoreboard and match, have to hold the same objects, so that a
    // change made through one is seen through the other.
    EXPECT_EQ(board->participants, match->participants);
    EXPECT_EQ(board->match, match->config);
}

TEST_F(NodeShapesTest, OverlayTextNodeAudioIsLookedUpOnceAndMayBeNone) {
    for (bool voice : {true, false}) {
        makeWorld(false, voice, false);
        OverlayTextNode* umpire = worldEngine().getNodeList<OverlayTextNode>().first();
        ASSERT_NE(umpire, nullptr);
        // The first call does the lookup, and its answer is kept whether or not an Audio was
        // found. The branches below then change the entity the opposite way and expect the old
        // answer.
        Audio* first = umpire->audio();
        EXPECT_EQ(first != nullptr, voice);
        Entity& e = named("umpire");
        if (voice) {
            auto kept = e.remove<Audio>();  // the kept answer: no second lookup
            EXPECT_EQ(umpire->audio(), first);
        } else {
            // A second lookup would find this new component, so a null result shows that "none"
            // was remembered as well.
            e.add(make<Audio>());
            EXPECT_EQ(umpire->audio(), nullptr);
        }
        // makeWorld builds a new world on the next pass, so this one is taken down first; the node
        // and entity references above are not used beyond this point.
        world->dispose();
    }
}

}  // namespace
}  // namespace lobwick::engine

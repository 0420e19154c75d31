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
#include "engine/nodes/HitAiNodeUser.h"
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

namespace lobwick::engine {
namespace {

using platform::ecs::Engine;
using platform::ecs::Entity;
using Names = std::vector<std::string>;

template <class T>
std::shared_ptr<T> make() {
    return std::make_shared<T>();
}

// The entities of a world with the components their creator gives them (pictures left out),
// added in the world's order.
struct World {
    World(bool autoPlay, bool umpireVoice, bool pracometer, bool tutorial = false) {
        auto config = make<MatchConfig>();
        auto participants = make<Participants>();

        auto ball = entity("ball");
        ballPosition = make<Position>();
        ball->add(make<Display>()).add(ballPosition).add(make<PositionInFive>()).add(make<Audio>());
        ball->add(make<Ball>()).add(make<Pause>());
        auto bounce = entity("bounce");
        bounce->add(make<Display>()).add(make<Position>()).add(make<BounceDisplay>()).add(make<Pause>());
        auto flame = entity("flame");
        flame->add(make<FlameTrail>()).add(make<Display>()).add(ballPosition).add(make<Pause>());
        entity("net")->add(make<Display>()).add(make<Position>());

        userHitting = make<Hitting>();
        player(*entity("player"), !autoPlay, userHitting);
        player(*entity("opponent"), false, make<Hitting>());

        auto match = entity("match");
        match->add(config).add(make<Match>()).add(make<PointState>()).add(participants);
        match->add(make<MatchEvents>()).add(make<Audio>()).add(make<Pause>()).add(make<GameState>());
        if (tutorial) match->add(make<TutorialState>());
        entity("court")->add(make<CourtBackground>()).add(make<Display>()).add(make<Position>());

        if (tutorial) {
            order = {"ball", "bounce", "flame", "net", "opponent", "player", "match", "court"};
            return;
        }
        auto scorecard = entity("scorecard");
        scorecard->add(make<Display>()).add(make<Position>()).add(participants).add(config);
        auto heartbeat = entity("pausebuttonheartbeat");
        heartbeat->add(make<PauseButtonHeartbeat>()).add(make<Display>()).add(make<Position>());
        entity("pausebutton")->add(make<Display>()).add(make<Position>());
        auto scoreboard = entity("scoreboard");
        scoreboard->add(make<Scoreboard>())
            .add(make<Display>())
            .add(make<Position>())
            .add(config)
            .add(participants);
        auto blur = entity("courtBlur");
        blur->add(make<CourtBlur>()).add(make<Display>()).add(make<Position>());
        if (pracometer) {
            auto meter = entity("pracometer");
            meter->add(userHitting).add(make<Pracometer>()).add(make<Display>()).add(make<Position>());
        }
        auto umpire = entity("umpire");
        umpire->add(make<OverlayText>()).add(make<Display>()).add(make<Position>());
        if (umpireVoice) umpire->add(make<Audio>());
        umpire->add(make<Pause>());

        order = {"scorecard", "pausebuttonheartbeat", "pausebutton", "scoreboard", "courtBlur"};
        if (pracometer) order.push_back("pracometer");
        for (const char* n :
             {"umpire", "player", "ball", "flame", "bounce", "net", "opponent", "court", "match"})
            order.push_back(n);
    }

    std::shared_ptr<Entity> entity(const std::string& name) {
        auto e = std::make_shared<Entity>(name);
        byName[name] = e;
        return e;
    }
    static void player(Entity& e, bool userHits, std::shared_ptr<Hitting> hitting) {
        e.add(make<PlayerConfig>()).add(make<Racquet>()).add(make<PlayerAnimation>()).add(make<Display>());
        e.add(make<Audio>()).add(make<Player>()).add(make<PlayerEvents>()).add(hitting).add(make<Score>());
        if (userHits)
            e.add(make<HitUser>());
        else
            e.add(make<HitAi>());
        e.add(make<Position>()).add(make<ScoreConfig>()).add(make<Pause>());
    }
    void addAll(Engine& engine) {
        for (const std::string& n : order)
            engine.addEntity(byName.at(n));
    }

    std::map<std::string, std::shared_ptr<Entity>> byName;
    Names order;
    std::shared_ptr<Position> ballPosition;
    std::shared_ptr<Hitting> userHitting;
};

template <class N>
Names members(Engine& engine) {
    Names names;
    for (N& n : engine.getNodeList<N>())
        names.push_back(n.entity->name());
    return names;
}

using Members = std::map<std::string, Names>;

Members allFamilies(Engine& e) {
    return {
        {"AudioNode", members<AudioNode>(e)},
        {"BallPhysicsNode", members<BallPhysicsNode>(e)},
        {"BounceDisplayNode", members<BounceDisplayNode>(e)},
        {"CourtBlurNode", members<CourtBlurNode>(e)},
        {"FlameTrailNode", members<FlameTrailNode>(e)},
        {"HitAiNode", members<HitAiNode>(e)},
        {"HitAiNodeUser", members<HitAiNodeUser>(e)},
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

Members matchWorld(bool autoPlay, bool voice, bool meter) {
    Names render = {"scorecard",   "pausebuttonheartbeat",
                    "pausebutton", "scoreboard",
                    "courtBlur",   "umpire",
                    "player",      "ball",
                    "flame",       "bounce",
                    "net",         "opponent",
                    "court"};
    if (meter) render.insert(render.begin() + 5, "pracometer");
    Names audio = {"player", "ball", "opponent", "match"};
    if (voice) audio.insert(audio.begin(), "umpire");
    return {
        {"AudioNode", audio},
        {"BallPhysicsNode", {"ball"}},
        {"BounceDisplayNode", {"bounce"}},
        {"CourtBlurNode", {"courtBlur"}},
        {"FlameTrailNode", {"flame"}},
        {"HitAiNode", autoPlay ? Names{"player", "opponent"} : Names{"opponent"}},
        {"HitAiNodeUser", {}},  // empty by design: it requires a component no entity can hold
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
    m["TutorialNode"] = {"match"};
    return m;
}

struct WorldCase {
    const char* name;
    bool autoPlay, umpireVoice, pracometer, tutorial;
    Members expected;
};

void PrintTo(const WorldCase& c, std::ostream* os) {
    *os << c.name;
}

class NodeShapeMembership : public ::testing::TestWithParam<WorldCase> {};

TEST_P(NodeShapeMembership, EveryEntityJoinsExactlyItsShapesInEntityOrder) {
    const WorldCase& c = GetParam();
    World world(c.autoPlay, c.umpireVoice, c.pracometer, c.tutorial);
    Engine engine;
    world.addAll(engine);
    const Members got = allFamilies(engine);
    for (const auto& [shape, names] : c.expected)
        EXPECT_EQ(got.at(shape), names) << shape;
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, NodeShapeMembership,
    ::testing::Values(
        WorldCase{"Match", false, true, true, false, matchWorld(false, true, true)},
        WorldCase{"AutoPlay", true, true, true, false, matchWorld(true, true, true)},
        WorldCase{"NoUmpireVoiceNoMeter", false, false, false, false, matchWorld(false, false, false)},
        WorldCase{"AutoPlayNoUmpireVoice", true, false, false, false, matchWorld(true, false, false)},
        WorldCase{"Tutorial", false, false, false, true, tutorialWorld()}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NodeShapes, ShortLivedComponentsJoinAndLeaveAtOnce) {
    World world(false, true, true);
    Engine engine;
    world.addAll(engine);
    Entity& opponent = *world.byName.at("opponent");
    auto& running = engine.getNodeList<RunningNode>();
    auto& reaction = engine.getNodeList<ReactionNode>();

    opponent.add(make<Running>());
    opponent.add(make<Reaction>());
    EXPECT_EQ(members<RunningNode>(engine), Names{"opponent"});
    EXPECT_EQ(members<ReactionNode>(engine), Names{"opponent"});
    RunningNode* node = running.first();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->runner, opponent.get<Running>());

    // Removed in the middle of a walk: the rest of that walk and every later walk skip it.
    int seen = 0;
    for (RunningNode& n : running) {
        ++seen;
        n.entity->remove<Running>();
    }
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(running.empty());
    opponent.remove<Reaction>();
    EXPECT_TRUE(reaction.empty());
}

TEST(NodeShapes, NodesPointAtSharedComponentObjects) {
    World world(false, true, true);
    Engine engine;
    world.addAll(engine);

    PracometerNode* meter = engine.getNodeList<PracometerNode>().first();
    HitUserNode* user = engine.getNodeList<HitUserNode>().first();
    ASSERT_TRUE(meter && user && user->hitting);
    EXPECT_EQ(meter->hitting, user->hitting);

    FlameTrailNode* flame = engine.getNodeList<FlameTrailNode>().first();
    BallPhysicsNode* ball = engine.getNodeList<BallPhysicsNode>().first();
    ASSERT_TRUE(flame && ball);
    Position* flamePosition = flame->entity->get<Position>();
    ASSERT_NE(flamePosition, nullptr);
    EXPECT_EQ(flamePosition, ball->position);  // the trail moves with the ball, nothing copied

    ScoreboardNode* board = engine.getNodeList<ScoreboardNode>().first();
    MatchNode* match = engine.getNodeList<MatchNode>().first();
    ASSERT_TRUE(board && match);
    EXPECT_EQ(board->participants, match->participants);
    EXPECT_EQ(board->match, match->config);
}

TEST(OverlayTextNode, AudioIsLookedUpOnceAndMayBeNone) {
    for (bool voice : {true, false}) {
        World world(false, voice, false);
        Engine engine;
        world.addAll(engine);
        OverlayTextNode* umpire = engine.getNodeList<OverlayTextNode>().first();
        ASSERT_NE(umpire, nullptr);
        Audio* first = umpire->audio();
        EXPECT_EQ(first != nullptr, voice);
        Entity& e = *world.byName.at("umpire");
        if (voice) {
            auto kept = e.remove<Audio>();  // the kept answer: no second lookup
            EXPECT_EQ(umpire->audio(), first);
        } else {
            e.add(make<Audio>());
            EXPECT_EQ(umpire->audio(), nullptr);
        }
    }
}

}  // namespace
}  // namespace lobwick::engine

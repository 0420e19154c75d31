#include <gtest/gtest.h>

#include <memory>

#include "engine/components/common/Audio.h"
#include "engine/components/match/Participants.h"
#include "engine/core/MessageBus.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/display/Sprite.h"
#include "platform/ecs/Engine.h"
#include "platform/signals/Signal.h"
#include "support/engine/RecordingScoreHandler.h"
#include "support/engine/TestFinish.h"

namespace lobwick::engine {
namespace {

using testing::RecordingScoreHandler;
using testing::TestFinishComponent;
using testing::TestFinishSystem;

// The match end as the match world drives it: the handler fills the mode's finish component, the
// finish system is built from the configuration and added, and adding the component to the match
// entity completes the system's node.
TEST(FinishContract, ScoreHandlerFillsTheComponentThatCompletesTheFinishNode) {
    auto config = std::make_shared<MatchConfig>();
    auto finish = std::make_shared<TestFinishComponent>();
    auto handler = std::make_shared<RecordingScoreHandler>();
    handler->onStore = [finish](const RecordingScoreHandler::Call& c) {
        finish->won = c.playerScore.totalGames > c.opponentScore.totalGames;
    };
    std::shared_ptr<TestFinishSystem> built;
    config->postMatchScoreHandler = handler;
    config->finishSystem = TestFinishSystem::factory([&](auto s) { built = s; });
    config->finishComponent = platform::ecs::AnyObject::of(finish);

    platform::ecs::Engine engine;
    auto match = std::make_shared<platform::ecs::Entity>("match");
    match->add(config).add(std::make_shared<Participants>()).add(std::make_shared<Audio>());
    engine.addEntity(match);

    ScoreConfig userStats, opponentStats;
    userStats.aces = 3;
    Score user, opponent;
    user.totalGames = 11;
    user.sets = 1;
    opponent.totalGames = 12;
    opponent.sets = 2;
    config->postMatchScoreHandler->storeScore(*config, userStats, opponentStats, user, opponent);
    ASSERT_EQ(handler->calls.size(), 1u);
    EXPECT_EQ(handler->calls[0].config, config.get());
    EXPECT_EQ(handler->calls[0].playerStats.aces, 3);
    EXPECT_FALSE(finish->won);  // more sets, fewer games

    MessageBus bus;
    platform::Sprite root;
    platform::Signal<double> tick;
    engine.addSystem(config->finishSystem(bus, root, tick), 1);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->container, &root);
    EXPECT_EQ(built->tick, &tick);
    EXPECT_EQ(built->added, 1);

    engine.update(0.1);
    EXPECT_TRUE(built->seen.empty());  // the node waits for the finish component
    match->add(config->finishComponent);
    engine.update(0.1);
    ASSERT_EQ(built->seen.size(), 1u);
    EXPECT_EQ(built->seen[0], finish.get());
    EXPECT_EQ(match->get<TestFinishComponent>(), finish.get());  // added under its own exact type

    int cleanups = 0, exits = 0;
    bus.partialCleanup.add([&] { ++cleanups; });
    bus.exitMatch.add([&] { ++exits; });
    built->reachLastState();
    built->tapToExit();
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(exits, 1);
    engine.removeAllSystems();
    EXPECT_EQ(built->removed, 1);
}

}  // namespace
}  // namespace lobwick::engine

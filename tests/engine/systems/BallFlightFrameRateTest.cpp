#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/systems/BallPhysicsSystem.h"
#include "engine/systems/HitSystem.h"
#include "engine/systems/PositionInFiveSystem.h"
#include "engine/systems/RallyTestWorld.h"
#include "platform/random/RandomSource.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;

const std::vector<double> frameTimes = {1.0 / 30, 1.0 / 60, 1.0 / 120, 0.05};

// Steps the world until the ball first lands; where it did.
Vector3D firstBounce(testing::RallyTestWorld& world, double dt) {
    for (int i = 0; i < 1000 && !world.log.first("bounce"); ++i)
        world.engine.update(dt);
    const auto* bounce = world.log.first("bounce");
    return bounce ? bounce->at : Vector3D{0, 0, 1e9};
}

TEST(BallFlightFrameRate, TheSameServeLandsOnTheSamePointAtEveryFrameTime) {
    std::vector<Vector3D> landings;
    for (double dt : frameTimes) {
        SCOPED_TRACE(dt);
        platform::SeededRandomSource seeded(2024);
        testing::RallyTestWorld world;
        world.addPlayer(-1);
        world.engine.addSystem(std::make_shared<HitSystem>(world.bus, seeded), 2);
        world.engine.addSystem(std::make_shared<BallPhysicsSystem>(world.bus), 4);
        world.engine.addSystem(std::make_shared<PositionInFiveSystem>(), 5);

        world.player->isServing = true;
        world.playerPosition->point = {1, -39.5, 0};
        world.ballAt() = {1.5, -38.5, 8.97};
        world.ball->velocity = {0, 0, -2};
        world.hitting->hitTimingY = world.ballAt().y;
        world.hitting->swipeDirection = {0.2, 1};
        world.events->hitBall = true;
        world.engine.update(dt);  // struck and flown in the same tick
        world.events->hitBall = false;

        const Vector3D landing = firstBounce(world, dt);
        ASSERT_EQ(world.log.hits.size(), 1u);
        EXPECT_EQ(world.log.first("hitNet"), nullptr);
        // It lands on its aim, in the service box across.
        EXPECT_NEAR(landing.x, world.hitting->target.x, 1e-6);
        EXPECT_NEAR(landing.y, world.hitting->target.y, 1e-6);
        EXPECT_GT(landing.y, 0);
        EXPECT_LT(landing.y, 21.22);
        landings.push_back(landing);
    }
    for (const Vector3D& l : landings) {
        EXPECT_NEAR(l.x, landings[0].x, 0.05);
        EXPECT_NEAR(l.y, landings[0].y, 0.05);
        EXPECT_EQ(l.z, 0);
    }
}

TEST(BallFlightFrameRate, AShortBallOverTheNetIsJudgedOnTheFarHalfAtEveryFrameTime) {
    // Clears the tape 0.004 s after the start and lands 0.026 s later: within one step at 1/30 s
    // and at the capped 0.05 s, across two at the shorter frame times.
    std::vector<Vector3D> landings;
    for (double dt : frameTimes) {
        SCOPED_TRACE(dt);
        testing::RallyTestWorld world;
        world.engine.addSystem(std::make_shared<BallPhysicsSystem>(world.bus), 4);
        world.ballAt() = {0, -0.12, 3.62};
        world.ball->velocity = {0, 30, -120};
        const Vector3D landing = firstBounce(world, dt);
        EXPECT_GT(landing.y, 0);
        EXPECT_EQ(landing.z, 0);
        EXPECT_EQ(world.log.first("hitNet"), nullptr);
        EXPECT_EQ(world.log.first("hitNetAndOver"), nullptr);
        landings.push_back(landing);
    }
    for (const Vector3D& l : landings)
        EXPECT_NEAR(l.y, landings[0].y, 1e-9);
}

}  // namespace
}  // namespace lobwick::engine

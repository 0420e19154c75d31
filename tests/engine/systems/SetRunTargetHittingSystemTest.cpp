#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/display/AnimationNames.h"
#include "engine/systems/PlayerTestWorld.h"
#include "engine/systems/SetRunTargetHittingSystem.h"
#include "engine/systems/helpers/PlayerComponents.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;
using testing::PlayerTestWorld;
using testing::TestPlayer;
using Plan = SetRunTargetHittingSystem::ShotPlan;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class PlannerTest : public ::testing::Test {
  protected:
    PlayerTestWorld world;
    SetRunTargetHittingSystem& planner =
        world.engine.addSystem(std::make_shared<SetRunTargetHittingSystem>(), 2);

    void SetUp() override {
        world.add();
        for (TestPlayer* p : {&world.user, &world.computer}) {
            p->skills->runSpeed = 28;
            p->player->leftHanded = false;
        }
    }
    // One planning of `p` for the ball at `at` moving at `velocity`.
    void plan(TestPlayer& p, const Vector3D& feet, const Vector3D& at, const Vector3D& velocity,
              bool reset = false) {
        p.at() = feet;
        world.ballAt() = at;
        world.ball->velocity = velocity;
        (reset ? p.events->resetRunTargetHitting : p.events->setRunTargetHitting) = true;
        world.step(1.0 / 60);
        p.events->setRunTargetHitting = p.events->resetRunTargetHitting = false;
    }
};

TEST_F(PlannerTest, AHighBallIsSmashedExceptOnTheReturnOfServe) {
    TestPlayer& p = world.user;
    plan(p, {10, -31, 0}, {10, 3, 11}, {0, -71, 11});
    EXPECT_EQ(p.animation->waitLabel, AnimationNames::prepareSmash);
    ASSERT_NE(p.running(), nullptr);
    // The sweet spot is half a foot to his right and a foot forward.
    const Vector3D smashAt = p.running()->target;

    world.computer.player->isServing = true;
    plan(p, {10, -31, 0}, {10, 3, 11}, {0, -71, 11});
    EXPECT_NE(p.animation->waitLabel, AnimationNames::prepareSmash);
    EXPECT_NE(p.running()->target, smashAt);
}

TEST_F(PlannerTest, TheNetAndTheBoundsLimitTheRunTarget) {
    // A short ball: the far player is kept 8 ft off the net, the near one only by his bounds.
    plan(world.computer, {0, 20, 0}, {0, 0.5, 1.5}, {0, 10, 0});
    ASSERT_NE(world.computer.running(), nullptr);
    EXPECT_DOUBLE_EQ(world.computer.running()->target.y, 8);
    // A ball met as it crosses: the near player goes right up to the net.
    plan(world.user, {0, -2, 0}, {0, 10, 1}, {0, -40, -2});
    ASSERT_NE(world.user.running(), nullptr);
    EXPECT_DOUBLE_EQ(world.user.running()->target.y, -2);
    // Far wide: across to the edge of his bounds.
    plan(world.computer, {20, 40, 0}, {0, -20, 3}, {90, 120, 2});
    EXPECT_DOUBLE_EQ(world.computer.running()->target.x, 25);
}

TEST_F(PlannerTest, AnUnplannableBallKeepsTheRunAndThePose) {
    TestPlayer& p = world.user;
    runningOf(*p.entity).target = {4, -30, 0};
    p.animation->waitLabel = AnimationNames::prepareBackhand;
    for (const auto& [at, velocity] :
         {std::pair{Vector3D{0, 10, 3}, Vector3D{20, 0, 5}},  // straight across
          std::pair{Vector3D{0, 10, 3}, Vector3D{nan, -50, 5}},
          std::pair{Vector3D{0, 10, -1}, Vector3D{0, -50, 0}}}) {  // under the ground
        plan(p, {0, -30, 0}, at, velocity);
        EXPECT_EQ(p.running()->target, (Vector3D{4, -30, 0}));
        EXPECT_EQ(p.animation->waitLabel, AnimationNames::prepareBackhand);
    }
}

TEST_F(PlannerTest, AClippedTapePlansAgain) {
    plan(world.user, {0, -30, 0}, {0, -1, 3.5}, {0, -20, 3}, true);
    EXPECT_NE(world.user.running(), nullptr);
}

TEST_F(PlannerTest, MirroredHandsGetMirroredStartsAndTargets) {
    const Vector3D feet{2, -35, 0};
    Plan right(GameConfig::forehandSweetSpot, 3, AnimationNames::prepareForehand);
    Plan left = right;
    right.playerStartPoint(feet, -1, 1);
    left.playerStartPoint(feet, -1, -1);
    EXPECT_EQ(right.playerStart, (Vector3D{5, -34, 0}));
    EXPECT_EQ(left.playerStart, (Vector3D{-1, -34, 0}));
    Plan far = right;
    far.playerStartPoint({2, 35, 0}, 1, 1);
    EXPECT_EQ(far.playerStart, (Vector3D{-1, 34, 0}));

    // The same ball at the same place: the forehand of one is the backhand of the other.
    plan(world.user, feet, {6, 10, 4}, {0, -60, 2});
    const Vector3D rightTarget = world.user.running()->target;
    const std::string rightLabel = world.user.animation->waitLabel;
    world.user.player->leftHanded = true;
    plan(world.user, feet, {6, 10, 4}, {0, -60, 2});
    EXPECT_EQ(rightLabel, AnimationNames::prepareForehand);
    EXPECT_EQ(world.user.animation->waitLabel, AnimationNames::prepareBackhand);
    EXPECT_NEAR(world.user.running()->target.x, rightTarget.x, 1e-9);
}

TEST_F(PlannerTest, TheWindowIsWhereARunAndASwingMeetTheBall) {
    // Standing ball track one foot per second: any window end t solves |R + U t| = r (t - T).
    const Vector3D offset{6, 30, 0}, track{0, -60, 0};
    const auto window = SetRunTargetHittingSystem::getMinAndMax(offset, track, 28);
    ASSERT_TRUE(window.defined());
    for (double t : {window.min, window.max})
        EXPECT_NEAR((offset + track * t).length(), 28 * (t - GameConfig::racquetSwingTime), 1e-9);
    // Running as fast as the ball: one root, the window from it to three times it.
    const auto even = SetRunTargetHittingSystem::getMinAndMax({2, 0, 0}, {0, 28, 0}, 28);
    ASSERT_TRUE(even.defined());
    EXPECT_DOUBLE_EQ(even.max, 3 * even.min);
    // Running away from a slower player: no window.
    EXPECT_FALSE(SetRunTargetHittingSystem::getMinAndMax({0, 30, 0}, {0, 40, 0}, 28).defined());
}

TEST_F(PlannerTest, TheLazyTimeMeetsTheBallAtTheLeastSpeed) {
    const Vector3D offset{30, -10, 0}, track{0, 60, 0};
    const double t = SetRunTargetHittingSystem::getLazy(offset, track);
    ASSERT_TRUE(std::isfinite(t));
    const double speed = (offset + track * t).length() / (t - GameConfig::racquetSwingTime);
    // No other contact time needs less speed.
    for (double other : {t - 0.05, t + 0.05})
        EXPECT_GT((offset + track * other).length() / (other - GameConfig::racquetSwingTime), speed);
}

TEST_F(PlannerTest, OutOfReachTheLazyTimeFallsBackHalfwayBetweenTheBounces) {
    SetRunTargetHittingSystem s;
    ASSERT_TRUE(s.getBallBounces({10, 17, 3}, {20, -19, -3}, 0.7, 0.8, 1));
    Plan p(GameConfig::forehandSweetSpot, 3, AnimationNames::prepareForehand);
    s.planShot(p, {-3, -32, 0}, -1, 1, 28, false);
    const auto& m = s.ballModel();
    EXPECT_FALSE(s.getMinAndMaxInterceptTime(p, 28).defined());
    EXPECT_DOUBLE_EQ(p.ballTime, (m.t1 + m.t2) / 2);
    EXPECT_LT(p.timeDifference, 0);
}

TEST_F(PlannerTest, TheWindowIsKeptBeforeTheSecondBounceAndPastTheNetLine) {
    SetRunTargetHittingSystem s;
    // A low, slow ball still short of the line y = 3 when it has bounced twice: only tn is left.
    ASSERT_TRUE(s.getBallBounces({-10, -2, 0.5}, {30, 2, 1}, 0.7, 0.8, 1));
    const auto& m = s.ballModel();
    ASSERT_GT(m.tn, m.t2);
    Plan p(GameConfig::forehandSweetSpot, 3, AnimationNames::prepareForehand);
    p.playerStartPoint({0, 3, 0}, 1, 1);
    const auto window = s.getMinAndMaxInterceptTime(p, 28);
    EXPECT_DOUBLE_EQ(window.min, m.tn);
    EXPECT_DOUBLE_EQ(window.max, m.tn);
    // A deep ball is met before its second bounce at the latest.
    ASSERT_TRUE(s.getBallBounces({0, 20, 3}, {0, -40, 5}, 0.7, 0.8, 1));
    p.playerStartPoint({0, -60, 0}, -1, 1);
    const auto late = s.getMinAndMaxInterceptTime(p, 28);
    ASSERT_TRUE(late.defined());
    EXPECT_LE(late.max, s.ballModel().t2);
}

TEST_F(PlannerTest, TheBestTimeIsAtTheSweetSpotsHeightAfterTheBounce) {
    SetRunTargetHittingSystem s;
    ASSERT_TRUE(s.getBallBounces({0, 20, 8}, {0, -60, 5}, 0.7, 0.8, 1));
    const auto& m = s.ballModel();
    const double t = s.getBestTimeBetween(0, m.t2, 3);
    EXPECT_GT(t, m.t1);
    EXPECT_NEAR(s.getHeightAtTime(t), 3, 1e-9);
    // Never reaching the height: the top of the arc.
    const double top = s.getBestTimeBetween(m.t1, m.t2, 20);
    EXPECT_NEAR(s.getVerticalSpeedAtTime(top), 0, 1e-9);
}

TEST_F(PlannerTest, TheChoiceOfStroke) {
    auto plan = [](const char* label, double time, double spare, double heightOff, bool inRange) {
        Plan p(GameConfig::forehandSweetSpot, 3, label);
        p.ballTime = time;
        p.timeDifference = spare;
        p.heightFromSweetSpot = heightOff;
        p.heightInMaxRange = inRange;
        p.ballTarget = {0, 0, 0};
        return p;
    };
    struct Case {
        Plan smash, forehand, backhand;
        const char* chosen;
    };
    const char* S = AnimationNames::prepareSmash;
    const char* F = AnimationNames::prepareForehand;
    const char* B = AnimationNames::prepareBackhand;
    for (const Case& c : {
             Case{plan(S, nan, 0, 0, true), plan(F, 1, 0.2, 1, true), plan(B, 1, 0.2, 1, true),
                  F},  // tie: earlier
             Case{plan(S, 1, 0.2, 1, true), plan(F, 1, 0.2, 1, true), plan(B, 1, 0.2, 1, true), S},
             Case{plan(S, 1, 0.2, 0, false), plan(F, 1, 0.1, 2, true), plan(B, 1, 0.5, 0, false), F},
             Case{plan(S, 1, -0.3, 0, true), plan(F, 1, -0.1, 2, true), plan(B, 1, -0.2, 0, true), F},
             Case{plan(S, 1, 0.1, 1.0, true), plan(F, 1, 0.0, 0.5, true), plan(B, 1, 0.3, 0.8, true), F},
             Case{plan(S, 1, 0.1, 1.0, true), plan(F, 1, 0.0, 1.05, true), plan(B, 1, 0.3, 1.0, true), B},
         }) {
        std::array<Plan, 3> plans{c.smash, c.forehand, c.backhand};
        // Both sides start equally far from the ball, so the side stays.
        plans[1].playerStart = {3, 0, 0};
        plans[2].playerStart = {-3, 0, 0};
        EXPECT_EQ(SetRunTargetHittingSystem::selectShot(plans).waitLabel, c.chosen);
    }
    // A forehand whose ball lies nearer the backhand's start becomes the backhand.
    std::array<Plan, 3> plans{plan(S, nan, 0, 0, true), plan(F, 1, 0.2, 0, true), plan(B, nan, 0, 0, true)};
    plans[1].playerStart = {3, 0, 0};
    plans[2].playerStart = {-3, 0, 0};
    plans[1].ballTarget = {-2, 0, 0};
    EXPECT_EQ(SetRunTargetHittingSystem::selectShot(plans).waitLabel, B);
}

}  // namespace
}  // namespace lobwick::engine

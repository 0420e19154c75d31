/*
 * Tests the system that predicts where the ball will be, and how fast it will move, one racquet
 * swing time ahead. The fixture places the ball, runs one tick and compares the predicted point
 * and velocity with figures worked out here from the equations of motion. Free flight, a bounce
 * within the swing time, the edge cases at and below the ground, and a paused ball are covered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/config/GameConfig.h"
#include "engine/systems/PositionInFiveSystem.h"
#include "engine/systems/RallyTestWorld.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;

class LookAheadTest : public ::testing::Test {
  protected:
    testing::RallyTestWorld world;
    PositionInFiveSystem& lookAhead = world.engine.addSystem(std::make_shared<PositionInFiveSystem>(), 5);
    const double T = GameConfig::racquetSwingTime;
    const double g = GameConfig::gravity;

    void predictFrom(const Vector3D& at, const Vector3D& velocity) {
        world.ballAt() = at;
        world.ball->velocity = velocity;
        // One tick is enough to make the prediction. Its length does not enter the expected
        // figures, which look ahead by T.
        world.engine.update(1.0 / 60);
    }
    const Vector3D& q() const { return world.positionInFive->point; }
    const Vector3D& w() const { return world.positionInFive->velocity; }
};

void expectNear(const Vector3D& a, const Vector3D& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(LookAheadTest, AFreeFlightIsTheParabolaOneSwingAhead) {
    predictFrom({2, -10, 4}, {5, 40, 10});
    // Gravity acts on z alone, so x and y grow in a straight line with time.
    expectNear(q(), {2 + 5 * T, -10 + 40 * T, 4 + 10 * T - g * T * T / 2});
    expectNear(w(), {5, 40, 10 - g * T});
}

TEST_F(LookAheadTest, AtRestAndAtTheTossTheFiguresAreThoseOfTheSwingTime) {
    predictFrom({0, -39.5, 0}, {0, 0, 0});
    // The free flight goes below the ground here: -g*T*T/2 is -0.6020833 and -g*T is -8.5, which
    // fits T of about 0.1417 and g of 60. The toss below adds its 22 of upward speed: 5 + 22 *
    // 0.1417 - 0.602 is about 7.515.
    EXPECT_NEAR(q().z, -0.6020833, 1e-7);
    EXPECT_NEAR(w().z, -8.5, 1e-12);

    predictFrom({0, -39.5, 5}, {0, 0, GameConfig::ballTossSpeed});
    EXPECT_NEAR(q().z, 7.515, 1e-3);
    EXPECT_NEAR(w().z, 13.5, 1e-12);
}

TEST_F(LookAheadTest, ABallThatLandsJustAtTheSwingTimeKeepsTheFreeFlight) {
    // Exactly at the ground at T, still falling.
    predictFrom({0, -20, g * T * T / 2}, {3, 10, 0});
    EXPECT_EQ(q().z, 0);
    EXPECT_NEAR(w().z, -g * T, 1e-12);
}

struct BounceCase {
    const char* surface;
    double bounciness, friction, backSpin;
};

TEST_F(LookAheadTest, ABounceWithinTheSwingTimeIsPredictedWithTheSurfaceAndTheSpin) {
    for (const BounceCase& c : {BounceCase{"grass", 0.65, 1, 1}, BounceCase{"clay", 0.75, 0.6, 1},
                                BounceCase{"hard with drop shot", 0.7, 0.8, 0.7}}) {
        SCOPED_TRACE(c.surface);
        world.ball->bounciness = c.bounciness;
        world.ball->friction = c.friction;
        world.ball->backSpin = c.backSpin;
        const Vector3D p{1, -5, 0.5}, v{4, 30, -10};
        predictFrom(p, v);
        // The later root of p.z + v.z*t - g*t*t/2 = 0. With g at 60 it is (-10 + sqrt(100 + 60)) /
        // 60, about 0.044 s, which leaves about 0.098 s of flight after the bounce.
        const double tb = (v.z + std::sqrt(v.z * v.z + 2 * g * p.z)) / g;
        ASSERT_LT(tb, T);
        const double impact = v.z - g * tb;
        // Friction and spin multiply and slow x and y alone: for the drop shot 0.8 * 0.7 keeps
        // 0.56, so 30 becomes 16.8. The bounciness acts on z.
        const double keep = c.friction * c.backSpin;
        const double r = T - tb;
        const double up = std::abs(impact) * c.bounciness;
        expectNear(w(), {v.x * keep, v.y * keep, up - g * r});
        expectNear(
            q(), {p.x + v.x * tb + v.x * keep * r, p.y + v.y * tb + v.y * keep * r, up * r - g * r * r / 2});
    }
}

TEST_F(LookAheadTest, ABallBelowTheGroundThatNeverComesUpKeepsTheFreeFlight) {
    // The bounce time would be the root of a negative number.
    predictFrom({0, -20, -1}, {0, 10, 2});
    expectNear(q(), {0, -20 + 10 * T, -1 + 2 * T - g * T * T / 2});
    expectNear(w(), {0, 10, 2 - g * T});
}

TEST_F(LookAheadTest, APausedBallKeepsItsLastPrediction) {
    predictFrom({0, -10, 4}, {0, 20, 0});
    // A copy is needed, since q() returns a reference that would show any new prediction as well.
    const Vector3D before = q();
    world.ballPause->pause();
    predictFrom({5, 30, 8}, {1, 1, 1});
    EXPECT_EQ(q(), before);
}

}  // namespace
}  // namespace lobwick::engine

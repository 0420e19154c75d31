/*
 * Drives a single ball through a small rally world and checks its flight and its contacts with
 * ground, net and walls against values worked out by hand. A test places the ball with a velocity,
 * advances the engine by a chosen step, then reads back the ball, the event log and the ball's
 * sound queue. Log and queue grow from step to step, so the loops over cases clear the log before
 * each case. Many starting values are picked so that a contact falls at a known moment inside one
 * step, which is what allows exact comparisons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/config/GameConfig.h"
#include "engine/config/GameSize.h"
#include "engine/systems/BallPhysicsSystem.h"
#include "engine/systems/RallyTestWorld.h"
#include "platform/core/Log.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;
using testing::RallyTestWorld;
using Names = std::vector<std::string>;

class BallPhysicsTest : public ::testing::Test {
  protected:
    RallyTestWorld world;
    // Initialised from world's engine and bus, so it has to stay declared after world.
    BallPhysicsSystem& physics = world.engine.addSystem(std::make_shared<BallPhysicsSystem>(world.bus), 4);

    void place(const Vector3D& at, const Vector3D& velocity) {
        world.ballAt() = at;
        world.ball->velocity = velocity;
    }
    void step(double dt, int times = 1) {
        for (int i = 0; i < times; ++i)
            world.engine.update(dt);
    }
    Vector3D& v() { return world.ball->velocity; }
    Vector3D& p() { return world.ballAt(); }
};

void expectNear(const Vector3D& a, const Vector3D& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(BallPhysicsTest, FlightFollowsTheExactParabolaWhateverTheStep) {
    place({1, -30, 4}, {3, 20, 15});
    // After 0.25 s the height is 4 + 3.75 - 1.875 = 5.875 and the ball is exactly at its apex.
    // Steps that moved it by their starting speed alone would end 0.075 ft too high, far outside
    // the tolerance.
    step(0.01, 25);
    const double t = 0.25;
    expectNear(p(), {1 + 3 * t, -30 + 20 * t, 4 + 15 * t - 30 * t * t}, 1e-9);
    expectNear(v(), {3, 20, 15 - 60 * t}, 1e-9);
    EXPECT_TRUE(world.log.events.empty());
}

struct Surface {
    const char* name;
    double bounciness, friction;
};

TEST_F(BallPhysicsTest, ADroppedBallReboundsByItsSurface) {
    for (const Surface& s :
         {Surface{"Hard", GameConfig::hardBallBounciness, GameConfig::hardBallFriction},
          Surface{"Clay", GameConfig::clayBallBounciness, GameConfig::clayBallFriction},
          Surface{"Grass", GameConfig::grassBallBounciness, GameConfig::grassBallFriction}}) {
        SCOPED_TRACE(s.name);
        // The loop below waits for the log to fill, so an entry left by the previous surface would
        // end it before the ball had fallen at all.
        world.log.events.clear();
        world.ball->bounciness = s.bounciness;
        world.ball->friction = s.friction;
        world.ball->bounces = 0;
        const double drop = 10;
        place({0, -20, drop}, {0, 0, 0});
        // Sideways speed that the bounce cuts by friction, with no effect on the fall.
        v().x = 5;
        while (world.log.events.empty())
            step(1.0 / 120);
        // From the energy of the fall: with gravity 60 and a drop of 10 ft this is sqrt(1200),
        // about 34.6 ft/s.
        const double impact = std::sqrt(2 * GameConfig::gravity * drop);
        ASSERT_EQ(world.log.names(), Names{"bounce"});
        EXPECT_EQ(world.log.events[0].at.z, 0);
        EXPECT_EQ(world.log.events[0].count, 1);
        EXPECT_TRUE(world.log.events[0].inPlay);
        EXPECT_NEAR(v().x, 5 * s.friction, 1e-12);

        double apex = 0;
        // The sample nearest the apex is at most half a step away from it, which costs 30 *
        // (1/240)², about 0.0005 ft.
        while (v().z > 0) {
            step(1.0 / 120);
            apex = std::max(apex, p().z);
        }
        // Sampled apex, within what one step can miss of it.
        EXPECT_NEAR(apex, drop * s.bounciness * s.bounciness, 0.002);
        EXPECT_NEAR(impact * s.bounciness, std::sqrt(2 * GameConfig::gravity * apex), 0.02);
        EXPECT_EQ(world.ballAudio->toPlay, Names{"Bounce"});
        world.ballAudio->toPlay.clear();
    }
}

TEST_F(BallPhysicsTest, BackSpinCutsTheNextBounceOnlyAndTheSoundNeedsMoreThanTenFeetASecond) {
    // At the ground already, so the contact is at once and its speed exact.
    world.ball->backSpin = 0.7;
    place({0, -20, 0}, {10, 10, -10});
    step(0.01);
    // An impact of exactly 10 ft/s is still silent; the limit has to be exceeded, as the 10.01
    // further down does.
    EXPECT_TRUE(world.ballAudio->toPlay.empty());
    EXPECT_NEAR(v().y, 10 * 0.8 * 0.7, 1e-12);
    // The rebound of 10 * 0.7 = 7 has already lost 60 * 0.01 = 0.6 to gravity, because the ball
    // flies on for the rest of the step after the contact.
    EXPECT_NEAR(v().z, 7 - 0.6, 1e-12);
    // A factor of 1 leaves the following bounce to the surface alone.
    EXPECT_EQ(world.ball->backSpin, 1);

    place({0, -20, 0}, {0, 0, -10.01});
    step(0.01);
    EXPECT_EQ(world.ballAudio->toPlay, Names{"Bounce"});
}

TEST_F(BallPhysicsTest, ASlowBounceStartsARollThatGlidesAndStopsBelowOneFootASecond) {
    world.ball->backSpin = 0.5;
    place({0, -20, 0}, {4, -2, -0.5});
    step(0.02);
    ASSERT_EQ(world.log.names(), Names{"bounce"});
    // One contact gives one log entry, but with a count of 2: going over into a roll uses up the
    // second bounce as well.
    EXPECT_EQ(world.log.events[0].count, 2);
    EXPECT_TRUE(world.ball->runningAlongGround);
    EXPECT_EQ(p().z, 0);
    // Friction and back spin both apply on the way into the roll, giving 1.6 and -0.8, and the
    // small rebound is dropped so that the ball stays on the ground.
    expectNear(v(), {4 * 0.8 * 0.5, -2 * 0.8 * 0.5, 0});

    // No gravity while rolling: height and speed stay.
    const Vector3D at = p();
    step(0.05, 4);
    expectNear(p(), at + Vector3D{1.6, -0.8, 0} * 0.2, 1e-12);
    EXPECT_EQ(world.log.events.size(), 1u);

    // The limit applies to the length of the velocity: 0.49 + 0.49 = 0.98 is under 1. The whole
    // vector is then set to zero, so the comparison can be exact.
    v() = {0.7, 0.7, 0};  // 0.98 ft²/s²
    step(0.05);
    EXPECT_EQ(v(), Vector3D{});
}

TEST_F(BallPhysicsTest, ARollingBallMeetsTheNetAndRollsBackAtAFifth) {
    world.ball->runningAlongGround = true;
    // The net is reached after 0.05 s, half of the step; the other half is spent rolling back at 2
    // ft/s.
    place({0, -0.5, 0}, {0, 10, 0});
    step(0.1);
    EXPECT_EQ(world.log.names(), Names{"hitNet"});
    EXPECT_NEAR(v().y, -2, 1e-12);
    EXPECT_LT(p().y, 0);
}

// A step at 0.05 s with a rise of 1.5 ft/s ends exactly on the net line at the height it started.
struct NetCase {
    // The point where the ball crosses the net line. The factors multiply the velocity axis by
    // axis, and an empty event list means that the ball passes untouched.
    double x, z;
    Names events;
    Vector3D factors;
    bool sound;
};

TEST_F(BallPhysicsTest, TheNetStopsABallBelowItsTopAndTheTapeLetsOneThroughWithinABallsHeight) {
    const double top = GameSize::netHeight(0);
    const double tape = top + GameSize::ballRadius;
    const Vector3D none{1, 1, 1};
    // The bands include their lower limit and exclude their upper one: below the top the ball is
    // stopped, from the top up to the tape limit it is let over, and from that limit on it is
    // clear. The 1e-9 offsets pin down on which side each limit falls.
    for (const NetCase& c : {NetCase{0, top - 1e-9, {"hitNet"}, GameConfig::netBounce, false},
                             NetCase{0, top, {"hitNetAndOver"}, GameConfig::netOverBounce, true},
                             NetCase{0, tape - 1e-9, {"hitNetAndOver"}, GameConfig::netOverBounce, true},
                             NetCase{0, tape, {}, none, false}}) {
        SCOPED_TRACE(c.z);
        world.log.events.clear();
        world.ballAudio->toPlay.clear();
        const Vector3D in{2, 20, 1.5};
        place({c.x - 0.1, -1, c.z}, in);  // crosses at x = c.x
        step(0.05);
        EXPECT_EQ(world.log.names(), c.events);
        ASSERT_EQ(p().y, 0);
        EXPECT_NEAR(p().z, c.z, 1e-12);
        // At the crossing the vertical speed is 1.5 - 60 * 0.05 = -1.5, and this is the value that
        // the factor scales.
        const Vector3D out{in.x * c.factors.x, in.y * c.factors.y, -1.5 * c.factors.z};
        expectNear(v(), out, 1e-12);
        EXPECT_EQ(world.ballAudio->toPlay, c.sound ? Names{"HitNet"} : Names{});
    }
}

TEST_F(BallPhysicsTest, TheNetRisesFromTheCentreAndOnPastTheSidelines) {
    for (double x : {0.0, 6.75, 13.5, -13.5, 27.0, -27.0}) {
        // 3 ft at the centre, 3.25 halfway out, 3.5 at the sideline and 4 at x = 27: the slope
        // goes on at the same rate and is the same on both sides.
        const double top = 3 + 0.5 * std::abs(x) / 13.5;
        SCOPED_TRACE(x);
        for (const auto& [z, expected] :
             {std::pair{top - 0.01, Names{"hitNet"}}, std::pair{top + 0.05, Names{"hitNetAndOver"}},
              std::pair{top + 0.12, Names{}}}) {
            world.log.events.clear();
            place({x, -1, z}, {0, 20, 1.5});
            step(0.05);
            EXPECT_EQ(world.log.names(), expected) << z;
        }
    }
    EXPECT_DOUBLE_EQ(GameSize::netHeight(27), 4);
}

TEST_F(BallPhysicsTest, ABallOnTheNetLineIsNotTestedAgainNorOneMovingWithinIt) {
    // The first step ends on the line and is stopped there; the next starts on it going back.
    place({0, -1, 2}, {0, 20, 1.5});
    step(0.05);
    ASSERT_EQ(world.log.names(), Names{"hitNet"});
    // This step starts at y = 0 with the ball already moving away, so the start point must not
    // count as another crossing. A second contact would turn it round again.
    step(0.05);
    EXPECT_EQ(world.log.names(), Names{"hitNet"});
    EXPECT_NEAR(v().y, -4, 1e-12);
    EXPECT_LT(p().y, 0);

    world.log.events.clear();
    // With no speed along y, a crossing time taken as distance over speed would be 0/0, hence the
    // check for finite coordinates below.
    place({0, 0, 10}, {5, 0, 0});
    step(0.05, 3);
    EXPECT_TRUE(world.log.events.empty());
    EXPECT_EQ(p().y, 0);
    EXPECT_TRUE(std::isfinite(p().x) && std::isfinite(p().z));
}

// Placed and after are the position and velocity at the end of the step; contacts is the number of
// outOfBounds events expected.
struct WallCase {
    const char* name;
    Vector3D at, velocity;
    Vector3D placed, after;
    int contacts;
};

TEST_F(BallPhysicsTest, WallsTurnTheBallBackAtAFifthAndACornerCountsTwice) {
    const double dt = 0.01;
    // The ball would end 0.05 ft beyond the wall, but it is expected on the wall itself at the end
    // of the step. Gravity still acts over the full step: height 19.997 and a fall of 0.6 ft/s,
    // which the wall does not reduce.
    const double z = 20 - 30 * dt * dt;
    for (const WallCase& c : {
             WallCase{"far", {0, 71.95, 20}, {0, 10, 0}, {0.0, 72, z}, {0, -2, -0.6}, 1},
             WallCase{"near", {0, -71.95, 20}, {0, -10, 0}, {0.0, -72, z}, {0, 2, -0.6}, 1},
             WallCase{"right", {29.95, 0.5, 20}, {10, 0, 0}, {30, 0.5, z}, {-2, 0, -0.6}, 1},
             WallCase{"left", {-29.95, 0.5, 20}, {-10, 0, 0}, {-30, 0.5, z}, {2, 0, -0.6}, 1},
             WallCase{"corner", {29.95, 71.95, 20}, {10, 10, 0}, {30, 72, z}, {-2, -2, -0.6}, 2},
         }) {
        SCOPED_TRACE(c.name);
        world.log.events.clear();
        place(c.at, c.velocity);
        step(dt);
        EXPECT_EQ(world.log.names(), Names(static_cast<std::size_t>(c.contacts), "outOfBounds"));
        expectNear(p(), c.placed, 1e-9);
        expectNear(v(), c.after, 1e-9);
    }
}

TEST_F(BallPhysicsTest, APausedOrInactiveBallKeepsItsStateAndAZeroStepMovesNothing) {
    // Close to the ground and falling fast, so that any step which did move the ball would show up
    // as a bounce in the log too.
    const Vector3D at{1, -5, 0.01}, velocity{3, 30, -40};
    world.ballPause->pause();
    place(at, velocity);
    step(0.05, 3);
    EXPECT_EQ(p(), at);
    EXPECT_EQ(v(), velocity);

    world.ballPause->resume();
    world.ball->active = false;
    step(0.05);
    EXPECT_EQ(p(), at);

    world.ball->active = true;
    step(0);
    EXPECT_EQ(p(), at);
    EXPECT_EQ(v(), velocity);
    EXPECT_TRUE(world.log.events.empty());
}

TEST_F(BallPhysicsTest, AShortBallOverTheNetBouncesWhereItLandsNotInTheAirAtTheNet) {
    // Crosses 0.004 s into the step, 0.04 ft clear of the tape, and lands 0.03 s later.
    place({0, -0.12, 3.55}, {0, 30, -100});
    step(0.05);
    ASSERT_EQ(world.log.names(), Names{"bounce"});
    const auto& bounce = world.log.events[0];
    EXPECT_GT(bounce.at.y, 0);
    EXPECT_EQ(bounce.at.z, 0);
    // The positive root of 3.55 - 100t - 30t² = 0, about 0.0351 s, which puts the bounce at y =
    // 0.93, well past the net.
    const double t = (-100 + std::sqrt(100.0 * 100 + 2 * 60 * 3.55)) / 60;
    EXPECT_NEAR(bounce.at.y, -0.12 + 30 * t, 1e-9);
}

TEST_F(BallPhysicsTest, ABallThatLandsShortOfTheNetWithinTheStepBouncesBeforeMeetingIt) {
    // Lands at y = -0.25 and reaches the net line later in the same step, low after the bounce.
    place({0, -0.8, 0.3}, {0, 20, -10});
    step(0.05);
    // The log follows the order in time. The bounce at about 0.028 s slows the ball to 16 ft/s, so
    // it meets the net at about 0.043 s, still inside the step.
    ASSERT_EQ(world.log.names(), (Names{"bounce", "hitNet"}));
    EXPECT_LT(world.log.events[0].at.y, 0);
    EXPECT_LT(p().y, 0);  // stopped, falling back on its own side
}

TEST_F(BallPhysicsTest, ABallStoppedByTheNetFallsAndBouncesInTheSameStep) {
    // Reaches the net after 0.002 s at a height of 0.11 ft, which leaves nearly the whole step for
    // the fall to the ground.
    place({0, -0.1, 0.15}, {0, 50, -20});
    step(0.05);
    ASSERT_EQ(world.log.names(), (Names{"hitNet", "bounce"}));
    EXPECT_EQ(world.log.events[1].at.z, 0);
    EXPECT_LE(world.log.events[1].at.y, 0);
}

TEST_F(BallPhysicsTest, ASecondContactInOneStepWaitsForTheNextSoEachBounceIsReportedOnItsOwn) {
    // The first bounce leaves 1.4 ft/s upwards: down again 0.047 s later.
    place({0, -20, 0}, {0, 0, -2});
    step(0.05);
    ASSERT_EQ(world.log.events.size(), 1u);
    // 1.4 * 0.05 - 30 * 0.05² = -0.005: the step ends just under the ground, and the following
    // step takes the second bounce from there, reporting it at height 0.
    EXPECT_LT(p().z, 0);
    step(0.01);
    ASSERT_EQ(world.log.events.size(), 2u);
    EXPECT_EQ(world.log.events[1].count, 2);
    EXPECT_EQ(world.log.events[1].at.z, 0);
    EXPECT_GE(p().z, 0);
}

TEST_F(BallPhysicsTest, ABrokenStateIsLoggedOnceAndLeftAloneAndNoStepWritesANumberThatIsNot) {
    platform::LogCapture logs;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A single broken component is enough to stop the whole ball: position stays exactly as
    // placed, and three steps give one log entry.
    place({0, -20, 5}, {nan, 0, 0});
    step(0.05, 3);
    EXPECT_EQ(p(), (Vector3D{0, -20, 5}));
    EXPECT_EQ(logs.count(platform::LogLevel::Error), 1u);

    // A ball below the ground that never comes up to it is put on it, not given a root of a
    // negative number.
    place({0, -20, -1}, {0, 0, 2});
    step(0.05);
    EXPECT_TRUE(std::isfinite(p().z) && std::isfinite(v().z));
    EXPECT_EQ(world.log.names(), Names{"bounce"});
}

}  // namespace
}  // namespace lobwick::engine

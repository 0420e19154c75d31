/*
 * Tests the strike of the ball at three levels: the real system with its working figures exposed,
 * the same system with its hooks scripted so that only the flight is under test, and the functions
 * that choose a target. A swing raises hitBall for one tick; the system then settles stroke,
 * power, accuracy and target, writes the ball's velocity and reports a hit or a miss, which the
 * world's log records. Some tests add the ball physics afterwards, at a later priority, to fly the
 * shot and compare its landing with the target. The random source is fixed, so each expected speed
 * and target can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/player/Reaction.h"
#include "engine/config/GameConfig.h"
#include "engine/config/GameSize.h"
#include "engine/display/AnimationNames.h"
#include "engine/systems/BallPhysicsSystem.h"
#include "engine/systems/HitSystem.h"
#include "engine/systems/RallyTestWorld.h"
#include "engine/systems/helpers/setHitTarget.h"
#include "engine/systems/helpers/setPerfectHitTarget.h"
#include "platform/core/Log.h"

namespace lobwick::engine {
namespace {

using platform::Point;
using platform::Vector3D;
using testing::FixedRandom;
using Names = std::vector<std::string>;

// The base system with its working figures in view.
class ProbeHitSystem : public HitSystem {
  public:
    using HitSystem::calculateAccuracy;
    using HitSystem::flaming;
    using HitSystem::hitAccuracy;
    using HitSystem::HitSystem;
    using HitSystem::maxSpeed;
    using HitSystem::perfect;
    using HitSystem::stroke;
};

// Every hook replaced, the way the tutorial scripts its shots: the steps around them stay.
class ScriptedHitSystem : public ProbeHitSystem {
  public:
    using ProbeHitSystem::ProbeHitSystem;
    double speed = 100;
    bool isPerfect = true;
    bool reaches = true;
    Vector3D aim{0, 24, 0};
    double draw = 0.5;

  protected:
    // Sets the perfect and flame flags together; returning false would make the swing a miss.
    bool calculateMaxPower(const PlayerConfig&, const Racquet&, Hitting&, Player&) override {
        maxSpeed = speed;
        perfect = flaming = isPerfect;
        return reaches;
    }
    void calculateAccuracy(const PlayerConfig&, const Racquet&, Hitting&) override { hitAccuracy = 5; }
    void calculateHitTarget(Player&, Hitting& hitting) override { hitting.target = aim; }
    // The number of draws asked for is ignored. A value of 0.5 is the middle and folds to no
    // deviation, while 0 is the far end of the range.
    double getWeightedRandom(int) override { return draw; }
};

void expectNear(const Vector3D& a, const Vector3D& b, double tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

bool finite(const Vector3D& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class HitSystemTest : public ::testing::Test {
  protected:
    testing::RallyTestWorld world;
    // A draw of 0 takes nothing off the skill speed. Tests change the value after the system is
    // installed, and the next swing uses it.
    FixedRandom random{0};

    void SetUp() override {
        world.addPlayer(-1);
        world.animation->currentLabel = AnimationNames::forehand;
        // A recognisable incoming velocity: tests in which no shot may be played compare the ball
        // with it afterwards.
        world.ball->velocity = {0, -60, -5};
    }

    template <class S>
    S& install() {
        return world.engine.addSystem(std::make_shared<S>(world.bus, random), 2);
    }

    // Swings at a ball placed in the player's frame (racquet side, forward, up) of the near end.
    void swingAt(const Vector3D& relative) {
        const Vector3D& feet = world.playerPosition->point;
        world.ballAt() = feet + relative;
        // Timing is measured from this point, so setting it to the ball's own y makes the forward
        // offset the timing error.
        world.hitting->hitTimingY = world.ballAt().y;
        swing();
    }
    void swing() {
        // Lowered again after one update, or any later update in the test would strike the ball
        // once more.
        world.events->hitBall = true;
        world.engine.update(1.0 / 60);
        world.events->hitBall = false;
    }
    Vector3D& ballVelocity() { return world.ball->velocity; }
};

// Forward offsets measured from a forehand sweet spot of (3, 1, 3) with the default racquet:
// reach 3 (optimal 1), window 16 (optimal 4).
struct PowerCase {
    // The offsets are in feet from the sweet spot, and power is the share of the skill speed that
    // is left.
    const char* name;
    double dx, dy, dz;
    bool reaches;
    double power;
};

TEST_F(HitSystemTest, TimingAndReachSetThePowerOfAStroke) {
    auto& hit = install<ProbeHitSystem>();
    const Vector3D spot = GameConfig::forehandSweetSpot;
    // The 12 is the window of 16 less the optimal 4, over which power falls from 1 to 0.6: 11/12
    // gives 0.967 and 1/12 gives 0.633. Early swings stop at 0.6 and still connect, whereas late
    // ones past the window miss. A reach of 2 ft, halfway between 1 and 3, leaves 0.925, and the
    // two factors multiply.
    for (const PowerCase& c : {
             PowerCase{"in the optimal band", 0, 1.5, 0, true, 1},
             PowerCase{"a little early", 0, 6, 0, true, 0.6 + 0.4 * 11.0 / 12},
             PowerCase{"far too early is still struck", 0, 18, 0, true, 0.6},
             PowerCase{"late inside the window", 0, -14, 0, true, 0.6 + 0.4 / 12},
             PowerCase{"too late", 0, -16, 0, false, 0},
             PowerCase{"at the optimal reach", 1, 0, 0, true, 1},
             PowerCase{"stretching", 2, 0, 0, true, 0.925},
             PowerCase{"stretching up", 0, 0, -2, true, 0.925},
             PowerCase{"out of reach", 3.0001, 0, 0, false, 0},
             PowerCase{"early and stretching", 2, 6, 0, true, (0.6 + 0.4 * 11.0 / 12) * 0.925},
         }) {
        SCOPED_TRACE(c.name);
        world.log.hits.clear();
        world.log.misses = 0;
        swingAt({spot.x + c.dx, spot.y + c.dy, spot.z + c.dz});
        // Early is negative and late is positive, as a share of the window: 6 ft early gives
        // -0.375. It is written for a miss too.
        EXPECT_DOUBLE_EQ(world.hitting->hitTimingOffset, -c.dy / 16);
        if (!c.reaches) {
            EXPECT_EQ(world.log.misses, 1);
            EXPECT_TRUE(world.log.hits.empty());
            continue;
        }
        ASSERT_EQ(world.log.hits.size(), 1u);
        EXPECT_NEAR(hit.maxSpeed, world.skills->forehandSpeed * c.power, 1e-9);
        // Power equals 1 only when both timing and reach are in their optimal bands, and that
        // alone makes a perfect stroke.
        EXPECT_EQ(hit.perfect, c.power == 1);
        EXPECT_EQ(world.log.hits[0], c.power == 1);
    }
}

TEST_F(HitSystemTest, TheSkillSpeedLosesUpToTenFeetASecondToTheDraw) {
    auto& hit = install<ProbeHitSystem>();
    random.value = 0.5;
    swingAt(GameConfig::forehandSweetSpot);
    EXPECT_DOUBLE_EQ(hit.maxSpeed, world.skills->forehandSpeed - 5);
    world.racquet->powerFactor = 1.2;
    swingAt(GameConfig::forehandSweetSpot);
    // The racquet's factor applies to the skill speed before the draw is taken off. The other
    // order would lose 6 ft/s here instead of 5.
    EXPECT_DOUBLE_EQ(hit.maxSpeed, world.skills->forehandSpeed * 1.2 - 5);
}

TEST_F(HitSystemTest, StrokesComeFromTheServeFlagsOrTheLabelAndAnyOtherLabelKeepsTheLast) {
    auto& hit = install<ProbeHitSystem>();
    struct Case {
        const char* label;
        bool serving, second;
        int stroke;
    };
    // The order matters: the wait label comes after the smash and keeps its 3. In the last two
    // cases the serve flags win over the smash label.
    for (const Case& c :
         {Case{AnimationNames::backhand, false, false, 2}, Case{AnimationNames::smash, false, false, 3},
          Case{AnimationNames::wait, false, false, 3}, Case{AnimationNames::forehand, false, false, 1},
          Case{AnimationNames::smash, true, false, 4}, Case{AnimationNames::smash, true, true, 5}}) {
        SCOPED_TRACE(c.label);
        world.animation->currentLabel = c.label;
        world.player->isServing = c.serving;
        world.player->secondServe = c.second;
        swingAt({0, 1, 3});
        EXPECT_EQ(hit.stroke, c.stroke);
    }
}

// Despite its name, fall is the vertical velocity, so a positive value means that the ball is
// still rising.
struct ServeTiming {
    const char* name;
    double dz, fall;
    double offset;
};

TEST_F(HitSystemTest, AServeAboveTheSweetSpotIsOnTimeAndBelowItReadsEarlyRisingAndLateFalling) {
    install<ProbeHitSystem>();
    world.player->isServing = true;
    const Vector3D spot = GameConfig::serveSweetSpot;
    // A ball 0.3 ft too low gives an offset of 0.1 in size, and the direction of its movement
    // decides the sign. Above the spot the height makes no difference.
    for (const ServeTiming& c :
         {ServeTiming{"above", 0.5, 10, 0}, ServeTiming{"below, rising", -0.3, 10, -0.1},
          ServeTiming{"below, falling", -0.3, -10, 0.1}}) {
        SCOPED_TRACE(c.name);
        world.ball->velocity = {0, 0, c.fall};
        swingAt({spot.x, spot.y, spot.z + c.dz});
        EXPECT_NEAR(world.hitting->hitTimingOffset, c.offset, 1e-12);
    }
}

TEST_F(HitSystemTest, APerfectFirstServeFlamesIntoThePerfectBoxAndASecondServeNeverDoes) {
    auto& hit = install<ProbeHitSystem>();
    world.player->isServing = true;
    world.hitting->swipeDirection = {0.3, 1};
    random.value = 0.25;
    const Vector3D spot = GameConfig::serveSweetSpot;
    world.ball->velocity = {0, 0, -2};
    // Just under the sweet spot and falling, which is slightly late but still inside the optimal
    // band.
    swingAt({spot.x, spot.y, spot.z - 0.03});
    ASSERT_EQ(world.log.hits, std::vector<bool>{true});
    EXPECT_TRUE(hit.perfect);
    const Vector3D target = world.hitting->target;
    // The target must lie in the smaller box of a perfect serve, 13.5 ft wide and from 18 to 21 ft
    // deep.
    EXPECT_GE(target.x, 0);
    EXPECT_LE(target.x, 13.5);
    EXPECT_GE(target.y, 18);
    EXPECT_LE(target.y, 21);
    EXPECT_NEAR(world.player->serveSpeed, ballVelocity().length() * GameSize::speedConverter, 1e-9);
    EXPECT_LE(ballVelocity().length(), hit.maxSpeed + 1e-9);

    world.player->secondServe = true;
    // The first serve overwrote the ball's velocity, and the timing of a serve depends on its
    // sign.
    world.ball->velocity = {0, 0, -2};
    swingAt({spot.x, spot.y, spot.z - 0.03});
    EXPECT_EQ(world.log.hits, (std::vector<bool>{true, false}));
    EXPECT_FALSE(hit.perfect);
    // The second serve's factor comes after the draw has been taken off, (speed - 2.5) * 0.75, so
    // the loss shrinks with it.
    EXPECT_NEAR(hit.maxSpeed, (world.skills->serveSpeed - 10 * random.value) * 0.75, 1e-9);
}

TEST_F(HitSystemTest, ADropShotIsCappedAtItsSpeedWithBackSpinAndNoFlameButKeepsThePerfectTarget) {
    auto& hit = install<ProbeHitSystem>();
    // Fast enough that the cap has to act; a slower forehand would leave it untested.
    world.skills->forehandSpeed = 130;
    world.hitting->dropShot = true;
    world.hitting->swipeDirection = {0, 1};
    swingAt(GameConfig::forehandSweetSpot);
    EXPECT_EQ(hit.maxSpeed, GameConfig::dropShotSpeed);
    // Perfect and flaming part here: the stroke stays perfect and keeps its target, while the
    // reported hit carries no flame.
    EXPECT_TRUE(hit.perfect);
    EXPECT_EQ(world.log.hits, std::vector<bool>{false});
    EXPECT_EQ(world.ball->backSpin, 0.7);
    EXPECT_LE(ballVelocity().length(), 100 + 1e-9);
    // Straight ahead on the perfect rectangle (depth 5 to 39), at least half-way to its far edge.
    EXPECT_EQ(world.hitting->target.x, 0);
    // The rectangle's centre is at 22 and its half depth is 17, so half-way to the far edge is
    // 30.5.
    EXPECT_GE(world.hitting->target.y, 22 + 17 * 0.5 - 1e-9);
    EXPECT_LE(world.hitting->target.y, 39);

    // A smash never carries it, and an ordinary stroke resets the spin.
    world.animation->currentLabel = AnimationNames::smash;
    swingAt(GameConfig::smashSweetSpot);
    EXPECT_FALSE(world.hitting->dropShot);
    EXPECT_EQ(world.ball->backSpin, 1);
}

TEST_F(HitSystemTest, AMissSendsOnlyMissBallAndLeavesBallSoundSpeedAndReactionsAlone) {
    install<ProbeHitSystem>();
    world.player->isServing = true;
    // This value and the bounce count below differ from what a hit would write, so an unwanted
    // write would show.
    world.player->serveSpeed = 77;
    world.ball->bounces = 1;
    const Vector3D spot = GameConfig::serveSweetSpot;
    // 3.5 ft to the side exceeds the reach of 3.
    swingAt({spot.x + 3.5, spot.y, spot.z});
    EXPECT_EQ(world.log.misses, 1);
    EXPECT_TRUE(world.log.hits.empty());
    EXPECT_EQ(ballVelocity(), (Vector3D{0, -60, -5}));
    EXPECT_EQ(world.ball->bounces, 1);
    EXPECT_TRUE(world.playerAudio->toPlay.empty());
    EXPECT_EQ(world.player->serveSpeed, 77);
    EXPECT_FALSE(world.player->hitBall);
    EXPECT_FALSE(world.playerEntity->has<Reaction>());
    EXPECT_EQ(world.hitting->hitTimingOffset, 0);  // written all the same
}

TEST_F(HitSystemTest, AContactAfterTheBallWentOutDoesNothingAtAll) {
    install<ProbeHitSystem>();
    // Stops the contact before anything is worked out. Unlike a miss, it leaves even the timing
    // offset at its starting NaN.
    world.events->outOfBounds = true;
    swingAt(GameConfig::forehandSweetSpot);
    EXPECT_EQ(world.log.misses, 0);
    EXPECT_TRUE(world.log.hits.empty());
    EXPECT_EQ(ballVelocity(), (Vector3D{0, -60, -5}));
    EXPECT_TRUE(std::isnan(world.hitting->hitTimingOffset));
}

TEST_F(HitSystemTest, AHitIsBookedForOneTickAndStartsTheFollowThroughInPlaceOfAPendingReaction) {
    install<ProbeHitSystem>();
    // Stands for a reaction that is still waiting when the ball is struck. If it survived the hit,
    // it would later send the player after a ball already returned.
    auto pending = std::make_shared<Reaction>();
    pending->eventName = Reaction::setRunTargetHitting;
    pending->timeRemaining = 0.2;
    world.playerEntity->add(pending);
    world.events->setRunTargetHitting = true;
    world.ball->bounces = 1;

    swingAt(GameConfig::forehandSweetSpot);
    EXPECT_TRUE(world.player->hitBall);
    EXPECT_EQ(world.ball->bounces, 0);
    EXPECT_EQ(world.playerAudio->toPlay, Names{"Hit"});
    EXPECT_EQ(world.player->serveSpeed, 0);  // not serving
    EXPECT_FALSE(world.events->setRunTargetHitting);
    Reaction* followThrough = world.playerEntity->get<Reaction>();
    ASSERT_NE(followThrough, nullptr);
    EXPECT_EQ(followThrough->eventName, Reaction::setRunTargetWaiting);
    EXPECT_EQ(followThrough->timeRemaining, world.skills->followThroughTime);

    world.playerPause->pause();
    // The clearing of the flag belongs to the player's own update, so a pause stretches that one
    // tick until he is resumed.
    world.engine.update(1.0 / 60);
    EXPECT_TRUE(world.player->hitBall);  // a paused player is left as it is
    world.playerPause->resume();
    world.engine.update(1.0 / 60);
    EXPECT_FALSE(world.player->hitBall);
}

TEST_F(HitSystemTest, TheWorkedFlightClearsTheNetAsAskedAndIsReSolvedUnderALowerCeiling) {
    auto& hit = install<ScriptedHitSystem>();
    // Folded draw 0: the perfect rally clearance of 0.2 ft.
    hit.speed = 200;
    world.ballAt() = {0, -39, 3};
    swing();
    // Two conditions fix this flight: 3.2 ft high at the net after 0.334 s, and on the ground at y
    // = 24 after 0.539 s. It needs 117.31 ft/s, well under the ceiling of 200.
    expectNear(ballVelocity(), {0, 116.83, 10.61}, 0.005);
    EXPECT_NEAR(ballVelocity().length(), 117.31, 0.005);
    EXPECT_EQ(world.log.hits, std::vector<bool>{true});

    // Now below the 117.31 ft/s needed. The shot keeps its target, flies at exactly the ceiling
    // and takes a higher path, crossing the net at 4.01 ft instead of 3.2.
    hit.speed = 100;
    world.ballAt() = {0, -39, 3};
    world.log.events.clear();
    swing();
    expectNear(ballVelocity(), {0, 98.96, 14.39}, 0.005);
    EXPECT_NEAR(ballVelocity().length(), 100, 1e-9);
    const double tn = 39 / ballVelocity().y;
    EXPECT_NEAR(3 + ballVelocity().z * tn - 30 * tn * tn, 4.01, 0.005);
    EXPECT_TRUE(world.log.hits[1]);  // within reach: the flame stays

    // Added only now because the checks above need the velocity as struck; with the physics
    // running, the same tick would already have changed it.
    world.engine.addSystem(std::make_shared<BallPhysicsSystem>(world.bus), 4);
    world.ballAt() = {0, -39, 3};
    swing();
    while (world.log.events.empty())
        world.engine.update(1.0 / 120);
    ASSERT_EQ(world.log.names(), Names{"bounce"});
    EXPECT_NEAR(world.log.events[0].at.x, 0, 1e-9);
    EXPECT_NEAR(world.log.events[0].at.y, 24, 1e-6);
}

TEST_F(HitSystemTest, AShotOutOfReachGoesAtTheCeilingWithoutTheFlameAndTheTargetMovesToWhereItLands) {
    auto& hit = install<ScriptedHitSystem>();
    world.player->isServing = true;
    hit.speed = 150;
    // On level ground 150 ft/s carries at most 150² / 60 = 375 ft, and this aim is 438 ft away.
    hit.aim = {0, 400, 0};
    world.ballAt() = {0.5, -38, 9};
    swing();
    EXPECT_NEAR(ballVelocity().length(), 150, 1e-9);
    EXPECT_NEAR(world.player->serveSpeed, 84.52, 0.005);
    EXPECT_EQ(world.log.hits, std::vector<bool>{false});
    // Copied, since the second swing below writes the target again.
    const Vector3D landing = world.hitting->target;
    EXPECT_LT(landing.y, 400);

    world.engine.addSystem(std::make_shared<BallPhysicsSystem>(world.bus), 4);
    // The same contact gives the same shot, this time with the physics there to fly it to the
    // predicted landing.
    world.ballAt() = {0.5, -38, 9};
    swing();

    while (world.log.events.empty())
        world.engine.update(1.0 / 120);
    ASSERT_EQ(world.log.events[0].name, "bounce");
    EXPECT_NEAR(world.log.events[0].at.x, landing.x, 1e-6);
    EXPECT_NEAR(world.log.events[0].at.y, landing.y, 1e-6);
}

TEST_F(HitSystemTest, ALowPathIntoTheNetIsLiftedIntoALobWhenItsApexStaysLowEnough) {
    auto& hit = install<ScriptedHitSystem>();
    // Aimed 0.8 ft into the net, with a ceiling just under the speed of that flight.
    hit.isPerfect = false;
    hit.draw = 0;
    struct Case {
        double from, to, speed;
        bool lob;
    };
    // At 35 ft/s over 17 ft the low path is about 2.5 ft high at the net, while the steep one
    // clears it with an apex near 9 ft. At 50 ft/s over 25 ft the low path meets the net too, but
    // the steep one would climb to almost 20 ft.
    for (const Case& c : {Case{-5, 12, 35, true}, Case{-10, 15, 50, false}}) {
        SCOPED_TRACE(c.from);
        hit.aim = {0, c.to, 0};
        hit.speed = c.speed;
        world.ballAt() = {0, c.from, 1};
        swing();
        EXPECT_NEAR(ballVelocity().length(), c.speed, 1e-9);
        // Time to the net line, then the height there, and the apex from vz² / (2 * 60) above the
        // contact height of 1 ft.
        const double tn = -c.from / ballVelocity().y;
        const double atNet = 1 + ballVelocity().z * tn - 30 * tn * tn;
        const double apex = 1 + ballVelocity().z * ballVelocity().z / 120;
        EXPECT_EQ(atNet >= 3 + GameSize::ballRadius, c.lob) << atNet;
        // Without the lob the low path stays: the steep one would top the allowed height.
        if (c.lob) {
            EXPECT_LE(apex, GameConfig::maxAllowedShotHeight);
        }
    }
}

struct Degenerate {
    const char* name;
    Vector3D from, aim;
    double speed;
};

TEST_F(HitSystemTest, DegenerateShotsNeverWriteANumberThatIsNot) {
    auto& hit = install<ScriptedHitSystem>();
    // Each case takes away something that the flight is solved with: the horizontal distance, the
    // drop to the ground, the way to the net, or the speed. Velocity and target must stay finite,
    // and the ceiling must hold even at 0.
    for (const Degenerate& c : {
             Degenerate{"target under the ball", {3, 10, 4}, {3, 10, 0}, 100},
             Degenerate{"target under a ball on the ground", {3, 10, 0}, {3, 10, 0}, 100},
             Degenerate{"contact beyond the net", {0, 5, 4}, {0, 30, 0}, 100},
             Degenerate{"contact on the net line", {0, 0, 4}, {2, 30, 0}, 100},
             Degenerate{"target on the net line", {0, -20, 4}, {5, 0, 0}, 100},
             Degenerate{"ball below the ground, far out of reach", {0, -20, -0.5}, {0, 900, 0}, 80},
             Degenerate{"no speed at all", {0, -20, 4}, {0, 20, 0}, 0},
         }) {
        SCOPED_TRACE(c.name);
        hit.speed = c.speed;
        hit.aim = c.aim;
        world.ballAt() = c.from;
        swing();
        EXPECT_TRUE(finite(ballVelocity()));
        EXPECT_TRUE(finite(world.hitting->target));
        EXPECT_LE(ballVelocity().length(), c.speed + 1e-9);
    }

    // Beyond the net the shot is struck at the ceiling and lands on its target.
    hit.speed = 100;
    hit.aim = {0, 30, 0};
    // The contact is already past y = 0, so no net height constrains the flight and only the
    // ceiling and the target decide it.
    world.ballAt() = {0, 5, 4};
    swing();
    EXPECT_NEAR(ballVelocity().length(), 100, 1e-9);
    world.engine.addSystem(std::make_shared<BallPhysicsSystem>(world.bus), 4);
    world.ballAt() = {0, 5, 4};
    world.log.events.clear();
    swing();
    while (world.log.events.empty())
        world.engine.update(1.0 / 120);
    EXPECT_NEAR(world.log.events[0].at.y, 30, 1e-6);
}

TEST_F(HitSystemTest, AShotFromBrokenFiguresKeepsTheBallsOwnVelocityAndIsLoggedOnce) {
    auto& hit = install<ScriptedHitSystem>();
    platform::LogCapture logs;
    // The NaN would spread into each component of the new velocity. The result is discarded, and
    // the second swing adds no further log entry.
    hit.speed = std::numeric_limits<double>::quiet_NaN();
    hit.aim = {0, 30, 0};
    for (int i = 0; i < 2; ++i) {
        world.ballAt() = {0, 5, 4};
        swing();
    }
    EXPECT_EQ(ballVelocity(), (Vector3D{0, -60, -5}));
    EXPECT_EQ(logs.count(platform::LogLevel::Error), 1u);
}

// The offset is signed like hitTimingOffset, and expected is the resulting accuracy count, a whole
// number of at least 1.
struct AccuracyCase {
    const char* name;
    int stroke;
    double offset;
    int accuracy;
    double optimalWindow;
    int expected;
};

TEST_F(HitSystemTest, AccuracyCountsComeFromTheTimingTheSkillAndTheRacquet) {
    auto& hit = install<ProbeHitSystem>();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // With no gap, window less optimal window is 16 - 16 = 0 and cannot serve as a divisor, so the
    // count is the maximum. A NaN offset has no meaningful whole number either and falls to the
    // minimum of 1.
    for (const AccuracyCase& c : {
             AccuracyCase{"a quarter off", 1, 0.25, 5, 4, 5},
             AccuracyCase{"on time", 1, 0, 5, 4, 7},
             AccuracyCase{"late by more than the window", 2, -1.2, 5, 4, 1},
             AccuracyCase{"a serve on time", 4, 0, 5, 4, 6},
             AccuracyCase{"no skill", 1, 0, 0, 4, 1},
             AccuracyCase{"no gap between the racquet's bands", 1, 0, 5, 16, HitSystem::maxHitAccuracy},
             AccuracyCase{"no timing yet", 1, nan, 5, 4, 1},
         }) {
        SCOPED_TRACE(c.name);
        hit.stroke = c.stroke;
        world.hitting->hitTimingOffset = c.offset;
        world.skills->accuracy = c.accuracy;
        world.racquet->optimalWindow = c.optimalWindow;
        // Called directly, with no swing, so that stroke and offset keep exactly the values set
        // here.
        hit.calculateAccuracy(*world.skills, *world.racquet, *world.hitting);
        EXPECT_EQ(hit.hitAccuracy, c.expected);
    }
}

TEST(HitTargetTest, TheWorkedTargetOfAFarEndRallyShot) {
    FixedRandom half(0.5);
    Player far;
    far.courtSide = 1;
    Hitting hitting;
    // From the centre (0, -24) the swipe meets the side edge at (17, -41). A draw of 0.5 goes 0.3
    // + 0.7 * 0.5 = 0.65 of the way: 17 * 0.65 = 11.05 sideways and as much in depth, to -35.05.
    setHitTarget(half, far, 4, {0.7071, -0.7071}, hitting);
    expectNear(hitting.target, {11.05, -35.05, 0}, 0.01);
}

// The last four fields are the edges of the rectangle, in court coordinates and not in the
// player's own frame.
struct RectangleCase {
    const char* name;
    int courtSide, serviceSide;
    bool serving, second, perfect;
    double x0, x1, y0, y1;
};

TEST(HitTargetTest, AZeroSwipeAimsAtTheCentreOfTheRectangleOfTheShotOnTheOtherHalf) {
    // A zero swipe has no direction to follow, so the centre shows which rectangle was chosen: the
    // first serve from the right gives (6.75, 20.35). Far-end players aim at negative y, and a
    // perfect serve uses its own box even when it is a second serve.
    for (const RectangleCase& c : {
             RectangleCase{"near rally", -1, 1, false, false, false, -17, 17, 5, 43},
             RectangleCase{"far rally, perfect", 1, 1, false, false, true, -13.5, 13.5, -39, -5},
             RectangleCase{"near first serve from the right", -1, 1, true, false, false, -1, 14.5, 19, 21.7},
             RectangleCase{"near first serve from the left", -1, -1, true, false, false, -14.5, 1, 19, 21.7},
             RectangleCase{"far second serve", 1, 1, true, true, false, -14, 0.5, -21.5, -15},
             RectangleCase{"far perfect serve", 1, -1, true, true, true, 0, 13.5, -21, -18},
         }) {
        SCOPED_TRACE(c.name);
        Player player;
        player.courtSide = c.courtSide;
        player.serviceSide = c.serviceSide;
        player.isServing = c.serving;
        player.secondServe = c.second;
        Hitting hitting;
        FixedRandom unused(0.5);
        (c.perfect ? setPerfectHitTarget : setHitTarget)(unused, player, 3, {0, 0}, hitting);
        expectNear(hitting.target, {(c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2, 0}, 1e-12);
    }
}

TEST(HitTargetTest, ASidewaysSwipeLandsAtMiddleDepthBetweenItsShareAndTheEdge) {
    Player near;
    near.courtSide = -1;
    struct Case {
        bool perfect;
        double draw, x;
    };
    // The largest double below 1, standing for the upper end of a draw without reaching 1 itself.
    const double almostOne = std::nextafter(1.0, 0.0);
    // An ordinary shot goes 0.3 + 0.7 * draw of the way to the edge. A perfect one is folded: a
    // draw of 0.5 reaches the edge, and both ends of the range give half the way.
    for (const Case& c :
         {Case{false, 0, 0.3 * 17}, Case{false, almostOne, 17}, Case{false, 0.5, 0.65 * 17},
          Case{true, 0, 0.5 * 13.5}, Case{true, 0.5, 13.5}, Case{true, almostOne, 0.5 * 13.5}}) {
        SCOPED_TRACE(c.draw);
        FixedRandom draw(c.draw);
        Hitting hitting;
        (c.perfect ? setPerfectHitTarget : setHitTarget)(draw, near, 1, {-250, 0}, hitting);
        EXPECT_NEAR(hitting.target.x, -c.x, 1e-9);
        // The middle of each depth range: (5 + 39) / 2 = 22 for the perfect rectangle and (5 + 43)
        // / 2 = 24 for the ordinary one. The swipe's length of 250 has no influence, only its
        // direction.
        EXPECT_EQ(hitting.target.y, c.perfect ? 22 : 24);
    }
}

}  // namespace
}  // namespace lobwick::engine

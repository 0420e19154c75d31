/*
 * Scripts the random draws of the computer player at the far end and checks what it decides: when
 * to toss, when to swing and where to aim. A test raises an event flag for one tick to start a
 * decision, then steps on and reads the action still pending, the events sent and the hitting
 * data. The ball is not simulated here: the tests write the look-ahead point and velocity that the
 * decisions depend on. Draws are consumed in a fixed order, so each scripted sequence has to match
 * the order in which the system asks for them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/systems/HitAiSystem.h"
#include "engine/systems/PlayerTestWorld.h"
#include "engine/systems/RallyTestWorld.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;
using testing::FixedRandom;
using testing::PlayerTestWorld;
using testing::SequenceRandom;
using testing::TestPlayer;

constexpr double dt = 1.0 / 60;

class HitAiTest : public ::testing::Test {
  protected:
    PlayerTestWorld world{false};  // the computer plays both ends
    // The system goes on drawing from this object, so assigning a new sequence to it changes the
    // coming draws without a new system.
    SequenceRandom random{{0.5}};
    HitAiSystem& system = world.engine.addSystem(std::make_shared<HitAiSystem>(false, random), 2);
    TestPlayer& far = world.computer;

    void SetUp() override { world.add(); }
    void step(int times = 1) { world.step(dt, times); }
    // The far player armed for a rally ball at the look-ahead point `ahead`, moving at `velocity`.
    void rally(const Vector3D& ahead, const Vector3D& velocity) {
        far.at() = {0, 40, 0};
        world.ahead->point = ahead;
        world.ahead->velocity = velocity;
        world.ball->velocity = velocity;
        // Raised for this one tick, so that later steps work on the shot already armed instead of
        // arming it again.
        far.events->setRunTargetHitting = true;
        step();
        far.events->setRunTargetHitting = false;
    }
};

TEST_F(HitAiTest, TheTossComesOneToThreeSecondsAfterTheServeStarts) {
    // The wait is 1 + 2 * draw seconds: 0.999 gives 2.998.
    for (const auto& [draw, seconds] : {std::pair{0.0, 1.0}, std::pair{0.5, 2.0}, std::pair{0.999, 2.998}}) {
        random = SequenceRandom({draw});
        far.events->startServe = true;
        step();
        far.events->startServe = false;
        int ticks = 0;
        // The cap on ticks ends the test with a failure instead of hanging it if the toss never
        // comes.
        while (!far.events->tossBall && ticks < 1000) {
            step();
            ++ticks;
        }
        EXPECT_NEAR(ticks * dt, seconds, dt) << draw;
        EXPECT_EQ(far.hitAi->nextAction, HitAiSystem::none);
        step();
        EXPECT_FALSE(far.events->tossBall);  // one tick only
    }
}

TEST_F(HitAiTest, TimingDrawsFromTheTimingSkill) {
    struct Case {
        double draw;
        double height, commit;  // maximum window 16
    };
    // A draw of 0.8 is 0.6 of the way out from the perfect middle.
    for (const Case& c :
         {Case{0.5, 9, 2.5}, Case{0.8, 8.52, 11.2}, Case{0.2, 8.52, 11.2}, Case{0.0, 8.2, 17}}) {
        // Each draw returns the same value, so combining several of them for the skill leaves the
        // result at that value. Height is then 9 - 0.8 * out and distance 2.5 + 14.5 * out: with
        // out = 0.6 they are 8.52 and 11.2.
        FixedRandom fixed(c.draw);
        EXPECT_NEAR(HitAiSystem::drawServeHeight(fixed, 5), c.height, 1e-9) << c.draw;
        EXPECT_NEAR(HitAiSystem::drawCommitDistance(fixed, 5, 16), c.commit, 1e-9) << c.draw;
    }
}

TEST_F(HitAiTest, TheServeIsStruckAsTheFallingBallPassesTheDrawnHeight) {
    random = SequenceRandom({0.8});  // height 8.52
    far.events->releaseBall = true;
    step();
    far.events->releaseBall = false;
    EXPECT_EQ(far.hitAi->nextAction, HitAiSystem::swingAtServe);
    // Already below the drawn 8.52, so only the upward speed holds the swing back.
    world.ahead->point = {0, 38, 8.4};
    world.ahead->velocity = {0, 0, 5};  // still rising
    step();
    EXPECT_FALSE(far.events->swingRacquet);
    // The drawn height is kept for the whole wait; a new draw each tick would make the moment of
    // the swing wander.
    EXPECT_NEAR(far.hitAi->hitOffset, 8.52, 1e-9);
    world.ahead->point.z = 8.6;
    world.ahead->velocity.z = -6;  // half a tick of fall: 8.57
    step();
    EXPECT_FALSE(far.events->swingRacquet);
    // Half a tick of fall at 6 ft/s is 0.05 ft, so this counts as 8.51 and is the first value
    // under the drawn height.
    world.ahead->point.z = 8.56;
    step();
    EXPECT_TRUE(far.events->swingRacquet);
    EXPECT_DOUBLE_EQ(far.hitting->hitTimingY, 38);
    EXPECT_EQ(far.hitAi->nextAction, HitAiSystem::none);
}

TEST_F(HitAiTest, ARallyShotIsCommittedAtTheDrawnDistanceAndSwungAtAFoot) {
    random = SequenceRandom({0.8});  // commit at 11.2 ft with the test racquet's window of 16
    // Present only so that its removal at the swing can be seen.
    far.entity->add(std::make_shared<Running>());
    rally({0, 20, 3}, {0, 60, 0});
    EXPECT_EQ(far.hitAi->nextAction, HitAiSystem::swingRacquet);
    world.ahead->point.y = 28.5;  // 11.5 ft in front, with half a tick of 0.5 ft
    // Commits because 11.5 - 0.5 = 11.0 lies within the drawn 11.2 ft. The contact point is fixed
    // at this moment, before the swing itself.
    step();
    EXPECT_TRUE(far.hitting->hitting);
    EXPECT_DOUBLE_EQ(far.hitting->hitTimingY, 28.5);
    world.ahead->point.y = 38.4;  // 1.6 ft: not yet
    step();
    EXPECT_FALSE(far.events->swingRacquet);
    EXPECT_NE(far.running(), nullptr);
    world.ahead->point.y = 39.4;  // 0.6 ft, under 1 + 0.5
    step();
    EXPECT_TRUE(far.events->swingRacquet);
    EXPECT_FALSE(far.hitting->hitting);
    EXPECT_EQ(far.running(), nullptr);
    EXPECT_EQ(far.hitAi->nextAction, HitAiSystem::none);
}

TEST_F(HitAiTest, ABallGoingAwayOrFarBehindIsNeverPressedAndAServeNeverVolleyed) {
    rally({0, 30, 3}, {0, -60, 0});  // going away
    step(3);
    EXPECT_FALSE(far.hitting->hitting);
    rally({0, 53, 3}, {0, 60, 0});  // 13 ft behind him
    step(3);
    EXPECT_FALSE(far.hitting->hitting);

    // The player at the other end is serving, which makes the far player the receiver.
    world.user.player->isServing = true;
    world.ball->bounces = 0;
    rally({0, 39.5, 3}, {0, 60, 0});
    // Half a foot away is near enough both to commit and to swing. Only the missing bounce keeps
    // the racquet back, and one bounce releases it.
    step(3);
    EXPECT_TRUE(far.hitting->hitting);
    EXPECT_FALSE(far.events->swingRacquet);
    world.ball->bounces = 1;
    step();
    EXPECT_TRUE(far.events->swingRacquet);
}

TEST_F(HitAiTest, APlacedRallyShotGoesDeepAndAwayFromTheOpponent) {
    far.skills->accuracy = 5;  // three draws in the spread
    far.skills->shotPlacement = 1;
    far.at() = {0, 40, 0};
    // A swipe at 45 degrees. Negative y is the deep direction, and x points away from the side on
    // which the opponent stands.
    const double h = std::sqrt(0.5);
    for (const auto& [opponentX, x, y] : {std::tuple{-3.0, h, -h}, std::tuple{3.0, -h, -h}}) {
        world.user.at() = {opponentX, -40, 0};
        // placed, spread 0 (three middles), no short ball
        random = SequenceRandom({0.0, 0.5, 0.5, 0.5, 0.5});
        far.events->hitBall = true;
        step();
        far.events->hitBall = false;
        EXPECT_NEAR(far.hitting->swipeDirection.x, x, 1e-9) << opponentX;
        EXPECT_NEAR(far.hitting->swipeDirection.y, y, 1e-9) << opponentX;
        EXPECT_FALSE(far.hitting->dropShot);
    }
    // Inside the baseline the short ball comes one time in two: a steep short one is a drop shot.
    far.at() = {0, 30, 0};
    world.user.at() = {-3, -40, 0};
    // Draws in order: placed, three for the spread, then the short ball at 0.4, under its even
    // chance. The spread of 0.9 turns the aim steep enough for a drop shot.
    random = SequenceRandom({0.0, 0.9, 0.9, 0.9, 0.4});
    far.events->hitBall = true;
    step();
    far.events->hitBall = false;
    EXPECT_GT(far.hitting->swipeDirection.y, std::abs(far.hitting->swipeDirection.x));
    EXPECT_TRUE(far.hitting->dropShot);
}

TEST_F(HitAiTest, AServeAimsAcrossToAnEndOfTheBoxAndIsNeverADropShot) {
    far.skills->shotPlacement = 1;
    far.skills->accuracy = 5;  // three draws in the spread
    far.player->isServing = true;
    // The last draw picks the end of the box. The angles are in units of pi, so both aims are
    // nearly sideways, 9 degrees off the x axis.
    for (const auto& [side, angle] : {std::pair{0.9, -0.05}, std::pair{0.1, 1.05}}) {
        random = SequenceRandom({0.0, 0.5, 0.5, 0.5, side});
        far.events->hitBall = true;
        step();
        far.events->hitBall = false;
        EXPECT_NEAR(far.hitting->swipeDirection.x, std::cos(angle * std::numbers::pi), 1e-9);
        EXPECT_NEAR(far.hitting->swipeDirection.y, std::sin(angle * std::numbers::pi), 1e-9);
        EXPECT_FALSE(far.hitting->dropShot);
    }
    // However steep the aim.
    random = SequenceRandom({0.0, 1.0, 1.0, 1.0, 0.9});
    far.events->hitBall = true;
    step();
    EXPECT_FALSE(far.hitting->dropShot);
}

TEST_F(HitAiTest, AnUnplacedShotGoesAnyWayAndIsNeverADropShot) {
    far.skills->shotPlacement = 0;
    for (double draw : {0.0, 0.25, 0.3, 0.6}) {
        // The first draw fails the placement test and the second is the share of a full turn: 0.25
        // aims straight along positive y, and even that is no drop shot.
        random = SequenceRandom({0.5, draw});
        far.events->hitBall = true;
        step();
        far.events->hitBall = false;
        EXPECT_NEAR(far.hitting->swipeDirection.x, std::cos(draw * 2 * std::numbers::pi), 1e-9);
        EXPECT_NEAR(far.hitting->swipeDirection.y, std::sin(draw * 2 * std::numbers::pi), 1e-9);
        EXPECT_FALSE(far.hitting->dropShot);
    }
}

TEST_F(HitAiTest, TheEndOfAPointStopsThePlayerAndAPauseHoldsHim) {
    far.hitAi->nextAction = HitAiSystem::tossBall;
    // Less than one tick is left, so a single counted tick would toss. The pause must stop the
    // countdown, and the end of the point must cancel the action before it comes due.
    far.hitAi->timeRemaining = 0.001;
    far.pause->paused = true;
    step();
    EXPECT_FALSE(far.events->tossBall);
    far.pause->paused = false;
    far.events->pointFinished = true;
    step();
    EXPECT_FALSE(far.events->tossBall);
    EXPECT_EQ(far.hitAi->nextAction, HitAiSystem::none);
}

TEST_F(HitAiTest, TheAutomaticPlayInstanceLeavesEveryDecisionToTheFirst) {
    world.engine.addSystem(std::make_shared<HitAiSystem>(true, random), 2);
    // A second driver would count the wait for the toss down twice in a tick.
    far.hitAi->nextAction = HitAiSystem::tossBall;
    // One tick leaves half a tick and the second finishes the wait. Counted down by both
    // instances, it would be over in the first.
    far.hitAi->timeRemaining = 1.5 * dt;
    step();
    EXPECT_FALSE(far.events->tossBall);
    step();
    EXPECT_TRUE(far.events->tossBall);
    EXPECT_EQ(world.engine.getNodeList<HitAiNode>().size(), 2u);
}

}  // namespace
}  // namespace lobwick::engine

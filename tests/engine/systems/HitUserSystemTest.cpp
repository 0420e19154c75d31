/*
 * Drives HitUserSystem through a small test world and checks how a player's presses and swipes
 * become tosses, swings and drop shots. A test sets up the ball, the predicted point and the
 * control, raises a player event for one tick, then reads the events, the hitting state and the
 * next action that the system left behind. The fixture shares one world, one system and one
 * scripted control within a test. Order matters: a press is consumed by the first query that sees
 * it, so when it is set relative to a step decides which action gets it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/systems/HitUserSystem.h"
#include "engine/systems/PlayerTestWorld.h"

namespace lobwick::engine {
namespace {

using platform::Point;
using platform::Vector3D;
using testing::PlayerTestWorld;
using testing::TestPlayer;

// A pointer control driven by the test: one press is one request, consumed by a query.
class ScriptedControl : public UserControl {
  public:
    // One flag serves both hit and toss. isHit() and tossBall() clear it as they answer, while
    // wouldHit() and wouldToss() look without consuming, so a test can tell from it whether the
    // press has been taken.
    bool pressed = false;
    Point swipe;
    int resets = 0;
    int hittable = 0;

    void attach() override {}
    void detach() override {}
    void reset() override {
        pressed = false;
        ++resets;
    }
    void ballIsHittable() override { ++hittable; }
    bool isHit() override { return std::exchange(pressed, false); }
    bool tossBall() override { return std::exchange(pressed, false); }
    bool wouldHit() const override { return pressed; }
    bool wouldToss() const override { return pressed; }
    const Point& swipeDirection() override { return swipe; }
    bool isAttached() const override { return true; }
};

// Members are initialised in the order declared: world and control must stay above system, whose
// initialiser uses both.
class HitUserTest : public ::testing::Test {
  protected:
    PlayerTestWorld world;
    std::shared_ptr<ScriptedControl> control = std::make_shared<ScriptedControl>();
    HitUserSystem& system = world.engine.addSystem(std::make_shared<HitUserSystem>(control), 2);
    TestPlayer& user = world.user;

    void SetUp() override { world.add(); }
    void step(int times = 1) { world.step(1.0 / 60, times); }
    // Holds a flag up for exactly one tick. It is lowered again here so that a later step() does
    // not see the same request twice.
    void raise(bool PlayerEvents::*flag) {
        (*user.events).*flag = true;
        step();
        (*user.events).*flag = false;
    }
};

TEST_F(HitUserTest, AServeIsATapToTossAndATapToSwing) {
    control->pressed = true;  // before the serve: thrown away
    raise(&PlayerEvents::startServe);
    EXPECT_EQ(user.hitUser->nextAction, HitUserSystem::tossBall);
    // No press has been made since the serve began, so a toss on this tick would mean the earlier
    // press had survived.
    step();
    EXPECT_FALSE(user.events->tossBall);
    control->pressed = true;
    step();
    EXPECT_TRUE(user.events->tossBall);
    EXPECT_EQ(user.hitUser->nextAction, HitUserSystem::none);
    step();
    EXPECT_FALSE(user.events->tossBall);

    // A press held through the toss swings on the tick after the release.
    control->pressed = true;
    // The y of this point is what hitTimingY must show once the swing is taken.
    world.ahead->point = {1.5, -38.5, 8.8};
    raise(&PlayerEvents::releaseBall);
    EXPECT_EQ(control->hittable, 1);
    EXPECT_FALSE(user.events->swingRacquet);
    step();
    EXPECT_TRUE(user.events->swingRacquet);
    EXPECT_DOUBLE_EQ(user.hitting->hitTimingY, -38.5);
    EXPECT_EQ(user.hitUser->nextAction, HitUserSystem::none);
}

// The ball moves 60 ft a second, so one tick of 1/60 s is 1 ft and half a tick 0.5 ft. With the
// player at y = -45 the swing is due once the ball is within 1 + 0.5 = 1.5 ft in front: -43.4 is
// 1.6 ft away and waits, -44.4 is 0.6 ft away and swings.
TEST_F(HitUserTest, AnEarlyPressOnAReturnIsArmedAndReleasedAfterTheBounceWithinAFoot) {
    user.at() = {0, -45, 0};
    world.computer.player->isServing = true;
    world.ball->bounces = 0;
    world.ball->velocity = {0, -60, 0};
    world.ahead->point = {0, -20, 2};
    control->pressed = true;
    raise(&PlayerEvents::setRunTargetHitting);
    EXPECT_EQ(control->hittable, 1);
    step();
    EXPECT_TRUE(user.hitting->hitting);
    EXPECT_DOUBLE_EQ(user.hitting->hitTimingY, -20);
    // Gives the player a run in progress, so that the check after the swing can show that swinging
    // ended it.
    user.entity->add(std::make_shared<Running>());

    world.ahead->point.y = -45.5;  // level with him, but the serve has not bounced
    step();
    EXPECT_FALSE(user.events->swingRacquet);
    world.ball->bounces = 1;
    world.ahead->point.y = -43.4;  // 1.6 ft in front: 1 ft and half a tick of 0.5 ft is not enough
    step();
    EXPECT_FALSE(user.events->swingRacquet);
    world.ahead->point.y = -44.4;
    step();
    EXPECT_TRUE(user.events->swingRacquet);
    EXPECT_FALSE(user.hitting->hitting);
    EXPECT_EQ(user.running(), nullptr);
    EXPECT_EQ(user.hitUser->nextAction, HitUserSystem::none);
    EXPECT_DOUBLE_EQ(user.hitting->hitTimingY, -20);  // the press, not the swing, set the timing
}

TEST_F(HitUserTest, AtContactTheSwipeAimsTheShotAndMayMakeItADropShot) {
    struct Case {
        Point swipe;
        bool serving;
        bool drop;
    };
    // The 70 degree swipe comes to about (94, -34), just outside the limit. The swipe (-60, -40)
    // lies at atan(60 / 40), about 56 degrees from down, and is inside it.
    const double s70 = std::sin(70 * std::numbers::pi / 180), c70 = std::cos(70 * std::numbers::pi / 180);
    for (const Case& c : {
             Case{{0, -100}, false, true},                 // straight down the screen
             Case{{-60, -40}, false, true},                // within about 63 degrees of down
             Case{{100 * s70, -100 * c70}, false, false},  // 70 degrees from down
             Case{{0, -100}, true, false},                 // never on a serve
             Case{{0, 0}, false, false},                   // a tap
             Case{{30, 100}, false, false},                // up: deep
         }) {
        user.player->isServing = c.serving;
        control->swipe = c.swipe;
        // The count keeps growing through the loop, so it is compared with its value before this
        // contact: one reset for each hit.
        const int resets = control->resets;
        raise(&PlayerEvents::hitBall);
        EXPECT_EQ(user.hitting->swipeDirection.x, c.swipe.x);
        EXPECT_EQ(user.hitting->swipeDirection.y, c.swipe.y);
        EXPECT_EQ(user.hitting->dropShot, c.drop) << c.swipe.x << "," << c.swipe.y;
        EXPECT_EQ(control->resets, resets + 1);
    }
    // At the far end the rule is mirrored.
    EXPECT_TRUE(HitUserSystem::isDropShot({0, 100}, 1, false));
    EXPECT_FALSE(HitUserSystem::isDropShot({0, -100}, 1, false));
}

TEST_F(HitUserTest, ThePointsEndStopsTheSwingAndAPausedPlayerTakesNothing) {
    user.hitUser->nextAction = HitUserSystem::swingAtServe;
    user.pause->paused = true;
    control->pressed = true;
    step();
    // A query would have cleared the flag, so a press still set shows that the paused player's
    // control was not consumed.
    EXPECT_TRUE(control->pressed);
    EXPECT_FALSE(user.events->swingRacquet);
    user.pause->paused = false;
    step();
    EXPECT_TRUE(user.events->swingRacquet);  // the press still pending is taken on the first tick

    user.hitUser->nextAction = HitUserSystem::tossBall;
    control->pressed = true;
    // Press and end of point arrive in the same tick, and the end of the point wins: the pending
    // toss is dropped.
    user.events->pointLost = true;
    step();
    EXPECT_EQ(user.hitUser->nextAction, HitUserSystem::none);
    EXPECT_FALSE(user.events->tossBall);
}

TEST_F(HitUserTest, ANewControlIsReadFromTheNextTick) {
    auto other = std::make_shared<ScriptedControl>();
    system.setControl(other);
    user.hitUser->nextAction = HitUserSystem::tossBall;
    // The press goes to the replaced control, so a toss here would mean that the system still
    // reads the old one.
    control->pressed = true;
    step();
    EXPECT_FALSE(user.events->tossBall);
    other->pressed = true;
    step();
    EXPECT_TRUE(user.events->tossBall);
}

}  // namespace
}  // namespace lobwick::engine

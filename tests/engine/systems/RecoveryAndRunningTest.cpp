/*
 * Checks how a player gets from one stroke to the next: a timer raises a flag, a recovery target
 * is chosen, and he runs to it. Each of the three fixtures puts a single system under test into
 * its own PlayerTestWorld, so the stages are tested apart and the flag or target that another
 * stage would supply is set by hand. World steps have fixed lengths and random draws come from a
 * given sequence, which makes the expected positions exact enough to compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/display/AnimationNames.h"
#include "engine/systems/PlayerTestWorld.h"
#include "engine/systems/ReactionSystem.h"
#include "engine/systems/RunningSystem.h"
#include "engine/systems/SetRunTargetWaitingSystem.h"
#include "engine/systems/helpers/PlayerComponents.h"
#include "platform/ecs/ComponentPool.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;
using testing::PlayerTestWorld;
using testing::SequenceRandom;
using testing::TestPlayer;

// What the reaction flag and the timer look like after each tick.
struct Tick {
    // The value of setRunTargetHitting as the probe finds it.
    bool flag;
    // True while the player still carries a Reaction component.
    bool timer;
    bool operator==(const Tick&) const = default;
};

// Runs the reaction system with a probe behind it, which writes down one Tick per update.
class ReactionTest : public ::testing::Test {
  protected:
    PlayerTestWorld world;
    ReactionSystem& reactions = world.engine.addSystem(std::make_shared<ReactionSystem>(), 2);
    // What a system after the reactions in the same tick sees.
    std::vector<Tick> seen;

    void SetUp() override {
        world.add();
        auto probe = std::make_shared<Probe>();
        probe->test = this;
        // The probe has the same priority as the reaction system and is added after it; the
        // expected sequences hold only if it runs second.
        world.engine.addSystem(probe, 2);
    }
    // Reads the fixture through a plain pointer, which SetUp fills in before the probe joins the
    // engine.
    struct Probe : platform::ecs::System {
        ReactionTest* test = nullptr;
        void update(double) override {
            TestPlayer& p = test->world.user;
            test->seen.push_back({p.events->setRunTargetHitting, p.reaction() != nullptr});
        }
    };
};

TEST_F(ReactionTest, TheFlagRisesOnTheTickTheTimeRunsOutAndFallsOnTheNext) {
    // 0.125 is four steps of 0.03125, and both are exact in binary, so the time reaches zero on
    // the fourth tick without rounding. The flag is up for that tick alone, and on the fifth the
    // timer is gone as well.
    startReaction(*world.user.entity, 0.125, Reaction::setRunTargetHitting);
    world.step(0.03125, 6);
    EXPECT_EQ(
        seen,
        (std::vector<Tick>{
            {false, true}, {false, true}, {false, true}, {true, true}, {false, false}, {false, false}}));
}

TEST_F(ReactionTest, NoReactionTimeStillFiresOnceSoThePlayerPlansAndRecovers) {
    for (double time : {0.0, -0.5}) {
        // Both times run in the same world, so the ticks of the first must be cleared before the
        // second.
        seen.clear();
        startReaction(*world.user.entity, time, Reaction::setRunTargetHitting);
        world.step(1.0 / 60, 3);
        EXPECT_EQ(seen, (std::vector<Tick>{{true, true}, {false, false}, {false, false}})) << time;
    }
}

TEST_F(ReactionTest, APauseStopsTheClockAndKeepsTheFlag) {
    startReaction(*world.user.entity, 0.05, Reaction::setRunTargetHitting);
    // The whole reaction time passes in this one step, so the flag is already up when the pause
    // begins.
    world.step(0.05);
    world.user.pause->paused = true;
    // Three paused ticks would be enough to lower the flag and remove the timer if the pause were
    // ignored.
    world.step(0.05, 3);
    EXPECT_TRUE(world.user.events->setRunTargetHitting);
    EXPECT_NE(world.user.reaction(), nullptr);
    world.user.pause->paused = false;
    world.step(0.05);
    EXPECT_FALSE(world.user.events->setRunTargetHitting);
    EXPECT_EQ(world.user.reaction(), nullptr);
}

TEST_F(ReactionTest, AReplacedReactionLowersItsFlagAndGoesBackToThePool) {
    // The pool is shared by the whole program, so whatever earlier tests left in it has to go
    // before its size means anything.
    platform::ecs::ComponentPool<Reaction>::empty();
    startReaction(*world.user.entity, 0, Reaction::setRunTargetWaiting);
    world.step(0.01);
    EXPECT_TRUE(world.user.events->setRunTargetWaiting);
    startReaction(*world.user.entity, 0.3, Reaction::setRunTargetHitting);
    // No tick lies between the two calls: startReaction itself lowers the old flag. Otherwise the
    // player would go on being told to wait while the new reaction runs.
    EXPECT_FALSE(world.user.events->setRunTargetWaiting);
    ASSERT_NE(world.user.reaction(), nullptr);
    EXPECT_EQ(world.user.reaction()->eventName, Reaction::setRunTargetHitting);
    EXPECT_DOUBLE_EQ(world.user.reaction()->timeRemaining, 0.3);
    // The old one was recycled into the new one.
    EXPECT_EQ(platform::ecs::ComponentPool<Reaction>::size(), 0u);
}

// Raises the waiting flag by hand for one tick and looks at the run target that comes out.
class RecoveryTest : public ::testing::Test {
  protected:
    PlayerTestWorld world;  // the user's player has his own hitting, the opponent the computer's
    // Tests assign new sequences to this same object, so the system has to go on using it and not
    // a copy.
    SequenceRandom random{{0.5}};
    SetRunTargetWaitingSystem& recovery =
        world.engine.addSystem(std::make_shared<SetRunTargetWaitingSystem>(random), 2);

    void SetUp() override { world.add(); }
    // The target after one recovery of `p` standing at `at`.
    Vector3D recover(TestPlayer& p, const Vector3D& at) {
        // The flag is up for exactly one tick, as a reaction would leave it. If no running
        // component appears, the expectation fails and a zero vector is returned, so the test goes
        // on without following a null pointer.
        p.at() = at;
        p.events->setRunTargetWaiting = true;
        world.step(1.0 / 60);
        p.events->setRunTargetWaiting = false;
        EXPECT_NE(p.running(), nullptr);
        return p.running() ? p.running()->target : Vector3D{};
    }
};

TEST_F(RecoveryTest, BackToTheBaselineAPullShortOfItsBasePoint) {
    struct Case {
        bool near;
        Vector3D at;
        std::vector<double> draws;  // the two pulls
        Vector3D target;
    };
    for (const Case& c : {
             // At x = 1 he moves at most 1 ft across; at x = -10 to between -4 and 0.
             Case{false, {1, 45, 0}, {0.5, 0.5}, {1, 44, 0}},
             Case{false, {1, 45, 0}, {0.1, 0.5}, {0.4, 44, 0}},
             Case{false, {-10, 45, 0}, {0.99, 0.0}, {-3.96, 42, 0}},
             Case{false, {-10, 45, 0}, {0.0, 0.5}, {0, 44, 0}},
             Case{false, {3, 35, 0}, {0.5, 0.25}, {2, 41, 0}},
             Case{true, {5, -50, 0}, {0.25, 0.5}, {1, -44, 0}},
             Case{true, {-2, -41, 0}, {0.9, 0.9}, {-2, -41, 0}},
         }) {
        TestPlayer& p = c.near ? world.user : world.computer;
        // The first draw is the pull across the court, the second the pull along it.
        random = SequenceRandom(c.draws);
        const Vector3D target = recover(p, c.at);
        EXPECT_NEAR(target.x, c.target.x, 1e-9) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(target.y, c.target.y, 1e-9) << c.at.x << "," << c.at.y;
        EXPECT_EQ(p.animation->waitLabel, AnimationNames::wait);
    }
}

TEST_F(RecoveryTest, NearTheNetHeStaysInAndPastItHeMayComeIn) {
    TestPlayer& p = world.computer;
    // Within 26 ft: always the net, and the approach is over.
    p.player->approachingNet = true;
    random = SequenceRandom({0.5, 0.5});
    EXPECT_NEAR(recover(p, {0, 20, 0}).y, 11, 1e-9);
    EXPECT_FALSE(p.player->approachingNet);
    // Between 26 and 33 ft: in when already coming, else on the draw.
    p.player->approachingNet = true;
    random = SequenceRandom({0.5, 0.5});
    EXPECT_NEAR(recover(p, {0, 30, 0}).y, 11, 1e-9);
    // With no approach under way there are three draws: the first decides whether he comes in, the
    // other two are the pulls. 0.1 brings him in and 0.3 sends him back to 42 - 2 = 40.
    random = SequenceRandom({0.1, 0.5, 0.5});
    p.player->approachingNet = false;
    EXPECT_NEAR(recover(p, {0, 30, 0}).y, 11, 1e-9);
    random = SequenceRandom({0.3, 0.5, 0.5});
    EXPECT_NEAR(recover(p, {0, 30, 0}).y, 40, 1e-9);
}

// A first serve uses the full chance and a second a fifth of it. With a chance of 1 that is 0.2,
// and the draw must lie below it: 0.19 goes in, 0.2 does not. For the user the place of the serve
// counts too, and at 6.75 ft from the middle even a draw of 0 keeps him back.
TEST_F(RecoveryTest, AServerFollowsHisServeInByHisChance) {
    struct Case {
        bool computer, secondServe;
        double targetX, draw;
        bool in;
    };
    for (const Case& c : {
             Case{true, false, 10, 0.99, true},  // chance 1 after a first serve
             Case{true, true, 10, 0.19, true},   // a fifth of it after a second
             Case{true, true, 10, 0.2, false},
             Case{false, false, 6.7, 0.5, true},  // the user only after a serve down the middle
             Case{false, false, -6.7, 0.5, true},
             Case{false, false, 6.75, 0.0, false},
             Case{false, false, -10, 0.0, false},
         }) {
        TestPlayer& p = c.computer ? world.computer : world.user;
        p.skills->netApproachProbability = 1;
        p.player->isServing = true;
        p.player->secondServe = c.secondServe;
        p.player->approachingNet = false;
        p.hitting->target = {c.targetX, 0, 0};
        random = SequenceRandom({c.draw, 0.5, 0.5});
        // 39.5 ft is beyond the 33 ft within which a player may come in anyway, so the serve alone
        // can bring him forward.
        const Vector3D at{0, 39.5 * p.player->courtSide, 0};
        const Vector3D target = recover(p, at);
        // A target at the net lies near 11 ft and one at the baseline near 42, so 26 tells them
        // apart.
        EXPECT_EQ(std::abs(target.y) < 26, c.in) << c.computer << " " << c.secondServe << " " << c.targetX;
        EXPECT_EQ(p.player->approachingNet, c.in);
    }
}

class RunningTest : public ::testing::Test {
  protected:
    PlayerTestWorld world;
    RunningSystem& running = world.engine.addSystem(std::make_shared<RunningSystem>(), 2);

    void SetUp() override { world.add(); }
    // Sets the target and nothing more; the movement happens in the next world step.
    void runTo(TestPlayer& p, const Vector3D& target) { runningOf(*p.entity).target = target; }
};

// The larger part of the step picks the label, and a tie goes to the direction along the court.
// Left and right are mirrored for the far player, who faces the other way: a step of (5, 1) is
// runRight for the near one and runLeft for him.
TEST_F(RunningTest, TheRunAnimationFollowsTheDirectionSeenFromThePlayersEnd) {
    struct Case {
        bool near;
        Vector3D step;
        const char* label;
    };
    for (const Case& c : {
             Case{true, {0, 5, 0}, "runForward"},  // towards the net
             Case{false, {0, -5, 0}, "runForward"},
             Case{true, {0, -5, 0}, "runBackward"},
             Case{false, {0, 5, 0}, "runBackward"},
             Case{true, {5, 1, 0}, "runRight"},  // the near player's right is +x
             Case{false, {5, 1, 0}, "runLeft"},
             Case{true, {-5, 1, 0}, "runLeft"},
             Case{true, {5, 5, 0}, "runForward"},  // exactly diagonal counts along the court
             Case{true, {5, -5, 0}, "runBackward"},
         }) {
        TestPlayer& p = c.near ? world.user : world.computer;
        p.at() = {0, 30.0 * p.player->courtSide, 0};
        runTo(p, p.at() + c.step);
        world.step(1.0 / 60);
        EXPECT_EQ(p.animation->label, c.label) << c.near << " " << c.step.x << "," << c.step.y;
    }
}

TEST_F(RunningTest, APlayerRunsStraightAtHisSpeedStopsOnTheTargetAndShowsHisReadyPose) {
    TestPlayer& p = world.computer;
    // At 20 ft per second a step of 0.05 s covers 1 ft. The target is 4.5 ft away in the direction
    // (0.6, 0.8), so the first step ends at (0.6, 40.8). After four steps 0.5 ft is left, and the
    // fifth puts him exactly on the target.
    p.skills->runSpeed = 20;
    p.at() = {0, 40, 0};
    p.animation->waitLabel = AnimationNames::prepareForehand;
    runTo(p, {2.7, 43.6, 0});
    world.step(0.05);
    EXPECT_NEAR(p.at().x, 0.6, 1e-12);
    EXPECT_NEAR(p.at().y, 40.8, 1e-12);
    world.step(0.05, 4);
    EXPECT_EQ(p.at(), (Vector3D{2.7, 43.6, 0}));  // the last step would have carried him past
    EXPECT_EQ(p.animation->label, AnimationNames::runBackward);
    // The running picture is still shown on the tick he arrives; the ready pose follows one tick
    // later.
    world.step(0.05);
    EXPECT_EQ(p.animation->label, AnimationNames::prepareForehand);
}

TEST_F(RunningTest, WithinAHundredthOfAFootHeHasArrived) {
    TestPlayer& p = world.user;
    p.at() = {0, -40, 0};
    p.animation->waitLabel = AnimationNames::prepareBackhand;
    // 0.005 ft is inside the limit, so he keeps his place and takes up his pose at once. The 0.02
    // ft further down is outside it and does move him.
    runTo(p, {0.005, -40, 0});
    world.step(0.05);
    EXPECT_EQ(p.at(), (Vector3D{0, -40, 0}));
    EXPECT_EQ(p.animation->label, AnimationNames::prepareBackhand);
    runTo(p, {0.02, -40, 0});
    world.step(0.05);
    EXPECT_EQ(p.at(), (Vector3D{0.02, -40, 0}));
}

TEST_F(RunningTest, HeStaysInsideHisBoundsAndAPauseHoldsHim) {
    TestPlayer& p = world.user;
    // One step could cover 50 ft and the target is 40 ft away, so nothing but the bound stops him
    // at y = -2, short of the net.
    p.skills->runSpeed = 1000;
    p.at() = {0, -30, 0};
    runTo(p, {0, 10, 0});
    world.step(0.05);
    EXPECT_EQ(p.at(), (Vector3D{0, -2, 0}));
    p.pause->paused = true;
    runTo(p, {-20, -30, 0});
    world.step(0.05);
    EXPECT_EQ(p.at(), (Vector3D{0, -2, 0}));
}

}  // namespace
}  // namespace lobwick::engine

/*
 * Raises event flags on the near player (world.user) or the far one (world.computer), runs the
 * engine for one frame of 1/60 s and checks the positions, animation labels, sounds, components
 * and flags that StateTransitionSystem leaves behind. The near half has negative y and the far
 * half positive y, so stands and hand sides are mirrored between the two players. Table cases
 * within a test reuse one world, which is why the loops lower flags and restore state by hand
 * before the next case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/AnimationNames.h"
#include "engine/systems/PlayerTestWorld.h"
#include "engine/systems/StateTransitionSystem.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;
using testing::PlayerTestWorld;
using testing::SequenceRandom;
using testing::TestPlayer;

class StateTransitionTest : public ::testing::Test {
  protected:
    PlayerTestWorld world;
    SequenceRandom random{{0.5}};  // no sideways jitter on the receive stand
    // Members are built in the order they are declared, so world and random must stay above this
    // one, whose initializer uses both. The system draws from this same random object, so a test
    // can change random.values later and steer the next step.
    StateTransitionSystem& system =
        world.engine.addSystem(std::make_shared<StateTransitionSystem>(world.bus, random), 2);

    void SetUp() override { world.add(); }
    void step() { world.engine.update(1.0 / 60); }
};

// The server's x is the product of end (-1 near, 1 far) and serviceSide: near with side -1 gives
// 1, far with side -1 gives -1. The receiver uses the same product for his own end, times 10.5, so
// he stands diagonally opposite. A second serve brings him in from 48 to 42 ft and from 10.5 to
// 9.25 ft sideways.
TEST_F(StateTransitionTest, ServerAndReceiverTakeTheirStandsBySideServiceSideAndServe) {
    struct Case {
        bool nearServes;
        int serviceSide;
        bool secondServe;
        Vector3D server, receiver;
    };
    for (const Case& c : {
             Case{true, -1, false, {1, -39.5, 0}, {-10.5, 48, 0}},
             Case{true, 1, false, {-1, -39.5, 0}, {10.5, 48, 0}},
             Case{true, -1, true, {1, -39.5, 0}, {-9.25, 42, 0}},
             Case{false, -1, false, {-1, 39.5, 0}, {10.5, -48, 0}},
             Case{false, 1, false, {1, 39.5, 0}, {-10.5, -48, 0}},
             Case{false, 1, true, {1, 39.5, 0}, {-9.25, -42, 0}},
         }) {
        TestPlayer& server = c.nearServes ? world.user : world.computer;
        TestPlayer& receiver = c.nearServes ? world.computer : world.user;
        for (TestPlayer* p : {&server, &receiver})
            p->player->serviceSide = c.serviceSide;
        server.player->secondServe = c.secondServe;
        server.events->prepareServe = true;
        receiver.events->prepareReceiveServe = true;
        // The ball starts live and visible so that the check below proves the serve preparation
        // takes it out of play.
        world.ball->active = world.ball->inPlay = true;
        world.ballDisplay->visible = true;
        step();
        SCOPED_TRACE(::testing::Message() << "near serves " << c.nearServes << ", side " << c.serviceSide);
        EXPECT_EQ(server.at(), c.server);
        EXPECT_EQ(receiver.at(), c.receiver);
        EXPECT_EQ(server.animation->label, AnimationNames::prepareServe);
        EXPECT_EQ(receiver.animation->label, AnimationNames::wait);
        EXPECT_TRUE(server.player->isServing);
        EXPECT_FALSE(world.ball->active || world.ball->inPlay || world.ballDisplay->visible);
        server.events->prepareServe = receiver.events->prepareReceiveServe = false;
        // The players swap roles between cases. A leftover isServing would let the server check
        // pass without the system doing anything, and a leftover secondServe would move the next
        // receiver in.
        server.player->secondServe = server.player->isServing = false;
    }
}

// The stand is shifted by 2r - 1 feet for a draw r: 0 gives -10.5 - 1 = -11.5, 0.5 gives no shift,
// and 0.999 gives -10.5 + 0.998 = -9.502.
TEST_F(StateTransitionTest, TheReceiverStandsUpToAFootEitherSide) {
    world.computer.events->prepareReceiveServe = true;
    world.user.player->serviceSide = world.computer.player->serviceSide = -1;
    random.values = {0.0};
    step();
    EXPECT_DOUBLE_EQ(world.computer.at().x, -11.5);
    world.computer.events->prepareReceiveServe = true;
    random.values = {0.999};
    step();
    EXPECT_NEAR(world.computer.at().x, -9.502, 1e-9);
}

// The ball is released 5 ft up, a foot towards the net and half a foot to the racquet side. For
// the near right-hander at x = 1 that is 1.5; for the far one, who faces the other way, -1 becomes
// -1.5. A left hand flips only the x offset.
TEST_F(StateTransitionTest, TheTossLeavesTheHandOnTheRacquetSide) {
    struct Case {
        bool near, leftHanded;
        Vector3D feet, ball;
    };
    for (const Case& c :
         {Case{true, false, {1, -39.5, 0}, {1.5, -38.5, 5}}, Case{true, true, {1, -39.5, 0}, {0.5, -38.5, 5}},
          Case{false, false, {-1, 39.5, 0}, {-1.5, 38.5, 5}},
          Case{false, true, {-1, 39.5, 0}, {-0.5, 38.5, 5}}}) {
        TestPlayer& p = c.near ? world.user : world.computer;
        p.player->leftHanded = c.leftHanded;
        p.at() = c.feet;
        p.events->tossBall = true;
        step();
        EXPECT_EQ(p.animation->label, AnimationNames::toss);
        EXPECT_EQ(p.animation->waitLabel, AnimationNames::prepareSmash);
        // Toss and release are separate events on separate frames: the first only sets the pose,
        // the second places and launches the ball.
        p.events->tossBall = false;
        p.events->releaseBall = true;
        step();
        p.events->releaseBall = false;
        EXPECT_EQ(world.ballAt(), c.ball);
        EXPECT_EQ(world.ball->velocity, (Vector3D{0, 0, GameConfig::ballTossSpeed}));
        EXPECT_TRUE(world.ball->active && world.ball->inPlay && world.ballDisplay->visible);
    }
}

// The prepared pose does not choose between forehand and backhand; the ball's side at contact
// does, so a prepared forehand can end as a backhand. A ball exactly at the player's x counts as a
// forehand. The smash limit is strict: 6.5 ft smashes, 6 ft does not, and 8 ft without a prepared
// smash is still a ground stroke.
TEST_F(StateTransitionTest, ASwingBecomesTheStrokeOfItsEndHandAndBallHeight) {
    struct Case {
        bool near, leftHanded;
        double ballX;  // the player stands at x = 0
        const char* waitLabel;
        double ballHeight;
        const char* stroke;
    };
    // The far player's right is at smaller x, the near player's at larger x. Reach 3: a smash
    // needs a prepared smash and the ball above 6 ft.
    for (const Case& c : {
             Case{false, false, -2, AnimationNames::prepareForehand, 3, AnimationNames::forehand},
             Case{false, true, -2, AnimationNames::prepareForehand, 3, AnimationNames::backhand},
             Case{false, false, 2, AnimationNames::prepareBackhand, 3, AnimationNames::backhand},
             Case{true, false, 2, AnimationNames::prepareForehand, 3, AnimationNames::forehand},
             Case{true, false, -2, AnimationNames::prepareForehand, 3, AnimationNames::backhand},
             Case{true, true, -2, AnimationNames::prepareForehand, 3, AnimationNames::forehand},
             Case{true, false, 0, AnimationNames::prepareBackhand, 3, AnimationNames::forehand},
             Case{true, false, 2, AnimationNames::prepareSmash, 6.5, AnimationNames::smash},
             Case{false, true, 2, AnimationNames::prepareSmash, 6.5, AnimationNames::smash},
             Case{true, false, 2, AnimationNames::prepareSmash, 6, AnimationNames::forehand},
             Case{true, false, -2, AnimationNames::prepareForehand, 8, AnimationNames::backhand},
         }) {
        TestPlayer& p = c.near ? world.user : world.computer;
        p.player->leftHanded = c.leftHanded;
        p.at() = {0, 30.0 * p.player->courtSide, 0};
        p.animation->waitLabel = c.waitLabel;
        // Side and height are set through this point, not through the ball's current position. It
        // lies a foot nearer the net than the player: y = -29 for the near player at -30.
        world.ahead->point = {c.ballX, p.at().y - p.player->courtSide, c.ballHeight};
        p.events->swingRacquet = true;
        step();
        p.events->swingRacquet = false;
        EXPECT_EQ(p.animation->label, c.stroke)
            << "near " << c.near << " left " << c.leftHanded << " x " << c.ballX << " z " << c.ballHeight;
    }
}

// Serving selects the smash whatever the pose or ball height. "short" and "long" share the serve
// grunt and differ only in rallies, while "serveOnly" leaves a rally stroke with just the whoosh.
TEST_F(StateTransitionTest, TheServeIsPlayedWithTheSmashAndItsGrunts) {
    struct Case {
        const char* grunt;
        bool female;
        std::vector<std::string> serve, stroke;
    };
    for (const Case& c : {
             Case{"none", false, {"Whoosh"}, {"Whoosh"}},
             Case{"short", false, {"Whoosh", "MaleGruntServe"}, {"Whoosh", "MaleGruntShort"}},
             Case{"long", true, {"Whoosh", "FemaleGruntServe"}, {"Whoosh", "FemaleGruntLong"}},
             Case{"serveOnly", true, {"Whoosh", "FemaleGruntServe"}, {"Whoosh"}},
         }) {
        TestPlayer& p = world.user;
        p.skills->grunt = c.grunt;
        p.skills->female = c.female;
        p.player->isServing = true;
        p.events->swingRacquet = true;
        step();
        EXPECT_EQ(p.animation->label, AnimationNames::smash);
        EXPECT_EQ(p.audio->toPlay, c.serve) << c.grunt;
        p.audio->toPlay.clear();
        // The swing flag is still raised, so the next step plays a second swing, now as a rally
        // stroke. The sounds were emptied first to keep the two lists apart.
        p.player->isServing = false;
        step();
        EXPECT_EQ(p.audio->toPlay, c.stroke) << c.grunt;
        p.audio->toPlay.clear();
        p.events->swingRacquet = false;
    }
}

TEST_F(StateTransitionTest, TheServerBecomesARallyPlayerWhenHeMustPlanARun) {
    world.user.player->isServing = true;
    world.user.events->setRunTargetHitting = true;
    step();
    EXPECT_FALSE(world.user.player->isServing);
}

// Only the opponent of the hitter gets a Reaction, and it starts with the full reactionTime:
// nothing is deducted in the frame that creates it.
TEST_F(StateTransitionTest, TheOpponentsHitStartsTheReactionAndReplacesAPendingOne) {
    world.user.skills->reactionTime = 0.25;
    world.computer.player->hitBall = true;
    step();
    ASSERT_NE(world.user.reaction(), nullptr);
    EXPECT_EQ(world.user.reaction()->eventName, "setRunTargetHitting");
    EXPECT_DOUBLE_EQ(world.user.reaction()->timeRemaining, 0.25);
    EXPECT_EQ(world.computer.reaction(), nullptr);

    // A pending recovery is dropped with its flag.
    world.user.entity->get<Reaction>()->eventName = "setRunTargetWaiting";
    world.user.events->setRunTargetWaiting = true;
    // The computer's hitBall is still true, so this step starts a reaction again and must
    // overwrite the renamed one.
    step();
    EXPECT_EQ(world.user.reaction()->eventName, "setRunTargetHitting");
    EXPECT_FALSE(world.user.events->setRunTargetWaiting);
}

// A win takes precedence when both result flags are set, and with neither set the player just
// waits. matchWon is raised too: had it survived the clearing, the label would end as "matchWon"
// instead of the point's pose.
TEST_F(StateTransitionTest, APointEndsInAPoseWithRunsAndReactionsCancelled) {
    struct Case {
        bool won, lost;
        const char* label;
    };
    for (const Case& c : {Case{true, false, "won"}, Case{false, true, "lost"}, Case{true, true, "won"},
                          Case{false, false, "wait"}}) {
        TestPlayer& p = world.computer;
        // Both components are added afresh for each case because the step removes them. The
        // reaction has a full second left, so it can't have vanished by running out.
        p.entity->add(std::make_shared<Running>());
        auto reaction = std::make_shared<Reaction>();
        reaction->eventName = "setRunTargetHitting";
        reaction->timeRemaining = 1;
        p.entity->add(reaction);
        p.events->pointFinished = true;
        p.events->pointWon = c.won;
        p.events->pointLost = c.lost;
        p.events->matchWon = true;  // cleared with the rest before its turn
        step();
        EXPECT_EQ(p.animation->label, c.label);
        EXPECT_EQ(p.running(), nullptr);
        EXPECT_EQ(p.reaction(), nullptr);
        EXPECT_FALSE(p.events->pointFinished || p.events->pointWon || p.events->matchWon);
    }
}

// Unlike the end of a point, the end of the match changes the pose but leaves Running in place.
TEST_F(StateTransitionTest, TheMatchEndsInItsPoseAndKeepsTheRun) {
    world.user.entity->add(std::make_shared<Running>());
    world.user.events->matchWon = true;
    world.computer.events->matchLost = true;
    step();
    EXPECT_EQ(world.user.animation->label, "matchWon");
    EXPECT_EQ(world.computer.animation->label, "matchLost");
    EXPECT_NE(world.user.running(), nullptr);
    EXPECT_FALSE(world.user.events->matchWon || world.computer.events->matchLost);
}

// The player starts well away from the serving stand, so a handled prepareServe would show up as a
// jump in position as well as in isServing.
TEST_F(StateTransitionTest, APausedPlayerIsLeftAlone) {
    world.user.pause->paused = true;
    world.user.events->prepareServe = true;
    world.user.at() = {5, -20, 0};
    step();
    EXPECT_EQ(world.user.at(), (Vector3D{5, -20, 0}));
    EXPECT_FALSE(world.user.player->isServing);
}

}  // namespace
}  // namespace lobwick::engine

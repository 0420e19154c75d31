/*
 * Tests how a point is judged and carried to its outcome by two systems that work on the same
 * point, match and participants. A test sets the roles with serving() or rally(), sends bounces,
 * net touches or wall hits over the bus and runs a tick, then reads the verdict from the point
 * state, overlay messages, crowd sounds and stopPoint count. The outcome follows a one-second
 * countdown, so tests that judge several balls in one world let it run out and reset the point in
 * between. The last tests cover the start of a match, a point and a game.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/systems/MatchSystem.h"
#include "engine/systems/PlayerTestWorld.h"
#include "engine/systems/UpdatePlaySystem.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;
using testing::PlayerTestWorld;
using testing::TestPlayer;
using Strings = std::vector<std::string>;

constexpr double dt = 1.0 / 60;

class PointFlowTest : public ::testing::Test {
  protected:
    // Has to stay the first member: the systems and references below are initialised from it, and
    // members are initialised in the order they are declared.
    PlayerTestWorld world;
    MatchSystem& flow = world.engine.addSystem(std::make_shared<MatchSystem>(world.bus), 1);
    UpdatePlaySystem& judge = world.engine.addSystem(std::make_shared<UpdatePlaySystem>(world.bus), 1);
    Strings messages;
    int stops = 0;
    // Shorthands into the world's own components, not copies, so writing p.server changes what the
    // systems see.
    Participants& p = *world.participants;
    PointState& point = *world.point;

    void SetUp() override {
        // Adds the match entity too, because the verdicts and the countdown live in its
        // components.
        world.add(true);
        world.bus.notifyMessage.add([this](const std::string& id) { messages.push_back(id); });
        world.bus.stopPoint.add([this] { ++stops; });
        // Both sides are set to -1 to suit the service boxes the cases below are written for; at 1
        // the diagonal would be the other one.
        world.user.player->serviceSide = world.computer.player->serviceSide = -1;
    }
    void step(int times = 1) { world.step(dt, times); }

    TestPlayer& playerOf(const std::shared_ptr<PlayerEntityWrapper>& w) {
        // Compares pointers, so w must be one of the two wrappers held by the participants; any
        // other wrapper, even one for the near player, would give the computer.
        return w == p.player1 ? world.user : world.computer;
    }
    // The serve is in the air: struck by `server`, the other to hit.
    void serving(bool nearServes, bool second = false) {
        p.server = nearServes ? p.player1 : p.player2;
        p.receiver = nearServes ? p.player2 : p.player1;
        // As after a struck serve: the server hit last and the receiver is next. Tests of the toss
        // swap these two afterwards.
        p.lastHitBy = p.server;
        p.toHit = p.receiver;
        playerOf(p.server).player->isServing = true;
        playerOf(p.server).player->secondServe = second;
        playerOf(p.receiver).player->isServing = false;
        world.ball->inPlay = true;
        world.ball->bounces = 0;
    }
    // A rally ball struck by `striker`.
    void rally(bool nearStrikes) {
        // The near player stays the server whoever strikes, so in a rally pointWonServer means the
        // near player won and pointWonReceiver the far one. A near shot that goes out therefore
        // ends as pointWonReceiver.
        serving(true);
        world.user.player->isServing = false;
        p.lastHitBy = nearStrikes ? p.player1 : p.player2;
        p.toHit = nearStrikes ? p.player2 : p.player1;
    }
    void bounce(double x, double y, int count = 1) {
        // The message carries the inPlay value of this moment, so a test that wants a dead ball
        // must clear the flag before calling bounce(). The count on the ball is brought up to date
        // after the dispatch.
        world.bus.bounce.dispatch({x, y, 0}, count, world.ball->inPlay);
        world.ball->bounces = count;
    }
    int state() const { return world.point->pointCompleteState; }
    Strings crowd() const { return world.matchAudio->toPlay; }
};

TEST_F(PointFlowTest, TheLineJudgesAFirstBounce) {
    struct Case {
        const char* name;
        bool nearServes;  // the near player is the last striker; false: the far one
        bool serve;
        // The lines belong to the court. In a rally the corner at (13.72, 39.22) is still in,
        // while x 13.8 or y 39.3 is out. When a serve is both long and wide, as at (-20, 25), the
        // message is the one for long.
        double x, y;
        int state;  // 0: play on
        Strings messages;
        Strings sounds;
        // The ball touched the tape and went over before this bounce. A serve that then lands in
        // the box is a let, one that lands long is still a fault, and a rally ball that lands in
        // plays on.
        bool netCord = false;
    };
    using UP = UpdatePlaySystem;
    // Near server on the first point (service side -1): the box is x from -13.72 to 0.11, y from 0
    // to 21.22. The far server's box is x from -0.11 to 13.72, y from -21.22 to 0.
    const std::vector<Case> cases{
        {"good serve", true, true, -6, 15, 0, {}, {}},
        {"serve on the lines", true, true, -13.72, 21.22, 0, {}, {}},
        {"serve on the centre line", true, true, 0.11, 10, 0, {}, {}},
        {"serve across the centre line", true, true, 0.2, 10, UP::processServeLost, {"overlayFault"}, {}},
        {"serve wide", true, true, -14, 15, UP::processServeLost, {"overlayFault"}, {}},
        {"serve long", true, true, -6, 21.3, UP::processServeLost, {"overlayFaultLong"}, {}},
        {"serve long and wide", true, true, -20, 25, UP::processServeLost, {"overlayFaultLong"}, {}},
        {"serve on its own half", true, true, -3, -5, UP::processServeLost, {}, {}},
        {"serve on the net line", true, true, -3, 0, UP::processServeLost, {}, {}},
        {"far good serve", false, true, 6, -15, 0, {}, {}},
        {"far serve wide", false, true, -1, -15, UP::processServeLost, {"overlayFault"}, {}},
        {"let", true, true, -6, 15, UP::processServeNetCord, {"overlayNet"}, {"Ohhh"}, true},
        {"net cord fault", true, true, -6, 22, UP::processServeLost, {"overlayFaultLong"}, {"Ohhh"}, true},
        {"rally in", true, false, 13.72, 39.22, 0, {}, {}},
        {"rally wide", true, false, 13.8, 30, UP::pointWonReceiver, {"overlayOut"}, {"PointOver", "Ohhh"}},
        {"rally long", true, false, 0, 39.3, UP::pointWonReceiver, {"overlayOut"}, {"PointOver", "Ohhh"}},
        {"far rally long", false, false, 0, -39.3, UP::pointWonServer, {"overlayOut"}, {"PointOver", "Ohhh"}},
        {"rally on own half", true, false, 0, -3, UP::pointWonReceiver, {}, {"PointOver"}},
        {"rally net cord in", true, false, 0, 20, 0, {}, {"Ohhh"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one world, so what the previous case left in the point, the sounds, the
        // messages and the counter is wiped first.
        point.reset();
        world.matchAudio->toPlay.clear();
        messages.clear();
        stops = 0;
        if (c.serve)
            serving(c.nearServes);
        else
            rally(c.nearServes);
        if (c.netCord) {
            world.bus.hitNetAndOver.dispatch();
            // The tape gets a tick to itself ahead of the bounce. Sent in the same tick as a
            // judged bounce it would merely be cleared, and the next hitter would not be told to
            // choose a new run target.
            step();
            EXPECT_TRUE(playerOf(p.toHit).events->resetRunTargetHitting);
        }
        bounce(c.x, c.y);
        step();
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(crowd(), c.sounds);
        // Any verdict stops the point once; a ball that plays on does not stop it.
        EXPECT_EQ(stops, c.state ? 1 : 0);
        EXPECT_EQ(world.ball->inPlay, c.state == 0);
        // The bounce is consumed by the tick that judged it, so the next tick cannot judge it
        // again.
        EXPECT_FALSE(point.bounce);
        // A single tick of 1 s covers the whole countdown, so no verdict is pending when the next
        // case starts.
        world.step(1.0, 1);  // let the outcome go by
    }
}

TEST_F(PointFlowTest, AServedTossThatLandsIsReplayedUnlessItWasSwungAt) {
    serving(true);
    p.toHit = p.server;  // the toss: the server is still to hit
    p.lastHitBy = p.receiver;
    // No swing was made at this toss, so the landing costs nothing: the verdict is a replay and no
    // fault is shown.
    bounce(1.5, -38.5);
    step();
    EXPECT_EQ(state(), UpdatePlaySystem::processServeNoSwing);
    EXPECT_TRUE(messages.empty());

    world.step(1.0);
    point.reset();
    serving(true);
    p.toHit = p.server;
    p.lastHitBy = p.receiver;
    // The one difference from the first half. The world's handler notes a swing on the point, and
    // the same landing now loses the serve.
    world.bus.missBall.dispatch();
    bounce(1.5, -38.5);
    step();
    EXPECT_EQ(state(), UpdatePlaySystem::processServeLost);
    EXPECT_EQ(messages, Strings{"overlayFault"});
}

TEST_F(PointFlowTest, ASecondBounceIsAWinnerForTheLastStriker) {
    rally(false);
    bounce(0, -20);
    step();
    EXPECT_EQ(state(), 0);
    // The far player struck, and the near player let the ball bounce at y -20 and again at y -30,
    // so the point goes to the receiver, who is the far player here.
    bounce(0, -30, 2);
    step();
    EXPECT_EQ(state(), UpdatePlaySystem::pointWonReceiver);
    EXPECT_TRUE(point.winner);
    // A first bounce that starts a roll carries a count of 2: a winner wherever it lands.
    world.step(1.0);
    point.reset();
    rally(true);
    // y 60 is well past the baseline at 39.22, yet no out call is made: the count of 2 is looked
    // at before the landing place.
    bounce(0, 60, 2);
    step();
    EXPECT_EQ(state(), UpdatePlaySystem::pointWonServer);
    EXPECT_TRUE(point.winner);
}

TEST_F(PointFlowTest, TheNetAndTheWall) {
    struct Case {
        const char* name;
        // net picks the message: true sends hitNet, false sends outOfBounds. bounced puts a good
        // first bounce at (0, 20) ahead of it.
        bool serve, bounced, net;
        int state;
        Strings messages;
        Strings sounds;
        bool winner = false;
    };
    using UP = UpdatePlaySystem;
    for (const Case& c : {
             Case{"serve into the net", true, false, true, UP::processServeLost, {}, {}},
             Case{"rally into the net", false, false, true, UP::pointWonReceiver, {}, {"PointOver", "Ohhh"}},
             Case{"serve to the wall", true, false, false, UP::processServeLost, {"overlayFault"}, {}},
             Case{"rally to the wall", false, false, false, UP::pointWonReceiver, {}, {"PointOver"}},
             Case{"past the player to the wall",
                  false,
                  true,
                  false,
                  UP::pointWonServer,
                  {},
                  {"PointOver"},
                  true},
         }) {
        SCOPED_TRACE(c.name);
        point.reset();
        world.matchAudio->toPlay.clear();
        messages.clear();
        if (c.serve)
            serving(true);
        else
            rally(true);
        if (c.bounced) {
            bounce(0, 20);
            // The bounce has to be judged in a tick of its own. It turns the wall from a lost ball
            // into a winner, since the opponent let a good shot pass.
            step();
        }
        if (c.net)
            world.bus.hitNet.dispatch();
        else
            world.bus.outOfBounds.dispatch();
        step();
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(crowd(), c.sounds);
        EXPECT_EQ(point.winner, c.winner);
        world.step(1.0);
    }
}

TEST_F(PointFlowTest, TheFirstVerdictOfATickStands) {
    // Out and at the wall in one tick: out, called once.
    rally(true);
    // x 20 is beyond the sideline at 13.72. Had the wall been judged as well, there would be a
    // second stop.
    bounce(20, 30);
    world.bus.outOfBounds.dispatch();
    step();
    EXPECT_EQ(state(), UpdatePlaySystem::pointWonReceiver);
    EXPECT_EQ(judge.lastCall(), UpdatePlaySystem::Call::out);
    EXPECT_FALSE(point.winner);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(messages, Strings{"overlayOut"});

    // A good bounce and the tape in one tick: the bounce is judged, the tape only cleared.
    world.step(1.0);
    point.reset();
    stops = 0;
    serving(true);
    bounce(-6, 22);  // long
    world.bus.hitNetAndOver.dispatch();
    step();
    EXPECT_EQ(state(), UpdatePlaySystem::processServeLost);
    EXPECT_FALSE(point.hitNetAndOver);
    // Unlike a tape touch with a tick to itself, this one does not ask the receiver to choose a
    // new run target.
    EXPECT_FALSE(world.computer.events->resetRunTargetHitting);
    EXPECT_EQ(stops, 1);
}

TEST_F(PointFlowTest, AServeReturnedBeforeItBouncesPlaysOnAndTheTurnChanges) {
    serving(true);
    // Raised by hand in place of a real stroke. The receiver was the one to hit, so the tick makes
    // him the last striker and passes the turn to the server.
    world.computer.player->hitBall = true;
    step();
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(p.toHit, p.player1);
    EXPECT_EQ(p.lastHitBy, p.player2);
}

TEST_F(PointFlowTest, OnlyABallInPlayIsJudged) {
    serving(true);
    // Has to come between serving(), which sets the flag, and bounce(), which sends it along. Both
    // the wild bounce and the net touch must then leave the point alone.
    world.ball->inPlay = false;
    bounce(-30, 60);
    world.bus.hitNet.dispatch();
    step();
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(stops, 0);
}

TEST_F(PointFlowTest, ADoubleFaultGroans) {
    // A second serve. The same kind of wide ball on a first serve brings no sound, as the table of
    // cases shows.
    serving(true, true);
    bounce(-20, 10);
    step();
    EXPECT_EQ(state(), UpdatePlaySystem::processServeLost);
    EXPECT_EQ(crowd(), Strings{"Ohhh"});
}

TEST_F(PointFlowTest, TheOutcomeComesOneSecondAfterTheVerdictForOneTick) {
    rally(false);
    bounce(0, -30, 2);  // a winner for the far player, the receiver
    // Twenty of these ticks make one second, so the expected tick numbers can be counted by hand;
    // the loop runs on to 30 to catch an outcome raised a second time.
    const double step_ = 0.05;
    std::optional<int> finishedAt, outcomeAt;
    for (int i = 0; i < 30; ++i) {
        world.step(step_);
        // The optional keeps the first tick on which the flag is seen, even if it stays up longer.
        if (!finishedAt && world.user.events->pointFinished) {
            finishedAt = i;
            EXPECT_TRUE(world.computer.events->pointFinished);
            EXPECT_TRUE(world.computer.events->pointWon);
            EXPECT_TRUE(world.user.events->pointLost);
        }
        if (world.events->pointWonReceiver) {
            // Fails on a second tick with the flag up, which proves that the outcome lasts a
            // single tick.
            EXPECT_FALSE(outcomeAt) << "raised twice";
            outcomeAt = i;
        }
    }
    // The countdown starts on the verdict's tick: 0.5 s left after 10 ticks, none after 20.
    EXPECT_EQ(finishedAt, 9);
    EXPECT_EQ(outcomeAt, 19);
    EXPECT_EQ(state(), 0);
}

TEST_F(PointFlowTest, AFaultTellsThePlayersNothingAndAPauseHoldsTheCountdown) {
    serving(true);
    bounce(-30, 10);
    step();
    world.matchPause->paused = true;
    // Five seconds pass while paused, far more than the countdown holds, yet it keeps the 1 - 1/60
    // left by the tick that gave the verdict.
    world.step(0.5, 10);
    EXPECT_NEAR(point.pointCompleteCountdown, 1 - dt, 1e-12);
    world.matchPause->paused = false;
    // Another 1 s in small ticks is enough to use up the remaining 59/60 s.
    world.step(0.05, 20);
    EXPECT_FALSE(world.user.events->pointFinished);
    EXPECT_EQ(state(), 0);
}

TEST_F(PointFlowTest, TheMatchStartsWithTheUserServingAndEveryPointIsPrepared) {
    world.config->venue->ambientSounds = {"Birds", "Wind"};
    // Roles and service sides start out the opposite of what is expected, so the checks pass only
    // if starting the match really sets them.
    p.server = p.player2;
    p.receiver = p.player1;
    world.user.player->serviceSide = world.computer.player->serviceSide = 1;
    world.bus.startMatch.dispatch();
    step();
    EXPECT_EQ(p.server, p.player1);
    EXPECT_EQ(p.receiver, p.player2);
    EXPECT_EQ(world.matchAudio->toLoop, (Strings{"Birds", "Wind"}));
    EXPECT_EQ(world.matchAudio->toPlay, Strings{"CrowdIntro"});
    EXPECT_EQ(world.user.player->serviceSide, -1);
    EXPECT_EQ(world.computer.player->serviceSide, -1);
    EXPECT_TRUE(world.match->preparePoint && world.match->startPoint);
    // The first tick just marks the point to be prepared and started; the players hear of it on
    // the next one.
    EXPECT_FALSE(world.user.events->prepareServe);

    // The next tick prepares the point from a messy state.
    world.user.entity->add(std::make_shared<Running>());
    world.computer.entity->add(std::make_shared<Reaction>());
    world.user.player->hitBall = world.computer.player->hitBall = true;
    world.user.player->approachingNet = world.computer.player->approachingNet = true;
    // The chain sets two different flags, hitting for the user and dropShot for the computer, and
    // both have to be cleared.
    world.user.hitting->hitting = world.computer.hitting->dropShot = true;
    world.computer.events->matchWon = true;
    world.user.hitUser->nextAction = 3;
    point.winner = true;
    step();
    EXPECT_TRUE(world.user.events->prepareServe);
    EXPECT_TRUE(world.user.events->startServe);
    EXPECT_TRUE(world.computer.events->prepareReceiveServe);
    EXPECT_FALSE(world.computer.events->matchWon);
    EXPECT_EQ(world.user.running(), nullptr);
    EXPECT_EQ(world.computer.reaction(), nullptr);
    EXPECT_FALSE(world.user.player->hitBall || world.computer.player->hitBall);
    EXPECT_FALSE(world.user.player->approachingNet);
    EXPECT_TRUE(world.computer.player->approachingNet);  // the receiver keeps his
    EXPECT_FALSE(world.user.hitting->hitting || world.computer.hitting->dropShot);
    EXPECT_EQ(world.user.hitUser->nextAction, 0);
    EXPECT_FALSE(point.winner);
    // The server is next to hit his own toss, so the receiver stands in as the last striker.
    EXPECT_EQ(p.toHit, p.server);
    EXPECT_EQ(p.lastHitBy, p.receiver);
    // The one-tick requests go the tick after.
    step();
    EXPECT_FALSE(world.user.events->prepareServe || world.user.events->startServe);
    EXPECT_FALSE(world.computer.events->prepareReceiveServe);
}

TEST_F(PointFlowTest, QuietPleaseWhileTheCrowdStillCheersTheLastGame) {
    auto cheer = std::make_shared<SoundWrapper>();
    cheer->soundClass = "Encourage";
    // Listed as a sound still playing, not one waiting to be played, which is what the start of a
    // point looks at.
    world.matchAudio->playing.push_back(cheer);
    world.bus.startPoint.dispatch();
    step();
    EXPECT_EQ(messages, Strings{"overlayQuiet"});
    messages.clear();
    // The cheer is still in the list, but with a point on the board the game is under way and no
    // message comes.
    world.user.score->points = 1;
    world.bus.startPoint.dispatch();
    step();
    EXPECT_TRUE(messages.empty());
}

TEST_F(PointFlowTest, ANewGameServesFromTheRight) {
    world.user.player->serviceSide = world.computer.player->serviceSide = 1;
    // The handler in the world passes this on to the match; the tick that follows puts both
    // players back to side -1.
    world.bus.gameComplete.dispatch(true);
    step();
    EXPECT_EQ(world.user.player->serviceSide, -1);
    EXPECT_EQ(world.computer.player->serviceSide, -1);
}

}  // namespace
}  // namespace lobwick::engine

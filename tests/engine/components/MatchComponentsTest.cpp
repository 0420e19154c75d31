/*
 * Checks the small state objects that a match is built from, without running any system that would
 * consume their queues or flags. Each test builds its own objects, so no state passes from one
 * test to another. The usual pattern is to move fields away from their starting values, call one
 * method such as reset(), and then check both what changed and what had to stay. Events are
 * modelled as plain flags that a handler raises and reset() lowers. The wrapper tests at the end
 * check pointer identity, because callers change components through the pointers they get back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/BallEntityWrapper.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Audio.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/match/GameState.h"
#include "engine/components/match/Match.h"
#include "engine/components/match/MatchEvents.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/PointState.h"
#include "engine/components/player/HitAi.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/display/BitmapData.h"
#include "platform/ecs/Entity.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;
using platform::ecs::Entity;

// Pausing is a flag, not a counter: two pause() calls are undone by a single resume().
TEST(Pause, PauseAndResume) {
    Pause p;
    p.pause();
    EXPECT_TRUE(p.paused);
    p.pause();
    EXPECT_TRUE(p.paused);
    p.resume();
    EXPECT_FALSE(p.paused);
}

// play() and loop() skip a name that is already waiting in their queue, while playSequence()
// appends without looking. Three sequence calls, two of them identical, therefore leave three
// entries, with "Deuce" at index 2.
TEST(Audio, PlayAndLoopQueueEachSoundOnceButSequencesEveryTime) {
    Audio a;
    a.play("Bounce");
    a.play("Bounce");
    a.play("Hit");
    a.loop("Birds");
    a.loop("Birds");
    a.playSequence({"Fifteen", "Love"});
    a.playSequence({"Fifteen", "Love"});
    a.playSequence({"Deuce"});
    EXPECT_EQ(a.toPlay, (std::vector<std::string>{"Bounce", "Hit"}));
    EXPECT_EQ(a.toLoop, std::vector<std::string>{"Birds"});
    ASSERT_EQ(a.toPlaySequence.size(), 3u);
    EXPECT_EQ(a.toPlaySequence[0], (std::vector<std::string>{"Fifteen", "Love"}));
    EXPECT_EQ(a.toPlaySequence[2], std::vector<std::string>{"Deuce"});

    // Once the audio system has emptied the queue the same sound may be asked for again.
    a.toPlay.clear();
    a.play("Bounce");
    EXPECT_EQ(a.toPlay, std::vector<std::string>{"Bounce"});
}

TEST(Audio, IsPlayingLooksAtLoopingAndPlaying) {
    Audio a;
    EXPECT_FALSE(a.isPlaying("Crowd"));
    // Entries are put straight into the two lists, so isPlaying() is tested on names alone and no
    // sound has to be started. A name in either list counts.
    a.looping.push_back(std::make_shared<SoundWrapper>(SoundWrapper{"Crowd", nullptr, nullptr, {}, {}}));
    a.playing.push_back(std::make_shared<SoundWrapper>(SoundWrapper{"Hit", nullptr, nullptr, {}, {}}));
    EXPECT_TRUE(a.isPlaying("Crowd"));
    EXPECT_TRUE(a.isPlaying("Hit"));
    EXPECT_FALSE(a.isPlaying("Bounce"));
    // A finished sound only queues its channel for stopping. The null passed here is queued like
    // any other value, so the count becomes 1.
    a.soundComplete(nullptr);
    EXPECT_EQ(a.toStopChannels.size(), 1u);
    EXPECT_EQ(a.volume, 1);
    EXPECT_EQ(a.currentVolume, 1);
    EXPECT_EQ(a.transform.volume, 1);
}

// The surface and spin values are set away from what they were, 0.7 for a backSpin that starts at
// 1, so a reset() that restored defaults would be noticed. Exact comparison of doubles is fine
// here because the values are stored and read back without arithmetic.
TEST(Ball, ResetStopsTheBallButKeepsSurfaceAndSpin) {
    Ball b;
    EXPECT_EQ(b.backSpin, 1);
    b.active = b.inPlay = b.runningAlongGround = true;
    b.bounces = 2;
    b.velocity = {1, 2, 3};
    b.bounciness = 0.7;
    b.friction = 0.8;
    b.backSpin = 0.7;  // a drop shot
    b.reset();
    EXPECT_FALSE(b.active || b.inPlay || b.runningAlongGround);
    EXPECT_EQ(b.bounces, 0);
    EXPECT_EQ(b.velocity, Vector3D());
    EXPECT_EQ(b.bounciness, 0.7);
    EXPECT_EQ(b.friction, 0.8);
    EXPECT_EQ(b.backSpin, 0.7);
}

TEST(PlayerEvents, ResetClearsEverySixteenFlags) {
    PlayerEvents e;
    // The array holds pointers into e, so the loops below read and write the event object itself.
    bool* flags[] = {&e.prepareServe,
                     &e.startServe,
                     &e.prepareReceiveServe,
                     &e.tossBall,
                     &e.releaseBall,
                     &e.swingRacquet,
                     &e.hitBall,
                     &e.setRunTargetWaiting,
                     &e.setRunTargetHitting,
                     &e.resetRunTargetHitting,
                     &e.pointWon,
                     &e.pointLost,
                     &e.pointFinished,
                     &e.matchWon,
                     &e.matchLost,
                     &e.outOfBounds};
    // A struct made only of bools has no padding, so its size is the number of flags times
    // sizeof(bool), here sixteen. Adding a flag to PlayerEvents fails this line until the flag is
    // listed above, which keeps the reset check complete.
    EXPECT_EQ(sizeof(PlayerEvents), std::size(flags) * sizeof(bool));  // no flag left out of the list
    for (bool* f : flags)
        EXPECT_FALSE(*f);
    for (bool* f : flags)
        *f = true;
    e.reset();
    for (bool* f : flags)
        EXPECT_FALSE(*f);
    e.ballOutOfBounds();
    EXPECT_TRUE(e.outOfBounds);
}

TEST(PlayerComponents, StartValues) {
    Player p;
    EXPECT_EQ(p.serviceSide, 1);
    EXPECT_EQ(p.serveSpeed, 0);
    EXPECT_FALSE(p.isServing || p.secondServe || p.approachingNet || p.hitBall || p.leftHanded);
    Hitting h;
    // NaN stands for "not set" and is not equal to itself, so std::isnan is needed; an equality
    // check would fail.
    EXPECT_TRUE(std::isnan(h.hitTimingY));
    EXPECT_TRUE(std::isnan(h.hitTimingOffset));
    EXPECT_FALSE(h.hitting || h.dropShot);
    HitAi ai;
    EXPECT_EQ(ai.nextAction, 0);
    EXPECT_EQ(ai.timeRemaining, 2);
    EXPECT_TRUE(std::isnan(ai.hitOffset));
    EXPECT_FALSE(ai.hitOffset > 0 || ai.hitOffset <= 0);  // not chosen: every comparison fails
    EXPECT_EQ(GameState{}.numDeuces, 1);
}

// Each field gets a value that differs from its reset value first, otherwise the checks after
// reset() would pass even if it did nothing.
TEST(PlayerAnimation, ResetGivesAFreshContainerAndTheWaitAnimation) {
    PlayerAnimation a;
    a.label = "runLeft";
    a.waitLabel = "forehandPrep";
    a.currentLabel = "runLeft";
    a.animations["runLeft"] = std::make_shared<BitmapFrames>();
    a.animation = a.animations["runLeft"];
    a.animationTime = 1.5;
    a.animationFrame = 4;
    a.totalFrames = 9;
    a.hitDispatched = true;
    a.reset();
    EXPECT_EQ(a.label, "wait");
    EXPECT_EQ(a.waitLabel, "wait");
    EXPECT_EQ(a.currentLabel, "");  // differs from label, so the first update draws the wait animation
    EXPECT_TRUE(a.animations.empty());
    EXPECT_FALSE(a.animation);
    EXPECT_EQ(a.animationTime, 0);
    EXPECT_EQ(a.animationFrame, 0);
    EXPECT_EQ(a.totalFrames, 0);
    EXPECT_FALSE(a.hitDispatched);
    ASSERT_TRUE(a.container);
    EXPECT_EQ(a.container->pixelSnapping(), platform::PixelSnapping::Always);
    EXPECT_FALSE(a.container->smoothing());
    // Holding the first container keeps it alive, so the second one cannot be given the same
    // address and the inequality below is meaningful.
    const auto first = a.container;
    a.reset();
    EXPECT_NE(a.container, first);
}

TEST(PlayerAnimation, DisposeFreesEveryBakedPictureOnceAndNothingWhenNoneAreBaked) {
    PlayerAnimation none;
    // Nothing has been added and reset() has not run, so this passes simply by returning without a
    // crash.
    none.dispose();

    auto shared = platform::BitmapData::create(4, 4);
    auto own = platform::BitmapData::create(4, 4);
    PlayerAnimation a;
    a.reset();
    // The same picture sits in two frames of one animation, so dispose() has to cope with meeting
    // it again. The second animation checks that the release goes through the whole map.
    a.animations["wait"] = std::make_shared<BitmapFrames>(
        std::vector<BitmapFrame>{BitmapFrame(0, shared, -2, -4), BitmapFrame(0.1, shared, -2, -4)}, 0.2);
    a.animations["smash"] =
        std::make_shared<BitmapFrames>(std::vector<BitmapFrame>{BitmapFrame(0, own, 0, 0)}, 0.1);
    a.dispose();
    EXPECT_TRUE(shared->disposed());
    EXPECT_TRUE(own->disposed());
    a.dispose();  // a second release changes nothing
}

TEST(Match, HandlersRaiseTheirRequest) {
    // Pairs a handler with the one flag it should raise. The lambdas capture nothing, so they
    // convert to plain function pointers, and the member pointer lets the flag be read on
    // whichever Match is under test.
    struct Case {
        const char* name;
        void (*call)(Match&);
        bool Match::*flag;
    };
    const Case cases[] = {
        {"startTheMatch", [](Match& m) { m.startTheMatch(); }, &Match::startMatch},
        {"restartTheMatch", [](Match& m) { m.restartTheMatch(); }, &Match::restartMatch},
        {"setPreparePoint", [](Match& m) { m.setPreparePoint(); }, &Match::preparePoint},
        {"setStartPoint", [](Match& m) { m.setStartPoint(); }, &Match::startPoint},
        {"gameComplete(user won)", [](Match& m) { m.gameComplete(true); }, &Match::startGame},
        {"gameComplete(opponent won)", [](Match& m) { m.gameComplete(false); }, &Match::startGame},
    };
    bool Match::*all[] = {&Match::startMatch, &Match::restartMatch, &Match::preparePoint, &Match::startPoint,
                          &Match::startGame};
    for (const Case& c : cases) {
        // A fresh Match per case keeps a flag raised by an earlier handler from showing up here.
        // All five flags are compared, so for setPreparePoint the preparePoint flag must be true
        // and the other four false. Both gameComplete cases expect startGame, whoever won.
        Match m;
        c.call(m);
        for (auto f : all)
            EXPECT_EQ(m.*f, f == c.flag) << c.name;
    }
}

TEST(PointState, SignalHandlers) {
    PointState p;
    p.bounceMessage({1, 2, 0}, 1, true);
    EXPECT_TRUE(p.bounce);
    EXPECT_EQ(p.bounceCount, 1);
    EXPECT_EQ(p.bounceLocation, Vector3D(1, 2, 0));

    // A ball not in play is not judged, but its count and place are still recorded.
    p.bounceMessage({3, 4, 0}, 2, false);
    EXPECT_FALSE(p.bounce);
    EXPECT_EQ(p.bounceCount, 2);
    EXPECT_EQ(p.bounceLocation, Vector3D(3, 4, 0));

    p.hitNetMessage();
    p.hitNetAndOverMessage();
    p.outOfBoundsMessage();
    p.swingAtBall();
    EXPECT_TRUE(p.hitNet && p.hitNetAndOver && p.outOfBounds && p.playerSwungAtBall);
    // A new object is needed because p already has playerSwungAtBall set, which would hide a call
    // that did nothing.
    PointState q;
    q.swingAtBall(true);
    EXPECT_TRUE(q.playerSwungAtBall);
}

// reset() clears the judgement of the point, so pointCompleteState goes from 4 to 0, but the
// countdown stays at 0.4. Code that relies on a fresh countdown, animated flag or bounce location
// must set it itself.
TEST(PointState, ResetKeepsCountdownAnimatedFlagAndLocation) {
    PointState p;
    p.serveHitNetAndOver = p.bounce = p.hitNet = p.hitNetAndOver = p.outOfBounds = p.winner =
        p.playerSwungAtBall = true;
    p.bounceCount = 2;
    p.pointCompleteState = 4;
    p.pointCompleteCountdown = 0.4;
    p.pointCompleteAnimated = true;
    p.bounceLocation = {5, 6, 0};
    p.reset();
    EXPECT_FALSE(p.serveHitNetAndOver || p.bounce || p.hitNet || p.hitNetAndOver || p.outOfBounds ||
                 p.winner || p.playerSwungAtBall);
    EXPECT_EQ(p.bounceCount, 0);
    EXPECT_EQ(p.pointCompleteState, 0);
    EXPECT_EQ(p.pointCompleteCountdown, 0.4);
    EXPECT_TRUE(p.pointCompleteAnimated);
    EXPECT_EQ(p.bounceLocation, Vector3D(5, 6, 0));
}

TEST(MatchEvents, ResetClearsAllFive) {
    MatchEvents e{true, true, true, true, true};
    e.reset();
    EXPECT_FALSE(e.pointWonServer || e.pointWonReceiver || e.serveOut || e.serveNetCord || e.serveNoSwing);
}

// A player entity with the components the wrapper reaches.
std::shared_ptr<Entity> makePlayer(const char* name) {
    // A component type that a wrapper getter returns has to be added here, since a getter such as
    // state() gives null for an entity that lacks the component.
    auto e = std::make_shared<Entity>(name);
    e->add(std::make_shared<Player>());
    e->add(std::make_shared<Hitting>());
    e->add(std::make_shared<Score>());
    e->add(std::make_shared<PlayerEvents>());
    e->add(std::make_shared<Position>(1, -39.5, 0));
    e->add(std::make_shared<PlayerConfig>());
    e->add(std::make_shared<ScoreConfig>());
    return e;
}

TEST(PlayerEntityWrapper, GettersReturnTheLiveComponents) {
    auto e = makePlayer("player");
    // The wrapper is handed a raw pointer, so the entity must outlive it; the local shared_ptr
    // sees to that.
    PlayerEntityWrapper w(e.get());
    EXPECT_EQ(w.state(), e->get<Player>());
    EXPECT_EQ(w.hitting(), e->get<Hitting>());
    EXPECT_EQ(w.score(), e->get<Score>());
    EXPECT_EQ(w.events(), e->get<PlayerEvents>());
    EXPECT_EQ(w.config(), e->get<PlayerConfig>());
    EXPECT_EQ(w.scoreConfig(), e->get<ScoreConfig>());

    // The position is the point object itself: a move is seen by every holder.
    Vector3D* p = w.position();
    // Comparing addresses proves that position() points into the component and is not a copy. That
    // is why changing x from 1 to 7 through the component shows up in the wrapper.
    ASSERT_EQ(p, &e->get<Position>()->point);
    EXPECT_EQ(w.position(), p);
    e->get<Position>()->point.x = 7;
    EXPECT_EQ(w.position()->x, 7);
    PlayerEntityWrapper other(e.get());
    EXPECT_EQ(other.position(), p);
}

// Follows one getter through its states: null without an entity, null while the component is
// absent, then found and cached. A failed lookup is not cached, so components may be added after
// the wrapper is made.
TEST(PlayerEntityWrapper, CachesOnceFoundAndFindsLateComponents) {
    auto e = std::make_shared<Entity>("player");
    PlayerEntityWrapper w;
    EXPECT_EQ(w.state(), nullptr);  // no entity yet
    w.setEntity(e.get());
    EXPECT_EQ(w.state(), nullptr);  // not there yet
    e->add(std::make_shared<Player>());
    Player* found = w.state();
    ASSERT_NE(found, nullptr);
    // Holding the removed component keeps found valid and stops its memory being reused for the
    // opponent's Player, which could make the last comparison fail by chance.
    auto keep = e->remove<Player>();
    EXPECT_EQ(w.state(), found);  // kept, no lookup
    auto other = makePlayer("opponent");
    w.setEntity(other.get());
    EXPECT_NE(w.state(), found);  // a new entity forgets the old cache
}

TEST(BallEntityWrapper, GettersReturnTheLiveComponents) {
    auto e = std::make_shared<Entity>("ball");
    e->add(std::make_shared<Ball>());
    e->add(std::make_shared<Position>(0, -35, 3.5));
    e->add(std::make_shared<PositionInFive>());
    e->add(std::make_shared<Display>());
    BallEntityWrapper w(e.get());
    EXPECT_EQ(w.state(), e->get<Ball>());
    EXPECT_EQ(w.positionInFive(), e->get<PositionInFive>());
    EXPECT_EQ(w.display(), e->get<Display>());
    // The address is checked first and the coordinates after it, so both identity and contents are
    // covered.
    EXPECT_EQ(w.position(), &e->get<Position>()->point);
    EXPECT_EQ(*w.position(), Vector3D(0, -35, 3.5));
}

TEST(Participants, RolesAreTheSameWrapperObjects) {
    auto user = makePlayer("player");
    auto opponent = makePlayer("opponent");
    Participants p;
    p.player1 = std::make_shared<PlayerEntityWrapper>(user.get());
    p.player2 = std::make_shared<PlayerEntityWrapper>(opponent.get());
    p.server = p.player1;
    p.receiver = p.player2;
    // Swapping exchanges only the two role handles; player1 and player2 keep their wrappers.
    // Shared pointers compare by address, so the checks show that a role is the same object as the
    // player, including whatever that wrapper has cached.
    std::swap(p.server, p.receiver);
    EXPECT_EQ(p.server, p.player2);
    EXPECT_EQ(p.receiver, p.player1);
    // These two roles start empty, so code that reads them must allow for null until they are
    // assigned.
    EXPECT_FALSE(p.lastHitBy);
    EXPECT_FALSE(p.toHit);
}

}  // namespace
}  // namespace lobwick::engine

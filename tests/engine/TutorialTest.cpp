/*
 * Plays the tutorial world on virtual time with a simulated finger or keyboard. The guide stops
 * play with a card, sets a flag such as testToss while it waits, and clears the flag and resumes
 * when a fitting gesture arrives; the tests wait for a flag, let the least showing time pass, make
 * a gesture and look at the flag again. The fixture counts pauses, resumes and exits and records
 * each ball contact, so the whole run can be compared with its script. Other tests cover gestures
 * that must not close a card, an early end of the point, the sound and disposal.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Tutorial.h"
#include "engine/components/ball/Ball.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/TutorialState.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/core/SystemPriorities.h"
#include "engine/core/UserControl.h"
#include "engine/core/UserControlOptions.h"
#include "engine/display/BitmapSprite.h"
#include "engine/systems/AudioSystem.h"
#include "engine/systems/BallPhysicsSystem.h"
#include "engine/systems/BounceDisplaySystem.h"
#include "engine/systems/FlameTrailSystem.h"
#include "engine/systems/HitAiSystem.h"
#include "engine/systems/HitUserSystem.h"
#include "engine/systems/MatchSystem.h"
#include "engine/systems/PlayerAnimationSystem.h"
#include "engine/systems/PositionInFiveSystem.h"
#include "engine/systems/ReactionSystem.h"
#include "engine/systems/RenderSystem.h"
#include "engine/systems/RunningSystem.h"
#include "engine/systems/SetRunTargetHittingSystem.h"
#include "engine/systems/SetRunTargetWaitingSystem.h"
#include "engine/systems/StateTransitionSystem.h"
#include "engine/systems/TutorialHitSystem.h"
#include "engine/systems/TutorialSystem.h"
#include "engine/systems/UpdatePlaySystem.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/time/TimeSource.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine {
namespace {

using platform::Point;
using platform::Vector3D;
using testing::counter;
using P = SystemPriorities;

// The step of each simulated frame. Time moves in these steps only, so checks of a moment allow
// about one and a half of them.
constexpr double frameTime = 1.0 / 60;

// One contact as the bus reports it: which shot of the script and where it was aimed.
struct Contact {
    int shot;
    // In the scripted rally -1 is the user's side and 1 the opponent's.
    int courtSide;
    Vector3D target;
};

// The tutorial world on a phone stage and virtual time, with the user's finger on the stage.
class TutorialTest : public ::testing::Test {
  protected:
    // The order of these members matters: they are destroyed from the last to the first, so the
    // scope objects go before the clock and the sink they refer to, and the world goes before the
    // root and the screen it is shown on.
    testing::ScopedScreen screen;
    testing::IdStringsStore strings;
    platform::VirtualTimeSource clock;
    platform::ScopedTimeSource clockScope{clock};
    // Stands in for the real sink during a test and keeps the events, so they can be counted by
    // name.
    std::shared_ptr<platform::RecordingAnalyticsSink> analytics =
        std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink analyticsScope{analytics};
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<MatchConfig> config =
        exampleMatchConfig(std::make_shared<VenueConfig>("park", "Hard", "Park1", "Park2"));
    std::shared_ptr<Tutorial> world;

    std::vector<Contact> contacts;
    // These belong to the fixture and build() does not clear them, so a test that builds several
    // worlds has to reset the ones it compares.
    int misses = 0, pauses = 0, resumes = 0, exits = 0, completes = 0;
    bool completeHadScores = false;
    Point finger;

    void SetUp() override {
        // Puts the world's origin in the middle of the stage. Pointer positions are given in stage
        // pixels and not relative to this point.
        root->setX(screen.stage->stageWidth() / 2.0);
        root->setY(screen.stage->stageHeight() / 2.0);
        screen.stage->addChild(root);
        config->gameMode = "tutorial";
        config->celebrationLevel = 0;
        // A fixed seed makes the run repeatable, which the exact list of contacts relies on.
        config->seed = 16;
    }
    void TearDown() override {
        // Done while the other members still exist. A test may have dropped the world already,
        // hence the check for null.
        if (world) world->dispose();
    }

    // `inPieces`: as a screen builds it over frames, a piece a call, before initialise finishes it.
    Tutorial& build(bool inPieces = false) {
        // The old world is disposed first, since its displays hang in the same root as those of
        // the new one.
        if (world) world->dispose();
        world = std::make_shared<Tutorial>(root, nullptr);
        if (inPieces) {
            int pieces = 0;
            // initialisePiece answers false once nothing is left to build. Its deadline of ten
            // seconds from now gives each call ample time, and the limit of 100 turns a build that
            // does not end into a failed test instead of a hang.
            while (
                world->initialisePiece(config, std::chrono::steady_clock::now() + std::chrono::seconds(10)) &&
                pieces < 100)
                ++pieces;
            EXPECT_LT(pieces, 100) << "the pieces never ran out";
            // Every piece is built, and only initialise ticks the world.
            EXPECT_FALSE(world->initialised());
            EXPECT_EQ(world->gameEngine().entities().size(), 8u);
            // With everything built the answer stays false, even for a deadline that has already
            // come.
            EXPECT_FALSE(world->initialisePiece(config, std::chrono::steady_clock::now()));
            // Null will do here because the pieces have already been given the configuration; what
            // is left is the first tick.
            world->initialise(nullptr);
            EXPECT_TRUE(world->initialised());
        } else {
            world->initialise(config);
        }
        MessageBus& bus = world->messageBus();
        bus.hitBall.add([this](bool) {
            // Looked up at each contact for the number of the shot, which the hit system holds and
            // the message does not carry.
            auto* hit = engine().getSystem<TutorialHitSystem>();
            // The hitter is the one whose flag the hit system has not cleared for this tick.
            for (const char* name : {"player", "opponent"}) {
                auto* e = engine().getEntityByName(name);
                if (e->get<PlayerEvents>()->hitBall)
                    contacts.push_back({hit->shot, e->get<Player>()->courtSide, e->get<Hitting>()->target});
            }
        });
        bus.missBall.add([this] { ++misses; });
        bus.pause.add([this] { ++pauses; });
        bus.resume.add([this] { ++resumes; });
        bus.exitMatch.add([this] { ++exits; });
        world->messenger.matchComplete.add([this](std::shared_ptr<Score> a, std::shared_ptr<Score> b) {
            ++completes;
            // Remembers whether either score was given, as the tutorial is expected to pass two
            // null pointers.
            completeHadScores = a || b;
        });
        return *world;
    }
    platform::ecs::Engine& engine() { return world->gameEngine(); }
    // The state is a component of the match entity, so the reference is good only until the world
    // is disposed. A test that builds again has to fetch it again.
    TutorialState& state() { return *engine().getEntityByName("match")->get<TutorialState>(); }

    void frame() {
        // The clock moves first and the tick is given the absolute time, from which it works out
        // the step itself. Reading the time before advancing would give a step of zero at the
        // first frame.
        clock.advance(frameTime);
        world->gameTick().frame(clock.monotonicSeconds());
    }
    // Frames until `done` holds; false when it never does within `seconds`.
    bool runUntil(const std::function<bool()>& done, double seconds = 20) {
        // Twenty seconds make about 1200 frames. The condition is tested before each frame, so one
        // that already holds costs no time, and once more after the last.
        for (int i = 0; i < seconds / frameTime; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // The finger, in stage pixels (y grows downward).
    void press(Point at) {
        // Kept so that moveBy() and lift() go on from where the finger was put down.
        finger = at;
        screen.stage->pointerDown(at.x, at.y);
    }
    void moveBy(double dx, double dy) {
        finger.x += dx;
        finger.y += dy;
        screen.stage->pointerMove(finger.x, finger.y);
    }
    void lift() { screen.stage->pointerUp(finger.x, finger.y); }
    // Presses, then drags by (dx, dy) stage pixels over `steps` frames and holds, until `flag`
    // clears or the drag ends; then holds a few frames and lifts. Answers whether the flag cleared.
    bool swipe(bool& flag, double dx, double dy, int steps = 12) {
        // Whole pixels, and the UI scale of this screen is a binary fraction (75/64): the
        // threshold and the diagonal are exact.
        const Point start{800, 450};
        // The press gets a frame of its own, so the guide sees a new touch before the finger
        // moves.
        press(start);
        frame();
        // `flag` refers to the live state, so the drag stops on the frame that closes the card.
        // With dx = -150 over 12 steps the finger moves 12.5 pixels a frame; after two frames it
        // has gone 25, past the threshold of 20 * 75/64 = 23.4375.
        for (int i = 1; i <= steps && flag; ++i) {
            finger = {start.x + dx * i / steps, start.y + dy * i / steps};
            screen.stage->pointerMove(finger.x, finger.y);
            frame();
        }
        // Read before the held frames, because play goes on during them and the state may change
        // again.
        const bool passed = !flag;
        frames(4);
        lift();
        return passed;
    }
    // A drag of no length over a single step: the finger goes down, stays for a frame and the few
    // held ones, and is lifted.
    bool tap(bool& flag) { return swipe(flag, 0, 0, 1); }

    bool cardShown(const char* flagName, bool& flag) {
        // Reports by name which card was missing and also answers false, so that the caller's
        // ASSERT ends the test before it makes a gesture at nothing.
        const bool up = runUntil([&] { return flag; });
        EXPECT_TRUE(up) << flagName << " never came";
        return up;
    }
    // Past the least showing time, so a gesture is judged at once.
    void waitShowTime() { frames(static_cast<int>(TutorialSystem::minimumShowTime / frameTime) + 1); }
};

TEST_F(TutorialTest, BuildsItsSystemTableAndEntitiesInOrder) {
    // A world built over several calls must end up the same as one built at once, so both go
    // through the same checks.
    for (const bool inPieces : {false, true}) {
        SCOPED_TRACE(inPieces ? "built a piece a call" : "built at once");
        build(inPieces);
        // The row order is the run order, also among equal priorities: here RenderSystem comes
        // before FlameTrailSystem although both are at render. TutorialSystem is last, so the
        // guide judges the state that the rest of the update has left.
        const std::vector<std::pair<const std::type_info*, int>> table = {
            {&typeid(MatchSystem), P::updateMatch},
            {&typeid(UpdatePlaySystem), P::updateMatch},
            {&typeid(ReactionSystem), P::updatePlayer},
            {&typeid(HitAiSystem), P::updatePlayer},
            {&typeid(HitUserSystem), P::updatePlayer},
            {&typeid(StateTransitionSystem), P::updatePlayer},
            {&typeid(SetRunTargetHittingSystem), P::updatePlayer},
            {&typeid(SetRunTargetWaitingSystem), P::updatePlayer},
            {&typeid(TutorialHitSystem), P::updatePlayer},
            {&typeid(RunningSystem), P::updatePlayer},
            {&typeid(BallPhysicsSystem), P::physics},
            {&typeid(PositionInFiveSystem), P::postPhysics},
            {&typeid(BounceDisplaySystem), P::postPhysics},
            {&typeid(PlayerAnimationSystem), P::animate},
            {&typeid(AudioSystem), P::render},
            {&typeid(RenderSystem), P::render},
            {&typeid(FlameTrailSystem), P::render},
            {&typeid(TutorialSystem), P::postRender},
        };
        ASSERT_EQ(engine().numSystems(), table.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            auto* s = engine().systemAt(i);
            EXPECT_EQ(typeid(*s), *table[i].first) << "row " << i + 1;
            EXPECT_EQ(s->priority(), table[i].second) << "row " << i + 1;
        }
        std::vector<std::string> names;
        for (const auto& e : engine().entities())
            names.push_back(e->name());
        // Compared as a list, so the order in which the entities are added counts as well as their
        // names.
        EXPECT_EQ(names, (std::vector<std::string>{"player", "ball", "flame", "bounce", "net", "opponent",
                                                   "court", "match"}));
        EXPECT_NE(engine().getEntityByName("match")->get<TutorialState>(), nullptr);
        EXPECT_FALSE(world->gameTick().running());
        EXPECT_TRUE(world->hitControl()->isAttached());
    }
}

// The whole tutorial as a user plays it: tap, swipe left, swipe right, swipe down, tap.
TEST_F(TutorialTest, AScriptedUserPlaysTheTutorialToItsEnd) {
    build();
    world->start();
    TutorialState& s = state();

    ASSERT_TRUE(cardShown("the toss card", s.testToss));
    // Each card pauses once, so the count also tells how many cards have been shown: 1 at the toss
    // and 5 at the closing card.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(s.overlay->parent(), root.get()) << "the card lies over the court";
    // The last child is drawn on top of the others, so the highest index means nothing covers the
    // card.
    EXPECT_EQ(root->getChildIndex(s.overlay.get()), root->numChildren() - 1);
    EXPECT_FALSE(s.swipe) << "the toss card has no swipe hint";
    // A gesture made earlier would not be judged at once. The wait cuts the showing time down to
    // whole frames and adds one, so it ends just after the least time.
    waitShowTime();
    EXPECT_TRUE(s.testToss) << "the card waits for a touch";
    ASSERT_TRUE(tap(s.testToss));
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(s.overlay);
    EXPECT_EQ(analytics->events(TutorialSystem::tossEvent).size(), 1u);

    ASSERT_TRUE(cardShown("the serve card", s.testServe));
    EXPECT_EQ(pauses, 2);
    ASSERT_TRUE(s.swipe);
    // The sign of the horizontal scale gives the direction of the hint: positive for the swipe to
    // the left, negative for the one to the right.
    EXPECT_GT(s.swipe->scaleX(), 0);
    waitShowTime();
    ASSERT_TRUE(swipe(s.testServe, -150, 0));
    EXPECT_EQ(resumes, 2);

    ASSERT_TRUE(cardShown("the rally card", s.testHit));
    EXPECT_EQ(pauses, 3);
    ASSERT_TRUE(s.swipe);
    EXPECT_LT(s.swipe->scaleX(), 0) << "the rally hint is the serve hint mirrored";
    waitShowTime();
    ASSERT_TRUE(swipe(s.testHit, 150, 0));

    ASSERT_TRUE(cardShown("the drop-shot card", s.testDrop));
    EXPECT_EQ(pauses, 4);
    waitShowTime();
    // Stage y grows downward, so a positive dy is a swipe down.
    ASSERT_TRUE(swipe(s.testDrop, 0, 150));
    EXPECT_EQ(resumes, 4);

    // A value below zero means that the point has not stopped; the clock itself starts no lower
    // than zero.
    double stoppedAt = -1;
    world->messageBus().stopPoint.add([&] { stoppedAt = clock.monotonicSeconds(); });
    ASSERT_TRUE(cardShown("the closing card", s.testExit));
    ASSERT_GE(stoppedAt, 0) << "the rally ended by itself";
    // The card can appear only on a tick, so it may come up to a frame late; the margin of 1.5
    // frames covers that and rounding.
    EXPECT_NEAR(clock.monotonicSeconds() - stoppedAt, TutorialSystem::endDelay, 1.5 * frameTime);
    EXPECT_EQ(pauses, 5);
    EXPECT_EQ(exits, 0);
    waitShowTime();
    ASSERT_TRUE(tap(s.testExit));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(completeHadScores) << "the tutorial keeps no score";
    // Five pauses against four resumes: the closing card leaves the world paused on purpose, since
    // the screen takes over from here.
    EXPECT_EQ(resumes, 4) << "play stays frozen behind the closing card";
    EXPECT_TRUE(s.overlay) << "the closing card stays until the screen goes";
    // Half a second more, to show that the exit is not sent again while the card is still up.
    frames(30);
    EXPECT_EQ(exits, 1);

    // Six contacts, alternating from the user's serve, each to its scripted point.
    const std::vector<Contact> expected = {
        {1, -1, {-12, 19, 0}}, {2, 1, {-8, -30, 0}}, {3, -1, {12, 30, 0}},
        {4, 1, {6, -12, 0}},   {5, -1, {-6, 7, 0}},  {6, 1, {-12, -30, 0}},
    };
    ASSERT_EQ(contacts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(contacts[i].shot, expected[i].shot);
        EXPECT_EQ(contacts[i].courtSide, expected[i].courtSide) << "shot " << i + 1;
        EXPECT_EQ(contacts[i].target, expected[i].target) << "shot " << i + 1;
    }
    // Checked again at the end: the event is sent for the toss card and for none of the later
    // ones.
    EXPECT_EQ(analytics->events(TutorialSystem::tossEvent).size(), 1u);
}

TEST_F(TutorialTest, AFingerAlreadyDownWhenACardShowsDoesNotCloseIt) {
    build();
    world->start();
    TutorialState& s = state();
    // Pressed on the tick the serve begins, and held through the card.
    ASSERT_TRUE(runUntil([&] { return s.showToss; }));
    // showToss is up one tick before the card itself, so the finger is down when the next frame
    // brings the card.
    press({600, 500});
    frame();
    ASSERT_TRUE(s.testToss);
    // Half a second is well beyond the least showing time, so the card stays because the touch is
    // old and not because the card is new.
    frames(30);
    EXPECT_TRUE(s.testToss) << "only a new touch counts";
    lift();
    frame();
    EXPECT_TRUE(s.testToss);
    ASSERT_TRUE(tap(s.testToss));

    // A drag begun before the serve card and carried on far to the left under it.
    ASSERT_TRUE(
        runUntil([&] { return s.shouldServe && engine().getEntityByName("ball")->get<Ball>()->active; }));
    press({800, 500});
    ASSERT_TRUE(runUntil([&] {
        // The condition is called once before each frame, so this moves the finger 4 pixels per
        // frame until the card appears, without lifting it.
        moveBy(-4, 0);
        return s.testServe;
    }));
    // Moves 400 pixels to the left in all, many times the length a swipe needs; the direction and
    // length would fit, and only the old press rules it out.
    for (int i = 0; i < 40; ++i) {
        moveBy(-10, 0);
        frame();
    }
    EXPECT_TRUE(s.testServe);
    lift();
}

// A card stays up at least a fifth of a second; a touch made meanwhile and still held then counts.
TEST_F(TutorialTest, ATouchMadeWhileTheCardIsNewClosesItWhenItHasBeenUpLongEnough) {
    build();
    world->start();
    TutorialState& s = state();
    ASSERT_TRUE(cardShown("toss", s.testToss));
    const double shownAt = clock.monotonicSeconds();
    // One frame after the card, the press is a new touch but comes too early to be judged.
    frame();
    press({600, 500});
    ASSERT_TRUE(runUntil([&] { return !s.testToss; }, 1));
    // Time is a sum of many steps of 1/60, so the lower bound allows for rounding; the upper bound
    // asks for the first tick after the least time.
    EXPECT_GE(clock.monotonicSeconds() - shownAt, TutorialSystem::minimumShowTime - 1e-9);
    EXPECT_LT(clock.monotonicSeconds() - shownAt, TutorialSystem::minimumShowTime + 1.5 * frameTime);
    frames(3);
    lift();
    // The same press tossed the ball.
    EXPECT_TRUE(runUntil([&] { return engine().getEntityByName("ball")->get<Ball>()->active; }, 2));
}

// At the serve card the swipe must be longer than 20 times the UI scale, to the left and more
// across than up or down.
TEST_F(TutorialTest, ASwipeThatDoesNotFitLeavesTheCardUp) {
    // With the scale of 75/64 this is 23.4375 pixels. The drag that finally closes the card goes 2
    // pixels further, so it passes by little.
    const double limit = TutorialSystem::swipeLength * ScreenSize::scale;
    struct Case {
        const char* name;
        double dx, dy;
    };
    // The length must be greater than the threshold, so a drag of exactly that length fails. At 45
    // degrees the drag is long enough, but 96 across is not more than 96 the other way.
    for (Case c : {Case{"exactly the threshold", -limit, 0}, Case{"at 45 degrees", -96, 96},
                   Case{"to the right", 150, 0}, Case{"straight down", 0, 150}}) {
        SCOPED_TRACE(c.name);
        build();
        world->start();
        TutorialState& s = state();
        ASSERT_TRUE(cardShown("toss", s.testToss));
        waitShowTime();
        ASSERT_TRUE(tap(s.testToss));
        ASSERT_TRUE(cardShown("serve", s.testServe));
        waitShowTime();
        EXPECT_FALSE(swipe(s.testServe, c.dx, -c.dy));
        // Gives a late reaction the time to show: the card must not close after the finger has
        // been lifted either.
        frames(20);
        EXPECT_TRUE(s.testServe);
        EXPECT_TRUE(s.overlay);
        // The next try passes.
        EXPECT_TRUE(swipe(s.testServe, -limit - 2, 0, 1));
        world->dispose();
        world.reset();
        contacts.clear();
    }
}

TEST_F(TutorialTest, TheSwipeTestsOfEachDirection) {
    using Swipe = TutorialSystem::Swipe;
    // Gives a threshold of 20 * 1.5 = 30, so the rows at 30 and 30.01 lie on either side of it.
    const double scale = 1.5;
    const double limit = TutorialSystem::swipeLength * scale;
    struct Case {
        // Here y grows upward, unlike stage pixels: a swipe down has a negative y. At (-60, 59)
        // the way across is just the longer one and left passes, while (-40, 40) is even and
        // passes for no direction.
        Point swipe;
        bool left, right, down;
    };
    for (Case c : {Case{{-limit, 0}, false, false, false}, Case{{-limit - 0.01, 0}, true, false, false},
                   Case{{limit + 0.01, 0}, false, true, false}, Case{{0, -limit - 0.01}, false, false, true},
                   Case{{0, limit + 1}, false, false, false}, Case{{-40, 40}, false, false, false},
                   Case{{40, -40}, false, false, false}, Case{{-60, 59}, true, false, false},
                   Case{{20, -60}, false, false, true}, Case{{0, 0}, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.swipe.x << ", " << c.swipe.y);
        EXPECT_EQ(TutorialSystem::swipePasses(c.swipe, Swipe::left, scale), c.left);
        EXPECT_EQ(TutorialSystem::swipePasses(c.swipe, Swipe::right, scale), c.right);
        EXPECT_EQ(TutorialSystem::swipePasses(c.swipe, Swipe::down, scale), c.down);
    }
}

// Whatever step the guide is at, the end of the point brings the closing card one second later.
TEST_F(TutorialTest, AnyEndOfThePointBringsTheClosingCardASecondLater) {
    struct Case {
        const char* name;
        int cardsPassed;  // before the point stops
        bool cardUp;      // the stop comes while the next card is shown
    };
    // Play is frozen at each card, and before the toss the ball is not in play, so the judge sends
    // no stop of its own; the natural end of the rally is timed in the scripted run.
    for (Case c : {Case{"before the toss card", 0, false}, Case{"at the toss card", 0, true},
                   Case{"at the serve card", 1, true}, Case{"at the rally card", 2, true},
                   Case{"at the drop-shot card", 3, true}}) {
        SCOPED_TRACE(c.name);
        build();
        world->start();
        TutorialState& s = state();
        // Two ticks set the match going but leave the toss card still to come, which is the moment
        // the first row is about.
        frames(2);
        // Both arrays are in the order of the cards, so the number of cards passed is also the
        // index of the next: after 2 passed cards flags[2] is testHit.
        bool* flags[] = {&s.testToss, &s.testServe, &s.testHit, &s.testDrop};
        const Point moves[] = {{0, 0}, {-150, 0}, {150, 0}, {0, 150}};
        for (int i = 0; i < c.cardsPassed; ++i) {
            ASSERT_TRUE(cardShown("card", *flags[i]));
            waitShowTime();
            // The toss card takes a tap, which needs one step; the others take a drag over twelve
            // frames.
            ASSERT_TRUE(swipe(*flags[i], moves[i].x, moves[i].y, i == 0 ? 1 : 12));
        }
        if (c.cardUp) {
            ASSERT_TRUE(cardShown("card", *flags[c.cardsPassed]));
        }
        world->messageBus().stopPoint.dispatch();
        // About 57 frames bring the time to 0.95 seconds, and the 6 after them to about 1.05, so
        // the two checks lie on either side of the one second delay.
        frames(static_cast<int>(0.95 / frameTime));
        EXPECT_FALSE(s.testExit) << "not before a second";
        frames(6);
        EXPECT_TRUE(s.testExit);
        ASSERT_TRUE(s.overlay);
        EXPECT_EQ(root->getChildIndex(s.overlay.get()), root->numChildren() - (s.swipe ? 2 : 1));
        // A swipe hint left from the card that was interrupted has to go along with that card.
        EXPECT_FALSE(s.swipe);
        // Only the closing card's test is left, and only one card is shown.
        EXPECT_FALSE(s.testToss || s.testServe || s.testHit || s.testDrop || s.shouldServe || s.preHit ||
                     s.shouldHit || s.preDrop || s.shouldDrop || s.showToss || s.showEnd);
        int cards = 0;
        for (int i = 0; i < root->numChildren(); ++i)
            if (dynamic_cast<BitmapSprite*>(root->getChildAt(i).get()) == s.overlay.get()) ++cards;
        EXPECT_EQ(cards, 1);
        waitShowTime();
        EXPECT_TRUE(tap(s.testExit) || exits == 1);
        EXPECT_EQ(exits, 1);
        world->dispose();
        world.reset();
        // Reset by hand, since the next row builds a new world and expects exactly one exit again.
        exits = 0;
        contacts.clear();
    }
}

TEST_F(TutorialTest, TheKeyboardsArrowsFitTheirCardsAndAWrongArrowIsDropped) {
    // Set before build(), which makes the control for this method.
    config->userControlMethod = UserControlOptions::keyboard;
    build();
    world->start();
    TutorialState& s = state();
    auto key = [&](int code) { screen.stage->keyDown(code); };
    ASSERT_TRUE(cardShown("toss", s.testToss));
    waitShowTime();
    // The toss card asks for any stroke, so an arrow that fits none of the later cards will do.
    key(platform::Keyboard::up);
    frame();
    EXPECT_FALSE(s.testToss) << "any arrow tosses";

    ASSERT_TRUE(cardShown("serve", s.testServe));
    waitShowTime();
    key(platform::Keyboard::right);
    frame();
    EXPECT_TRUE(s.testServe) << "right does not serve";
    // The refused stroke must not stay waiting in the control, where it would still be pending
    // when the right arrow comes.
    EXPECT_FALSE(world->hitControl()->wouldHit()) << "the wrong arrow was dropped";
    key(platform::Keyboard::left);
    frame();
    EXPECT_FALSE(s.testServe);

    ASSERT_TRUE(cardShown("rally", s.testHit));
    waitShowTime();
    key(platform::Keyboard::right);
    frame();
    EXPECT_FALSE(s.testHit);

    ASSERT_TRUE(cardShown("drop shot", s.testDrop));
    waitShowTime();
    key(platform::Keyboard::down);
    frame();
    EXPECT_FALSE(s.testDrop);
}

// The guide's pauses leave the sound alone; the screen's calls only move the sound and the tick.
TEST_F(TutorialTest, PauseResumeAndHidingOnlyTouchTheSoundAndTheTick) {
    build();
    world->start();
    AudioSystem& audio = *engine().getSystem<AudioSystem>();
    ASSERT_TRUE(cardShown("toss", state().testToss));
    EXPECT_DOUBLE_EQ(audio.volume(), 1) << "the card's pause does not reach the sound";
    EXPECT_DOUBLE_EQ(audio.fadeTarget(), 1);

    // Taken with the toss card up, so it already includes the card's own pause and the checks
    // below look at the difference.
    const int before = pauses;
    world->pause();
    EXPECT_FALSE(world->gameTick().running());
    EXPECT_EQ(pauses, before) << "going to the background dispatches nothing";
    // Going to the background silences the sound at once, while coming back fades it in.
    EXPECT_DOUBLE_EQ(audio.volume(), 0);

    world->resume();
    EXPECT_TRUE(world->gameTick().running());
    EXPECT_DOUBLE_EQ(audio.fadeTarget(), 1);
    EXPECT_NEAR(audio.fadeSpeed(), 1, 1e-12) << "back to full over a second";

    // One and a half seconds outlast the fade of one second, so the sound is at full volume before
    // it is faded out. The toss card is still up, which shows that the fade runs on while play is
    // paused.
    frames(90);
    world->prepareToHide();
    EXPECT_EQ(pauses, before + 1);
    EXPECT_DOUBLE_EQ(audio.fadeTarget(), 0);
    // A fall of 1 in 0.2 seconds is a speed of -5 per second.
    EXPECT_NEAR(audio.fadeSpeed(), -1 / Tutorial::hideFade, 1e-9) << "silent in 0.2 s";
    EXPECT_TRUE(world->gameTick().running()) << "the fade goes on until disposal";
    // Thirteen frames are about 0.217 seconds, just longer than the fade.
    frames(13);
    EXPECT_DOUBLE_EQ(audio.volume(), 0);
}

TEST_F(TutorialTest, DisposingWithACardUpTakesItAway) {
    build();
    world->start();
    TutorialState& s = state();
    ASSERT_TRUE(cardShown("serve", s.testToss));
    // A pointer of its own keeps the card alive after disposal, so its parent and picture can
    // still be looked at; the state `s` refers to must not be used after that.
    auto card = s.overlay;
    // TearDown disposes this world once more, so the test also relies on dispose() bearing a
    // second call.
    world->dispose();
    EXPECT_EQ(card->parent(), nullptr);
    ASSERT_TRUE(card->image());
    EXPECT_TRUE(card->image()->bitmapData->disposed()) << "its picture is freed";
    EXPECT_EQ(root->numChildren(), 0);
}

}  // namespace
}  // namespace lobwick::engine

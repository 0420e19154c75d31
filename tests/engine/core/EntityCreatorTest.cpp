/*
 * Builds whole match worlds through the fixture and checks what stands in the engine afterwards:
 * which entities exist and in what order, their starting values, which components are shared, and
 * which handlers hang on the bus signals. A test puts its settings into `config` before `build()`,
 * then reads entities back by name and, for the wiring, sends signals and looks for the marks they
 * leave on components. Where one test builds several worlds, each is disposed of before the next
 * build.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/BounceDisplay.h"
#include "engine/components/ball/FlameTrail.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Audio.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/match/CourtBackground.h"
#include "engine/components/match/CourtBlur.h"
#include "engine/components/match/GameState.h"
#include "engine/components/match/Match.h"
#include "engine/components/match/MatchEvents.h"
#include "engine/components/match/OverlayText.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/PauseButtonHeartbeat.h"
#include "engine/components/match/PointState.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/components/match/Scorecard.h"
#include "engine/components/player/HitAi.h"
#include "engine/components/player/HitUser.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/components/player/Pracometer.h"
#include "engine/config/GameConfig.h"
#include "engine/config/GameDisplayDepths.h"
#include "engine/config/GameSize.h"
#include "engine/display/AnimationNames.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/RegPointBitmap.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine {
namespace {

using platform::Vector3D;
using testing::counter;
using Names = std::vector<std::string>;

// Both helpers read the live engine, so they may be used only after `build()`.
class EntityCreatorTest : public testing::WorldTest {
  protected:
    // Keeps the order of the engine's entity list, so one comparison with a literal list catches a
    // missing, an extra and a swapped entity alike.
    Names names() {
        Names out;
        for (const auto& e : engine().entities())
            out.push_back(e->name());
        return out;
    }
    // The reference leads into the component itself and is no snapshot: a later move of the entity
    // shows through it, and it must not be kept past the component's life.
    const Vector3D& at(const std::string& name) { return component<Position>(name).point; }
};

TEST_F(EntityCreatorTest, FifteenEntitiesInTheWorldsOrderWithTheTimingMeterOnlyWhenAsked) {
    config->pracometer = true;
    build();
    EXPECT_EQ(names(), (Names{"scorecard", "pausebuttonheartbeat", "pausebutton", "scoreboard", "courtBlur",
                              "pracometer", "umpire", "player", "ball", "flame", "bounce", "net", "opponent",
                              "court", "match"}));
    // The first world is released before the setting changes, so the count of 14 below describes
    // the second world alone.
    world->dispose();

    config->pracometer = false;
    build();
    EXPECT_EQ(names().size(), 14u);
    // The count of 14 could also come from some other entity having gone missing; the lookup by
    // name ties the difference to the meter.
    EXPECT_EQ(engine().getEntityByName("pracometer"), nullptr);
    // The counter joins after the world has done its own wiring, so a count of 1 shows that the
    // signal is still delivered with no meter listening.
    auto swings = counter(world->messageBus().hitBall);
    world->messageBus().hitBall.dispatch(false);  // reaches no meter, and nothing breaks
    EXPECT_EQ(*swings, 1);
}

TEST_F(EntityCreatorTest, StartValuesOfTheBallThePlayersAndTheMatch) {
    // Two different numbers, so that the checks on the Match component further down would notice
    // sets and games being exchanged on the way.
    config->setNumberOfSets(3);
    config->setNumberOfGames(4);
    build();

    // The ball rests on the user's side of the net, which stands at y 0: y -35 is 4.5 units nearer
    // to the net than the user's own place at y -39.5.
    EXPECT_EQ(at("ball"), (Vector3D{0, -35, 3.5}));
    EXPECT_FALSE(component<Display>("ball").visible) << "hidden at rest above the user's end";
    // No venue is chosen in this test, so the hard-court pair is what the fixture's own
    // configuration leads to.
    EXPECT_DOUBLE_EQ(component<Ball>("ball").bounciness, GameConfig::hardBallBounciness);
    EXPECT_DOUBLE_EQ(component<Ball>("ball").friction, GameConfig::hardBallFriction);
    EXPECT_TRUE(entity("ball").has<PositionInFive>() && entity("ball").has<Audio>() &&
                entity("ball").has<Pause>());
    EXPECT_DOUBLE_EQ(component<BounceDisplay>("bounce").duration, 1);
    EXPECT_EQ(at("bounce"), (Vector3D{0, 0, 0}));
    EXPECT_EQ(at("net"), (Vector3D{0, 0, 0}));
    // The net stays where it is put, so its display is marked `noUpdate` and it carries no Pause.
    // That is also why the pause and resume rows of the wiring test leave it out.
    EXPECT_TRUE(component<Display>("net").noUpdate);
    EXPECT_FALSE(entity("net").has<Pause>());

    // The expected values for one player. The sign of `courtSide` agrees with the y of `stand`: -1
    // goes with -39.5 and 1 goes with 48.
    struct Side {
        const char* name;
        int courtSide;
        Vector3D stand;
        double volume;
        platform::Rectangle bounds;
        // Settles two checks at once: true asks for HitUser and no HitAi, false for the reverse,
        // so a player has exactly one of them.
        bool userHits;
    };
    // Both players go through the same body, and that body uses up deferred clips. The second pass
    // can find 3 clips and 2 waiting batches again only if each player keeps its own.
    for (const Side& s : {Side{"player", -1, {1, -39.5, 0}, 1, GameSize::nearBounds, true},
                          Side{"opponent", 1, {-10.5, 48, 0}, 0.6, GameSize::farBounds, false}}) {
        const Player& p = component<Player>(s.name);
        EXPECT_EQ(p.courtSide, s.courtSide) << s.name;
        EXPECT_EQ(p.serviceSide, 1);
        EXPECT_EQ(p.bounds.y, s.bounds.y);
        EXPECT_EQ(p.leftHanded, component<PlayerConfig>(s.name).leftHanded);
        EXPECT_EQ(at(s.name), s.stand) << s.name;
        EXPECT_DOUBLE_EQ(component<Audio>(s.name).volume, s.volume);
        EXPECT_EQ(entity(s.name).has<HitUser>(), s.userHits);
        EXPECT_EQ(entity(s.name).has<HitAi>(), !s.userHits);
        // Comparing the address of the owning entity shows that the link leads to the very ball in
        // the engine, not to another one with equal values.
        EXPECT_EQ(p.ball->entity(), &entity("ball"));
        EXPECT_EQ(component<ScoreConfig>(s.name).playerId, component<PlayerConfig>(s.name).id);
        // The start waits only for the clips shown before the serve; the rally's and those shown
        // only after a point come when first asked for, baked or waited for, in that order.
        PlayerAnimation& animation = component<PlayerAnimation>(s.name);
        // The counts follow the batches: 3 entries at the start, 13 once the forehand request has
        // brought in 10 more, and 17 once the pointWon request has brought in the last 4.
        EXPECT_EQ(animation.animations.size(), 3u);
        for (const char* label : {AnimationNames::wait, AnimationNames::prepareServe, AnimationNames::toss})
            EXPECT_TRUE(animation.animations.count(label)) << label;
        // Ends the test on failure, because the steps below rely on two batches still waiting; the
        // list then shrinks from 2 to 1 to 0.
        ASSERT_EQ(animation.deferred.size(), 2u);
        // `framesOf` is not a plain read: a label that is not yet there makes it take in deferred
        // clips. The order of these requests and of the counts between them therefore matters.
        const auto forehand = animation.framesOf(AnimationNames::forehand);
        ASSERT_TRUE(forehand);
        EXPECT_FALSE(forehand->frames.empty());
        EXPECT_EQ(animation.animations.size(), 13u);
        // Taking in everything at once would satisfy the forehand request too. This check and the
        // one batch left over show that the request stops as soon as its label is found.
        EXPECT_FALSE(animation.animations.count(AnimationNames::pointWon));
        EXPECT_EQ(animation.deferred.size(), 1u);
        const auto won = animation.framesOf(AnimationNames::pointWon);
        ASSERT_TRUE(won);
        EXPECT_FALSE(won->frames.empty());
        EXPECT_EQ(animation.animations.size(), 17u);
        EXPECT_TRUE(animation.deferred.empty());
        // A label no clip has takes nothing more and finds nothing.
        EXPECT_FALSE(animation.framesOf("noSuchLabel"));
        // The display has to hold the animation's own container; with two separate objects, what
        // the animation does would not be what the display shows.
        EXPECT_EQ(component<Display>(s.name).displayObject, animation.container);
        EXPECT_TRUE(component<Display>(s.name).shadow);
        EXPECT_EQ(component<Score>(s.name).totalGames, 0);
    }
    EXPECT_EQ(component<Player>("player").opponent->entity(), &entity("opponent"));
    EXPECT_EQ(component<Player>("opponent").opponent->entity(), &entity("player"));

    const Match& match = component<Match>("match");
    EXPECT_EQ(match.numberOfSets, 3);
    EXPECT_EQ(match.numberOfGames, 4);
    // None of the three may be set by building alone. They are raised by the startMatch,
    // preparePoint and startPoint signals, as the wiring test shows.
    EXPECT_FALSE(match.startMatch || match.preparePoint || match.startPoint);
    const Participants& who = component<Participants>("match");
    EXPECT_EQ(who.player1->entity(), &entity("player"));
    EXPECT_EQ(who.player2->entity(), &entity("opponent"));
    // The serving and receiving roles are the same links as `player1` and `player2`, so comparing
    // the pointers is enough.
    EXPECT_EQ(who.server, who.player1) << "the user serves first";
    EXPECT_EQ(who.receiver, who.player2);
    EXPECT_EQ(who.ball->entity(), &entity("ball"));
    for (bool has :
         {entity("match").has<PointState>(), entity("match").has<MatchEvents>(),
          entity("match").has<GameState>(), entity("match").has<Audio>(), entity("match").has<Pause>()})
        EXPECT_TRUE(has);
    // The match entity holds the test's own configuration object, not a copy, so a later change to
    // `config` would be seen by the running match as well.
    EXPECT_EQ(entity("match").get<MatchConfig>(), config.get());
}

TEST_F(EntityCreatorTest, SurfacesAutoPlayAndTheUmpiresVoice) {
    struct Case {
        const char* surface;
        double bounciness;
        double friction;
        // Passed as the venue's last argument. It decides only whether the umpire entity has
        // Audio; the entity itself is there in both cases.
        bool umpire;
    };
    // Hard runs without the umpire's voice and the other two with it, so one pass over the
    // surfaces covers both values of the flag.
    for (Case c : {Case{"Hard", GameConfig::hardBallBounciness, GameConfig::hardBallFriction, false},
                   Case{"Clay", GameConfig::clayBallBounciness, GameConfig::clayBallFriction, true},
                   Case{"Grass", GameConfig::grassBallBounciness, GameConfig::grassBallFriction, true}}) {
        config->venue = std::make_shared<VenueConfig>("v", c.surface, "Park1", "Park2", false, c.umpire);
        // With these arguments the user's player gets HitAi in place of HitUser, the opposite of
        // what a plain `build()` gives it in the test above.
        build(false, true);
        EXPECT_DOUBLE_EQ(component<Ball>("ball").bounciness, c.bounciness) << c.surface;
        EXPECT_DOUBLE_EQ(component<Ball>("ball").friction, c.friction) << c.surface;
        EXPECT_EQ(entity("umpire").has<Audio>(), c.umpire);
        EXPECT_TRUE(entity("player").has<HitAi>()) << "automatic play: both players are the computer's";
        EXPECT_FALSE(entity("player").has<HitUser>());
        world->dispose();
    }
}

// These entities use the y of their Position purely as a depth, with x and z at 0. Where they
// appear on the screen comes from the x and y of the display object instead, so the two are
// checked separately.
TEST_F(EntityCreatorTest, FixedDisplaysSitAtTheirCornersAndDepths) {
    config->pracometer = true;
    build();
    // Screen places are measured from the centre and y grows downward, so the top right corner is
    // (halfW, -halfH) and the top left is (-halfW, -halfH).
    const double halfW = ScreenSize::safeDisplayWidth / 2, halfH = ScreenSize::safeDisplayHeight / 2;
    struct Fixed {
        const char* name;
        double depth;
        bool visible;
    };
    // Four of the eight start hidden: the scorecard, the heartbeat, the blur and the umpire's
    // text. In the wiring test they answer to showScorecard, pause, blurCourt and notifyMessage.
    for (Fixed f : {Fixed{"scorecard", GameDisplayDepths::scoreCard, false},
                    Fixed{"pausebuttonheartbeat", GameDisplayDepths::pauseButtonHeartbeat, false},
                    Fixed{"pausebutton", GameDisplayDepths::pauseButton, true},
                    Fixed{"scoreboard", GameDisplayDepths::scoreBoard, true},
                    Fixed{"courtBlur", GameDisplayDepths::courtBlur, false},
                    Fixed{"pracometer", GameDisplayDepths::pracometer, true},
                    Fixed{"umpire", GameDisplayDepths::textOverlay, false},
                    Fixed{"court", GameDisplayDepths::court, true}}) {
        EXPECT_EQ(at(f.name), (Vector3D{0, f.depth, 0})) << f.name;
        EXPECT_TRUE(component<Display>(f.name).noUpdate) << f.name;
        EXPECT_EQ(component<Display>(f.name).visible, f.visible) << f.name;
    }
    // Casting to a reference throws when the display object is of another type, so the test fails
    // here rather than going on with a null pointer.
    auto& button = dynamic_cast<BitmapButton&>(*component<Display>("pausebutton").displayObject);
    EXPECT_DOUBLE_EQ(button.x(), halfW);
    EXPECT_DOUBLE_EQ(button.y(), -halfH);
    EXPECT_EQ(button.hitTestState(), button.downState()) << "the pressed picture is the touch area";
    auto& flash = *component<PauseButtonHeartbeat>("pausebuttonheartbeat").image;
    EXPECT_DOUBLE_EQ(flash.x(), halfW);
    EXPECT_DOUBLE_EQ(flash.y(), -halfH);
    auto& board = *component<Scoreboard>("scoreboard").image;
    EXPECT_DOUBLE_EQ(board.x(), -halfW);
    EXPECT_DOUBLE_EQ(board.y(), -halfH);
    // The meter sits at the left edge but halfway down the screen, hence y 0 and not a corner.
    EXPECT_DOUBLE_EQ(component<Display>("pracometer").displayObject->x(), -halfW);
    EXPECT_DOUBLE_EQ(component<Display>("pracometer").displayObject->y(), 0);
    // The front-to-back order of the fixed displays after the first pass.
    std::vector<double> depths;
    // Later children are drawn over earlier ones, so walking from the last index to 0 goes from
    // front to back. Each child is matched to the entity whose Display holds it, and that entity's
    // depth is noted; a child that belongs to no entity adds nothing.
    for (int i = root->numChildren() - 1; i >= 0; --i)
        for (const auto& e : engine().entities())
            if (auto* d = e->get<Display>(); d && d->displayObject == root->getChildAt(i))
                depths.push_back(e->get<Position>()->point.y);
    // Depths must not fall on the way to the back. Two entities of equal depth may stand in either
    // order, since `is_sorted` accepts equal neighbours.
    EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end())) << "nearer in front";
}

// `get` returns a pointer, so these checks compare identity: two components with equal contents
// would not pass as shared.
TEST_F(EntityCreatorTest, SharedComponentsAreTheSameObjects) {
    config->pracometer = true;
    build();
    EXPECT_EQ(entity("flame").get<Position>(), entity("ball").get<Position>());
    EXPECT_EQ(entity("pracometer").get<Hitting>(), entity("player").get<Hitting>());
    for (const char* holder : {"scoreboard", "scorecard"}) {
        EXPECT_EQ(entity(holder).get<MatchConfig>(), entity("match").get<MatchConfig>()) << holder;
        EXPECT_EQ(entity(holder).get<Participants>(), entity("match").get<Participants>()) << holder;
    }
    // The bounce mark needs a Position of its own; a shared one would drag the mark along with the
    // ball.
    EXPECT_NE(entity("bounce").get<Position>(), entity("ball").get<Position>());
    // Written through the ball and read through the flame: y goes from -35 to 12 for both, with no
    // engine update in between.
    component<Position>("ball").point.y = 12;
    EXPECT_EQ(at("flame").y, 12) << "every move of the ball moves the trail";
}

// Each bus signal reaches exactly the handlers of the wiring table.
TEST_F(EntityCreatorTest, EveryBusSignalReachesExactlyItsHandlers) {
    // The meter must be present for the counts to hold. It is one of the 3 listeners of hitBall,
    // beside the trail and the point state, and one of the 2 of missBall.
    config->pracometer = true;
    config->venue = std::make_shared<VenueConfig>("v", "Hard", "Park1", "Park2", false, true);
    build();
    MessageBus& bus = world->messageBus();
    // These references are captured by the lambdas of the table, so every row reads the live
    // components, including whatever earlier rows left in them.
    auto& point = component<PointState>("match");
    auto& match = component<Match>("match");
    auto& trail = component<FlameTrail>("flame");
    auto& meter = component<Pracometer>("pracometer");
    auto& board = component<Scoreboard>("scoreboard");
    auto& card = component<Scorecard>("scorecard");
    auto& text = component<OverlayText>("umpire");
    auto& blur = component<CourtBlur>("courtBlur");
    auto& button = dynamic_cast<BitmapButton&>(*component<Display>("pausebutton").displayObject);

    // One row per signal: the name finds the signal whose listeners are counted, `dispatch` sends
    // it, and `reached` looks for its effect. All rows run in order against one world, so their
    // order is part of the test. For example, notifyDeuces leaves `numDeuces` at 3, and
    // gameComplete must then bring it to 1.
    struct Wire {
        const char* signal;
        std::size_t listeners;  // the world's own included
        // Where the expected value may already be there, this first sets the opposite, so that
        // only the handler can account for the result.
        std::function<void()> dispatch;
        std::function<bool()> reached;
    };
    const std::vector<Wire> table = {
        {"bounce", 2,
         [&] {
             // The x of 4 is looked for in `bounceLocation` afterwards, which shows that the place
             // travels with the signal and not just the fact of a bounce.
             bus.bounce.dispatch({4, 5, 0}, 1, true);
         },
         [&] {
             return component<BounceDisplay>("bounce").bounce && point.bounce && point.bounceLocation.x == 4;
         }},
        {"hitNet", 1, [&] { bus.hitNet.dispatch(); }, [&] { return point.hitNet; }},
        {"hitNetAndOver", 2,
         [&] {
             // The handler is expected to put the flame out, so it is lit first; a flag that was
             // false all along would prove nothing.
             trail.flameOn = true;
             bus.hitNetAndOver.dispatch();
         },
         [&] { return !trail.flameOn && point.hitNetAndOver; }},
        {"outOfBounds", 3, [&] { bus.outOfBounds.dispatch(); },
         [&] {
             return component<PlayerEvents>("player").outOfBounds &&
                    component<PlayerEvents>("opponent").outOfBounds && point.outOfBounds;
         }},
        {"hitBall", 3, [&] { bus.hitBall.dispatch(true); },
         [&] { return trail.trailOn && trail.flameOn && meter.update && point.playerSwungAtBall; }},
        {"missBall", 2,
         [&] {
             // The hitBall row has just set both flags. Without clearing them, this row would pass
             // even if missBall reached nobody.
             meter.update = point.playerSwungAtBall = false;
             bus.missBall.dispatch();
         },
         [&] { return meter.update && point.playerSwungAtBall; }},
        {"notifyMessage", 1, [&] { bus.notifyMessage.dispatch("overlayFault"); },
         [&] { return text.message == "overlayFault"; }},
        {"notifyScore", 1, [&] { bus.notifyScore.dispatch(2, 1, true); },
         [&] { return text.score1 == 2 && text.score2 == 1 && text.tieBreak; }},
        {"notifyDeuces", 1, [&] { bus.notifyDeuces.dispatch(3); }, [&] { return board.numDeuces == 3; }},
        {"preparePoint", 3,
         [&] {
             // Only the ball is prepared here. `trailOn` is still true from the hitBall row, so
             // this row must stay behind that one for the trail check to mean anything.
             component<Ball>("ball").active = true;
             bus.preparePoint.dispatch();
         },
         [&] { return !component<Ball>("ball").active && !trail.trailOn && match.preparePoint; }},
        {"startPoint", 2,
         [&] {
             board.shownServeSpeed = true;
             bus.startPoint.dispatch();
         },
         [&] { return !board.shownServeSpeed && match.startPoint; }},
        {"stopPoint", 1,
         [&] {
             // The preparePoint row has already turned the trail off, so it is turned on again to
             // give stopPoint something to clear.
             trail.trailOn = true;
             bus.stopPoint.dispatch();
         },
         [&] { return !trail.trailOn; }},
        {"pointComplete", 1, [&] { bus.pointComplete.dispatch(); }, [&] { return board.checkForBreak; }},
        {"gameComplete", 3, [&] { bus.gameComplete.dispatch(false); },
         [&] { return board.numDeuces == 1 && match.startGame && card.dispatchGameComplete; }},
        // With the late clips of both players, which only start baking.
        {"startMatch", 3, [&] { bus.startMatch.dispatch(); }, [&] { return match.startMatch; }},
        {"restartMatch", 3, [&] { bus.restartMatch.dispatch(); }, [&] { return match.restartMatch; }},
        {"pause", 9, [&] { bus.pause.dispatch(); },
         [&] {
             // Seven entities have a Pause that the signal must set, and the first one still
             // running ends the check with false. The heartbeat has no part in that loop; it keeps
             // a flag of its own.
             for (const char* n : {"ball", "bounce", "flame", "player", "opponent", "umpire", "match"})
                 if (!component<Pause>(n).paused) return false;
             return component<PauseButtonHeartbeat>("pausebuttonheartbeat").gamePaused;
         }},
        {"resume", 9, [&] { bus.resume.dispatch(); },
         [&] {
             // Relies on the pause row having just stopped everything. Run before it, this check
             // would find nothing paused and pass without any handler at work.
             for (const char* n : {"ball", "bounce", "flame", "player", "opponent", "umpire", "match"})
                 if (component<Pause>(n).paused) return false;
             return !component<PauseButtonHeartbeat>("pausebuttonheartbeat").gamePaused;
         }},
        {"blurCourt", 1, [&] { bus.blurCourt.dispatch(); }, [&] { return blur.blurTime > 0; }},
        {"unBlurCourt", 1, [&] { bus.unBlurCourt.dispatch(); }, [&] { return blur.unBlurTime > 0; }},
        {"changeEnds", 1, [&] { bus.changeEnds.dispatch(false); }, [&] { return blur.changeEndsTime > 0; }},
        {"changeEndsNow", 1, [&] { bus.changeEndsNow.dispatch(); },
         [&] {
             auto& court = component<CourtBackground>("court");
             // The court keeps its second picture in `data2`; after the signal the image must be
             // using that very data.
             return court.image->bitmapData() == court.data2;
         }},
        {"showScorecard", 2, [&] { bus.showScorecard.dispatch(); },
         [&] { return !button.enabled() && card.startShow && card.restartGameOnHide; }},
        {"hideScorecardComplete", 1, [&] { bus.hideScorecardComplete.dispatch(); },
         [&] { return button.enabled(); }},
        {"togglePause", 1,
         [&] {
             // Cleared first, so that the true read afterwards comes from togglePause and not from
             // an earlier row.
             card.paused = false;
             bus.togglePause.dispatch();
         },
         [&] { return card.paused; }},
        {"backButton", 1,
         [&] {
             card.startHide = false;
             bus.backButton.dispatch();
         },
         [&] { return card.paused || card.startShow; }},
        // The world's own listeners.
        {"soundOff", 1, [&] { bus.soundOff.dispatch(); }, [] { return true; }},
        {"soundOn", 1, [&] { bus.soundOn.dispatch(); }, [] { return true; }},
        {"switchControl", 1, [] {}, [] { return true; }},
        {"saveGame", 1, [] {}, [] { return true; }},
        {"loadGame", 1, [] {}, [] { return true; }},
        {"exitMatch", 1, [] {}, [] { return true; }},
        {"forfeitMatch", 1, [] {}, [] { return true; }},
        {"matchComplete", 1, [] {}, [] { return true; }},
        {"partialCleanup", 1, [] {}, [] { return true; }},
    };
    // Turns a signal's name into its current number of listeners. C++ cannot find a member by a
    // string at run time, so each line below pairs one name with one member.
    auto listeners = [&](const std::string& s) -> std::size_t {
// `#name` makes the text and `bus.name` the member from the same word, so the two cannot drift
// apart: `LOBWICK_SIGNAL(hitNet)` becomes `if (s == "hitNet") return bus.hitNet.numListeners()`.
// The semicolon is left to the place of use.
#define LOBWICK_SIGNAL(name) \
    if (s == #name) return bus.name.numListeners()
        // A new row in the table needs a line here as well.
        LOBWICK_SIGNAL(bounce);
        LOBWICK_SIGNAL(hitNet);
        LOBWICK_SIGNAL(hitNetAndOver);
        LOBWICK_SIGNAL(outOfBounds);
        LOBWICK_SIGNAL(hitBall);
        LOBWICK_SIGNAL(missBall);
        LOBWICK_SIGNAL(notifyMessage);
        LOBWICK_SIGNAL(notifyScore);
        LOBWICK_SIGNAL(notifyDeuces);
        LOBWICK_SIGNAL(preparePoint);
        LOBWICK_SIGNAL(startPoint);
        LOBWICK_SIGNAL(stopPoint);
        LOBWICK_SIGNAL(pointComplete);
        LOBWICK_SIGNAL(gameComplete);
        LOBWICK_SIGNAL(startMatch);
        LOBWICK_SIGNAL(restartMatch);
        LOBWICK_SIGNAL(pause);
        LOBWICK_SIGNAL(resume);
        LOBWICK_SIGNAL(blurCourt);
        LOBWICK_SIGNAL(unBlurCourt);
        LOBWICK_SIGNAL(changeEnds);
        LOBWICK_SIGNAL(changeEndsNow);
        LOBWICK_SIGNAL(showScorecard);
        LOBWICK_SIGNAL(hideScorecardComplete);
        LOBWICK_SIGNAL(togglePause);
        LOBWICK_SIGNAL(backButton);
        LOBWICK_SIGNAL(soundOff);
        LOBWICK_SIGNAL(soundOn);
        LOBWICK_SIGNAL(switchControl);
        LOBWICK_SIGNAL(saveGame);
        LOBWICK_SIGNAL(loadGame);
        LOBWICK_SIGNAL(exitMatch);
        LOBWICK_SIGNAL(forfeitMatch);
        LOBWICK_SIGNAL(matchComplete);
        LOBWICK_SIGNAL(partialCleanup);
#undef LOBWICK_SIGNAL
        // Reached when a row names a signal that has no line above. The 0 returned then fails the
        // count too, since every row expects at least 1.
        ADD_FAILURE() << "unknown signal " << s;
        return 0;
    };
    // Listeners are counted before the row's own dispatch, so nothing a handler adds or drops
    // while it runs can change that row's number.
    for (const Wire& w : table) {
        EXPECT_EQ(listeners(w.signal), w.listeners) << w.signal;
        w.dispatch();
        EXPECT_TRUE(w.reached()) << w.signal;
    }
    EXPECT_EQ(bus.stopPoint.numListeners(), 1u) << "the match world has no tutorial state";
    // The messenger's rewarded-video reports reach the scorecard.
    const ScreenMessages::Heard heard = world->messenger.heard();
    // The three video signals are counted together; one listener on each gives the 3.
    EXPECT_EQ(heard.rewardVideoAvailable.numListeners() + heard.rewardVideoStarted.numListeners() +
                  heard.rewardVideoPlayed.numListeners(),
              3u);
}

TEST_F(EntityCreatorTest, ScoreboardDrawersAndTheTimingMeterTexts) {
    for (bool championship : {false, true}) {
        config->isChampionship = championship;
        config->pracometer = true;
        build();
        const Scoreboard& board = component<Scoreboard>("scoreboard");
        // These checks end the test on a null pointer, because the lines below follow `matchPoint`
        // to its source and its image.
        for (const auto* sprite : {board.breakPoint.get(), board.setPoint.get(), board.matchPoint.get(),
                                   board.speedDrawer.get(), board.deuceDrawer.get()})
            ASSERT_NE(sprite, nullptr);
        EXPECT_NE(board.speedDrawer, board.deuceDrawer) << "each drawer of its own";
        auto* art = dynamic_cast<platform::DisplayObjectContainer*>(board.matchPoint->source.get());
        ASSERT_NE(art, nullptr);
        EXPECT_TRUE(board.tieBreak && board.tieBreak->image());
        // A reference picture drawn afresh from the art this case calls for. Comparing pixels
        // shows which art the drawer was really made from, which no name on the component could.
        BitmapSprite expected(
            platform::ArtLibrary::create(championship ? "ScoreboardChamp" : "ScoreboardMatch"));
        EXPECT_EQ(board.matchPoint->image()->bitmapData->compare(*expected.image()->bitmapData),
                  platform::BitmapData::CompareResult::Equal)
            << "championship " << championship;
        // This sprite belongs to the test, so disposing of the world would not release it.
        expected.dispose();
        EXPECT_TRUE(component<Pracometer>("pracometer").needle);
        world->dispose();
    }
}

// By the time of the dispose, two signals have taken entities out of the engine. A teardown that
// walked only the entities still there would miss the pictures of the removed ones and leave the
// live count above where it began.
TEST_F(EntityCreatorTest, DisposeAllReleasesPicturesOfEntitiesNoLongerInTheEngine) {
    // Taken before the build and compared as a difference, so bitmaps that were already alive do
    // not matter.
    const std::size_t before = platform::BitmapData::liveCount();
    build();
    world->start();
    world->messageBus().matchComplete.dispatch();   // the pause button leaves the engine
    world->messageBus().partialCleanup.dispatch();  // and so do the players and the ball
    world->dispose();
    EXPECT_EQ(platform::BitmapData::liveCount(), before);
}

}  // namespace
}  // namespace lobwick::engine

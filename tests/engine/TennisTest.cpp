/*
 * Drives a whole match world through its life: built from a configuration, started, paused,
 * finished and disposed. The tests push frames by hand and watch four places: the message bus
 * inside the world, the messenger that reports to the screen, the engine's systems and entities,
 * and the count of live pictures. Systems advance with a frame only while the world's tick runs,
 * so a test calls start or restart before it expects steps. Completing a match stores the score,
 * reports the result and then adds the finish system, and later tests follow that path to the
 * exit. The disposal tests take a picture count first and expect the same count at the end.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Tennis.h"
#include "engine/components/match/CourtBackground.h"
#include "engine/components/match/CourtBlur.h"
#include "engine/components/match/Participants.h"
#include "engine/core/CourtBackgroundCreator.h"
#include "engine/core/SystemPriorities.h"
#include "engine/core/UserControl.h"
#include "engine/core/UserControlOptions.h"
#include "engine/systems/AudioSystem.h"
#include "engine/systems/BallPhysicsSystem.h"
#include "engine/systems/BounceDisplaySystem.h"
#include "engine/systems/CourtBlurSystem.h"
#include "engine/systems/FlameTrailSystem.h"
#include "engine/systems/HitAiSystem.h"
#include "engine/systems/HitSystem.h"
#include "engine/systems/HitUserSystem.h"
#include "engine/systems/MatchSystem.h"
#include "engine/systems/OverlayTextSystem.h"
#include "engine/systems/PauseButtonHeartbeatSystem.h"
#include "engine/systems/PlayerAnimationSystem.h"
#include "engine/systems/PositionInFiveSystem.h"
#include "engine/systems/PracometerSystem.h"
#include "engine/systems/ReactionSystem.h"
#include "engine/systems/RenderSystem.h"
#include "engine/systems/RunningSystem.h"
#include "engine/systems/ScoreKeeperSystem.h"
#include "engine/systems/ScoreboardSystem.h"
#include "engine/systems/ScorecardSystem.h"
#include "engine/systems/SetRunTargetHittingSystem.h"
#include "engine/systems/SetRunTargetWaitingSystem.h"
#include "engine/systems/StateTransitionSystem.h"
#include "engine/systems/UpdatePlaySystem.h"
#include "engine/utils/SoundPool.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Mouse.h"
#include "platform/display/MouseEvent.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine {
namespace {

using testing::counter;
using testing::TestFinishSystem;
using P = SystemPriorities;

class TennisTest : public testing::WorldTest {};

// Walks the engine by index until systemAt answers null, which gives the systems in the order they
// are linked. `priorities` may be null; when given, it is appended to rather than cleared, so the
// caller passes an empty vector to keep its indexes in step with the returned types.
std::vector<const std::type_info*> runOrder(const platform::ecs::Engine& engine,
                                            std::vector<int>* priorities) {
    std::vector<const std::type_info*> types;
    for (std::size_t i = 0; auto* s = engine.systemAt(i); ++i) {
        // Dereferencing gives the type of the actual system, not of the base pointer. The
        // type_info objects live as long as the program, so keeping their addresses is sound even
        // after the engine is emptied.
        types.push_back(&typeid(*s));
        if (priorities) priorities->push_back(s->priority());
    }
    return types;
}

TEST_F(TennisTest, BuildsTheWholeSystemTableInRunOrder) {
    // The two passes differ in one row: with auto play the user's side also gets a HitAiSystem, so
    // that type stands twice in the table and HitUserSystem is absent.
    for (bool autoPlay : {false, true}) {
        build(false, autoPlay);
        // Systems of equal priority stand in the order they were added, so the order of rows
        // matters and not just their numbers. AudioSystem at render can stand ahead of
        // FlameTrailSystem at preRender because those two priorities are the same number, as
        // checked after the loop.
        const std::vector<std::pair<const std::type_info*, int>> table = {
            {&typeid(MatchSystem), P::updateMatch},
            {&typeid(UpdatePlaySystem), P::updateMatch},
            {&typeid(ScoreKeeperSystem), P::updateMatch},
            {&typeid(ReactionSystem), P::updatePlayer},
            {&typeid(HitAiSystem), P::updatePlayer},
            {autoPlay ? &typeid(HitAiSystem) : &typeid(HitUserSystem), P::updatePlayer},
            {&typeid(StateTransitionSystem), P::updatePlayer},
            {&typeid(SetRunTargetHittingSystem), P::updatePlayer},
            {&typeid(SetRunTargetWaitingSystem), P::updatePlayer},
            {&typeid(HitSystem), P::updatePlayer},
            {&typeid(RunningSystem), P::updatePlayer},
            {&typeid(BallPhysicsSystem), P::physics},
            {&typeid(PositionInFiveSystem), P::postPhysics},
            {&typeid(BounceDisplaySystem), P::postPhysics},
            {&typeid(PlayerAnimationSystem), P::animate},
            {&typeid(PracometerSystem), P::animate},
            {&typeid(AudioSystem), P::render},
            {&typeid(FlameTrailSystem), P::preRender},
            {&typeid(ScoreboardSystem), P::preRender},
            {&typeid(ScorecardSystem), P::preRender},
            {&typeid(CourtBlurSystem), P::preRender},
            {&typeid(OverlayTextSystem), P::preRender},
            {&typeid(PauseButtonHeartbeatSystem), P::preRender},
            {&typeid(RenderSystem), P::render},
        };
        std::vector<int> priorities;
        const auto types = runOrder(engine(), &priorities);
        // Stops the test on a different length, since the loop below indexes both vectors by the
        // table's size.
        ASSERT_EQ(types.size(), table.size()) << "auto play " << autoPlay;
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Compares the type_info objects and not their addresses, because the language does
            // not promise a single address for each type.
            EXPECT_EQ(*types[i], *table[i].first) << "row " << i + 1;
            EXPECT_EQ(priorities[i], table[i].second) << "row " << i + 1;
        }
        // The lookup must fail exactly when auto play is on: null equals true for auto play, and a
        // found system equals false without it.
        EXPECT_EQ(engine().getSystem<HitUserSystem>() == nullptr, autoPlay);
        world->dispose();
    }
    EXPECT_EQ(P::preRender, P::render);
    // Pins the numbers themselves. The table above uses the same constants on both sides, so it
    // would not notice if one of them were renumbered.
    EXPECT_EQ((std::vector<int>{P::updateMatch, P::updatePlayer, P::physics, P::postPhysics, P::animate,
                                P::postRender}),
              (std::vector<int>{1, 2, 4, 5, 6, 8}));
}

TEST_F(TennisTest, InitialiseUpdatesOnceWithZeroAndLeavesTheTickStopped) {
    build();
    EXPECT_TRUE(world->initialised());
    // A built world waits for start(): its input control is already listening, but neither play
    // nor the tick has begun.
    EXPECT_FALSE(world->playing());
    EXPECT_FALSE(world->gameTick().running());
    ASSERT_TRUE(world->hitControl());
    EXPECT_TRUE(world->hitControl()->isAttached());
    // The first pass has placed and drawn every display: the root holds the pictures.
    EXPECT_GT(root->numChildren(), 0);

    // Priority 9 lies behind postRender at 8, so the probe is the last to run in an update and
    // records the step the other systems were given.
    auto& p = probe(9);
    frame(0.016);
    EXPECT_TRUE(p.steps.empty()) << "no update until started";
}

// Five frames give four steps: 0.016, then 0.2 cut to 0.05, then 0.05, nothing for the 5 seconds
// while paused, and 0.01 after resuming.
TEST_F(TennisTest, TheTickFollowsFramesWithACappedStepAndCountsNoStoppedTime) {
    build();
    auto& p = probe(9);
    world->start();
    EXPECT_TRUE(world->gameTick().running());
    frame(0.016);
    frame(0.2);
    frame(0.05);
    world->pause();
    // The tick is stopped here, yet time moves on. If resume() kept the old time mark, the next
    // step would be 5.01 seconds cut to 0.05 instead of 0.01.
    frame(5);
    world->resume();
    frame(0.01);
    ASSERT_EQ(p.steps.size(), 4u);
    EXPECT_NEAR(p.steps[0], 0.016, 1e-9);
    EXPECT_NEAR(p.steps[1], 0.05, 1e-9) << "a long frame counts as the cap";
    EXPECT_NEAR(p.steps[2], 0.05, 1e-9);
    EXPECT_NEAR(p.steps[3], 0.01, 1e-9) << "time spent paused is never counted";
}

TEST_F(TennisTest, StartDispatchesStartMatchThenMatchStarted) {
    build();
    // Both listeners write to one list, so the check covers the order between the bus and the
    // messenger as well as the number of messages.
    std::vector<std::string> order;
    world->messageBus().startMatch.add([&] { order.push_back("startMatch"); });
    world->messenger.matchStarted.add([&] { order.push_back("matchStarted"); });
    world->start();
    EXPECT_TRUE(world->playing());
    EXPECT_EQ(order, (std::vector<std::string>{"startMatch", "matchStarted"}));
}

TEST_F(TennisTest, RestartUpdatesOnceThenPausesAndReports) {
    build();
    auto& p = probe(9);
    std::vector<std::string> order;
    MessageBus& bus = world->messageBus();
    // The probe writes into the same list as the listeners, which places the update among the
    // messages; its single entry also shows that restart() updates once.
    p.onUpdate = [&](double) { order.push_back("update"); };
    bus.restartMatch.add([&] { order.push_back("restartMatch"); });
    bus.pause.add([&] { order.push_back("pause"); });
    world->messenger.matchStarted.add([&] { order.push_back("matchStarted"); });
    world->restart();
    EXPECT_TRUE(world->playing());
    // The pause in the list below is a message on the bus and leaves the tick running; it is
    // world->pause() that stops the tick.
    EXPECT_TRUE(world->gameTick().running());
    EXPECT_EQ(order, (std::vector<std::string>{"update", "restartMatch", "pause", "matchStarted"}));
}

// pause, resume and the back key in each state of the world.
TEST_F(TennisTest, PauseResumeAndBackPerState) {
    enum class State { Initialised, Playing, Finished };
    struct Row {
        State state;
        int busPauses;  // from pause()
        int backs;      // from handleBackButton()
    };
    // Only the world in play sends a pause or a back message; before the start and after the end
    // both calls leave the bus silent.
    for (Row row : {Row{State::Initialised, 0, 0}, Row{State::Playing, 1, 1}, Row{State::Finished, 0, 0}}) {
        build();
        if (row.state != State::Initialised) world->start();
        // Completing the match takes no frame: the world leaves play while the message is being
        // dispatched.
        if (row.state == State::Finished) world->messageBus().matchComplete.dispatch();
        MessageBus& bus = world->messageBus();
        // Attached after the wanted state is reached, so messages sent by start() or by the
        // completion are not counted.
        auto pauses = counter(bus.pause);
        auto resumes = counter(bus.resume);
        auto backs = counter(bus.backButton);

        world->handleBackButton();
        EXPECT_EQ(*backs, row.backs);
        world->pause();
        EXPECT_EQ(*pauses, row.busPauses);
        EXPECT_FALSE(world->gameTick().running()) << "pause always stops the tick";
        world->resume();
        EXPECT_TRUE(world->gameTick().running()) << "resume always starts it";
        EXPECT_EQ(*resumes, 0) << "play resumes only when the pause card closes";
        world->prepareToHide();
        // Hiding sends one more pause whatever the state, unlike pause(). The total is 1 + 1 = 2
        // in play, and 0 + 1 = 1 before the start or after the end.
        EXPECT_EQ(*pauses, row.busPauses + 1);
        EXPECT_TRUE(world->gameTick().running()) << "the fade goes on until disposal";
        world->dispose();
    }
}

// Follows one completion through its steps, with checks inside the callbacks because the state
// between two steps cannot be seen afterwards. The pause button is still there when matchFinished
// is sent and gone when the finish system is made, so its removal falls between the two.
TEST_F(TennisTest, FinishMatchStoresRemovesThePauseButtonAndStartsTheFinishSequence) {
    build();
    world->start();
    auto& user = component<Score>("player");
    auto& rival = component<Score>("opponent");
    // More sets with fewer games: the report follows the games.
    user.sets = 1;
    user.totalGames = 5;
    rival.totalGames = 7;
    component<ScoreConfig>("player").aces = 3;

    std::vector<std::string> order;
    platform::ecs::Entity* button = engine().getEntityByName("pausebutton");
    // Without this, finding no button later on would prove nothing.
    ASSERT_NE(button, nullptr);
    handler->onStore = [&](const auto& call) {
        order.push_back("storeScore");
        // Play has already ended when the score is stored, so a handler sees a world that is no
        // longer playing.
        EXPECT_FALSE(world->playing());
        EXPECT_EQ(call.config, config.get());
        EXPECT_EQ(call.playerStats.aces, 3);
        EXPECT_EQ(call.playerScore.totalGames, 5);
        EXPECT_EQ(call.opponentScore.totalGames, 7);
        finishComponent->won = false;
    };
    std::vector<bool> finished;
    world->messenger.matchFinished.add([&](bool won) {
        order.push_back("matchFinished");
        finished.push_back(won);
        EXPECT_NE(engine().getEntityByName("pausebutton"), nullptr);
    });
    // The factory is called when the match completes, so one set after build() still takes effect.
    // It is handed the world's own bus, container and tick, not copies, which the address checks
    // confirm.
    config->finishSystem = TestFinishSystem::factory([&](auto s) {
        order.push_back("finishSystem");
        finishSystems.push_back(s);
        EXPECT_EQ(engine().getEntityByName("pausebutton"), nullptr);
        EXPECT_EQ(&s->bus, &world->messageBus());
        EXPECT_EQ(s->container, root.get());
        EXPECT_EQ(s->tick, &world->gameTick());
    });

    // The score keeper completes the match inside an update at priority 1: the finish system,
    // linked in behind it, already runs in that update and sees the finish component.
    auto& keeper = probe(P::updateMatch);
    // The probe notes its step before calling onUpdate, so a size of 1 means the first update. The
    // guard keeps later updates from completing the match again.
    keeper.onUpdate = [&](double) {
        if (keeper.steps.size() == 1) world->messageBus().matchComplete.dispatch();
    };
    // The step stays below the cap of 0.05, so the finish system should see 0.02 unchanged.
    frame(0.02);

    EXPECT_EQ(order, (std::vector<std::string>{"storeScore", "matchFinished", "finishSystem"}));
    EXPECT_EQ(finished, (std::vector<bool>{false}));
    ASSERT_EQ(finishSystems.size(), 1u);
    const auto& finish = *finishSystems[0];
    EXPECT_EQ(finish.priority(), P::updateMatch);
    // One entry shows that the finish system ran once, in the update that added it, and with that
    // update's own step.
    EXPECT_EQ(finish.updates, (std::vector<double>{0.02}));
    EXPECT_EQ(finish.seen, (std::vector<testing::TestFinishComponent*>{finishComponent.get()}));
    EXPECT_EQ(entity("match").get<testing::TestFinishComponent>(), finishComponent.get());
    EXPECT_FALSE(world->playing());

    // A second report (the debug buttons after the score keeper) changes nothing.
    world->messageBus().matchComplete.dispatch();
    // The world answers the first completion only; without that guard the score would be stored
    // twice and a second finish system would run beside the first.
    EXPECT_EQ(handler->calls.size(), 1u);
    EXPECT_EQ(finishSystems.size(), 1u);
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(TennisTest, TheFinishSequenceCleansUpAndExitsWithBothScores) {
    build();
    world->start();
    world->messageBus().matchComplete.dispatch();
    ASSERT_EQ(finishSystems.size(), 1u);
    auto& finish = *finishSystems[0];

    // Brings the finish sequence to the point where the things used in play are cleared away. The
    // court, its blur and the score displays have to stay, since the match entity and its finish
    // display are still in use.
    finish.reachLastState();
    for (const char* gone : {"net", "ball", "bounce", "flame", "player", "opponent", "pausebutton"})
        EXPECT_EQ(engine().getEntityByName(gone), nullptr) << gone;
    for (const char* stays :
         {"court", "courtBlur", "scorecard", "scoreboard", "umpire", "pausebuttonheartbeat", "match"})
        EXPECT_NE(engine().getEntityByName(stays), nullptr) << stays;

    std::shared_ptr<Score> user, rival;
    // The scores are handed over as shared pointers, so the test can look at them after the
    // message has been dispatched.
    world->messenger.matchComplete.add([&](auto a, auto b) {
        user = a;
        rival = b;
    });
    finish.tapToExit();
    ASSERT_TRUE(user && rival);
    // The two must be separate objects, which would fail if the same side's score were passed
    // twice.
    EXPECT_NE(user, rival);

    // Sent after the completion on purpose. The forfeit still reaches the screen, and the single
    // stored call counted below is the one from the completion.
    auto forfeits = counter(world->messenger.matchForfeit);
    world->messageBus().forfeitMatch.dispatch();
    EXPECT_EQ(*forfeits, 1);
    EXPECT_EQ(handler->calls.size(), 1u) << "a forfeit stores nothing";
}

// The flag of saveGame passes through unchanged. A load is reported to the screen first and
// restarts the match on the bus afterwards, so the screen hears of it before the restart.
TEST_F(TennisTest, SaveAndLoadArePassedToTheScreen) {
    build();
    std::vector<std::string> order;
    std::vector<bool> saved;
    world->messenger.saveGame.add([&](bool offered) { saved.push_back(offered); });
    world->messenger.loadGame.add([&] { order.push_back("messenger.loadGame"); });
    world->messageBus().restartMatch.add([&] { order.push_back("bus.restartMatch"); });
    world->messageBus().saveGame.dispatch(true);
    world->messageBus().saveGame.dispatch(false);
    world->messageBus().loadGame.dispatch();
    EXPECT_EQ(saved, (std::vector<bool>{true, false}));
    EXPECT_EQ(order, (std::vector<std::string>{"messenger.loadGame", "bus.restartMatch"}));
}

TEST_F(TennisTest, SwitchingTheInputMethod) {
    struct Step {
        int code;
        bool changes;
    };
    // The steps of a case build on each other: each starts with the control the step before left
    // in place. From mouse, the codes 0 and 5 change nothing, trackpad replaces the control,
    // trackpad again does not, and mouse replaces it once more.
    struct Case {
        int initial;
        std::vector<Step> steps;
    };
    using O = UserControlOptions;
    for (const Case& c : {Case{O::mouse,
                               {{O::mouse, false},
                                {0, false},
                                {5, false},
                                {O::trackpad, true},
                                {O::trackpad, false},
                                {O::mouse, true}}},
                          Case{O::touch, {{O::keyboard, true}, {O::touch, true}}},
                          // An unknown code at initialise built the touch control.
                          Case{7, {{O::touch, false}, {O::mouse, true}}}}) {
        config->userControlMethod = c.initial;
        build();
        for (const Step& step : c.steps) {
            // Holding the old control keeps it alive across the switch. If it were freed, the new
            // one could be given the same address, and the comparison below would miss the change.
            auto before = world->hitControl();
            ASSERT_TRUE(before);
            world->messageBus().switchControl.dispatch(step.code);
            EXPECT_EQ(world->hitControl() != before, step.changes) << c.initial << " -> " << step.code;
            // Holds whether or not the code changed anything, so an unknown or repeated code must
            // not leave the world without input.
            EXPECT_TRUE(world->hitControl()->isAttached());
            if (step.changes) {
                EXPECT_TRUE(isControlOfMethod(*world->hitControl(), step.code));
                // A replaced control must stop listening, or one press would be taken by two
                // controls.
                EXPECT_FALSE(before->isAttached());
            }
        }
        world->dispose();
    }
}

TEST_F(TennisTest, ASwitchWhileTheControlIsDetachedKeepsTheNewOneListening) {
    config->userControlMethod = UserControlOptions::mouse;
    build();
    auto before = world->hitControl();
    before->detach();  // the scorecard is up
    // The detached state is not carried over to the replacement: code that detaches a control for
    // a while has to detach the new one again if a switch comes in between.
    world->messageBus().switchControl.dispatch(UserControlOptions::trackpad);
    EXPECT_FALSE(before->isAttached());
    EXPECT_TRUE(world->hitControl()->isAttached()) << "a control attaches itself when built";
}

TEST_F(TennisTest, ACursorManagerOnlyForMouseOrKeyboardWhereNativeCursorsExist) {
    struct Case {
        int method;
        bool native;
        bool made;
    };
    for (Case c :
         {Case{UserControlOptions::mouse, true, true}, Case{UserControlOptions::keyboard, true, true},
          Case{UserControlOptions::trackpad, true, false}, Case{UserControlOptions::touch, true, false},
          Case{UserControlOptions::mouse, false, false}}) {
        // The cursor state is static and outlives a world, so each case begins from a reset.
        platform::Mouse::reset();
        // Set before build(), which decides whether a cursor manager is made.
        platform::Mouse::setSupportsNativeCursor(c.native);
        config->userControlMethod = c.method;
        build();
        EXPECT_EQ(world->cursorManager() != nullptr, c.made) << c.method << " native " << c.native;
        if (c.made) {
            world->start();
            // The cursor is looked at after start(), and pause() must give the ordinary one back
            // so that a menu over the court is usable.
            EXPECT_EQ(platform::Mouse::cursor(), "rightRacquet");
            world->pause();
            EXPECT_EQ(platform::Mouse::cursor(), "auto") << "the match world hides it on pause";
        }
        world->dispose();
    }
    // Leaves the shared cursor state as other tests expect to find it.
    platform::Mouse::reset();
}

TEST_F(TennisTest, APressOnThePauseButtonNeverReachesTheTouchControl) {
    build();
    world->start();
    auto& control = *world->hitControl();
    auto toggles = counter(world->messageBus().togglePause);
    auto& stage = *screen.stage;
    auto* button = component<Display>("pausebutton").displayObject.get();
    ASSERT_NE(button, nullptr);
    // Bounds are asked for in stage coordinates because the pointer calls take them; the middle of
    // the box is sure to lie within the bounds.
    const auto box = button->getBounds(stage);
    const double x = box.x + box.width / 2, y = box.y + box.height / 2;

    stage.pointerDown(x, y);
    // Checked while the pointer is still down, because a press that leaked through would already
    // count as a stroke before the release.
    EXPECT_FALSE(control.wouldHit());
    stage.pointerUp(x, y);
    // The request comes with the release on the same spot, as a click, and not with the press.
    EXPECT_EQ(*toggles, 1) << "the click asks for the pause";

    // The other half of the proof: the same control does take a press away from the button, here
    // 20 pixels above the middle of the lower edge.
    stage.pointerDown(stage.stageWidth() / 2.0, stage.stageHeight() - 20.0);
    EXPECT_TRUE(control.isHit()) << "a press on the court is a stroke";
    stage.pointerUp(stage.stageWidth() / 2.0, stage.stageHeight() - 20.0);
}

TEST_F(TennisTest, AnIncompleteConfigurationIsLoggedAndBuildsNothing) {
    struct Case {
        const char* missing;
        // A plain function pointer is enough, as lambdas that capture nothing convert to it.
        void (*clear)(MatchConfig&);
    };
    for (Case c : {Case{"venue", [](MatchConfig& m) { m.venue.reset(); }},
                   Case{"player", [](MatchConfig& m) { m.player.reset(); }},
                   Case{"opponent", [](MatchConfig& m) { m.opponent.reset(); }},
                   Case{"playerRacquet", [](MatchConfig& m) { m.setPlayerRacquet(nullptr); }},
                   Case{"opponentRacquet", [](MatchConfig& m) { m.opponentRacquet.reset(); }}}) {
        // Begun ahead, the start refuses it quietly and leaves the reason to initialise.
        for (const bool ahead : {false, true}) {
            config = exampleMatchConfig(std::make_shared<VenueConfig>("park", "Hard", "Park1", "Park2"));
            c.clear(*config);
            // Made anew on each pass, so an error logged for an earlier case cannot satisfy the
            // check for this one.
            platform::LogCapture log;
            world = std::make_shared<Tennis>(root, nullptr);
            if (ahead) {
                // Refused for the missing part and not for the time allowed of zero: the same call
                // with a full configuration is a matter of how much time it gets.
                EXPECT_FALSE(world->prepareStart(config, false, std::chrono::milliseconds(0))) << c.missing;
                EXPECT_FALSE(log.contains(c.missing, platform::LogLevel::Error)) << c.missing;
            }
            world->initialise(config, false, false);
            EXPECT_TRUE(log.contains(c.missing, platform::LogLevel::Error)) << c.missing;
            EXPECT_FALSE(world->initialised());
            // The refusal has to come before anything is added; a half-built world would leave
            // entities or systems behind here.
            EXPECT_EQ(engine().entities().size(), 0u);
            EXPECT_EQ(engine().numSystems(), 0u);
            EXPECT_FALSE(world->hitControl());
            auto started = counter(world->messenger.matchStarted);
            // The calls a screen may make on its world must be harmless when nothing was built,
            // and start() and restart() must not report a match that does not exist.
            world->start();
            world->restart();
            world->pause();
            world->resume();
            world->handleBackButton();
            world->prepareToHide();
            EXPECT_EQ(*started, 0);
            world->dispose();
        }
    }
}

// A world begun ahead and let go before initialise (the user went back from the card) ends its
// workers' jobs and keeps no picture, whether disposed or just dropped, at any piece.
TEST_F(TennisTest, AWorldBegunAheadAndLetGoKeepsNoPictureAndBuildsNothingMore) {
    const std::size_t picturesBefore = platform::BitmapData::liveCount();
    // prepareStart answers true while pieces remain, so three calls give true, true and false.
    // Stopping after 1, 2 or 3 of them lets go of the world at each stage.
    for (const int pieces : {1, 2, 3}) {
        for (const bool disposed : {true, false}) {
            world = std::make_shared<Tennis>(root, nullptr);
            // A single worker makes it likely that jobs are still waiting when the world is let
            // go, which is the state this test is after.
            world->setStartThreads(1);
            // Patient enough that each call does its piece: queued, court pictures, clips.
            for (int i = 0; i < pieces; ++i)
                EXPECT_EQ(world->prepareStart(config, false, std::chrono::seconds(30)), i + 1 < 3);
            if (disposed) {
                world->dispose();
                // A disposed world refuses both ways of building, so a late call from a screen
                // cannot bring pictures back.
                world->initialise(config, false, false);
                EXPECT_FALSE(world->initialised());
                EXPECT_FALSE(world->prepareStart(config, false, std::chrono::milliseconds(0)));
                EXPECT_EQ(root->numChildren(), 0);
            }
            // In the pass without dispose() the destructor alone has to end the jobs and free the
            // pictures.
            world.reset();
            EXPECT_EQ(platform::BitmapData::liveCount(), picturesBefore) << pieces << " " << disposed;
        }
    }
}

TEST_F(TennisTest, ADisposeAskedForDuringTheUpdateRunsAfterIt) {
    build();
    world->start();
    // Held here: the world and its engine go before the test reads them.
    auto firstProbe = std::make_shared<testing::ProbeSystem>();
    auto lastProbe = std::make_shared<testing::ProbeSystem>();
    auto& first = engine().addSystem(firstProbe, P::updateMatch);
    auto& last = engine().addSystem(lastProbe, P::postRender);
    // Starts as true so that the check at the end fails if the callback does not run at all.
    bool disposedDuringUpdate = true;
    first.onUpdate = [&](double) {
        // Asks for disposal from the first system of the update, while the engine is still walking
        // its list. The world has to put it off, or the systems behind this one would be removed
        // under the walk.
        world->dispose();
        disposedDuringUpdate = world->disposed();
    };
    // The screen drops the world from inside a report of this update.
    std::weak_ptr<Tennis> weak = world;
    last.onUpdate = [&](double) { world.reset(); };
    frame(0.02);
    EXPECT_FALSE(disposedDuringUpdate);
    EXPECT_EQ(last.steps.size(), 1u) << "the update ran to its end";
    EXPECT_TRUE(weak.expired()) << "released once the update returned";
}

// Pictures that are not on show are kept packed. This test goes through a change of ends and
// compares the stage pixel by pixel with one whose pictures were all drawn in full, so packing may
// not be visible at any stage.
TEST_F(TennisTest, TheChangeOfEndsLooksAsWithEveryCourtPictureAtHand) {
    build();
    world->start();
    auto& court = component<CourtBackground>("court");
    auto& blur = component<CourtBlur>("courtBlur");
    EXPECT_TRUE(court.data2->packed());
    // The same court drawn in full, none of it packed.
    CourtBackgroundCreator full(*config->venue, nullptr);
    full.createDisplays();
    // Pairs each picture of the world with its twin drawn in full; the lookup below goes by the
    // first of the two.
    const std::pair<std::shared_ptr<platform::BitmapData>, std::shared_ptr<platform::BitmapData>> same[] = {
        {court.data1, full.data1},
        {court.data2, full.data2},
        {blur.blur1, full.blur1},
        {blur.blur2, full.blur2}};
    auto shot = [this] {
        auto picture = platform::BitmapData::create(screen.stage->stageWidth(), screen.stage->stageHeight());
        screen.stage->render(*picture);
        return picture;
    };
    // The stage as it shows now, against the same tree showing the pictures drawn in full.
    auto expectAsDrawnInFull = [&](const char* when) {
        SCOPED_TRACE(when);
        auto seen = shot();
        // Remembers which bitmap showed which picture, so the swap can be undone after the second
        // shot.
        std::vector<std::pair<platform::Bitmap*, std::shared_ptr<platform::BitmapData>>> shown;
        for (platform::Bitmap* bitmap : {court.image.get(), blur.overlay.get(), blur.overlay2.get()})
            for (const auto& [kept, drawn] : same)
                if (bitmap->bitmapData() == kept) {
                    shown.emplace_back(bitmap, kept);
                    bitmap->setBitmapData(drawn);
                }
        auto expected = shot();
        // Puts the world's own pictures back. Otherwise the later stages would compare the full
        // pictures with themselves, and the check of the court's picture after the change would
        // fail.
        for (auto& [bitmap, kept] : shown)
            bitmap->setBitmapData(kept);
        EXPECT_EQ(seen->compare(*expected), platform::BitmapData::CompareResult::Equal);
    };
    MessageBus& bus = world->messageBus();
    bus.blurCourt.dispatch();
    // Thirty frames of 1/30 make one second, and each stays below the 0.05 cap, so the world sees
    // the whole second.
    for (int i = 0; i < 30; ++i)
        frame(1.0 / 30);
    expectAsDrawnInFull("blurred");
    bus.changeEnds.dispatch(false);
    // The cross-fade packs the court under the blur before the other end's blur is unpacked; the
    // other end's court comes only after the cross-fade, once the blur shown before is packed again.
    court.pictures->wait();
    EXPECT_TRUE(court.data2->packed());
    EXPECT_TRUE(blur.blur2->packed());
    // The cap turns this into a step of 0.05, enough to take in the unpacked blur while the
    // cross-fade is still going on.
    frame(0.1);
    EXPECT_TRUE(court.data1->packed());
    EXPECT_FALSE(blur.blur2->packed());
    expectAsDrawnInFull("cross-fading");
    // Six steps of 0.05 add 0.3 seconds, which carries the world past the cross-fade to the other
    // end's court.
    for (int i = 0; i < 6; ++i)
        frame(0.05);
    EXPECT_EQ(court.image->bitmapData(), court.data2);
    // Whether the court's pixels have come in yet or not, the blur covers it.
    expectAsDrawnInFull("blurred at the other end");
    court.pictures->arrive();
    expectAsDrawnInFull("blurred at the other end, its court come in");
    bus.unBlurCourt.dispatch();
    for (int i = 0; i < 30; ++i)
        frame(1.0 / 30);
    expectAsDrawnInFull("at the other end");
    // Once the workers are done, the first end's court and blur must be packed, the mirror of the
    // start, when it was the other end's court.
    court.pictures->wait();
    EXPECT_TRUE(court.data1->packed());
    EXPECT_TRUE(blur.blur1->packed());
}

// The start queues the clips shown after a point on one worker: dropped while they bake, the
// world waits only for the clip in hand, and keeps none of their pictures.
TEST_F(TennisTest, ADisposeWhileTheLateClipsBakeLeavesNoPictureOfThem) {
    // Counted before the world exists, so any picture of its own that it leaves behind shows as a
    // difference.
    const std::size_t picturesBefore = platform::BitmapData::liveCount();
    world = std::make_shared<Tennis>(root, nullptr);
    world->setStartThreads(1);
    world->initialise(config, false, true);
    world->start();
    // One short frame lets the match begin and returns long before a full set of clips could be
    // expected, so the disposal comes early.
    frame(0.02);
    world->dispose();
    EXPECT_EQ(platform::BitmapData::liveCount(), picturesBefore);
}

TEST_F(TennisTest, DisposeLeavesNoListenerAndNoLivePicture) {
    const std::size_t picturesBefore = platform::BitmapData::liveCount();
    config->userControlMethod = UserControlOptions::touch;
    // The pracometer is switched on so that its system and pictures are part of what has to be
    // cleaned up.
    config->pracometer = true;
    build(true);
    world->start();
    // A sound that has finished waits in the pool for the next request.
    SoundPool::dispose(SoundPool::get("Bounce"));
    EXPECT_EQ(SoundPool::idleWrappers(), 1u);
    // Shows that the world did make pictures; without this the equal count after disposal could be
    // reached by drawing nothing.
    EXPECT_GT(platform::BitmapData::liveCount(), picturesBefore);
    // Adds the finish system, so the disposal also has to remove what joined the match late.
    world->messageBus().matchComplete.dispatch();

    // The reference stays good after dispose() because the bus belongs to the world object, which
    // lives until the reset at the end of the test.
    MessageBus& bus = world->messageBus();
    world->dispose();

    EXPECT_EQ(SoundPool::idleWrappers(), 0u);
    EXPECT_EQ(platform::BitmapData::liveCount(), picturesBefore);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(engine().entities().size(), 0u);
    EXPECT_EQ(engine().numSystems(), 0u);
    // Exactly one: the finish system must hear of its removal, and a second notice could make it
    // clean up twice.
    EXPECT_EQ(finishSystems.at(0)->removed, 1);
    EXPECT_EQ(world->gameTick().numListeners(), 0u);
    EXPECT_FALSE(world->gameTick().running());
    // The stage belongs to the fixture and outlives the world, so a listener left here would be
    // called for a world that is gone.
    for (const char* type : {platform::MouseEvent::mouseDown, platform::MouseEvent::mouseMove,
                             platform::MouseEvent::mouseUp, platform::MouseEvent::click, "keyDown"})
        EXPECT_FALSE(screen.stage->hasEventListener(type)) << type;
    // The counts cannot be negative, so the sum is zero only if each of them is. A message added
    // to the bus has to be added here too, or its leaks go unseen.
    const std::size_t busListeners =
        bus.bounce.numListeners() + bus.hitNet.numListeners() + bus.hitNetAndOver.numListeners() +
        bus.outOfBounds.numListeners() + bus.hitBall.numListeners() + bus.missBall.numListeners() +
        bus.notifyMessage.numListeners() + bus.notifyScore.numListeners() + bus.notifyDeuces.numListeners() +
        bus.preparePoint.numListeners() + bus.startPoint.numListeners() + bus.stopPoint.numListeners() +
        bus.pointComplete.numListeners() + bus.gameComplete.numListeners() + bus.startMatch.numListeners() +
        bus.restartMatch.numListeners() + bus.matchComplete.numListeners() +
        bus.partialCleanup.numListeners() + bus.exitMatch.numListeners() + bus.forfeitMatch.numListeners() +
        bus.pause.numListeners() + bus.resume.numListeners() + bus.blurCourt.numListeners() +
        bus.unBlurCourt.numListeners() + bus.changeEnds.numListeners() + bus.changeEndsNow.numListeners() +
        bus.showScorecard.numListeners() + bus.hideScorecardComplete.numListeners() +
        bus.togglePause.numListeners() + bus.backButton.numListeners() + bus.soundOff.numListeners() +
        bus.soundOn.numListeners() + bus.switchControl.numListeners() + bus.saveGame.numListeners() +
        bus.loadGame.numListeners();
    EXPECT_EQ(busListeners, 0u);
    const Messenger& m = world->messenger;
    // Covers the messages the world listens to from the screen's side, which is the other
    // direction in which a listener could be left behind.
    const ScreenMessages::Heard heard = m.heard();
    EXPECT_EQ(heard.rewardVideoAvailable.numListeners() + heard.rewardVideoStarted.numListeners() +
                  heard.rewardVideoPlayed.numListeners() + m.matchComplete.numListeners(),
              0u);

    world->dispose();  // a second dispose does nothing
    world.reset();
}

}  // namespace
}  // namespace lobwick::engine

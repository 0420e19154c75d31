/*
 * Runs a match world in ticks of 0.05 seconds and checks what its scorecard shows, which signals
 * go out and in which tick. make() hooks listeners to the signals, starts the world, spends tick 1
 * and empties the log, so a test's own first tick is number 2. The tests then open the card by
 * signals, a pause or a restart, and close it through its buttons, the back key or by letting it
 * close itself. A fade takes 0.2 seconds, or four ticks, and many of the expected tick numbers
 * follow from that.
 */
#include "engine/systems/ScorecardSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/common/Display.h"
#include "engine/components/match/Scorecard.h"
#include "engine/core/UserControl.h"
#include "engine/display/BitmapButton.h"
#include "engine/display/ScorecardContainer.h"
#include "engine/display/StandardButton.h"
#include "engine/systems/AudioSystem.h"
#include "engine/vo/Score.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine {
namespace {

// A match world whose scorecard is driven as the score keeper and the buttons drive it; every
// signal the card sends is written down with the number of the tick it came in.
class ScorecardSystemTest : public testing::WorldTest {
  protected:
    // The listeners are added before start(), so the log has these signals from the world's
    // beginning. A test that calls this again first disposes of the earlier world and resets it.
    Tennis& make(bool debug = false, bool autoPlay = false) {
        Tennis& w = build(debug, autoPlay);
        MessageBus& bus = w.messageBus();
        Messenger& m = w.messenger;
        note(bus.blurCourt, "blurCourt");
        note(bus.unBlurCourt, "unBlurCourt");
        note(bus.pause, "pause");
        note(bus.resume, "resume");
        note(bus.preparePoint, "preparePoint");
        note(bus.startPoint, "startPoint");
        note(bus.hideScorecardComplete, "hideScorecardComplete");
        note(bus.backButton, "backButton");
        note(m.scorecardShowing, "scorecardShowing");
        note(m.scorecardHiding, "scorecardHiding");
        note(m.resuming, "resuming");
        bus.saveGame.add([this](bool offered) { say(offered ? "saveGame(true)" : "saveGame(false)"); });
        m.gameComplete.add([this](bool won) { say(won ? "gameComplete(won)" : "gameComplete(lost)"); });
        m.changedVolume.add([this](double v) { say("changedVolume(" + std::to_string(int(v)) + ")"); });
        m.matchForfeitDialogue.add(
            [this](bool yes) { say(yes ? "forfeitDialogue(yes)" : "forfeitDialogue(no)"); });
        note(m.matchForfeit, "matchForfeit");
        w.start();
        // The match's own first tick prepares and starts the first point.
        tick();
        take();
        return w;
    }
    template <class S>
    void note(S& signal, std::string what) {
        signal.add([this, what] { say(what); });
    }
    // A signal sent between ticks carries the number of the tick before it: a back key pressed
    // after tick 6 is logged as 6, and what the next update does about it as 7.
    void say(const std::string& what) { log.push_back(std::to_string(ticks) + " " + what); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++ticks;
            frame(0.05);
        }
    }
    // What the score keeper sends after a game that does not end the match.
    void gameEnds(bool userWon) {
        // The result goes out first, as the replay offer and the value saveGame carries depend on
        // who won.
        world->messageBus().gameComplete.dispatch(userWon);
        world->messageBus().showScorecard.dispatch();
    }
    Scorecard& card() { return component<Scorecard>("scorecard"); }
    ScorecardContainer& box() { return *card().container; }
    bool shown() { return component<Display>("scorecard").visible; }
    std::vector<std::string> take() {
        auto out = std::move(log);
        log.clear();
        return out;
    }
    using Log = std::vector<std::string>;
    // Not set back when a test makes a second world, so a test with several worlds has to compare
    // with the current count, not with fixed numbers.
    int ticks = 0;
    Log log;
};

// The fade-in gives alpha 0.25 in tick 2 and 1 in tick 5. The press is taken in tick 6, and the
// fade-out runs from tick 7 to tick 10. preparePoint goes out as it starts and startPoint as it
// ends, which is the 0.2 seconds between them.
TEST_F(ScorecardSystemTest, ABetweenGamesCardFadesInThenClosingPreparesAtOnceAndStartsTheGame02sLater) {
    make();
    gameEnds(true);
    tick();
    EXPECT_EQ(take(), (Log{"2 blurCourt", "2 gameComplete(won)"}));
    EXPECT_TRUE(shown());
    EXPECT_NEAR(box().alpha(), 0.25, 1e-9);
    EXPECT_FALSE(world->hitControl()->isAttached());
    tick(3);
    EXPECT_EQ(take(), (Log{"5 scorecardShowing"}));
    EXPECT_EQ(box().alpha(), 1);

    // The press is acted on at the next update; the fade-out begins at the one after.
    card().continueBtn()->click.dispatch();
    tick(2);
    EXPECT_EQ(take(), (Log{"7 unBlurCourt", "7 preparePoint", "7 scorecardHiding", "7 resuming"}));
    EXPECT_NEAR(box().alpha(), 0.75, 1e-9);
    tick(3);
    EXPECT_EQ(take(), (Log{"10 hideScorecardComplete", "10 startPoint", "10 saveGame(false)"}));
    EXPECT_FALSE(shown());
    EXPECT_TRUE(world->hitControl()->isAttached());
    EXPECT_FALSE(card().restartGameOnHide || card().saveGameOnHide);
}

TEST_F(ScorecardSystemTest, SaveGameSaysWhetherTheReplayOfALostGameWasOffered) {
    struct Case {
        bool userWon, videoReady;
        const char* saved;
    };
    for (const Case c : {Case{false, true, "saveGame(true)"}, Case{false, false, "saveGame(false)"},
                         Case{true, true, "saveGame(false)"}}) {
        SCOPED_TRACE(c.saved);
        make();
        // Added after make(), as it belongs to the new world's messenger. It answers from within
        // scorecardShowing, so the offer arrives when the card has fully faded in.
        world->messenger.scorecardShowing.add(
            [this, c] { world->messenger.rewardVideoAvailable(c.videoReady); });
        gameEnds(c.userWon);
        tick(4);
        EXPECT_EQ(card().replayBtn()->visible(), !c.userWon && c.videoReady);
        take();
        card().continueBtn()->click.dispatch();
        // One tick takes the press and four fade the card out. saveGame is the last signal of the
        // fourth, so it stands at the end of the log.
        tick(5);
        EXPECT_EQ(take().back(), std::to_string(ticks) + " " + c.saved);
        world->dispose();
        world.reset();
    }
}

// A match draws its card the first time it shows it, as the replay rules stand by then.
TEST_F(ScorecardSystemTest, TheCardIsDrawnWhenFirstShown) {
    make();
    tick(20);
    EXPECT_FALSE(card().card) << "nothing drawn while play goes on";
    EXPECT_EQ(box().numChildren(), 0);
    world->pause();
    ASSERT_TRUE(card().card);
    EXPECT_EQ(card().continueBtn()->parent(), &box());
    EXPECT_TRUE(box().visible());
    world->dispose();
    world.reset();

    make();
    // The offer comes before the card exists and before the game is lost, so it has to be
    // remembered until the card is drawn.
    world->messenger.rewardVideoAvailable(true);
    world->messageBus().gameComplete.dispatch(false);
    EXPECT_FALSE(card().card);
    world->messageBus().showScorecard.dispatch();
    tick();
    ASSERT_TRUE(card().card);
    EXPECT_TRUE(card().replayBtn()->visible()) << "the lost game's replay, offered before the card was drawn";
}

// Drawn at the first showing or at the match's start, the card and the court behind it look the
// same: after a lost game whose replay is offered, and paused again after closing.
TEST_F(ScorecardSystemTest, ACardDrawnWhenFirstShownLooksAsOneDrawnAtTheStart) {
    auto pictures = [this](bool drawnAtStart) {
        make();
        // Draws the card before it is needed, to compare with a run that leaves it to be drawn at
        // its first showing.
        if (drawnAtStart) card().build();
        std::vector<std::shared_ptr<platform::BitmapData>> out;
        auto shot = [&] {
            auto p = std::make_shared<platform::BitmapData>(static_cast<int>(screen.stage->stageWidth()),
                                                            static_cast<int>(screen.stage->stageHeight()));
            p->draw(*screen.stage);
            out.push_back(p);
        };
        world->messenger.rewardVideoAvailable(true);
        gameEnds(false);
        // Five ticks outlast the fade of four, so the picture is taken at full opacity. The ten
        // after the press are one to take it, four to fade and five of play before the pause.
        tick(5);
        shot();
        card().continueBtn()->click.dispatch();
        tick(10);
        world->pause();
        shot();
        world->dispose();
        world.reset();
        return out;
    };
    const auto early = pictures(true);
    const auto late = pictures(false);
    ASSERT_EQ(early.size(), late.size());
    for (std::size_t i = 0; i < early.size(); ++i)
        EXPECT_EQ(early[i]->compare(*late[i]), platform::BitmapData::CompareResult::Equal) << i;
}

TEST_F(ScorecardSystemTest, GoingToTheBackgroundShowsAPauseCardAtOnceThatResumesStartsAndSavesWhenClosed) {
    make();
    gameEnds(false);
    // The card is half faded in when the pause comes. The pause has to finish the showing itself,
    // without waiting for another tick.
    tick(2);
    take();
    world->pause();
    EXPECT_EQ(take(), (Log{"3 scorecardShowing", "3 pause"}));
    EXPECT_TRUE(shown());
    EXPECT_EQ(box().alpha(), 1);
    EXPECT_TRUE(box().visible());  // drawn before the tick stops
    EXPECT_TRUE(card().paused);
    EXPECT_FALSE(world->hitControl()->isAttached());

    // Coming back leaves the card up until the user closes it.
    world->resume();
    tick(10);
    EXPECT_TRUE(shown());
    EXPECT_EQ(take(), Log{});
    card().continueBtn()->click.dispatch();
    tick(5);
    // Closing ends both the pause and the break between games, so resume comes together with
    // startPoint and saveGame. Ticks 4 to 13 went by waiting, 14 takes the press, and the fade
    // runs from 15 to 18.
    EXPECT_EQ(take(), (Log{"15 unBlurCourt", "15 preparePoint", "15 scorecardHiding", "15 resuming",
                           "18 resume", "18 hideScorecardComplete", "18 startPoint", "18 saveGame(false)"}));
    EXPECT_FALSE(card().paused);
}

TEST_F(ScorecardSystemTest, ThePauseButtonAndTheBackKeyOpenAndCloseAPauseCard) {
    make();
    world->messageBus().togglePause.dispatch();
    tick();
    EXPECT_EQ(take(), (Log{"2 blurCourt", "2 pause"}));
    tick(4);
    take();
    // The handlers set flags at once; the hide begins at the next update.
    world->handleBackButton();
    tick(2);
    // Closing again during the fade-out starts it over from full opacity.
    world->messageBus().togglePause.dispatch();
    tick();
    // A fade-out that simply went on would be at 0.25 here, in its third tick. Starting over moves
    // its end from tick 10 to 12 and sends the three hiding signals again. No game was waiting to
    // start, so preparePoint and startPoint do not come.
    EXPECT_NEAR(box().alpha(), 0.75, 1e-9);
    tick(3);
    EXPECT_EQ(take(),
              (Log{"6 backButton", "7 unBlurCourt", "7 scorecardHiding", "7 resuming", "9 unBlurCourt",
                   "9 scorecardHiding", "9 resuming", "12 resume", "12 hideScorecardComplete"}));
}

TEST_F(ScorecardSystemTest, TheSoundButtonSwapsAndSwitchesTheDefaultVolume) {
    make();
    world->messageBus().togglePause.dispatch();
    tick(5);
    take();
    auto* audio = engine().getSystem<AudioSystem>();
    ASSERT_NE(audio, nullptr);
    card().soundOnBtn()->click.dispatch();
    tick();
    EXPECT_EQ(card().soundOnBtn()->parent(), nullptr);
    EXPECT_EQ(card().soundOffBtn()->parent(), &box());
    EXPECT_EQ(audio->defaultVolume(), 0);
    card().soundOffBtn()->click.dispatch();
    tick();
    EXPECT_EQ(card().soundOnBtn()->parent(), &box());
    EXPECT_EQ(card().soundOffBtn()->parent(), nullptr);
    EXPECT_EQ(audio->defaultVolume(), 1);
    EXPECT_EQ(take(), (Log{"7 changedVolume(0)", "8 changedVolume(1)"}));
}

TEST_F(ScorecardSystemTest, TheForfeitDialogOpensInFrontAndIsAnswered) {
    make();
    world->messageBus().togglePause.dispatch();
    tick(5);
    take();
    EXPECT_FALSE(card().forfeitDialog) << "made only when first opened";
    card().forfeitBtn()->click.dispatch();
    tick();
    ASSERT_TRUE(card().forfeitDialog);
    ASSERT_EQ(card().forfeitDialog->parent(), root.get());
    // The last child of a container is drawn over its siblings, which is what puts the dialog in
    // front.
    EXPECT_EQ(root->getChildIndex(card().forfeitDialog.get()), root->numChildren() - 1);
    // The back key closes only the dialog.
    world->handleBackButton();
    tick();
    EXPECT_EQ(card().forfeitDialog->parent(), nullptr);
    EXPECT_TRUE(shown());
    card().forfeitBtn()->click.dispatch();
    tick();
    card().forfeitYes()->click.dispatch();
    tick();
    // The back key is logged at 7 and answered as a no in tick 8. Opening the dialog again takes
    // tick 9, so the yes falls in tick 10. No scorecardHiding is among them: the card stayed up
    // throughout.
    EXPECT_EQ(take(),
              (Log{"7 backButton", "8 forfeitDialogue(no)", "10 forfeitDialogue(yes)", "10 matchForfeit"}));
    EXPECT_EQ(card().forfeitDialog->parent(), root.get());
}

TEST_F(ScorecardSystemTest, DebugWinAndLoseEndTheMatchAtOnce) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        // The handler serves both rounds, so the calls of the win are removed before those of the
        // loss are counted.
        handler->calls.clear();
        make(true);
        world->messageBus().togglePause.dispatch();
        tick(5);
        (win ? card().cheatWinBtn() : card().cheatLoseBtn())->click.dispatch();
        tick();
        ASSERT_EQ(handler->calls.size(), 1u);
        const auto& call = handler->calls[0];
        EXPECT_EQ(call.playerScore.won, win);
        EXPECT_EQ(call.opponentScore.won, !win);
        // The winner is credited with a single game, so a win gives the player one game in the
        // first set and a loss gives none.
        EXPECT_EQ(call.playerStats.set1, win ? 1 : 0);
        EXPECT_EQ(call.playerScore.totalGames, win ? 1 : 0);
        EXPECT_TRUE(card().startHide || card().hideTime > 0);
        world->dispose();
        world.reset();
    }
}

TEST_F(ScorecardSystemTest, UnderAutoPlayABetweenGamesCardClosesASecondAfterTheGameWasReported) {
    make(false, true);
    gameEnds(true);
    tick(26);
    const Log got = take();
    // Reported in tick 2, counted down over 20 ticks; the back key closes the card in that update.
    for (const char* line : {"2 gameComplete(won)", "22 backButton", "22 preparePoint", "25 startPoint"})
        EXPECT_NE(std::find(got.begin(), got.end(), line), got.end()) << line;
    EXPECT_FALSE(shown());
}

TEST_F(ScorecardSystemTest, UnderAutoPlayACardClosedBeforeItsSecondRanOutStaysClosed) {
    make(false, true);
    gameEnds(true);
    // The press comes in the middle of the fade-in. Tick 4 takes it, and the fade-out still runs
    // its full four ticks, from 5 to 8.
    tick(2);
    card().continueBtn()->click.dispatch();
    tick(40);
    const Log got = take();
    EXPECT_NE(std::find(got.begin(), got.end(), "8 startPoint"), got.end()) << ::testing::PrintToString(got);
    // The second ran out at tick 22 with nothing left to close: no pause card comes up.
    for (const char* line : {"backButton", "pause"})
        EXPECT_EQ(
            std::count_if(got.begin(), got.end(),
                          [line](const std::string& l) { return l.ends_with(std::string(" ") + line); }),
            0)
            << line;
    EXPECT_FALSE(shown());
    EXPECT_FALSE(card().paused);
}

TEST_F(ScorecardSystemTest, ARestartedReplayClosesItsCardByItself) {
    // Set before make(), so the world is built with it.
    config->isReplay = true;
    make();
    world->restart();
    EXPECT_TRUE(shown());
    // The restart shows the card without a tick. Six ticks are enough for it to begin its own hide
    // and fade out over four, with no button pressed.
    tick(6);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(card().paused);
}

}  // namespace
}  // namespace lobwick::engine

/*
 * Takes a match view from its pre-match card to its pause card and checks when the world is built,
 * when the match is saved and reported, and what Back does in each phase. Tests move the view on
 * with step(n): after Play two ticks pass, the third builds the world, the fourth starts the
 * card's fade and the fifth starts the match. Views are held by reference, so a test that reads
 * one after leaving it first takes a shared_ptr. The banner tests store match counts and
 * configuration before the match starts, then pause, because the banner belongs to the pause card.
 */
#include <cmath>

#include "menus/matchView/GameViewFixture.h"
#include "platform/random/RandomSource.h"
#include "shell/Adverts.h"
#include "widgets/BackButton.h"

namespace lobwick::menus::test {
namespace {

// Every draw answers the same number.
class FixedRandom : public platform::RandomSource {
  public:
    explicit FixedRandom(double value) : _value(value) {}
    double next() override { return _value; }

  private:
    double _value;
};

// Counts worldBuilt signals from this call on, so it has to be called before the ticks that build.
// The slot shares ownership of the number, which keeps it valid whichever of the view and the test
// lets go first.
std::shared_ptr<int> countWorlds(GameViewBase& view) {
    auto n = std::make_shared<int>(0);
    view.worldBuilt().add([n] { ++*n; });
    return n;
}

TEST_F(GameViewTest, TheCardWaitsForPlayWithABackButtonUnlessTheMatchIsAReplayOrATutorial) {
    struct Case {
        const char* name;
        bool replay;
        std::string mode;
        bool backShown;
        bool startsAlone;
    } cases[] = {
        {"a club match", false, "club", true, false},
        {"a replay", true, "club", false, true},
        {"a tutorial match", false, "tutorial", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = clubMatch();
        config->isReplay = c.replay;
        config->gameMode = c.mode;
        GameView& view = startClubMatch(config);
        ASSERT_TRUE(view.tip());
        ASSERT_TRUE(view.backButton());
        // The button exists in all three cases; being shown means being a child of the view, so
        // the parent is compared and not the pointer tested for null.
        EXPECT_EQ(view.backButton()->parent() == &view, c.backShown);
        EXPECT_EQ(view.backButton()->name(), "backBtn");
        // Six ticks are one more than a match needs after Play, so a match that has not started by
        // now is waiting for Play and is not merely slow.
        step(6);
        EXPECT_EQ(view.game() != nullptr, c.startsAlone);
        EXPECT_EQ(view.matchHasStarted(), c.startsAlone);
        // Back before the match started goes back where it came from, shown button or not.
        if (!c.startsAlone) {
            pressBack();
            settle();
            EXPECT_EQ(current(), "ClubMenu");
        }
        // Leaves the view so that the next case starts from the menu; the replay case is still in
        // its running match here.
        show([&] { app->showView(app->makeScreen("ClubMenu")); });
    }
}

TEST_F(GameViewTest, PlayBuildsTheWorldOnTheThirdTickFadesTheCardAndStartsASavedMatch) {
    GameView& view = startClubMatch();
    auto worlds = countWorlds(view);
    view.tip()->dispatchPlay();
    step(2);
    EXPECT_EQ(*worlds, 0);
    EXPECT_FALSE(view.game());
    step(1);
    EXPECT_EQ(*worlds, 1);
    ASSERT_TRUE(view.game());
    // The world exists while the card still covers it: play and the saved match both wait for the
    // end of the fade.
    EXPECT_FALSE(view.game()->playing());
    EXPECT_TRUE(view.tip());
    EXPECT_FALSE(configurator().hasStoredMatch());
    step(2);  // the fade starts, then ends
    EXPECT_FALSE(view.tip());
    EXPECT_FALSE(view.backButton());
    EXPECT_TRUE(view.game()->playing());
    EXPECT_TRUE(view.playing());
    EXPECT_TRUE(configurator().hasStoredMatch());
    EXPECT_TRUE(configurator().isBackupEnabled());
    // An assertion and not an expectation, because the event found by lastEvent is dereferenced
    // below.
    ASSERT_EQ(count("Match started"), 1);
    EXPECT_EQ(count("First match started"), 1);
    EXPECT_EQ(settings().retrieve(data::Id::firstMatchPlayed), 1);
    const auto* started = lastEvent("Match started");
    EXPECT_EQ(started->params.at("gameMode"), platform::AnalyticsValue("club"));
    EXPECT_EQ(started->params.at("player"), platform::AnalyticsValue(view.match()->player->id));
    EXPECT_EQ(started->params.at("opponent"), platform::AnalyticsValue(view.match()->opponent->id));
    // Once the match plays, Back is the world's (its pause card), not a cancel.
    pressBack();
    settle();
    EXPECT_EQ(current(), "GameView");
}

TEST_F(GameViewTest, BackBeforeTheMatchStartsCancelsItAndNothingIsBuiltOrSavedAfterwards) {
    struct Case {
        const char* name;
        bool play;
        int ticksAfterPlay;
        int worldsAtBack;
    } cases[] = {
        {"on the card", false, 0, 0},
        {"during the wait", true, 1, 0},
        {"during the fade", true, 4, 1},
    };
    // The three cases stop in different phases. Four ticks after Play the third has built the
    // world and the fourth has begun the fade, so one world is counted although the match has not
    // started.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameView& view = startClubMatch();
        // Back replaces the view on screen. This share keeps the object alive so that its state
        // can still be read after the menu is current.
        auto keep = std::dynamic_pointer_cast<GameView>(view.shared_from_this());
        auto worlds = countWorlds(view);
        if (c.play) view.tip()->dispatchPlay();
        step(c.ticksAfterPlay);
        EXPECT_EQ(*worlds, c.worldsAtBack);
        pressBack();
        settle();
        EXPECT_EQ(current(), "ClubMenu");
        // Ten ticks would be enough to build and start a match from any of the three phases, so a
        // wait or fade that survived the cancel would show up here.
        step(10);
        EXPECT_EQ(*worlds, c.worldsAtBack);
        EXPECT_FALSE(keep->matchHasStarted());
        EXPECT_FALSE(keep->game());
        EXPECT_FALSE(configurator().hasStoredMatch());
        EXPECT_EQ(count("Match started"), 0);
    }
}

TEST_F(GameViewTest, TheBackgroundDoesNothingBeforeTheMatchStartsAndSavesAndPausesItAfter) {
    GameView& view = startClubMatch();
    view.tip()->dispatchPlay();
    step(4);  // the card fades
    ASSERT_TRUE(view.game());
    // The world is already built at this point, but the match is one tick short of starting, so
    // going to the background must leave the store empty.
    app->enterBackground();
    app->returnFromBackground();
    EXPECT_FALSE(configurator().hasStoredMatch());
    step(1);
    ASSERT_TRUE(view.matchHasStarted());
    EXPECT_TRUE(view.game()->playing());

    // Removes the match saved at the start; the one found after enterBackground can then only come
    // from that call.
    configurator().clearAll();
    app->enterBackground();
    EXPECT_TRUE(configurator().hasStoredMatch()) << "saved on the way out";
    EXPECT_FALSE(view.game()->gameTick().running());
    app->returnFromBackground();
    EXPECT_TRUE(view.game()->gameTick().running());
}

TEST_F(GameViewTest, TheScorecardBannerFollowsTheRampOfCompletedMatches) {
    struct Case {
        const char* name;
        double matches, start, always, draw;
        bool shown;
    } cases[] = {
        {"7 of 5..10, drawn under 3/6", 7, 5, 10, 0.49, true},
        {"7 of 5..10, drawn over 3/6", 7, 5, 10, 0.51, false},
        {"at the always value", 10, 5, 10, 0.99, true},
        {"above the always value", 25, 5, 10, 0.99, true},
        {"below the start", 4, 5, 10, 0.0, false},
        {"both values missing", 0, NAN, NAN, 0.99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scope that refers to it, so it is destroyed after that scope has
        // ended. Both last for one case, which gives each case its own draw.
        FixedRandom random(c.draw);
        platform::ScopedRandomSource scoped(random);
        settings().store(data::Id::matchesWon, c.matches);
        // Losses are set to zero so that the number of completed matches is exactly c.matches.
        settings().store(data::Id::matchesLost, 0);
        setConfig({{"matchesToStartShowMatchBanner", c.start}, {"matchesToAlwaysShowMatchBanner", c.always}});
        GameView& view = startClubMatch();
        playToStart(view);
        view.pauseGame();  // the pause card is a scorecard
        // A missing advert and one that is not shown both count as no banner. For 7 matches in
        // 5..10 the chance is 3/6, so a draw of 0.49 shows it and 0.51 does not.
        EXPECT_EQ(view.scorecardAdvert() && view.scorecardAdvert()->shown(), c.shown);
        if (view.scorecardAdvert()) {
            EXPECT_TRUE(view.scorecardAdvert()->created());
        }
        show([&] { app->showView(app->makeScreen("ClubMenu")); });
    }
}

TEST_F(GameViewTest, NoBannerDuringOnboardingOrUnderAHostessCardAndTheBannerGoesWithTheView) {
    // With both limits at 0 even a player without a single match has reached the always value, so
    // a missing banner below is due to the onboarding or the open card and not to the draw.
    setConfig({{"matchesToStartShowMatchBanner", 0}, {"matchesToAlwaysShowMatchBanner", 0}});
    completeOnboarding(false);
    GameView& first = startClubMatch();
    playToStart(first);
    first.pauseGame();
    EXPECT_FALSE(first.scorecardAdvert());

    completeOnboarding(true);
    GameView& view = startClubMatch();
    playToStart(view);
    // The card's first racquet message is open.
    ASSERT_TRUE(app->isOverlayVisible());
    view.pauseGame();
    EXPECT_FALSE(view.scorecardAdvert());
    app->hideHostessOverlay();
    // The earlier pause made no banner while the message was open, so the match is paused again
    // now that it is closed.
    view.pauseGame();
    ASSERT_TRUE(view.scorecardAdvert());
    // Shares the banner so that disposed() can be asked after the view has gone.
    std::shared_ptr<shell::ScorecardBanner> banner = view.scorecardAdvert();
    EXPECT_TRUE(banner->shown());
    show([&] { app->showView(app->makeScreen("ClubMenu")); });
    EXPECT_TRUE(banner->disposed());
}

}  // namespace
}  // namespace lobwick::menus::test

// The slam draw screen as a user meets it: the computer matches one every half second, the user's
// match offered with Play, the forfeit panel, forfeit and save per edition, the name tag's side, a
// draw that is already over, and seeds missing from the players database.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "SlamDrawFixture.h"
#include "data/postMatch/PostSlamScoreHandler.h"
#include "data/services/MatchConfigurator.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"

namespace lobwick::menus::test {
namespace {

// Sixteen seeds make eight first-round pairs: seven between computer players and one with the
// user. At one tick per half second the seven matches take 3.5 s and the eighth tick, at 4 s,
// offers the user's match. The steps are 0.3 s and then eight of 0.5 s, so each check falls about
// 0.3 s after one tick and 0.2 s before the next, clear of either edge. The 4300 ms used in other
// tests is the same sum, 300 + 8 * 500.
TEST_F(SlamDrawTest, ANewDrawPlaysSevenMatchesAtHalfSecondsThenOffersTheUsersMatch) {
    openNew("au2019", "female", 16);
    EXPECT_FALSE(playEnabled());
    EXPECT_EQ(text("nextMatchLevel"), "NOW PLAYING");
    EXPECT_EQ(text("nextMatchPlayers"), "LAST 16");
    // The bracket is drawn once when the screen is prepared, before any match is played. The later
    // counts all start from this one.
    EXPECT_EQ(draw()->bakes(), 1);
    // Windows 0.2 s into each half second: the k-th match is played by the end of the k-th.
    stepMs(300);
    // The first match has to wait its full half second as well; opening the draw must not play one
    // at once.
    EXPECT_EQ(playedPairs(), 0);
    for (int k = 1; k <= 7; ++k) {
        stepMs(500);
        EXPECT_EQ(playedPairs(), k) << "after " << k << " half seconds";
        // Exactly two names may glow after each match, so the pair lit by the previous one must
        // have been put out again.
        EXPECT_EQ(highlighted().size(), 2u) << "the match just played";
        // The seventh match is the last of the computer's, yet Play stays off even then: the offer
        // takes a tick of its own.
        EXPECT_EQ(playEnabled(), false);
    }
    stepMs(500);
    // Still seven, because the user's pair counts as played only when its result is entered.
    EXPECT_EQ(playedPairs(), 7);
    ASSERT_TRUE(playEnabled());
    EXPECT_EQ(draw()->bakes(), 1 + 7 + 1)
        << "once at prepare, after each computer match, for the user's match";
    // The user's tag and the first-round opponent glow; the computer pairs are back in shadow.
    const auto lit = highlighted();
    ASSERT_EQ(lit.size(), 2u);
    // The user's clip is named playerMe instead of player plus the position, and highlighted()
    // looks there only for the user's own position. Finding that position in the list therefore
    // shows that the tag itself is lit.
    EXPECT_NE(std::find(lit.begin(), lit.end(), youPosition()), lit.end());

    const auto& config = draw()->nextMatch();
    ASSERT_TRUE(config);
    // The players are kept in seed order from index 0, so seed 16 is at index 15.
    const auto& you = *draw()->status()->players[15];
    EXPECT_EQ(config->player->id, you.playerId);
    EXPECT_TRUE(config->player->userControlled);
    // The user is taken to be player1 of the pair and the opponent player2, as enterUserResult()
    // in the fixture does too.
    EXPECT_EQ(config->opponent->id, draw()->status()->getNextPlayerMatch()->player2->playerId);
    EXPECT_EQ(config->id, "au2019");
    EXPECT_EQ(config->gameMode, "au2019");
    // The level is the number of completed rounds plus one: 0 + 1 here, and 4 for a final.
    EXPECT_EQ(config->gameLevel, 1);
    ASSERT_TRUE(config->venue);
    EXPECT_EQ(config->venue->id, "melbournePark");
    EXPECT_EQ(config->numberOfSets(), 1);
    EXPECT_EQ(config->celebrationLevel, 1);
    EXPECT_EQ(text("nextMatchLevel"), "YOUR NEXT MATCH: LAST 16");
    EXPECT_EQ(text("nextMatchPlayers"), you.player->shortName + " vs " + config->opponent->shortName);

    // Nothing more happens while the user's match waits.
    stepMs(2000);
    // 2 s would be enough for four more ticks, so an unchanged count of 9 shows that the ticking
    // has no further effect once the match is offered.
    EXPECT_EQ(draw()->bakes(), 9);

    // Play does two things that are checked in turn below: it starts the match with a score
    // handler attached, and it writes the draw to the saved-match rows.
    ASSERT_TRUE(tap("playBtn"));
    settle();
    ASSERT_EQ(started.size(), 1u);
    const auto& played = *started.back();
    EXPECT_EQ(played.id, "au2019");
    EXPECT_TRUE(played.finishSystem);
    // The handler carries the draw's state through the match, so the result can be entered there
    // after the draw screen has gone. A plain score handler would fail this cast.
    auto handler = std::dynamic_pointer_cast<data::PostSlamScoreHandler>(played.postMatchScoreHandler);
    ASSERT_TRUE(handler) << "the slam's score handler";
    EXPECT_EQ(handler->you.playerId, you.playerId);
    ASSERT_TRUE(handler->finish);
    // The draw was saved with the match.
    auto saved = stores->currentMatchStore->retrieve();
    ASSERT_TRUE(saved && saved->slamStatus);
    EXPECT_EQ(*saved->slamId, "au2019");
    // The saved row and the handler must describe the same draw. If they differed, a match resumed
    // from the row would go on in another bracket than the one being played.
    EXPECT_EQ(*saved->slamStatus, handler->status->toJson());
}

// Follows the whole circle: the draw starts a match, the match's handler enters the result in the
// draw's state, and a new draw screen shows that state. The screen has to be built from the state
// alone, as nothing else is passed to it here.
TEST_F(SlamDrawTest, AWonMatchReturnsToTheDrawRebuiltOneRoundFurther) {
    openNew("en2015", "male", 2);
    stepMs(4300);
    ASSERT_TRUE(tap("playBtn"));
    settle();
    ASSERT_EQ(started.size(), 1u);
    // The config is copied out of the list because it is needed until the end of the match: its
    // handler is what links the result to the draw.
    const auto config = started.back();
    // The match won 6-2, entered as the match view would, then its end.
    engine::ScoreConfig mine, theirs;
    mine.set1 = 6;
    theirs.set1 = 2;
    engine::Score you, them;
    // One set wins the match here, since a new user's slam matches have a single set.
    you.sets = 1;
    // The score has to be stored before the match is ended: the draw opened by endMatch() shows
    // whatever the state holds by then.
    config->postMatchScoreHandler->storeScore(*config, mine, theirs, you, them);
    app->endMatch(&you, &them, false);
    settle();
    ASSERT_EQ(current(), "SlamDraw");
    EXPECT_EQ(draw()->status()->roundsComplete, 1);
    EXPECT_EQ(text("nextMatchPlayers"), "QUARTER-FINAL");
    // The 6 is the user's own games from the 6-2 set, looked up by the user's position in the
    // first round, which does not change as the rounds go on.
    EXPECT_EQ(text("score1_" + std::to_string(youPosition())), "6") << "redrawn from the state";
    stepMs(300);
    // Four pairs are left in the quarter-finals and one is the user's, so three ticks play the
    // computer matches and the fourth offers Play.
    for (int k = 1; k <= 3; ++k) {
        stepMs(500);
        EXPECT_EQ(playedPairs(), k);
    }
    stepMs(500);
    ASSERT_TRUE(playEnabled());
    EXPECT_EQ(draw()->nextMatch()->gameLevel, 2);
}

TEST_F(SlamDrawTest, ADrawSavedWithItsMatchReopensAsItWasAndOffersTheSameMatch) {
    openNew("au2019", "female", 16);
    stepMs(4300);
    ASSERT_TRUE(playEnabled());
    // Name and picture are kept before Play is tapped, while the screen still exists, to compare
    // with the reopened draw.
    const std::string opponent = draw()->nextMatch()->opponent->id;
    const auto before = shot("slams-test", "saved-draw-before");
    ASSERT_TRUE(host->screenshot(before));
    ASSERT_TRUE(tap("playBtn"));
    settle();
    // Only the app is closed. The stores stay, so what is read next is what Play wrote and not
    // anything left in the old screen.
    closeApp();

    // As start-up reads it back when the app stopped during the match.
    auto reread = stores->matchConfigurator->getSlamDrawView();
    ASSERT_TRUE(reread);
    openStored(*reread);
    ASSERT_EQ(current(), "SlamDraw");
    stepMs(800);
    ASSERT_TRUE(playEnabled());
    // One drawing at prepare and one for the offer. A third would mean that a first-round match
    // had been played again.
    EXPECT_EQ(draw()->bakes(), 2) << "no computer match left to play";
    EXPECT_EQ(draw()->nextMatch()->opponent->id, opponent);
    const auto after = shot("slams-test", "saved-draw-after");
    ASSERT_TRUE(host->screenshot(after));
    // Opened in binary so that no byte of the picture is changed on reading.
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Compared inside EXPECT_TRUE so that a failure prints the two file names and not the contents
    // of the pictures.
    EXPECT_TRUE(bytes(before) == bytes(after)) << "the same bracket picture: " << before << " " << after;
}

// Each round has half the pairs of the one before it, 4, 2 and 1, and one of them is the user's.
// That leaves 3, 1 and 0 computer matches, the second column of the cases. In the final the very
// first tick offers the match.
TEST_F(SlamDrawTest, LaterRoundsOfAStoredDrawPlayTheirComputerMatchesOnTheFirstRoundClips) {
    struct Case {
        int roundsDone;
        int computerMatches;
        const char* round;
        int celebration;
    };
    // Only the final is celebrated at level 2; the earlier rounds use level 1.
    const Case cases[] = {{1, 3, "QUARTER-FINAL", 1}, {2, 1, "SEMI-FINAL", 1}, {3, 0, "FINAL", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.round);
        closeApp();
        journal.clear();
        started.clear();
        // The screen is given this same shared status, so the rounds read through d further down
        // are the ones the screen is playing on.
        const auto d = playedDraw("fr2012", "male", 1, c.roundsDone);
        openStored(d);
        ASSERT_EQ(current(), "SlamDraw");
        EXPECT_EQ(text("nextMatchPlayers"), c.round);
        stepMs(300);
        EXPECT_EQ(playedPairs(), 0);
        for (int k = 1; k <= c.computerMatches; ++k) {
            stepMs(500);
            ASSERT_EQ(playedPairs(), k);
            // A computer match of a later round lights its players' first-round names.
            const auto lit = highlighted();
            std::vector<int> expected;
            const auto& round = d.status->rounds[static_cast<std::size_t>(c.roundsDone)];
            // Slots 2i and 2i + 1 form a pair. The loop does not stop at the first match found: a
            // later one overwrites it, so the pair left at the end is the one played last, given
            // that pairs are played from the top down. The user's own pair is left out.
            for (std::size_t i = 0; i < round.size(); i += 2)
                if (round[i].played && !round[i].player->isYou && !round[i + 1].player->isYou) {
                    // Only the first round has name clips that can glow, numbered by position from
                    // 1 to 16. A player of a later round is therefore found through the seed:
                    // seedMap turns it into the position where that player started.
                    expected = {d.status->seedMap[static_cast<std::size_t>(round[i].player->seed)],
                                d.status->seedMap[static_cast<std::size_t>(round[i + 1].player->seed)]};
                }
            // highlighted() lists positions from low to high, while the pair may come out either
            // way round.
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(lit, expected);
        }
        EXPECT_FALSE(playEnabled());
        stepMs(500);
        ASSERT_TRUE(playEnabled());
        // The same sum as in the first round with fewer matches: 5, 3 and 2 drawings for the three
        // cases.
        EXPECT_EQ(draw()->bakes(), 1 + c.computerMatches + 1);
        ASSERT_TRUE(draw()->nextMatch());
        EXPECT_EQ(draw()->nextMatch()->gameLevel, c.roundsDone + 1);
        EXPECT_EQ(draw()->nextMatch()->celebrationLevel, c.celebration);
        EXPECT_EQ(text("nextMatchLevel"), std::string("YOUR NEXT MATCH: ") + c.round);
    }
}

TEST_F(SlamDrawTest, TheForfeitPanelPausesTheComputerMatchesAndBackOpensAndClosesIt) {
    openNew("au2019", "male", 1);
    // Ticks at 0.5 s and 1 s have passed, and the third is about 0.2 s away when the panel opens.
    stepMs(1300);
    ASSERT_EQ(playedPairs(), 2);
    ASSERT_TRUE(tap("forfeitBtn"));
    EXPECT_TRUE(draw()->panelOpen());
    // Six half seconds go by under the panel, enough to play every match left if the countdown
    // were not held.
    stepMs(3000);
    EXPECT_EQ(playedPairs(), 2) << "paused under the panel";
    ASSERT_TRUE(tap("noBtn"));
    EXPECT_FALSE(draw()->panelOpen());
    // The countdown goes on where it stood: the third match within half a second.
    stepMs(500);
    EXPECT_EQ(playedPairs(), 3);

    // With no panel open, Back does the same as the forfeit button; with one open, the same as No.
    back();
    EXPECT_TRUE(draw()->panelOpen());
    stepMs(2000);
    EXPECT_EQ(playedPairs(), 3);
    back();
    EXPECT_FALSE(draw()->panelOpen());
    EXPECT_EQ(current(), "SlamDraw") << "Back never leaves the draw";

    // Once the user's match is offered, the panel leaves Play enabled and plays nothing more.
    stepMs(2500);
    ASSERT_TRUE(playEnabled());
    const int bakes = draw()->bakes();
    back();
    ASSERT_TRUE(draw()->panelOpen());
    EXPECT_FALSE(tap("playBtn")) << "the panel takes the taps";
    back();
    stepMs(1000);
    EXPECT_TRUE(playEnabled());
    // Closing the panel must not set off the offer a second time, which would show as one more
    // drawing.
    EXPECT_EQ(draw()->bakes(), bakes);
    EXPECT_TRUE(started.empty());
}

TEST_F(SlamDrawTest, ForfeitClearsTheSavedRowsAndOpensTheEditionsPlayerScreen) {
    struct Case {
        const char* slam;
        const char* gender;
        const char* screen;
        bool hasSave;
    };
    // The 2012 and 2013 draws have no save button and each edition has a player screen of its own.
    // The 2019 draw uses the one named for 2014, as does every later slam in these tests.
    const Case cases[] = {{"au2012", "male", "SlamMenu2012", false},
                          {"fr2013", "female", "SlamMenu2013", false},
                          {"en2019", "female", "SlamMenu2014", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slam);
        closeApp();
        shown.clear();
        openNew(c.slam, c.gender, 5);
        EXPECT_EQ(find("saveBtn") != nullptr, c.hasSave);
        // A draw saved with a match, and for the later editions one saved and left before.
        stores->matchConfigurator->storeSlam(*draw()->status()->players[4], *draw()->status());
        // The record's text is a mere filler: the test asks only whether the row is there
        // afterwards.
        if (c.hasSave) stores->progressStore->storeInProgressSlam(*draw()->status()->players[4], "{}");
        ASSERT_TRUE(tap("forfeitBtn"));
        ASSERT_TRUE(tap("yesBtn"));
        settle();
        EXPECT_EQ(current(), c.screen);
        ASSERT_TRUE(lastShown());
        EXPECT_EQ(lastShown()->slamId, c.slam);
        // The gender is compared for the screens of 2013 and later only.
        if (std::string(c.screen) != "SlamMenu2012") {
            EXPECT_EQ(lastShown()->gender, c.gender);
        }
        auto saved = stores->currentMatchStore->retrieve();
        // Holds when no saved match is left at all and also when one is left without a draw, since
        // the store may return either.
        EXPECT_FALSE(saved && saved->slamStatus) << "the saved-match rows are gone";
        EXPECT_FALSE(stores->progressStore->retrieveInProgressSlam(c.slam, c.gender));
        EXPECT_TRUE(started.empty());
    }
}

// The event is tied to completed rounds, not to computer matches played. The first half forfeits
// with none complete, the second with one, which is the smallest number that counts.
TEST_F(SlamDrawTest, AForfeitIsLoggedOnlyOnceARoundIsComplete) {
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    // Filters the sink anew at each call and by the exact event name, so other events, such as
    // those of the screens, do not disturb the count.
    auto forfeits = [&] {
        std::vector<platform::AnalyticsRecord> out;
        for (const auto& r : sink->records())
            if (r.kind == platform::AnalyticsRecord::Kind::Event &&
                r.name == "The Slams - AU2019 - forfeited")
                out.push_back(r);
        return out;
    };
    openNew("au2019", "female", 3);
    ASSERT_TRUE(tap("forfeitBtn"));
    ASSERT_TRUE(tap("yesBtn"));
    settle();
    EXPECT_TRUE(forfeits().empty()) << "nothing in the first round";

    closeApp();
    const auto d = playedDraw("au2019", "female", 3, 1);
    openStored(d);
    ASSERT_TRUE(tap("forfeitBtn"));
    ASSERT_TRUE(tap("yesBtn"));
    settle();
    const auto logged = forfeits();
    // The sink was not cleared in between, so the single record also confirms that the first
    // forfeit added nothing later on.
    ASSERT_EQ(logged.size(), 1u);
    ASSERT_TRUE(logged[0].params.count("player"));
    EXPECT_EQ(logged[0].params.at("player"), platform::AnalyticsValue(d.you->playerId));
}

TEST_F(SlamDrawTest, SaveAndLeaveKeepsTheDrawInProgressAndDropsTheSavedMatchRows) {
    openNew("us2017", "male", 7);
    stepMs(1300);
    stores->matchConfigurator->storeSlam(*draw()->status()->players[6], *draw()->status());
    // Taken before the tap, because draw() no longer finds a draw screen once the intro is shown.
    const std::string record = draw()->status()->toJson();
    ASSERT_TRUE(tap("saveBtn"));
    settle();
    // Saving leads to the intro, where the draw can be resumed, while a forfeit leads to the
    // player screen to start afresh.
    EXPECT_EQ(current(), "SlamIntro2014");
    ASSERT_TRUE(lastShown());
    EXPECT_EQ(lastShown()->slamId, "us2017");
    auto kept = stores->progressStore->retrieveInProgressSlam("us2017", "male");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->seed, 7);
    EXPECT_EQ(kept->status, record) << "the draw as it stood, two computer matches in";
    auto saved = stores->currentMatchStore->retrieve();
    // The two kinds of row exclude each other: if the saved-match rows stayed, start-up would
    // reopen a draw that the user had put aside.
    EXPECT_FALSE(saved && saved->slamStatus);
}

TEST_F(SlamDrawTest, TheUsersNameTagSitsOnItsHalfOfTheBracket) {
    // In the 2012 draws seed 3 starts at position 8 and seed 4 at position 9.
    struct Case {
        int seed;
        int position;
        bool left;
    };
    // Positions 1 to 8 are on the left and 9 to 16 on the right. Positions 8 and 9 are the last
    // and the first of their halves, so a boundary wrong by one would put one of the tags on the
    // wrong side.
    for (const auto& c : {Case{3, 8, true}, Case{4, 9, false}}) {
        SCOPED_TRACE(c.position);
        closeApp();
        openNew("en2012", "male", c.seed);
        ASSERT_EQ(youPosition(), c.position);
        auto* bracket = draw()->bracket();
        EXPECT_FALSE(bracket->getChildByName("player" + std::to_string(c.position))) << "replaced by the tag";
        auto tag =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(bracket->getChildByName("playerMe"));
        ASSERT_TRUE(tag);
        // In the place of the clip it replaced: level with its neighbour in the pair.
        auto neighbour = bracket->getChildByName("player" + std::to_string(c.left ? 7 : 10));
        ASSERT_TRUE(neighbour);
        EXPECT_DOUBLE_EQ(tag->x(), neighbour->x());
        const auto b = tag->getBounds(bracket);
        // The bracket's origin is in its middle, so a tag whose centre has a negative x lies on
        // the left half.
        EXPECT_EQ(b.x + b.width / 2 < 0, c.left);
        const auto name = platform::ArtLibrary::textField(*tag, "playerName");
        EXPECT_EQ(name->text(),
                  seeds("en2012", "male")[static_cast<std::size_t>(c.seed - 1)]->player->shortName);
        // No time has been stepped, so the user's match is not offered yet and the tag must still
        // be dark.
        EXPECT_FALSE(platform::ArtLibrary::child(*tag, "highlight")->visible());
    }
}

TEST_F(SlamDrawTest, ADrawAlreadyOverOpensThePlayerMenuAndClearsItsRows) {
    struct Case {
        const char* slam;
        int rounds;
        bool lost;
        const char* screen;
    };
    // A draw ends either with a lost match or with the fourth win. With `lost` set only the last
    // round is lost, so the first case wins the last 16 and loses the quarter-final.
    const Case cases[] = {{"au2019", 2, true, "SlamMenu2014"},
                          {"au2019", 1, true, "SlamMenu2014"},
                          {"us2012", 4, false, "SlamMenu2012"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.slam) + " after " + std::to_string(c.rounds) +
                     (c.lost ? " lost" : " won"));
        closeApp();
        started.clear();
        const auto d = playedDraw(c.slam, "male", 2, c.rounds, c.lost);
        ASSERT_TRUE(d.status->isOver());
        // The app is made here and not left to openStored(), so that the rows can be written
        // before the draw opens and has to clear them.
        makeApp();
        stores->matchConfigurator->storeSlam(*d.you, *d.status);
        stores->progressStore->storeInProgressSlam(*d.you, d.status->toJson());
        openStored(d);
        // Time for four ticks, in which a draw that failed to notice its end would try to play or
        // offer a match.
        stepMs(2000);
        settle();
        EXPECT_EQ(current(), c.screen);
        EXPECT_TRUE(started.empty()) << "no match is built from a draw that is over";
        auto saved = stores->currentMatchStore->retrieve();
        EXPECT_FALSE(saved && saved->slamStatus);
        // The in-progress row is checked for the later editions only, the ones whose draws can be
        // saved and left.
        if (std::string(c.screen) == "SlamMenu2014") {
            EXPECT_FALSE(stores->progressStore->retrieveInProgressSlam(c.slam, "male"));
        }
    }
}

// Two kinds of gap are made: a row that is absent and a row whose player cannot be found. Both
// must leave an empty slot that loses to its opponent.
TEST_F(SlamDrawTest, MissingSeedsAreWalkoversAndTheScreenKeepsItsWayOut) {
    // Seed 12 has no row and seed 9's row names no player: their opponents (5 and 8) walk over.
    onLive("players.db", "DELETE FROM slams WHERE slamId = 'au2013' AND gender = 'female' AND seed = 12");
    onLive("players.db",
           "UPDATE slams SET playerId = 'nobody' WHERE slamId = 'au2013' AND gender = 'female' AND seed = 9");
    makeApp();
    auto mine = seeds("au2013", "female");
    // Only the deleted row shortens the list. Seed 9 keeps its entry, although it names no known
    // player.
    ASSERT_EQ(mine.size(), 15u);
    app->showSlamDraw(mine[0]);
    settle();
    ASSERT_EQ(current(), "SlamDraw");
    // Master positions: seed 12 at 4, seed 9 at 12.
    for (int position : {4, 12}) {
        auto* name = dynamic_cast<platform::TextField*>(nameChild(position, "playerName"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), "") << position;
    }
    stepMs(4000);
    ASSERT_TRUE(playEnabled());
    // The round is indexed from 0: position 3, seed 5, is slot 2 and position 11, seed 8, is slot
    // 10. Their missing opponents are in slots 3 and 11.
    const auto& round = draw()->status()->rounds[0];
    EXPECT_TRUE(round[2].won) << "seed 5 over the empty slot";
    EXPECT_TRUE(round[10].won) << "seed 8 over the empty slot";

    // A user whose opponent is missing is offered no match, but leaves through the panel.
    closeApp();
    makeApp();
    // Index 7 is still seed 8, as the only row removed comes after it. This user is drawn against
    // the seed 9 that names no player.
    app->showSlamDraw(seeds("au2013", "female")[7]);
    settle();
    stepMs(4000);
    // The wait is as long as the one that brought the offer above, so Play is off for want of an
    // opponent and not for want of time.
    EXPECT_FALSE(playEnabled());
    EXPECT_FALSE(draw()->nextMatch());
    back();
    ASSERT_TRUE(tap("yesBtn"));
    settle();
    EXPECT_EQ(current(), "SlamMenu2013");
    EXPECT_TRUE(started.empty());
}

}  // namespace
}  // namespace lobwick::menus::test

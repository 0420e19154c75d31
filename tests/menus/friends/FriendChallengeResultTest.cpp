// The challenge result screen as a user meets it: the arrows and the outcome event, the figures and
// the winner's label, the scorecard's texts and racquets, the challenge leaving the hub, and where
// rematch, continue and Back lead.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FriendChallengeResultFixture.h"
#include "data/db/Database.h"
#include "engine/utils/StringsStore.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/random/RandomSource.h"

namespace lobwick::menus::test {
namespace {

using engine::StringsStore;

// Paths inside the art the "background" child was baked from. The arrow test walks the whole list,
// so an arrow that a case doesn't name has to be hidden, not merely left unchecked.
const std::vector<std::string> kArrows = {"scorecard/p1gamesArrow", "scorecard/p1pointsArrow",
                                          "scorecard/p2gamesArrow", "scorecard/p2pointsArrow"};
// p1 is the user's side and p2 the friend's. The two chickens are parts of the art and are checked
// with drawn(); the other six must hold a character's end clip, which figure() tells by the number
// of children.
const std::vector<std::string> kFigures = {"p1playerChicken", "p1playerWin", "p1playerLose", "p1playerDraw",
                                           "p2playerChicken", "p2playerWin", "p2playerLose", "p2playerDraw"};

// Always the same draw: a test picks where in [0, 1) the venue is drawn.
class FixedRandom : public platform::RandomSource {
  public:
    // The source holds one number and repeats it for each draw, so code that draws more than once
    // gets the same value every time.
    explicit FixedRandom(double v) : value(v) {}
    double next() override { return value; }
    double value;
};

// One side's match: the games it won and the games its computer opponent won. The two sides of a
// challenge each play the computer, so their results are compared, not played against each other.
struct Games {
    int games, opponentGames;
};

// Who won is taken from the sides' statuses; the scores only decide between points and games. With
// 6-4 on both sides the games can't separate them, so the event is "winPoints"; 6-2 against 6-4
// gives "winGames".
TEST_F(FriendResultTest, OneArrowAndOneOutcomeEventByWhoWonAndHow) {
    const struct {
        const char* name;
        const char* status;
        const char* you;
        const char* friendStatus;
        // An empty score means played() is not called for that side, which leaves it without a
        // character and racquet colours as well as without a score.
        std::optional<Games> youScore, friendScore;
        const char* arrow;  // null: none shown
        const char* event;  // null: none logged
    } cases[] = {
        {"the user wins on points", "complete", "winner", "loser", Games{6, 4}, Games{6, 4},
         "scorecard/p1pointsArrow", "winPoints"},
        {"the user wins on games", "complete", "winner", "loser", Games{6, 2}, Games{6, 4},
         "scorecard/p1gamesArrow", "winGames"},
        {"the friend wins on points", "complete", "loser", "winner", Games{3, 6}, Games{3, 6},
         "scorecard/p2pointsArrow", "winPoints"},
        {"the friend wins on games", "complete", "loser", "winner", Games{4, 6}, Games{6, 1},
         "scorecard/p2gamesArrow", "winGames"},
        {"a draw", "complete", "draw", "draw", Games{6, 3}, Games{6, 3}, nullptr, "draw"},
        {"the friend chickened out", "cancelled", "played", "cancelled", Games{6, 3}, std::nullopt, nullptr,
         nullptr},
        {"the user forfeited", "cancelled", "cancelled", "played", std::nullopt, Games{6, 3}, nullptr,
         nullptr},
        // A winner beside a side without a score cannot have won on points.
        {"a winner beside no score", "complete", "winner", "loser", Games{6, 3}, std::nullopt,
         "scorecard/p1gamesArrow", "winGames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
        // Installed before the screen opens, because the outcome is logged while it is being
        // prepared. A recorder made anew for each case keeps one case's event out of the next
        // one's count.
        platform::ScopedAnalyticsSink scoped(sink);
        auto shown = challenge(c.status, c.you, c.friendStatus);
        if (c.youScore) played(*shown->you, c.youScore->games, c.youScore->opponentGames);
        if (c.friendScore) played(*shown->friend_, c.friendScore->games, c.friendScore->opponentGames);
        ASSERT_TRUE(open(shown));
        // The null check has to come first: comparing a std::string with a null pointer is
        // undefined. Each arrow is the expected one in some case, which also proves its path,
        // since drawn() answers false for a path that doesn't exist.
        for (const auto& arrow : kArrows)
            EXPECT_EQ(drawn("background", arrow), c.arrow && arrow == c.arrow) << arrow;
        // Logged once the screen is prepared, before any button is used.
        const auto events = sink->events("Quick challenge outcome");
        // A forfeit by either side must log nothing at all, while a finished challenge logs
        // exactly one event, a draw included.
        if (c.event) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].params.at("result"), platform::AnalyticsValue(std::string(c.event)));
        } else {
            EXPECT_TRUE(events.empty());
        }
        // open() makes an app only when there is none, so each case ends its own to let the next
        // one start from a fresh screen.
        closeApp();
    }
}

// The label follows the forfeit even when nobody has played, but a figure needs a character. So
// when the user forfeits first, "p2winner" is shown with the chicken on p1 and no figure on p2's
// side.
TEST_F(FriendResultTest, FiguresAndTheWinnersLabelByHowTheChallengeEnded) {
    const struct {
        const char* name;
        const char* status;
        const char* you;
        const char* friendStatus;
        // Whether played() is called for the side, which is also what gives it the character its
        // end clip is made for.
        bool youPlayed, friendPlayed;
        std::set<std::string> figures;  // shown: end clips, and the chickens as drawn
        const char* label;              // "p1winner", "p2winner" or "draw"
    } cases[] = {
        {"the user won",
         "complete",
         "winner",
         "loser",
         true,
         true,
         {"p1playerWin", "p2playerLose"},
         "p1winner"},
        {"the friend won",
         "complete",
         "loser",
         "winner",
         true,
         true,
         {"p1playerLose", "p2playerWin"},
         "p2winner"},
        {"a draw", "complete", "draw", "draw", true, true, {"p1playerDraw", "p2playerDraw"}, "draw"},
        {"the friend chickened out before playing",
         "cancelled",
         "played",
         "cancelled",
         true,
         false,
         {"p1playerWin", "p2playerChicken"},
         "p1winner"},
        {"the user forfeited after the friend played",
         "cancelled",
         "cancelled",
         "played",
         false,
         true,
         {"p1playerChicken", "p2playerWin"},
         "p2winner"},
        {"the user forfeited first",
         "cancelled",
         "cancelled",
         "challenged",
         false,
         false,
         {"p1playerChicken"},
         "p2winner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = challenge(c.status, c.you, c.friendStatus);
        // The scores are the same in every case where a side played, even in the draw, so the
        // figures and the label can only come from the statuses.
        if (c.youPlayed) played(*shown->you, 6, 3);
        if (c.friendPlayed) played(*shown->friend_, 6, 4);
        ASSERT_TRUE(open(shown));
        // The whole list is checked, so a second figure left standing on the same side fails the
        // case too.
        for (const auto& f : kFigures) {
            const bool expected = c.figures.count(f) > 0;
            if (f.find("Chicken") != std::string::npos)
                EXPECT_EQ(drawn("background", f), expected) << f;
            else
                EXPECT_EQ(figure(f), expected) << f;
        }
        // Exactly one of the three labels may be drawn; the other two are checked to be hidden.
        for (const char* label : {"p1winner", "p2winner", "draw"})
            EXPECT_EQ(drawn("overlay", label), std::string(label) == c.label) << label;
        const bool draw = std::string(c.label) == "draw";
        // Both winner labels carry the same string; only their place tells who won.
        EXPECT_EQ(text("overlay", c.label), StringsStore::get(draw ? "fcDraw" : "fcWinner"));
        // The background's art has an "overlay" part of its own. It must stay out of that picture,
        // because the overlay is baked separately and lies above the profile pictures.
        EXPECT_FALSE(drawn("background", "overlay"));
        closeApp();
    }
}

// The points column shows a side's points minus its computer opponent's: 30 and 22 give "8", 12
// and 30 give "-18". Equal points give "0", but 0 and 0 give "-", as a missing score does. Games
// of 0-0 also read "-".
TEST_F(FriendResultTest, TheScorecardNamesEveryoneAndShowsEachSidesResult) {
    const struct {
        const char* name;
        // In the order scored() takes its arguments, so the four values are passed straight on by
        // index.
        std::optional<std::array<int, 4>> score;  // games, opponent's games, points, opponent's points
        const char* games;
        const char* points;
    } cases[] = {
        {"a won set", std::array{6, 4, 30, 22}, "6-4", "8"},
        {"no game won on either side", std::array{0, 0, 12, 30}, "-", "-18"},
        {"as many points as the computer", std::array{5, 7, 40, 40}, "5-7", "0"},
        {"no point either", std::array{0, 0, 0, 0}, "-", "-"},
        {"no score", std::nullopt, "-", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The user's side starts without a character or score, which is just what the "no score"
        // case needs; the other cases add them below.
        auto shown = challenge("cancelled", "cancelled", "played");
        // Difficulty and venue differ from the 2 and "wimbledon" that challenge() sets, so clips
        // left on those defaults would fail the frame label checks.
        shown->difficulty = 5;
        shown->venue = "melbournePark";
        played(*shown->friend_, 6, 1);
        // played() has set four points a game, here 24 and 4. These replace them so that the
        // friend's column shows a loss on points, 33 - 35 = -2, beside a set won 6-1.
        shown->friend_->score->player->points = 33;
        shown->friend_->score->opponent->points = 35;
        if (c.score) {
            // A different profile from the friend's club5 and the computer's club6, so that names
            // put in each other's fields are noticed.
            shown->you->character = player("club4");
            scored(*shown->you, (*c.score)[0], (*c.score)[1], (*c.score)[2], (*c.score)[3]);
        }
        ASSERT_TRUE(open(shown));
        EXPECT_EQ(text("background", "scorecard/p1games"), c.games);
        EXPECT_EQ(text("background", "scorecard/p1points"), c.points);
        EXPECT_EQ(text("background", "scorecard/p2games"), "6-1");
        EXPECT_EQ(text("background", "scorecard/p2points"), "-2");
        EXPECT_EQ(text("background", "scorecard/p1name"), "Robin Hale");
        EXPECT_EQ(text("background", "scorecard/p2name"), "Sam Lowry");
        // text() returns a "<no field ...>" marker when the field is missing, so an empty string
        // here means the field exists and was cleared.
        EXPECT_EQ(text("background", "scorecard/p1player"), c.score ? player("club4")->shortName : "");
        EXPECT_EQ(text("background", "scorecard/p2player"), player("club5")->shortName);
        EXPECT_EQ(text("background", "scorecard/title/fullName"), player("club6")->shortName);
        EXPECT_EQ(text("background", "scorecard/games"), StringsStore::get("fcResultLabel"));
        EXPECT_EQ(text("background", "scorecard/points"), StringsStore::get("fcPointsDifferenceLabel"));
        EXPECT_EQ(text("background", "scorecard/vs"), StringsStore::get("dailyVersus"));
        auto art = bakedArt("background");
        ASSERT_TRUE(art);
        // Not the baked child itself but a clip of the same name inside its art, whose frame label
        // is the venue.
        auto venue = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("background"));
        ASSERT_TRUE(venue);
        EXPECT_EQ(venue->currentFrameLabel(), "melbournePark");
        auto diff =
            std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByPath("scorecard/title/diff"));
        ASSERT_TRUE(diff);
        EXPECT_EQ(diff->currentFrameLabel(), "difficulty5");
        // The rematch face is the live button's; the art's copy is not baked.
        EXPECT_FALSE(drawn("background", "scorecard/rematch"));
        closeApp();
    }
}

// Special means that either colour differs from the standard racquet's; one is enough. A side
// without a score shows no racquet, whatever its colours.
TEST_F(FriendResultTest, ARacquetShowsOnlyForASideThatPlayedWithAnotherThanTheStandardOne) {
    auto standard = stores->configStore->retrieveRacquet("standard");
    ASSERT_TRUE(standard);
    // Read from the configuration rather than written out, so the cases still hold if the shipped
    // colours change. XOR with 0x00ff00 flips every green bit, which is sure to give another
    // colour whatever the original is.
    const std::uint32_t high = standard->highlightColour, low = standard->lowlightColour;
    const struct {
        const char* name;
        bool scored;
        std::uint32_t highlight, lowlight;
        bool shown;
    } cases[] = {
        {"the standard racquet", true, high, low, false},
        {"another highlight", true, high ^ 0x00ff00, low, true},
        {"another lowlight", true, high, low ^ 0x0000ff, true},
        {"colours but no score", false, 0xff0000, 0x00ff00, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = challenge("complete", "winner", "loser");
        played(*shown->you, 6, 2, c.highlight, c.lowlight);
        // Only the score is removed; the colours set by played() stay, so the missing score alone
        // must hide the racquet.
        if (!c.scored) shown->you->score.reset();
        // The friend always plays with the standard colours, so p2's racquet must stay hidden even
        // when p1's is shown.
        played(*shown->friend_, 6, 4, high, low);
        ASSERT_TRUE(open(shown));
        EXPECT_EQ(drawn("overlay", "p1racquet"), c.shown);
        EXPECT_FALSE(drawn("overlay", "p2racquet"));
        if (c.shown) {
            auto art = bakedArt("overlay");
            for (auto [part, colour] : {std::pair{"p1racquet/highlight", c.highlight},
                                        std::pair{"p1racquet/lowlight", c.lowlight}}) {
                // The part is painted flat: a multiplier of 0 drops the art's own red, and the
                // offsets put in the colour's channels. 0xd8f5a2, for instance, would give 216,
                // 245 and 162.
                const auto& t = art->getChildByPath(part)->colorTransform();
                EXPECT_EQ(t.redMultiplier, 0) << part;
                EXPECT_EQ(t.redOffset, static_cast<double>((colour >> 16) & 0xff)) << part;
                EXPECT_EQ(t.greenOffset, static_cast<double>((colour >> 8) & 0xff)) << part;
                EXPECT_EQ(t.blueOffset, static_cast<double>(colour & 0xff)) << part;
            }
        }
        closeApp();
    }
}

// Without the standard racquet in the configuration no racquet can be told to be special: none is
// shown, and the reason is logged.
TEST_F(FriendResultTest, WithoutTheStandardRacquetNoRacquetIsShown) {
    {
        // A connection of its own to the configuration file, kept in a block so that it is gone
        // before the store reads the racquet again.
        data::Database live(dir / "config.db", data::OpenMode::ReadWrite);
        live.exec("DELETE FROM racquets WHERE id = 'standard'");
    }
    // Makes sure the store sees the deletion; if it still returned the racquet, the checks below
    // would not test its absence.
    ASSERT_FALSE(stores->configStore->retrieveRacquet("standard"));
    auto shown = challenge("complete", "winner", "loser");
    played(*shown->you, 6, 2, 0xff0000, 0x00ff00);
    played(*shown->friend_, 6, 4, 0x0000ff, 0xffff00);
    // Starts before the screen opens, because the warning is written while the racquets are being
    // prepared.
    platform::LogCapture log;
    ASSERT_TRUE(open(shown));
    EXPECT_FALSE(drawn("overlay", "p1racquet"));
    EXPECT_FALSE(drawn("overlay", "p2racquet"));
    EXPECT_TRUE(log.contains("no standard racquet", platform::LogLevel::Warning));
    EXPECT_TRUE(tap("continueBtn"));
}

// Only the hub's list loses the challenge. The row must still be found by id with its status and
// scores intact.
TEST_F(FriendResultTest, OpeningTakesTheChallengeOffTheHubAndLeavesTheRestOfItsRow) {
    auto shown = finished();
    const int id = store(shown);
    ASSERT_TRUE(inMenu(id));
    // Opens the copy read back from the store, as the hub would hand it over, rather than the
    // object the test built.
    ASSERT_TRUE(open(quick().retrieveChallenge(id)));
    EXPECT_FALSE(inMenu(id));
    auto row = quick().retrieveChallenge(id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->status, "complete");
    EXPECT_EQ(row->you->status, "winner");
    ASSERT_TRUE(row->you->score);
    EXPECT_EQ(row->you->score->result(), "6-2");
    // Whichever way the screen is left, the challenge stays off the hub.
    ASSERT_TRUE(tap("continueBtn"));
    settle();
    EXPECT_FALSE(inMenu(id));
}

// The profile pictures are separate children between the two baked pictures, so the overlay covers
// them, and the live buttons lie above everything baked.
TEST_F(FriendResultTest, TheScreensPartsStandInTheirOrder) {
    ASSERT_TRUE(open(finished()));
    EXPECT_EQ(layers(), (std::vector<std::string>{"background", "p1profilePic", "p2profilePic", "overlay",
                                                  "rematchBtn", "continueBtn"}));
}

// An id of 0 asks the hub for no challenge in particular, in contrast to a rematch, which passes
// the new challenge's id.
TEST_F(FriendResultTest, ContinueAndBackOpenTheHubAtItsDefaultTile) {
    for (const bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "Back" : "continue");
        ASSERT_TRUE(open(finished()));
        if (byBack)
            back();
        else
            ASSERT_TRUE(tap("continueBtn"));
        // back() has already settled; this lets the screen change run to its end after the
        // continue button.
        settle();
        EXPECT_EQ(current(), "FriendChallengeMenu");
        ASSERT_TRUE(lastShown());
        EXPECT_EQ(lastShown()->challengeId, 0);
        EXPECT_FALSE(find("FriendChallengeResultMenu"));
        closeApp();
    }
}

// Nine other challenges in the hub: the rematch is the tenth, stored as the hub shows it and
// opened there, with a venue drawn from the four of friend challenges.
TEST_F(FriendResultTest, ARematchUnderTheLimitStoresANewChallengeAndOpensTheHubAtIt) {
    const struct {
        // The range is split into four equal shares, so the venue's index is the whole part of
        // draw × 4: 0.25 gives 1, the lower edge of the second share, 0.74 gives 2 (2.96) and
        // 0.999 gives 3.
        double draw;
        const char* venue;
    } cases[] = {
        {0.0, "wimbledon"}, {0.25, "rolandGarros"}, {0.74, "melbournePark"}, {0.999, "flushingMeadows"}};
    std::vector<int> others;
    for (int i = 0; i < 9; ++i)
        others.push_back(store(finished()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.venue);
        // Stored, this one is the hub's tenth, but opening its result takes it off again. That
        // leaves nine, so the rematch is still allowed and brings the count back to ten.
        auto shown = finished();
        // Three sets and difficulty 7 instead of the fixture's 1 and 2, so the checks below show
        // values carried over from the finished challenge and not defaults.
        shown->numberOfSets = 3;
        shown->difficulty = 7;
        shown->you->imageUrl = "https://pictures.example/robin.jpg";
        shown->friend_->imageUrl = "https://pictures.example/sam.jpg";
        const int shownId = store(shown);
        ASSERT_TRUE(open(quick().retrieveChallenge(shownId)));
        // Declared before the scoped source so that it outlives it: locals are destroyed in
        // reverse order. Both come after open(), so the fixed draw applies from the rematch on.
        FixedRandom fixed(c.draw);
        platform::ScopedRandomSource scopedRandom(fixed);
        ASSERT_TRUE(tap("rematchBtn"));
        settle();
        EXPECT_EQ(current(), "FriendChallengeMenu");
        ASSERT_TRUE(lastShown());
        const int newId = lastShown()->challengeId;
        ASSERT_GT(newId, 0);
        auto menu = quick().retrieveMenu();
        EXPECT_EQ(menu.size(), 10u);
        EXPECT_TRUE(inMenu(newId));
        auto made = quick().retrieveChallenge(newId);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->status, "inprogress");
        // The new challenge has no server id yet, so it is found by the local id the hub was
        // opened with.
        EXPECT_EQ(made->serverId, 0);
        EXPECT_EQ(made->numberOfSets, 3);
        EXPECT_EQ(made->difficulty, 7);
        EXPECT_EQ(made->venue, c.venue);
        ASSERT_TRUE(made->startTime);
        // Times are in milliseconds, so this allows five seconds. The finished challenge began an
        // hour ago; a start time copied from it would be off by about 3,600,000.
        EXPECT_NEAR(made->startTime->time, data::Date::now().time, 5000);
        ASSERT_TRUE(made->opponent);
        EXPECT_EQ(made->opponent->id, shown->opponent->id);
        // A second field beside the id, to show that the opponent's profile came along and not
        // just its id.
        EXPECT_EQ(made->opponent->runSpeed, shown->opponent->runSpeed);
        ASSERT_TRUE(made->you);
        EXPECT_EQ(made->you->id, kUserId);
        EXPECT_EQ(made->you->idType, "facebook");
        EXPECT_EQ(made->you->name, "Robin Hale");
        EXPECT_EQ(made->you->imageUrl, "https://pictures.example/robin.jpg");
        EXPECT_EQ(made->you->status, "challenging");
        // The user's character and score belong to the match already played; carried over, they
        // would make the new challenge look played.
        EXPECT_FALSE(made->you->character);
        EXPECT_FALSE(made->you->score);
        ASSERT_TRUE(made->friend_);
        EXPECT_EQ(made->friend_->id, kFriendId);
        EXPECT_EQ(made->friend_->name, "Sam Lowry");
        EXPECT_EQ(made->friend_->imageUrl, "https://pictures.example/sam.jpg");
        EXPECT_EQ(made->friend_->status, "challenged");
        EXPECT_FALSE(made->friend_->score);
        closeApp();
        // Brings the hub back to the nine others; otherwise the next case would meet the limit.
        quick().deleteChallenge(*made);
    }
}

TEST_F(FriendResultTest, ARematchAtTheLimitOnlyOpensTheMessage) {
    for (int i = 0; i < 10; ++i)
        store(finished());
    // The eleventh stored challenge. Opening takes it off the hub, so ten remain and the limit is
    // met by the others alone.
    const int shownId = store(finished());
    ASSERT_TRUE(open(quick().retrieveChallenge(shownId)));
    ASSERT_EQ(quick().retrieveMenu().size(), 10u);
    ASSERT_TRUE(tap("rematchBtn"));
    settle();
    EXPECT_EQ(current(), "FriendChallengeResultMenu");
    EXPECT_TRUE(visible("messageDialog"));
    // The dialog must be the topmost child, or the buttons would still lie above it.
    EXPECT_EQ(layers().back(), "messageDialog");
    EXPECT_EQ(quick().retrieveMenu().size(), 10u);
    // The message lies over the buttons: nothing beneath it takes a tap.
    EXPECT_FALSE(tap("continueBtn"));
    ASSERT_TRUE(tap("dismissBtn"));
    EXPECT_FALSE(visible("messageDialog"));
    EXPECT_EQ(current(), "FriendChallengeResultMenu");
    // Open again, Back leaves the screen with the message.
    ASSERT_TRUE(tap("rematchBtn"));
    ASSERT_TRUE(visible("messageDialog"));
    back();
    EXPECT_EQ(current(), "FriendChallengeMenu");
    // With 0 the hub opens at its default tile, so the refused rematch has left no challenge to
    // point to.
    EXPECT_EQ(lastShown()->challengeId, 0);
    EXPECT_FALSE(visible("messageDialog"));
    EXPECT_EQ(quick().retrieveMenu().size(), 10u);
}

// A record without one of the sides, or without the computer opponent, cannot be played again: the
// rematch is refused with a reason in the log, and the screen goes on working.
TEST_F(FriendResultTest, ARematchOfARecordWithoutASideIsRefusedAndTheScreenStaysUsable) {
    const struct {
        const char* name;
        // A fragment looked for in the logged warning, different for each missing part so that one
        // refusal can't pass for another.
        const char* reason;
    } cases[] = {
        {"no friend", "friend's side"}, {"no user", "user's side"}, {"no opponent", "computer opponent"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = finished();
        // The case's name also picks the part to drop, so a renamed case must be renamed here too.
        if (std::string(c.name) == "no friend") shown->friend_.reset();
        if (std::string(c.name) == "no user") shown->you.reset();
        if (std::string(c.name) == "no opponent") shown->opponent.reset();
        // The screen has to open even when the record lacks a side; only the rematch is refused.
        ASSERT_TRUE(open(shown));
        // Begun after opening, so a warning written while the incomplete record was being drawn
        // can't be taken for the refusal.
        platform::LogCapture log;
        ASSERT_TRUE(tap("rematchBtn"));
        settle();
        EXPECT_EQ(current(), "FriendChallengeResultMenu");
        EXPECT_TRUE(log.contains(c.reason, platform::LogLevel::Warning));
        // finished() only builds the record and nothing here calls store(), so any challenge in
        // the hub could only have come from the rematch.
        EXPECT_TRUE(quick().retrieveMenu().empty());
        ASSERT_TRUE(tap("continueBtn"));
        settle();
        EXPECT_EQ(current(), "FriendChallengeMenu");
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test

// The challenge history as a user meets it: the marks and scores of each outcome, the titles, the
// long lists' and the carousel's opening motions, the selection, replay, rematch, the limit of
// open challenges, empty panels and the buttons before the profile and after the screen stopped.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "FriendChallengeHistoryFixture.h"
#include "engine/display/StandardButton.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/display/PictureBytes.h"
#include "support/net/LoopbackServer.h"

namespace lobwick::menus::test {
namespace {

using platform::ArtLibrary;

// Drives the history screen through the fixture: each test puts challenges in the store, opens the
// screen, then taps or steps frames and checks the rows' data, their drawn art, the store and the
// screens shown. Finished challenges go in through past() and open ones through store(), before
// the screen opens, as the rows are expected to be there from the start. Most tests use
// openHistory() and tap at once; those about the opening motion or the baking of rows use
// prepared() and step the frames themselves. The two panels are menu items 0 for the scores and 1
// for the opponents, each with its own selection and draft challenge.
bool partShown(const ScoreItemRenderer& row, const char* part) {
    auto p = ArtLibrary::child(*row.art(), part);
    return p && p->visible();
}
std::string text(const platform::DisplayObjectContainer& art, const char* field) {
    auto f = ArtLibrary::textField(const_cast<platform::DisplayObjectContainer&>(art), field);
    return f ? f->text() : "<none>";
}

// A chicken marks a side that gave up and a wreath the side that won, and a wreath does not need a
// played set: when you chicken out before the friend plays, the friend still gets it. A side that
// chickened shows " - " even if it has games, as in the last case, where your 3 - 2 is stored but
// not shown.
TEST_F(FriendHistoryTest, EachOutcomeShowsItsChickensWreathAndScores) {
    const struct Case {
        const char* name;
        const char* status;
        const char* you;
        const char* other;
        int yourGames, yourOpponent;  // -1: that side has not played
        int friendGames, friendOpponent;
        bool leftChicken, rightChicken, leftWreath, rightWreath;
        const char* leftScore;
        const char* rightScore;
    } cases[] = {
        {"both chickened", "cancelled", "cancelled", "cancelled", -1, 0, -1, 0, true, true, false, false,
         " - ", " - "},
        {"you won, friend chickened", "cancelled", "winner", "cancelled", 6, 3, -1, 0, false, true, true,
         false, "6 - 3", " - "},
        {"you chickened before the friend played", "cancelled", "cancelled", "challenged", -1, 0, -1, 0, true,
         false, false, true, " - ", " - "},
        {"a draw", "complete", "draw", "draw", 6, 4, 6, 4, false, false, false, false, "6 - 4", "6 - 4"},
        {"friend won", "complete", "loser", "winner", 2, 6, 6, 1, false, false, false, true, "2 - 6",
         "6 - 1"},
        {"a set left unfinished", "cancelled", "cancelled", "played", 3, 2, 7, 5, true, false, false, true,
         " - ", "7 - 5"},
    };
    // Newest first in the history: the first case is the youngest.
    std::int64_t age = 1000;
    // The ages run from 2000 to 7000 in steps of 1000, so row i of the history belongs to
    // cases[i], which the checks below rely on.
    for (const auto& c : cases) {
        auto ch = challenge(c.status, c.you, c.other, age += 1000);
        ch->serverId = nextServerId++;
        if (c.yourGames >= 0) played(*ch->you, c.yourGames, c.yourOpponent);
        if (c.friendGames >= 0) played(*ch->friend_, c.friendGames, c.friendOpponent);
        past(ch);
    }
    openHistory();
    ASSERT_TRUE(scores());
    // Fatal on a wrong count, because the loop below pairs rows and cases by index.
    ASSERT_EQ(scores()->list()->itemRenderers.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        auto* r = scoreRow(i);
        ASSERT_TRUE(r && r->itemData());
        EXPECT_EQ(r->name(), "scoreRow" + std::to_string(i));
        // The row's data is checked before its art, so a failure tells a wrongly derived outcome
        // from one that is derived correctly but drawn wrongly.
        EXPECT_EQ(r->itemData()->youChickened, c.leftChicken);
        EXPECT_EQ(r->itemData()->friendChickened, c.rightChicken);
        EXPECT_EQ(r->itemData()->youWon, c.leftWreath);
        EXPECT_EQ(r->itemData()->friendWon, c.rightWreath);
        EXPECT_EQ(partShown(*r, "leftChicken"), c.leftChicken);
        EXPECT_EQ(partShown(*r, "rightChicken"), c.rightChicken);
        EXPECT_EQ(partShown(*r, "leftWreath"), c.leftWreath);
        EXPECT_EQ(partShown(*r, "rightWreath"), c.rightWreath);
        EXPECT_EQ(text(*r->art(), "leftScore"), c.leftScore);
        EXPECT_EQ(text(*r->art(), "rightScore"), c.rightScore);
        // The chicken stands still on its flap's first frame.
        for (const char* clip : {"leftChicken", "rightChicken"}) {
            // Both chickens are checked in every row, also where they are hidden. Frames count
            // from 1, so 1 is the first frame.
            auto mc = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*r->art(), clip));
            ASSERT_TRUE(mc) << clip;
            EXPECT_EQ(mc->currentFrame(), 1) << clip;
            EXPECT_FALSE(mc->isPlaying()) << clip;
        }
    }
}

TEST_F(FriendHistoryTest, TheTitleNamesTheComputerOpponentWhereverTheTextAsks) {
    // The placeholder stands twice, so a replacement that stops after the first would leave
    // "#opponent" in the title. The question mark right after the second checks that the text
    // following the placeholder survives.
    strings->texts["friendChallengeNameHistory"] = "#opponent or #opponent?";
    auto c = won(1000);
    past(c);
    openHistory();
    auto* r = scoreRow(0);
    ASSERT_TRUE(r);
    const std::string name = c->opponent->shortName;
    // An empty name would turn the expected title into " or ?", and the comparison could then pass
    // without any name being shown.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(r->itemData()->challengeName, name + " or " + name + "?");
    EXPECT_EQ(text(*r->art(), "challengeName"), name + " or " + name + "?");
}

TEST_F(FriendHistoryTest, APictureIsBakedIntoItsRowWhenItArrives) {
    lobwick::test::LoopbackServer server;
    // One opaque colour fills the whole picture, so a single pixel from its middle is enough to
    // recognise it. The alpha byte is absent from the value compared below.
    const std::string png = lobwick::test::pngOf(64, 64, 0xFFC02020);
    // The rows bake while the fade covers them: the picture is held back until the row has been
    // seen with its placeholder.
    auto answer = std::make_shared<std::atomic<bool>>(false);
    // The handler runs on the server's thread, so the flag is atomic, and it is captured by value
    // through a shared pointer so that it lives as long as the handler. The wait ends after 1500
    // rounds of 2 ms, about three seconds, even if the flag is never set, so a failed assertion
    // cannot hold the server for good.
    server.get("/sam.png", [png, answer](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 1500 && !*answer; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        res.set_content(png, "image/png");
    });
    auto c = won(1000);
    c->friend_->imageUrl = server.url("/sam.png");
    past(c);
    prepared();
    auto* r = scoreRow(0);
    ASSERT_TRUE(r && r->enabledBitmap);
    // The middle of each picture's place, in the row's bitmap.
    const double s = engine::ScreenSize::scale;
    // Turns a place in the row's art into a pixel of its baked bitmap: scale first, then take off
    // the frame's offset. At scale 2, a place at x 100 with offsetX -4 is read at pixel 204. The
    // image is fetched anew on each call, so a later bake is seen. 0 stands for a missing place or
    // bitmap and never equals the picture's colour.
    auto pixel = [&](const char* place) {
        auto at = ArtLibrary::child(*r->art(), place);
        const auto& frame = r->enabledBitmap->image();
        if (!at || !frame || !frame->bitmapData) return 0u;
        return frame->bitmapData->getPixel(static_cast<int>(std::lround(at->x() * s - frame->offsetX)),
                                           static_cast<int>(std::lround(at->y() * s - frame->offsetY)));
    };
    // Baked before the picture came: the placeholder's art.
    ASSERT_NE(pixel("rightProfilePic"), 0xC02020u);
    *answer = true;
    // The sleep gives the server and the download real time, while step() lets the program take in
    // the answer and bake the row again. The loop ends at the first red pixel, or after 300
    // frames, when the check below fails.
    for (int i = 0; i < 300 && pixel("rightProfilePic") != 0xC02020u; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        host->step();
    }
    EXPECT_EQ(pixel("rightProfilePic"), 0xC02020u);
    EXPECT_NE(pixel("leftProfilePic"), 0xC02020u) << "the user's side has no picture";
    // Fitted to its place: the picture's edge stays inside the row's height.
    EXPECT_NE(r->enabledBitmap->image()->bitmapData->getPixel(
                  static_cast<int>(std::lround(ArtLibrary::child(*r->art(), "rightProfilePic")->x() * s)),
                  static_cast<int>(std::lround(2 * s))),
              0xC02020u);
}

TEST_F(FriendHistoryTest, ALongListStartsNearItsEndAndScrollsToTheTopInOneSecond) {
    // The expected starts grow by 46 units a row: from 9 to 20 rows is 11 rows, and 43 + 11 * 46 =
    // 549. Eight rows would come to -3, so that list fits and starts at 0. With 23 stored, only 20
    // rows are made and the start is the same as for 20.
    const struct {
        int stored;
        int rows;
        double start;
    } cases[] = {{8, 8, 0}, {9, 9, 43}, {20, 20, 549}, {23, 20, 549}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " stored");
        atSize(1334, 750);
        for (int i = 0; i < c.stored; ++i)
            past(won(1000 + i * 10));
        prepared();
        ASSERT_TRUE(scores());
        ASSERT_EQ(static_cast<int>(scores()->list()->itemRenderers.size()), c.rows);
        EXPECT_NEAR(offset(*scores()), c.start, 1);
        // Half way through, the offset has to lie strictly between the start and the top, which
        // rules out both a jump and a motion that has not begun. The next 560 ms bring the total
        // to 1060, just past the full second.
        stepMs(500);
        if (c.start > 0) {
            EXPECT_GT(offset(*scores()), 1);
            EXPECT_LT(offset(*scores()), c.start - 1);
        }
        stepMs(560);
        EXPECT_NEAR(offset(*scores()), 0, 0.01);
        // The rows below the list's window take no taps from the button under them.
        auto* button = find("replayBtn");
        ASSERT_TRUE(button);
        // The hit test may return a part inside the button, so the walk goes up the parents until
        // it meets the button. If something else covers that point, the walk runs out at null and
        // the comparison fails.
        const auto b = button->getBounds(nullptr);
        const platform::DisplayObject* hit = host->stage().hitTest(b.x + b.width / 2, b.y + b.height / 2);
        while (hit && hit != button)
            hit = hit->parent();
        EXPECT_EQ(hit, button);
        closeApp();
        // The store outlasts closeApp(), so each case empties the history for the next one. The
        // second pass covers a read that stops at 20 challenges, as the rows do: of 23 stored,
        // three would be left for it.
        for (const auto& row : quick().retrieveHistoryLatestChallenges())
            quick().deleteChallenge(*row);
        for (const auto& row : quick().retrieveHistoryLatestChallenges())
            quick().deleteChallenge(*row);
    }
}

TEST_F(FriendHistoryTest, TheScreenOpensOnTheOpponentsAndGlidesToTheScoresInOneSecond) {
    auto& h = prepared();
    // Only changes of page are recorded, so {1, 0} at the end shows that the indicator moved
    // exactly once and did not flicker between the pages during the glide.
    std::vector<int> pages{h.pageIndicator()->currentPage()};
    EXPECT_EQ(h.menu()->currentItem, 1);
    for (int i = 0; i < 60; ++i) {
        host->step();
        if (h.pageIndicator()->currentPage() != pages.back())
            pages.push_back(h.pageIndicator()->currentPage());
    }
    EXPECT_EQ(h.menu()->currentItem, 0);
    EXPECT_NEAR(h.menu()->scrollPos(), 0, 0.01);
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
    EXPECT_EQ(h.pageIndicator()->pageCount(), 2);
}

TEST_F(FriendHistoryTest, OnlyATapOnAnotherRowMovesTheSelectionAndTheDraft) {
    auto first = won(1000, "201");
    first->friend_->name = "Ada Lark";
    first->friend_->imageUrl = "https://example.invalid/ada.png";
    auto second = won(2000, "202");
    second->friend_->name = "Ben Moss";
    // Venue, difficulty and opponent are set apart from the first challenge, so a draft that was
    // not rebuilt on the tap would show up in the checks below.
    second->venue = "rolandGarros";
    second->difficulty = 5;
    second->opponent = player("club2");
    past(first);
    past(second);
    openHistory();

    // The scores panel: the newest row is selected first.
    auto* panel = scores();
    ASSERT_TRUE(panel && scoreRow(0) && scoreRow(1));
    EXPECT_EQ(panel->currentScoreItem, scoreRow(0));
    EXPECT_TRUE(scoreRow(0)->selected());
    ASSERT_TRUE(panel->currentChallenge);
    // Kept to compare by pointer: a draft rebuilt with the same values after a tap on the selected
    // row would still fail.
    auto draft = panel->currentChallenge;
    EXPECT_EQ(draft->friend_->id, "201");
    EXPECT_EQ(draft->friend_->name, "Ada Lark");
    EXPECT_EQ(draft->friend_->imageUrl, "https://example.invalid/ada.png");
    // The draft is only a template: it has no id, no status and no user yet. Those are filled in
    // when replay or rematch is tapped.
    EXPECT_EQ(draft->id, 0);
    EXPECT_TRUE(draft->status.empty());
    EXPECT_TRUE(draft->you && draft->you->id.empty());

    ASSERT_TRUE(tap("scoreRow0"));
    EXPECT_EQ(panel->currentChallenge, draft) << "a tap on the selected row changes nothing";
    EXPECT_TRUE(scoreRow(0)->selected());

    ASSERT_TRUE(tap("scoreRow1"));
    EXPECT_EQ(panel->currentScoreItem, scoreRow(1));
    EXPECT_TRUE(scoreRow(1)->selected());
    EXPECT_FALSE(scoreRow(0)->selected());
    ASSERT_TRUE(panel->currentChallenge);
    EXPECT_EQ(panel->currentChallenge->friend_->id, "202");
    EXPECT_EQ(panel->currentChallenge->venue, "rolandGarros");
    EXPECT_EQ(panel->currentChallenge->difficulty, 5);
    ASSERT_TRUE(panel->currentChallenge->opponent);
    EXPECT_EQ(panel->currentChallenge->opponent->id, second->opponent->id);
    EXPECT_EQ(text(*scoreRow(1)->art(), "challengeName").empty(), false);
    // The selected row's texts are white and the others' black, so this also shows that the row
    // left behind was drawn back to its plain look.
    EXPECT_EQ(ArtLibrary::textField(*scoreRow(1)->art(), "leftScore")->textColor(), 0xFFFFFFu);
    EXPECT_EQ(ArtLibrary::textField(*scoreRow(0)->art(), "leftScore")->textColor(), 0x000000u);

    // A swipe that starts on row 0 selects nothing.
    const auto b = scoreRow(0)->getBounds(nullptr);
    const platform::Point from{b.x + b.width / 2, b.y + b.height / 2};
    // Row 1 is selected at this point, so a swipe wrongly taken for a tap on row 0 would move the
    // selection. The 1500 ms afterwards let the list come to rest before the check.
    host->drag(from, {from.x, from.y + 80}, 10);
    stepMs(1500);
    EXPECT_EQ(panel->currentScoreItem, scoreRow(1));
    EXPECT_FALSE(scoreRow(0)->selected());

    // The opponents panel keeps its own selection: one row per friend, the store's order.
    showPanel(1);
    auto* friends = opponents();
    ASSERT_TRUE(friends && opponentRow(0) && opponentRow(1));
    // The ids are read from the rows because the order of the friends is the store's and is not
    // fixed by this test.
    const std::string firstFriend = opponentRow(0)->itemData()->friendId;
    const std::string secondFriend = opponentRow(1)->itemData()->friendId;
    EXPECT_EQ(friends->currentOpponentItem, opponentRow(0));
    EXPECT_EQ(friends->currentChallenge->friend_->id, firstFriend);
    // Unlike the scores panel's draft, this one names no computer opponent, since a rematch goes
    // to the picker to choose one.
    EXPECT_FALSE(friends->currentChallenge->opponent);
    ASSERT_TRUE(tap("opponentRow0"));
    EXPECT_EQ(friends->currentOpponentItem, opponentRow(0));
    ASSERT_TRUE(tap("opponentRow1"));
    EXPECT_EQ(friends->currentOpponentItem, opponentRow(1));
    EXPECT_FALSE(opponentRow(0)->selected());
    EXPECT_EQ(friends->currentChallenge->friend_->id, secondFriend);
    EXPECT_EQ(panel->currentScoreItem, scoreRow(1)) << "the panels' selections stay apart";
}

TEST_F(FriendHistoryTest, OpponentRowsCountEachFriendsChallenges) {
    past(won(1000, "201"));
    past(won(2000, "201"));
    auto lost = challenge("complete", "loser", "winner", 3000, "201");
    lost->serverId = nextServerId++;
    played(*lost->you, 2, 6);
    played(*lost->friend_, 6, 0);
    past(lost);
    auto drawn = challenge("complete", "draw", "draw", 4000, "202");
    drawn->serverId = nextServerId++;
    drawn->friend_->name = "Ben Moss";
    played(*drawn->you, 6, 3);
    played(*drawn->friend_, 6, 3);
    past(drawn);
    openHistory();
    ASSERT_TRUE(opponents());
    ASSERT_EQ(opponents()->list()->itemRenderers.size(), 2u);
    // The rows may come in either order, so each is judged by its friend's id: 201 has two wins
    // and a loss, 202 a single draw. The else branch checks the id too, so a third friend cannot
    // slip through.
    for (std::size_t i = 0; i < 2; ++i) {
        auto* r = opponentRow(i);
        ASSERT_TRUE(r && r->itemData());
        EXPECT_EQ(r->name(), "opponentRow" + std::to_string(i));
        const auto& d = *r->itemData();
        SCOPED_TRACE(d.friendId);
        EXPECT_EQ(text(*r->art(), "fullName"), d.fullName);
        EXPECT_EQ(text(*r->art(), "played"), std::to_string(d.played));
        if (d.friendId == "201") {
            EXPECT_EQ(d.played, 3);
            EXPECT_EQ(d.won, 2);
            EXPECT_EQ(d.lost, 1);
            EXPECT_EQ(d.drawn, 0);
            EXPECT_EQ(text(*r->art(), "won"), "2");
            EXPECT_EQ(text(*r->art(), "lost"), "1");
        } else {
            EXPECT_EQ(d.friendId, "202");
            EXPECT_EQ(d.fullName, "Ben Moss");
            EXPECT_EQ(d.played, 1);
            EXPECT_EQ(d.drawn, 1);
            EXPECT_EQ(text(*r->art(), "drawn"), "1");
        }
    }
}

TEST_F(FriendHistoryTest, AReplayUnderTheLimitStoresTheChallengeAgainAndOpensTheHubAtIt) {
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    auto old = won(50000, "201");
    old->friend_->name = "Ada Lark";
    old->friend_->imageUrl = "https://example.invalid/ada.png";
    old->venue = "melbournePark";
    old->difficulty = 7;
    // Three sets here against the one expected below: the number of sets is not carried over,
    // while venue, difficulty and opponent are.
    old->numberOfSets = 3;
    old->opponent = player("club3");
    past(old);
    // Nine open challenges are one short of the limit, so the replay is allowed and makes the
    // tenth. The finished challenge does not count towards stored().
    for (int i = 0; i < 9; ++i)
        store(active(1000 + i));
    ASSERT_EQ(stored(), 9);
    openHistory();
    // Replay needs the user's profile and is abandoned without it, so its arrival is made sure of
    // before the tap.
    ASSERT_TRUE(history()->userInfo());
    const double before = data::Date::now().time;

    ASSERT_TRUE(tap("replayBtn"));
    settle();
    EXPECT_EQ(current(), "FriendChallengeMenu");
    ASSERT_EQ(stored(), 10);
    const int id = lastShown()->challengeId;
    auto made = quick().retrieveChallenge(id);
    ASSERT_TRUE(made);
    EXPECT_NE(id, old->id);
    EXPECT_EQ(made->status, "inprogress");
    EXPECT_EQ(made->numberOfSets, 1);
    EXPECT_EQ(made->venue, "melbournePark");
    EXPECT_EQ(made->difficulty, 7);
    ASSERT_TRUE(made->opponent);
    EXPECT_EQ(made->opponent->id, old->opponent->id);
    EXPECT_EQ(made->opponent->shortName, old->opponent->shortName);
    ASSERT_TRUE(made->startTime);
    // One second of slack allows for a start time kept in whole seconds: a start at 5400 ms may
    // read back as 5000.
    EXPECT_GE(made->startTime->time, before - 1000);
    ASSERT_TRUE(made->you && made->friend_);
    EXPECT_EQ(made->you->id, kUserId);
    EXPECT_EQ(made->you->name, "Robin Hale");
    EXPECT_EQ(made->you->idType, "facebook");
    EXPECT_EQ(made->you->status, "challenging");
    EXPECT_EQ(made->friend_->id, "201");
    EXPECT_EQ(made->friend_->name, "Ada Lark");
    EXPECT_EQ(made->friend_->imageUrl, "https://example.invalid/ada.png");
    EXPECT_EQ(made->friend_->idType, "facebook");
    EXPECT_EQ(made->friend_->status, "challenged");
    EXPECT_FALSE(made->you->score);
    const auto created = sink->events("Quick Challenge created");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].params.at("opponent"), platform::AnalyticsValue(old->opponent->id));
}

TEST_F(FriendHistoryTest, AtTheLimitBothButtonsShowTheMessageAndMakeNothing) {
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    past(won(50000));
    // The tenth open challenge reaches the limit. The finished one stored above is there only so
    // that both panels have a row and a button to tap.
    for (int i = 0; i < 10; ++i)
        store(active(1000 + i));
    openHistory();
    const std::size_t screens = shown.size();
    for (int index : {0, 1}) {
        SCOPED_TRACE(index == 0 ? "replay" : "rematch");
        showPanel(index);
        ASSERT_TRUE(tap(index == 0 ? "replayBtn" : "rematchBtn"));
        EXPECT_TRUE(visible("messageDialog"));
        EXPECT_EQ(history()->messageText(), strings->texts["friendChallengeLimitReached"]);
        // The message takes every tap until dismissed.
        EXPECT_FALSE(tap(index == 0 ? "replayBtn" : "rematchBtn"));
        ASSERT_TRUE(tap("dismissBtn"));
        EXPECT_FALSE(visible("messageDialog"));
        EXPECT_TRUE(history()->messageText().empty());
    }
    // Gives a screen change that was wrongly started time to happen before the screens and the
    // store are counted.
    settle();
    EXPECT_EQ(current(), "FriendChallengeHistoryPanelsMenu");
    EXPECT_EQ(shown.size(), screens);
    EXPECT_EQ(stored(), 10);
    EXPECT_FALSE(sink->hasEvent("Quick Challenge created"));
}

TEST_F(FriendHistoryTest, ARematchHandsTheOpponentPickerOnlyTheTwoFriends) {
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    auto old = won(5000, "201");
    old->friend_->name = "Ada Lark";
    past(old);
    openHistory();
    showPanel(1);
    ASSERT_TRUE(tap("rematchBtn"));
    settle();
    EXPECT_EQ(current(), "QuickChallengeSelectChallenge");
    const auto* args = lastShown();
    ASSERT_TRUE(args && args->challenge);
    EXPECT_TRUE(args->flag) << "the picker's back leads to the history";
    // The picker gets a challenge that is still incomplete: the two friends have ids but no
    // status, and opponent, venue and difficulty are unset. Nothing is stored or reported at this
    // point, in contrast to a replay, which stores its challenge at once.
    const auto& c = *args->challenge;
    EXPECT_EQ(c.id, 0);
    EXPECT_EQ(c.status, "inprogress");
    EXPECT_EQ(c.numberOfSets, 1);
    EXPECT_TRUE(c.startTime);
    EXPECT_FALSE(c.opponent);
    EXPECT_TRUE(c.venue.empty());
    EXPECT_EQ(c.difficulty, 0);
    ASSERT_TRUE(c.you && c.friend_);
    EXPECT_EQ(c.you->id, kUserId);
    EXPECT_EQ(c.you->idType, "facebook");
    EXPECT_TRUE(c.you->status.empty());
    EXPECT_EQ(c.friend_->id, "201");
    EXPECT_EQ(c.friend_->name, "Ada Lark");
    EXPECT_EQ(c.friend_->idType, "facebook");
    EXPECT_TRUE(c.friend_->status.empty());
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(sink->hasEvent("Quick Challenge created"));
}

TEST_F(FriendHistoryTest, EmptyPanelsShowTheirLineAndNoButton) {
    // The order matters: the second case leaves its challenge in the store, and the first one
    // needs the store empty.
    const struct {
        const char* name;
        bool friendListed;
    } cases[] = {{"nothing played", false}, {"a friend but no finished challenge", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        atSize(1334, 750);
        if (c.friendListed) {
            // Taken off the hub before it ended: the friend counts, the scores list has nothing.
            auto open = challenge("inprogress", "challenging", "challenged", 4000);
            open->serverId = nextServerId++;
            store(open);
            quick().removeChallengeFromMenu(*open);
        }
        openHistory();
        ASSERT_TRUE(scores() && opponents());
        EXPECT_TRUE(scores()->list()->itemRenderers.empty());
        EXPECT_TRUE(scores()->emptyLine()->visible());
        EXPECT_FALSE(visible("replayBtn"));
        EXPECT_FALSE(scores()->currentChallenge);
        EXPECT_EQ(opponents()->list()->itemRenderers.size(), c.friendListed ? 1u : 0u);
        EXPECT_EQ(opponents()->emptyLine()->visible(), !c.friendListed);
        EXPECT_EQ(opponents()->button()->visible(), c.friendListed);
        closeApp();
    }
}

TEST_F(FriendHistoryTest, WithoutTheProfileReplayAndRematchAreAbandonedAndTheScreenStaysUsable) {
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    facebook->setUser(std::nullopt);
    // Two different friends, so that the opponents panel has a second row to select once both
    // buttons have been refused.
    past(won(1000, "201"));
    past(won(2000, "202"));
    openHistory();
    EXPECT_FALSE(history()->userInfo());
    // Opened only after the screen is up, so the warnings found below come from the two taps.
    platform::LogCapture log;
    ASSERT_TRUE(tap("replayBtn"));
    settle();
    EXPECT_TRUE(
        log.contains("profile has not arrived: the replay is abandoned", platform::LogLevel::Warning));
    showPanel(1);
    ASSERT_TRUE(tap("rematchBtn"));
    settle();
    EXPECT_TRUE(log.contains("the rematch is abandoned", platform::LogLevel::Warning));
    EXPECT_EQ(current(), "FriendChallengeHistoryPanelsMenu");
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(sink->hasEvent("Quick Challenge created"));
    // Still usable: rows select and the back button leads to the hub.
    ASSERT_TRUE(tap("opponentRow1"));
    EXPECT_EQ(opponents()->currentOpponentItem, opponentRow(1));
    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "FriendChallengeMenu");
    // 0 means that the hub opens without being pointed at a particular challenge.
    EXPECT_EQ(lastShown()->challengeId, 0);
}

TEST_F(FriendHistoryTest, ATapAfterTheScreenStoppedIssuesNothing) {
    past(won(1000, "201"));
    openHistory();
    auto* replay = find("replayBtn");
    ASSERT_TRUE(replay);
    // The button's place is taken while the screen is still running, as the second tap has to land
    // there after the stop.
    const auto b = replay->getBounds(nullptr);
    ASSERT_TRUE(tap("replayBtn"));
    ASSERT_TRUE(app->isChangingScreen());
    // Either the history is already gone or it has stopped; both are accepted.
    ASSERT_FALSE(history() && history()->started());
    const std::size_t screens = shown.size();
    // The old screen is still on show for the first half of the fade.
    host->tap(b.x + b.width / 2, b.y + b.height / 2);
    host->step(2);
    settle();
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(shown.size(), screens);
    EXPECT_EQ(current(), "FriendChallengeMenu");
}

}  // namespace
}  // namespace lobwick::menus::test

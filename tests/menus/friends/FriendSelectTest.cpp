// The friend picker as a user meets it: the list filled from the social network (friends with the
// game first, at most 30), the count of friends playing, the highlighted row, the challenge handed
// to the opponent picker, invitations and their outcome, and a list that fails or is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FriendSelectFixture.h"
#include "data/utils/Date.h"
#include "engine/utils/StringsStore.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/core/Log.h"
#include "platform/native/NativeBridge.h"
#include "platform/random/RandomSource.h"
#include "widgets/ProfilePic.h"

namespace lobwick::menus::test {
namespace {

using engine::StringsStore;

// The ids are copied out in list order, so the result can still be compared once the app that
// owned the screen has been closed.
std::vector<std::string> rowIds(const FriendChallengeSelectFriendMenu& screen) {
    std::vector<std::string> ids;
    for (const auto& info : screen.tileData())
        ids.push_back(info->id);
    return ids;
}

// The inviteFriend calls made on the native side: (friend id, title, message).
std::vector<std::vector<std::string>> invites() {
    std::vector<std::vector<std::string>> out;
    // Reads the bridge's whole call log, so a test that wants only the invitations of its own tap
    // has to call clearCalls() first.
    for (const auto& call : platform::native::NativeBridge::main().calls()) {
        if (call.method != nativeExtensions::Facebook::NativeMethods::inviteFriend) continue;
        std::vector<std::string> args;
        // An argument that is not text leaves a placeholder instead of being skipped: the
        // positions stay aligned, and a failing comparison shows which argument had the wrong
        // type.
        for (const auto& a : call.args)
            args.push_back(a.asText() ? *a.asText() : std::string("<not a text>"));
        out.push_back(args);
    }
    return out;
}

// Each case opens the picker anew and compares four things that must agree: the analytics events,
// the count text, the rows and the tile data behind them. 45 friends of whom 10 have the game give
// 45 events, a count of 10 and 30 rows, of which rows 0 to 9 are friends with the game.
TEST_F(FriendSelectTest, TheListShowsAtMostThirtyFriendsWithThoseWhoHaveTheGameFirst) {
    const struct {
        const char* name;
        int friends;
        int installed;
        // The smaller of the friend count and 30: 45 and 40 friends give 30 rows, 12 friends give
        // 12.
        int rows;
        const char* countText;  // after the number
    } cases[] = {
        {"45 friends, 10 with the game", 45, 10, 30, "fcFriendsPlaying"},
        {"12 friends", 12, 3, 12, "fcFriendsPlaying"},
        {"40 with the game", 40, 40, 30, "fcFriendsPlaying"},
        {"exactly one with the game", 5, 1, 5, "fcFriendPlaying"},
        {"none with the game", 5, 0, 5, "fcFriendsPlaying"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sink for each case, so that the events of one case do not add to the count of the
        // next.
        auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
        platform::ScopedAnalyticsSink scoped(sink);
        facebook->setFriends(friends(c.friends, c.installed));
        auto& screen = open();

        // Every friend delivered is logged, not only those shown.
        const auto logged = sink->events("Facebook friend");
        ASSERT_EQ(static_cast<int>(logged.size()), c.friends);
        // The event carries the flag as the text "yes", not as a boolean, so it is compared with a
        // string value.
        const auto yes = std::count_if(logged.begin(), logged.end(), [](const auto& e) {
            return e.params.at("installed") == platform::AnalyticsValue(std::string("yes"));
        });
        EXPECT_EQ(yes, c.installed);
        // The count covers everyone delivered, not only those with a row: 40 friends with the game
        // read as 40 above 30 rows. The singular text goes with exactly 1, and 0 takes the plural
        // like the larger numbers.
        EXPECT_EQ(screen.friendsPlayingText(), std::to_string(c.installed) + StringsStore::get(c.countText));

        // These two have to stop the test when they fail: the loop below reaches into row(i) for
        // each i below c.rows, and row 0 and the first tile are used after it.
        ASSERT_EQ(rowCount(), c.rows);
        ASSERT_EQ(static_cast<int>(screen.tileData().size()), c.rows);
        // With 40 friends who have the game and 30 rows this is 30, so no row may belong to anyone
        // without it; with 10 of 45 it is 10, and rows 10 to 29 must be the others.
        const int installedRows = std::min(c.installed, c.rows);
        std::set<std::string> ids;
        for (int i = 0; i < c.rows; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const auto& info = *row(i)->info();
            EXPECT_EQ(info.listIndex, i);
            EXPECT_EQ(info.listLength, c.rows);
            EXPECT_EQ(info.installed, i < installedRows);
            // Friends "f0".."f<installed-1>" are the ones with the game.
            EXPECT_EQ(std::stoi(info.id.substr(1)) < c.installed, info.installed);
            ids.insert(info.id);
            EXPECT_EQ(row(i)->name(), "friendRow" + std::to_string(i));
            // Only the last row draws the line under it.
            EXPECT_EQ(row(i)->showsBottomLine(), i == c.rows - 1);
        }
        // A set drops repeats: one friend shown in two of 30 rows would leave 29 ids.
        EXPECT_EQ(static_cast<int>(ids.size()), c.rows) << "a friend twice";

        // Row 0 is highlighted as soon as the list has come.
        EXPECT_EQ(screen.list()->currentItem, 0);
        EXPECT_TRUE(row(0)->showsHighlighted());
        EXPECT_EQ(screen.currentFriend(), screen.tileData()[0]);
        // Friends with the game come first, so row 0 has it as soon as one friend does. That is
        // why c.installed alone tells which of the two buttons belongs to the highlighted row.
        EXPECT_EQ(visible("selectBtn"), c.installed > 0);
        EXPECT_EQ(visible("inviteBtn"), c.installed == 0);
        EXPECT_FALSE(visible("loadingOverlay"));
        closeApp();
    }
}

TEST_F(FriendSelectTest, EachOpeningShufflesEachGroupAnew) {
    // One source serves both openings. The seed makes the run repeatable, and the second opening
    // goes on from where the first left the sequence; seeding again in between would give both
    // openings the same order and fail the comparison below.
    platform::SeededRandomSource source(7);
    platform::ScopedRandomSource scoped(source);
    facebook->setFriends(friends(45, 10));
    const auto first = rowIds(open());
    closeApp();
    const auto second = rowIds(open());
    // The ranges cut out below start at begin() + 10, which is only valid when the lists are long
    // enough.
    ASSERT_EQ(first.size(), 30u);
    ASSERT_EQ(second.size(), 30u);
    // Rows 0 to 9 are the friends with the game, rows 10 to 29 the others. The groups are compared
    // separately, because a difference between the whole lists could come from one group alone.
    const std::vector<std::string> installedFirst(first.begin(), first.begin() + 10);
    const std::vector<std::string> installedSecond(second.begin(), second.begin() + 10);
    const std::vector<std::string> othersFirst(first.begin() + 10, first.end());
    const std::vector<std::string> othersSecond(second.begin() + 10, second.end());
    EXPECT_NE(installedFirst, installedSecond);
    EXPECT_NE(othersFirst, othersSecond);
    // Not the delivered order either.
    std::vector<std::string> delivered;
    // f0 to f9 is the order in which the friends with the game were delivered.
    for (int i = 0; i < 10; ++i)
        delivered.push_back("f" + std::to_string(i));
    EXPECT_NE(installedFirst, delivered);
    // The 20 others are drawn from all 35, not the first 20 delivered.
    std::set<std::string> seen(othersFirst.begin(), othersFirst.end());
    seen.insert(othersSecond.begin(), othersSecond.end());
    // The others are f10 to f44, and the first 20 of them end at f29. An id of 30 or more in
    // either opening therefore shows that the choice reaches past those; substr(1) drops the "f"
    // before the number is read.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                            [](const std::string& id) { return std::stoi(id.substr(1)) >= 30; }));
}

// The highlight goes to rows 3, 1, 11 and 10 in turn. Rows it has left are checked as well as
// those it reaches, because a row must get its picture, lines and normal image back when the
// highlight moves on.
TEST_F(FriendSelectTest, TheHighlightedRowDecidesTheButtonAndTheRowsAroundIt) {
    auto list = friends(12, 3);
    // Each friend gets a picture address of its own, so the url check below can only match the
    // highlighted friend. Addresses are compared here, not loaded images.
    for (auto& f : list)
        f["picture"] = "http://127.0.0.1:9/" + f["id"].get<std::string>() + ".png";
    facebook->setFriends(list);
    auto& screen = open();

    // Rows 0..2 have the game, 3..11 not.
    centre(3);
    EXPECT_EQ(screen.currentFriend(), screen.tileData()[3]);
    EXPECT_FALSE(row(3)->info()->installed);
    EXPECT_TRUE(visible("inviteBtn"));
    EXPECT_FALSE(visible("selectBtn"));
    EXPECT_EQ(screen.friendPic()->url(), screen.tileData()[3]->profilePicUrl);
    // The highlighted row: only its highlighted image, no picture, no lines.
    EXPECT_TRUE(row(3)->showsHighlighted());
    EXPECT_FALSE(row(3)->showsNormal());
    EXPECT_FALSE(row(3)->showsTopLine());
    EXPECT_FALSE(row(3)->showsPicture());
    // The row below shows no line above it; the others do, with their picture and normal image.
    EXPECT_FALSE(row(4)->showsTopLine());
    // Row 2 is the neighbour above the highlight and keeps its top line: only the highlighted row
    // 3 and row 4 under it give theirs up. Rows 0, 5 and 11 lie further away.
    for (int i : {0, 2, 5, 11}) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_TRUE(row(i)->showsTopLine());
        EXPECT_TRUE(row(i)->showsNormal());
        EXPECT_TRUE(row(i)->showsPicture());
        EXPECT_FALSE(row(i)->showsHighlighted());
    }

    centre(1);
    EXPECT_TRUE(visible("selectBtn"));
    EXPECT_FALSE(visible("inviteBtn"));
    EXPECT_TRUE(row(1)->showsHighlighted());
    // Row 3 is back to normal, with its line above again.
    EXPECT_TRUE(row(3)->showsNormal());
    EXPECT_TRUE(row(3)->showsTopLine());
    EXPECT_TRUE(row(3)->showsPicture());
    // Row 2 now lies right under the highlight, so it loses the line it still had while row 3 was
    // highlighted.
    EXPECT_FALSE(row(2)->showsTopLine());

    // The last row: its bottom line goes while it is highlighted and comes back after.
    centre(11);
    EXPECT_FALSE(row(11)->showsBottomLine());
    centre(10);
    EXPECT_TRUE(row(11)->showsBottomLine());
    // Both rules meet in row 11 here: it is last and no longer highlighted, so its bottom line is
    // back, but it lies under highlighted row 10, so its top line is gone.
    EXPECT_FALSE(row(11)->showsTopLine());
}

TEST_F(FriendSelectTest, OnlyTheFirstFriendListAnswerCounts) {
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    facebook->setFriends(friends(12, 4));
    auto& screen = open();
    const auto before = rowIds(screen);
    // The second list differs in ids, length and number of friends with the game, so a trace of it
    // would show in each check below: 3 rows in place of 12, a count of 3 in place of 4, or 15
    // logged friends in place of 12.
    facebook->setFriends(friends(3, 3, "g"));
    nativeExtensions::Facebook::getFriendList();
    // Gives the second answer time to arrive. Without these frames the checks could pass simply
    // because nothing had come yet.
    host->step(3);
    EXPECT_EQ(rowIds(screen), before);
    EXPECT_EQ(rowCount(), 12);
    EXPECT_EQ(sink->events("Facebook friend").size(), 12u);
    EXPECT_EQ(screen.friendsPlayingText(), "4" + StringsStore::get("fcFriendsPlaying"));
}

TEST_F(FriendSelectTest, SelectHandsAnUnsavedChallengeToTheOpponentPicker) {
    facebook->setUser(
        nlohmann::json{{"id", kUserId}, {"name", "Robin Hale"}, {"picture", "http://127.0.0.1:9/me.png"}});
    auto list = friends(6, 2);
    for (auto& f : list)
        f["picture"] = "http://127.0.0.1:9/" + f["id"].get<std::string>() + ".png";
    facebook->setFriends(list);
    auto& screen = open();
    // Selecting needs the user's own record; without it the tap makes no challenge and the checks
    // further down would have nothing to look at.
    ASSERT_TRUE(screen.userInfo());
    EXPECT_EQ(screen.youPic()->url(), "http://127.0.0.1:9/me.png");
    // A copy, not a reference: the tap leads away from the picker, and the comparison must not
    // depend on its tile data still being there.
    const auto chosen = *screen.tileData()[1];
    centre(1);

    // The start time is set at some moment during the tap, so it is held between two readings of
    // the clock instead of being compared with one value.
    const double before = data::Date::now().time;
    ASSERT_TRUE(tap("selectBtn"));
    const double after = data::Date::now().time;
    settle();
    ASSERT_EQ(current(), "QuickChallengeSelectChallenge");
    const auto& c = lastShown()->challenge;
    ASSERT_TRUE(c);
    EXPECT_FALSE(lastShown()->flag) << "not back to the history";
    // Id 0 goes with the empty store checked at the end: the challenge is handed over in memory,
    // before it has been saved under an id.
    EXPECT_EQ(c->id, 0);
    EXPECT_EQ(c->status, "inprogress");
    EXPECT_EQ(c->numberOfSets, 1);
    ASSERT_TRUE(c->startTime);
    EXPECT_GE(c->startTime->time, before);
    EXPECT_LE(c->startTime->time, after);
    ASSERT_TRUE(c->you);
    EXPECT_EQ(c->you->id, kUserId);
    EXPECT_EQ(c->you->name, "Robin Hale");
    EXPECT_EQ(c->you->imageUrl, "http://127.0.0.1:9/me.png");
    EXPECT_EQ(c->you->idType, "facebook");
    ASSERT_TRUE(c->friend_);
    EXPECT_EQ(c->friend_->id, chosen.id);
    EXPECT_EQ(c->friend_->name, chosen.name);
    EXPECT_EQ(c->friend_->imageUrl, chosen.profilePicUrl);
    EXPECT_EQ(c->friend_->idType, "facebook");
    // The opponent picker fills the rest.
    EXPECT_FALSE(c->opponent);
    EXPECT_TRUE(c->venue.empty());
    EXPECT_EQ(c->difficulty, 0);
    EXPECT_TRUE(c->you->status.empty());
    EXPECT_TRUE(c->friend_->status.empty());
    // Nothing is stored.
    EXPECT_TRUE(quick().retrieveMenu().empty());
    EXPECT_FALSE(quick().retrieveChallenge(1));
}

// Without the user's own record, or without a friend, there is nothing to challenge with: the tap
// is logged and dropped, and the screen goes on working.
TEST_F(FriendSelectTest, SelectWithoutTheUserOrAFriendMakesNoChallenge) {
    const struct {
        const char* name;
        bool user;
        // No value means that the request for the list fails, an empty array that it succeeds with
        // nobody in it. Both must end in the same logged reason.
        std::optional<nlohmann::json> friends;
        const char* reason;
    } cases[] = {
        {"no user record", false, friends(4, 2), "user's own record"},
        {"the friend list failed", true, std::nullopt, "no friend"},
        {"no friends", true, nlohmann::json::array(), "no friend"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both branches set the user, so that no case inherits the record of the one before it.
        if (c.user)
            facebook->setUser(nlohmann::json{{"id", kUserId}, {"name", "Robin Hale"}, {"picture", ""}});
        else
            facebook->setUser(std::nullopt);
        facebook->setFriends(c.friends);
        shown.clear();
        open();
        // Capturing starts after open(), so the warning looked for must come from the tap or what
        // follows it, not from loading the lists.
        platform::LogCapture log;
        // In the last two cases there are no rows, yet the select button must still take the tap:
        // that is how the screen gets to the missing friend at all.
        ASSERT_TRUE(tap("selectBtn"));
        settle();
        EXPECT_EQ(current(), "FriendChallengeSelectFriendMenu");
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(log.contains(c.reason, platform::LogLevel::Warning));
        ASSERT_TRUE(tap("backBtn"));
        settle();
        EXPECT_EQ(current(), "FriendChallengeMenu");
        closeApp();
    }
}

TEST_F(FriendSelectTest, AFailedOrEmptyFriendListLeavesAReadyEmptyScreen) {
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failed" : "empty");
        auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
        platform::ScopedAnalyticsSink scoped(sink);
        // The array is wrapped by hand to give both branches of the conditional one type, to which
        // nullopt converts.
        facebook->setFriends(fails ? std::nullopt : std::optional<nlohmann::json>(nlohmann::json::array()));
        auto& screen = open();
        EXPECT_FALSE(visible("loadingOverlay"));
        EXPECT_EQ(rowCount(), 0);
        EXPECT_TRUE(screen.tileData().empty());
        // No count at all, rather than a 0 with its text: that is what a list of friends shows
        // when none of them has the game.
        EXPECT_EQ(screen.friendsPlayingText(), "");
        EXPECT_FALSE(visible("messageDialog"));
        EXPECT_FALSE(sink->hasEvent("Facebook friend"));
        // Inviting several friends still works.
        ASSERT_TRUE(tap("inviteFriendsBtn"));
        EXPECT_TRUE(sink->hasEvent("Facebook invite more"));
        // Lets the outcome of the invitation arrive: the dismiss button tapped next belongs to the
        // message that reports it.
        host->step(3);
        ASSERT_TRUE(tap("dismissBtn"));
        closeApp();
    }
}

TEST_F(FriendSelectTest, TheLoadingOverlayStaysUntilTheListAnswers) {
    facebook->setFriends(friends(3, 1));
    // The answer is due after 400 ms. The overlay can only be seen if settle() ends before that,
    // and the 600 ms stepped later carry the clock past it.
    facebook->setDelayMs(400);
    makeApp();
    app->showChallengeFriendSelect();
    settle();
    ASSERT_TRUE(picker());
    EXPECT_TRUE(visible("loadingOverlay"));
    EXPECT_EQ(rowCount(), 0);
    stepMs(600);
    EXPECT_FALSE(visible("loadingOverlay"));
    EXPECT_EQ(rowCount(), 3);
}

// Every record of the user that comes while the screen is started replaces the one it holds.
TEST_F(FriendSelectTest, TheUserRecordIsFollowedWhileTheScreenIsShown) {
    facebook->setFriends(friends(3, 1));
    auto& screen = open();
    ASSERT_TRUE(screen.userInfo());
    EXPECT_EQ(screen.userInfo()->name, "Robin Hale");
    facebook->setUser(
        nlohmann::json{{"id", kUserId}, {"name", "Robin H."}, {"picture", "http://127.0.0.1:9/new.png"}});
    // setUser() only changes what will be answered. The test itself asks for the record here, so
    // the screen has to take in an answer that it did not request.
    nativeExtensions::Facebook::getUserInfo("me");
    host->step(3);
    EXPECT_EQ(screen.userInfo()->name, "Robin H.");
    EXPECT_EQ(screen.youPic()->url(), "http://127.0.0.1:9/new.png");
}

TEST_F(FriendSelectTest, InvitationsGoThroughTheRequestDialogAndTellHowItWent) {
    const struct {
        const char* name;
        const char* button;
        bool completes;
        const char* event;
        const char* message;
    } cases[] = {
        {"one friend, sent", "inviteBtn", true, "Facebook invite friend", "fcRequestDialogComplete"},
        {"one friend, cancelled", "inviteBtn", false, "Facebook invite friend", "fcRequestDialogFailed"},
        {"several, sent", "inviteFriendsBtn", true, "Facebook invite more", "fcRequestDialogComplete"},
        {"several, cancelled", "inviteFriendsBtn", false, "Facebook invite more", "fcRequestDialogFailed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
        platform::ScopedAnalyticsSink scoped(sink);
        // Nobody has the game, so the highlighted row offers the invite button that the first two
        // cases tap.
        facebook->setFriends(friends(5, 0));
        facebook->setRequestDialog(c.completes);
        auto& screen = open();
        const std::string friendId = screen.currentFriend()->id;
        // Drops what was called while the screen opened, so that invites() returns just the call
        // made by this tap.
        platform::native::NativeBridge::main().clearCalls();

        ASSERT_TRUE(tap(c.button));
        host->step(3);
        const auto made = invites();
        ASSERT_EQ(made.size(), 1u);
        const bool one = std::string(c.button) == "inviteBtn";
        // Only the first argument depends on the button: a single invitation names the highlighted
        // friend. Title and message are the same for both.
        EXPECT_EQ(made[0],
                  (std::vector<std::string>{one ? friendId : "", StringsStore::get("fcInviteRequestTitle"),
                                            StringsStore::get("fcInviteRequestMessage")}));
        // The button's own event is logged even when the dialog is cancelled, while the "sent"
        // event follows only a completed one.
        EXPECT_EQ(sink->events(c.event).size(), 1u);
        EXPECT_EQ(sink->hasEvent("Facebook invitation sent"), c.completes);
        EXPECT_TRUE(visible("messageDialog"));
        EXPECT_EQ(screen.messageText(), StringsStore::get(c.message));

        // The panel swallows the taps meant for what lies under it.
        EXPECT_FALSE(tap("inviteBtn"));
        ASSERT_TRUE(tap("dismissBtn"));
        EXPECT_FALSE(visible("messageDialog"));
        // Dismissing also empties the text, so the outcome of one invitation cannot linger behind
        // the hidden panel.
        EXPECT_TRUE(screen.messageText().empty());
        EXPECT_EQ(current(), "FriendChallengeSelectFriendMenu");
        closeApp();
    }
}

TEST_F(FriendSelectTest, BackLeadsToTheHubAtItsDefaultTile) {
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "the back key" : "the back button");
        facebook->setFriends(friends(3, 1));
        open();
        // Cleared after opening, so that lastShown() below can only be the hub that going back has
        // led to.
        shown.clear();
        if (key)
            host->pressBack();
        else
            ASSERT_TRUE(tap("backBtn"));
        settle();
        EXPECT_EQ(current(), "FriendChallengeMenu");
        ASSERT_TRUE(lastShown());
        EXPECT_EQ(lastShown()->challengeId, 0);
        closeApp();
    }
}

// Answers that come after the screen has stopped reach nothing of it.
TEST_F(FriendSelectTest, AnswersAfterLeavingReachNothing) {
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    facebook->setFriends(friends(3, 1));
    // The delay keeps both the friend list and the invitation's answer outstanding while the
    // screen is left. The 600 ms stepped later let them come due, so the missing events show that
    // they were ignored and not merely late.
    facebook->setDelayMs(400);
    open();
    ASSERT_TRUE(tap("inviteFriendsBtn"));
    ASSERT_TRUE(tap("backBtn"));
    settle();
    ASSERT_EQ(current(), "FriendChallengeMenu");
    stepMs(600);
    EXPECT_FALSE(sink->hasEvent("Facebook friend"));
    EXPECT_FALSE(sink->hasEvent("Facebook invitation sent"));
    EXPECT_FALSE(find("messageDialog"));
}

}  // namespace
}  // namespace lobwick::menus::test

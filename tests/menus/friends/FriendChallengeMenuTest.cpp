// The friend-challenge hub as a user meets it: its tiles and the one centred first, the new
// challenge's checks, closing tiles of every kind, the redraw on the service's merge, the
// friends-playing label and where each tap leads.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "FriendChallengeMenuFixture.h"
#include "engine/utils/StringsStore.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"

namespace lobwick::menus::test {
namespace {

using Kind = int;
constexpr Kind A = 0;  // the user has to play
constexpr Kind P = 1;  // the user played, waiting for the friend
constexpr Kind F = 2;  // finished
constexpr Kind C = 3;  // cancelled after the user played: finished too

class FriendHubBasicsTest : public FriendHubTest {
  protected:
    // Stores challenges of those kinds, oldest first, and answers their local ids.
    std::vector<int> storeKinds(const std::vector<Kind>& kinds) {
        std::vector<int> ids;
        std::int64_t age = 100000;
        for (Kind k : kinds) {
            std::shared_ptr<data::QuickChallenge> c;
            switch (k) {
                case A:
                    c = active(age);
                    break;
                case P:
                    c = pending(age);
                    break;
                case F:
                    c = finishedOne(age);
                    break;
                default:
                    c = pending(age);
                    c->status = "cancelled";
                    break;
            }
            ids.push_back(store(c));
            age -= 1000;
        }
        return ids;
    }
};

TEST_F(FriendHubBasicsTest, AnEmptyHubHasTheHistoryAndTheNewChallengeWithTheNewOneCentred) {
    open();
    ASSERT_EQ(tileCount(), 2);
    EXPECT_EQ(tile(0)->type, FriendChallengeTileData::history);
    EXPECT_EQ(tile(1)->type, FriendChallengeTileData::newChallenge);
    EXPECT_EQ(centred(), 1);
    EXPECT_EQ(hub()->pageIndicator()->pageCount(), 2);
    EXPECT_EQ(hub()->pageIndicator()->currentPage(), 1);
}

TEST_F(FriendHubBasicsTest, ChallengesStandInTheStoresOrderBetweenTheHistoryAndTheNewChallenge) {
    const auto ids = storeKinds({F, A, P});
    open();
    ASSERT_EQ(tileCount(), 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tile(i + 1)->type, FriendChallengeTileData::quick);
        EXPECT_EQ(tileChallengeId(i + 1), ids[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(tile(4)->type, FriendChallengeTileData::newChallenge);
    // Every challenge tile compares with the shipped standard racquet.
    auto standard = stores->configStore->retrieveRacquet("standard");
    ASSERT_TRUE(standard);
    EXPECT_EQ(tile(2)->standardRacquetHighlightColour, standard->highlightColour);
    EXPECT_EQ(tile(2)->standardRacquetLowlightColour, standard->lowlightColour);
}

// Which tile is centred first: the challenge asked for while it is shown, else the first of the
// highest rank (to play, finished, waiting for the friend, new challenge, history).
TEST_F(FriendHubBasicsTest, TheTileCentredFirst) {
    enum class Show { none, minusOne, stale, second };
    const struct {
        const char* name;
        std::vector<Kind> kinds;
        Show show;
        int expected;
    } cases[] = {
        {"only waiting: the first waiting one", {P, P}, Show::none, 1},
        {"finished before waiting", {P, F, F}, Show::none, 2},
        {"cancelled after playing counts as finished", {P, C}, Show::none, 2},
        {"one to play before all else", {F, P, A, A}, Show::none, 3},
        {"the asked-for challenge", {F, P, A}, Show::second, 2},
        {"-1: no such challenge", {F, P, A}, Show::minusOne, 3},
        {"an id no longer shown", {F, P, A}, Show::stale, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ids = storeKinds(c.kinds);
        int showId = 0;
        if (c.show == Show::minusOne) showId = -1;
        if (c.show == Show::second) showId = ids[1];
        if (c.show == Show::stale) {
            auto gone = finishedOne(50);
            showId = store(gone);
            quick().removeChallengeFromMenu(*gone);
        }
        open(showId);
        EXPECT_EQ(centred(), c.expected);
        EXPECT_EQ(hub()->pageIndicator()->currentPage(), c.expected);
        closeApp();
        for (int id : ids)
            if (auto row = quick().retrieveChallenge(id)) quick().deleteChallenge(*row);
        if (c.show == Show::stale)
            if (auto row = quick().retrieveChallenge(showId)) quick().deleteChallenge(*row);
    }
}

// The new challenge's checks: offline first (only where the platform can tell), then the limit,
// which counts every challenge the hub shows.
TEST_F(FriendHubBasicsTest, ANewChallengeIsRefusedOfflineOrAtTheLimit) {
    const struct {
        const char* name;
        int waiting;
        int finished;
        bool connected;
        bool supported;
        const char* message;  // none: the friend picker opens
    } cases[] = {
        {"nine open", 9, 0, true, true, nullptr},
        {"ten open", 10, 0, true, true, "friendChallengeLimitReached"},
        {"finished ones count", 7, 3, true, true, "friendChallengeLimitReached"},
        {"offline", 0, 0, false, true, "friendsChallengeFriendListOfflineMessage"},
        {"offline at the limit: offline first", 10, 0, false, true,
         "friendsChallengeFriendListOfflineMessage"},
        {"no network information: only the limit", 9, 0, false, false, nullptr},
        {"no network information at the limit", 10, 0, false, false, "friendChallengeLimitReached"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Kind> kinds(static_cast<std::size_t>(c.waiting), P);
        kinds.insert(kinds.end(), static_cast<std::size_t>(c.finished), F);
        const auto ids = storeKinds(kinds);
        online(c.connected);
        static bool supported;
        supported = c.supported;
        FriendChallengeMenu::networkSupported = [] { return supported; };
        shown.clear();
        open();
        const int last = tileCount() - 1;
        ASSERT_TRUE(tapOnTile(last, "newBtn"));
        settle();
        if (!c.message) {
            EXPECT_EQ(current(), "FriendChallengeSelectFriendMenu");
        } else {
            EXPECT_EQ(current(), "FriendChallengeMenu");
            EXPECT_EQ(hub()->messageText(), engine::StringsStore::get(c.message));
            ASSERT_TRUE(visible("dismissBtn"));
            // The message swallows taps: the new challenge's button below does nothing.
            host->tap(engine::ScreenSize::stageCentre.x, engine::ScreenSize::stageCentre.y);
            host->step(2);
            EXPECT_TRUE(tap("dismissBtn"));
            EXPECT_FALSE(visible("messageDialog"));
            EXPECT_EQ(hub()->messageText(), "");
            EXPECT_EQ(tileCount(), static_cast<int>(ids.size()) + 2);
            EXPECT_EQ(current(), "FriendChallengeMenu");
        }
        closeApp();
        for (int id : ids)
            if (auto row = quick().retrieveChallenge(id)) quick().deleteChallenge(*row);
    }
}

TEST_F(FriendHubBasicsTest, TilesLeadToTheirScreensAndLogWhatWasTapped) {
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    auto first = challenge("inprogress", "challenging", "challenged", 5000);
    first->serverId = 55;
    auto second = active(4000);  // the friend played first: the user plays second
    const int firstId = store(first);
    const int secondId = store(second);
    const int doneId = store(finishedOne(1000));

    open();
    // Tiles: history, first, second, done, new.
    ASSERT_TRUE(tapOnTile(1, "playBtn"));
    settle();
    EXPECT_EQ(current(), "QuickChallengeSelectPlayer");
    EXPECT_EQ(lastShown()->challengeId, firstId);
    open();
    ASSERT_TRUE(tapOnTile(2, "playBtn"));
    settle();
    EXPECT_EQ(lastShown()->challengeId, secondId);
    const auto plays = sink->events("Quick Challenge play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].params.at("player"), platform::AnalyticsValue(std::string("1")));
    EXPECT_EQ(plays[1].params.at("player"), platform::AnalyticsValue(std::string("2")));

    open();
    ASSERT_TRUE(tapOnTile(3, "resultBtn"));
    settle();
    EXPECT_EQ(current(), "FriendChallengeResultMenu");
    ASSERT_TRUE(lastShown()->challenge);
    EXPECT_EQ(lastShown()->challenge->id, doneId);
    EXPECT_TRUE(sink->hasEvent("Quick Challenge result"));

    open();
    ASSERT_TRUE(tapOnTile(0, "historyBtn"));
    settle();
    EXPECT_EQ(current(), "FriendChallengeHistoryPanelsMenu");

    open();
    EXPECT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "MainMenu");
}

TEST_F(FriendHubBasicsTest, TheBackKeyLeadsToTheMainMenuEvenOverAPanelOrAMessage) {
    const struct {
        const char* name;
        bool overPanel;
        bool overMessage;
    } cases[] = {{"bare", false, false}, {"over a panel", true, false}, {"over a message", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = store(active());
        online(!c.overMessage);
        open();
        if (c.overPanel) {
            ASSERT_TRUE(tapOnTile(1, "closeBtn"));
            ASSERT_TRUE(visible("confirmPanel"));
        }
        if (c.overMessage) {
            ASSERT_TRUE(tapOnTile(2, "newBtn"));
            ASSERT_TRUE(visible("messageDialog"));
        }
        host->pressBack();
        settle();
        EXPECT_EQ(current(), "MainMenu");
        closeApp();
        if (auto row = quick().retrieveChallenge(id)) quick().deleteChallenge(*row);
    }
}

// A merge of fetched challenges redraws the hub at the tile it showed, or at the last one when the
// list got shorter.
TEST_F(FriendHubBasicsTest, TheRedrawOnAMergeKeepsTheCentredIndex) {
    const auto ids = storeKinds({A, P, P, F});
    open();
    ASSERT_EQ(tileCount(), 6);
    hub()->menu()->scrollToIndexInstantly(3);
    host->step(2);

    // A new challenge arrives at the end: the same index, one more dot.
    store(active(10));
    quickService().dataUpdated.dispatch();
    host->step();
    EXPECT_EQ(tileCount(), 7);
    EXPECT_EQ(centred(), 3);
    EXPECT_EQ(hub()->pageIndicator()->pageCount(), 7);
    EXPECT_EQ(hub()->pageIndicator()->currentPage(), 3);
    EXPECT_EQ(tileChallengeId(3), ids[2]);

    // The centred challenge and most others go: the index is clamped to the last tile.
    hub()->menu()->scrollToIndexInstantly(5);
    host->step(2);
    for (int i = 0; i < 4; ++i)
        quick().removeChallengeFromMenu(*quick().retrieveChallenge(ids[static_cast<std::size_t>(i)]));
    quickService().dataUpdated.dispatch();
    host->step();
    ASSERT_EQ(tileCount(), 3);
    EXPECT_EQ(centred(), 2);
    EXPECT_EQ(hub()->pageIndicator()->pageCount(), 3);
    EXPECT_EQ(hub()->pageIndicator()->currentPage(), 2);

    // The rebuilt tiles are heard: the history button still leads on.
    ASSERT_TRUE(tapOnTile(0, "historyBtn"));
    settle();
    EXPECT_EQ(current(), "FriendChallengeHistoryPanelsMenu");
}

TEST_F(FriendHubBasicsTest, TheFriendsPlayingLabelCountsTheFriendsWithTheGame) {
    const auto friendWith = [](const std::string& id, bool installed) {
        return nlohmann::json{{"id", id}, {"name", "F " + id}, {"picture", ""}, {"installed", installed}};
    };
    const struct {
        const char* name;
        std::optional<nlohmann::json> friends;
        const char* expected;  // none: no label
    } cases[] = {
        {"none", nlohmann::json::array(), "0 friends playing"},
        {"one with the game", nlohmann::json::array({friendWith("1", true), friendWith("2", false)}),
         "1 friend playing"},
        {"several",
         nlohmann::json::array({friendWith("1", true), friendWith("2", true), friendWith("3", true)}),
         "3 friends playing"},
        {"the list fails", std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        facebook->setFriends(c.friends);
        open();
        host->step(5);
        auto* label = dynamic_cast<engine::BitmapSprite*>(lobwick::test::findShown(*host, "friendsPlaying"));
        if (!c.expected) {
            EXPECT_FALSE(label);
        } else {
            ASSERT_TRUE(label);
            EXPECT_EQ(hub()->friendsPlayingText(), c.expected);
        }
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test

// Closing a challenge from its tile: which confirmation it takes by its statuses and its age, what
// each answer writes to the store and sends to the game server, and the fetch on opening, also
// when the user's record arrives after the hub has gone.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FriendChallengeMenuFixture.h"
#include "data/services/QuickService.h"
#include "engine/utils/StringsStore.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "support/net/LoopbackServer.h"

namespace lobwick::menus::test {
namespace {

constexpr const char* kChallengePath = "/api/tennis/quick/challenge";
constexpr const char* kChallengesPath = "/api/tennis/quick/challenges";

// The hub against a loopback game server that takes every upload and answers every fetch with
// nothing new.
class FriendHubCloseTest : public FriendHubTest {
  protected:
    void SetUp() override {
        FriendHubTest::SetUp();
        server.handle("POST", kChallengePath, [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"challengeId": 4242})", "application/json");
        });
        server.handle("PUT", std::string(kChallengePath) + R"(/(\d+))",
                      [](const httplib::Request&, httplib::Response& res) {
                          res.set_content("{}", "application/json");
                      });
        server.get(kChallengesPath, [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                fetchedFor.push_back(req.get_param_value("id") + "/" + req.get_param_value("type"));
            }
            res.set_header("X-Server-Time", "1700000000");
            res.set_content("[]", "application/json");
        });
        data::AppConfig::gameServerUrl = server.url("");
    }
    void TearDown() override {
        server.stop();
        FriendHubTest::TearDown();
    }

    // The uploads the server received, as "POST" or "PUT <server id>".
    std::vector<std::string> uploads() const {
        std::vector<std::string> out;
        const std::string put = std::string(kChallengePath) + "/";
        for (const auto& r : server.requests()) {
            if (r.path == kChallengePath)
                out.push_back(r.method);
            else if (r.path.rfind(put, 0) == 0)
                out.push_back(r.method + " " + r.path.substr(put.size()));
        }
        return out;
    }
    int fetches() const {
        int n = 0;
        for (const auto& r : server.requests())
            n += r.path.rfind(kChallengesPath, 0) == 0;
        return n;
    }
    // Frames, with a little real time for the server's thread, until `done`.
    bool until(const std::function<bool()>& done, int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            host->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The virtual wall clock just past a whole second: a start stored in whole seconds then ages
    // exactly as the test says for the next second.
    void onAWholeSecond() {
        const double w = host->clock().wallSeconds();
        host->clock().advance(std::ceil(w) - w + 0.001);
    }

    // Past the start-up's fetch and the service's throttle after it: the next fetch is sent.
    void pastTheStartupFetch() {
        if (!app) makeApp();
        ASSERT_TRUE(until([&] { return fetches() == 1; }));
        stepMs(static_cast<double>(data::QuickService::fetchIntervalMs) + 1000);
    }
    std::vector<std::string> fetchedUsers() {
        std::lock_guard<std::mutex> lock(mutex);
        return fetchedFor;
    }

    std::mutex mutex;
    std::vector<std::string> fetchedFor;  // "id/type" of each fetch
    lobwick::test::LoopbackServer server;
};

enum class Stored { gone, declined, cancelled };

TEST_F(FriendHubCloseTest, EachKindOfOpenChallengeIsConfirmedAndTreatedAsItsStatusesSay) {
    const struct {
        const char* name;
        const char* you;
        const char* friendStatus;
        int serverId;
        std::int64_t age;
        const char* panel;
        const char* text;
        Stored stored;
        const char* event;
        const char* upload;  // none: nothing is sent
    } cases[] = {
        {"made here, never sent: cancel", "challenging", "challenged", 0, 3600, "confirmPanel",
         "friendChallengeDeleteMessage", Stored::gone, "Quick Challenge cancelled", nullptr},
        {"challenged: decline", "challenged", "played", 71, 3600, "confirmPanel",
         "friendChallengeDeclineMessage", Stored::declined, "Quick Challenge declined", "PUT 71"},
        {"challenged, no server id: decline deletes", "challenged", "played", 0, 3600, "confirmPanel",
         "friendChallengeDeclineMessage", Stored::gone, "Quick Challenge declined", nullptr},
        {"played exactly five days ago: chicken out", "played", "challenged", 72, 432000, "chickenOutPanel",
         "friendChallengeChickenOutMessage", Stored::cancelled, "Quick Challenge closed", "PUT 72"},
        {"played a second longer ago: decline", "played", "challenged", 73, 432001, "confirmPanel",
         "friendChallengeCancelMessage", Stored::declined, "Quick Challenge declined", "PUT 73"},
        {"challenging, on the server: chicken out", "challenging", "challenged", 74, 3600, "chickenOutPanel",
         "friendChallengeChickenOutMessage", Stored::cancelled, "Quick Challenge closed", "PUT 74"},
        {"challenging, the friend played: chicken out", "challenging", "played", 75, 3600, "chickenOutPanel",
         "friendChallengeChickenOutMessage", Stored::cancelled, "Quick Challenge declined", "PUT 75"},
        {"played, not yet on the server: issued forfeited", "played", "challenged", 0, 3600,
         "chickenOutPanel", "friendChallengeChickenOutMessage", Stored::cancelled, "Quick Challenge closed",
         "POST"},
    };
    // No fetch on opening: the one request slot stays free for the upload.
    facebook->setUser(std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
        platform::ScopedAnalyticsSink scoped(sink);
        onAWholeSecond();
        auto made = challenge("inprogress", c.you, c.friendStatus, c.age);
        made->serverId = c.serverId;
        if (std::string(c.you) == "played") played(*made->you, 6, 4);
        if (std::string(c.friendStatus) == "played") played(*made->friend_, 3, 6);
        const int id = store(made);
        const auto before = uploads().size();
        open();
        ASSERT_TRUE(tapOnTile(1, "closeBtn"));
        ASSERT_TRUE(visible(c.panel));
        EXPECT_EQ(hub()->panelText(), engine::StringsStore::get(c.text));
        // The panel swallows taps meant for the tiles below.
        host->tap(engine::ScreenSize::stageCentre.x, engine::ScreenSize::stageCentre.y + 20);
        host->step(2);
        EXPECT_EQ(current(), "FriendChallengeMenu");
        ASSERT_TRUE(tap("yesBtn"));
        EXPECT_FALSE(visible(c.panel));
        EXPECT_EQ(tileCount(), 2);

        auto row = quick().retrieveChallenge(id);
        if (c.stored == Stored::gone) {
            EXPECT_FALSE(row);
        } else {
            ASSERT_TRUE(row);
            EXPECT_FALSE(inMenu(id));
            const char* status = c.stored == Stored::declined ? "declined" : "cancelled";
            EXPECT_EQ(row->status, status);
            EXPECT_EQ(row->you->status, status);
        }
        EXPECT_EQ(sink->events(c.event).size(), 1u);
        if (c.upload) {
            ASSERT_TRUE(until([&] { return uploads().size() > before; }));
            EXPECT_EQ(uploads().back(), c.upload);
        } else {
            until([] { return false; }, 20);
            EXPECT_EQ(uploads().size(), before);
        }
        closeApp();
        if (row) quick().deleteChallenge(*row);
    }
}

TEST_F(FriendHubCloseTest, NoKeepsTheChallengeAsItWas) {
    facebook->setUser(std::nullopt);
    auto made = challenge("inprogress", "challenged", "played");
    made->serverId = 61;
    played(*made->friend_, 6, 1);
    const int id = store(made);
    open();
    ASSERT_TRUE(tapOnTile(1, "closeBtn"));
    ASSERT_TRUE(tap("noBtn"));
    EXPECT_FALSE(visible("confirmPanel"));
    EXPECT_EQ(tileCount(), 3);
    auto row = quick().retrieveChallenge(id);
    ASSERT_TRUE(row);
    EXPECT_TRUE(inMenu(id));
    EXPECT_EQ(row->you->status, "challenged");
    until([] { return false; }, 20);
    EXPECT_TRUE(uploads().empty());
    // The tile is heard again afterwards.
    ASSERT_TRUE(tapOnTile(1, "closeBtn"));
    EXPECT_TRUE(visible("confirmPanel"));
}

// A finished challenge is only taken off the hub: no panel, nothing sent, and its result and the
// history's counts stay as they were.
TEST_F(FriendHubCloseTest, ClosingAFinishedTileSendsNothingAndKeepsTheCounts) {
    facebook->setUser(std::nullopt);
    const int won = store(finishedOne(5000));
    auto lost = finishedOne(4000);
    lost->you->status = "loser";
    lost->friend_->status = "winner";
    store(lost);
    open();
    ASSERT_EQ(tileCount(), 4);
    const auto counts = [&] {
        auto h = tile(0);
        return std::vector<int>{h->numWins, h->numLoses, h->numDraws};
    };
    const auto before = counts();
    ASSERT_TRUE(tapOnTile(1, "closeBtn"));
    EXPECT_FALSE(visible("confirmPanel"));
    EXPECT_FALSE(visible("chickenOutPanel"));
    EXPECT_EQ(tileCount(), 3);
    EXPECT_EQ(counts(), before);
    auto row = quick().retrieveChallenge(won);
    ASSERT_TRUE(row);
    EXPECT_FALSE(inMenu(won));
    EXPECT_FALSE(marked(won));
    EXPECT_EQ(row->status, "complete");
    EXPECT_EQ(row->you->status, "winner");
    ASSERT_TRUE(row->you->score);
    EXPECT_EQ(row->you->score->player->games, 6);
    until([] { return false; }, 20);
    EXPECT_TRUE(uploads().empty());
    // The other finished tile is still heard after the redraw.
    ASSERT_TRUE(tapOnTile(1, "resultBtn"));
    settle();
    EXPECT_EQ(current(), "FriendChallengeResultMenu");
}

TEST_F(FriendHubCloseTest, OpeningFetchesTheUsersChallenges) {
    pastTheStartupFetch();
    open();
    ASSERT_TRUE(until([&] { return fetches() == 2; }));
    EXPECT_EQ(fetchedUsers().back(), std::string(kUserId) + "/facebook");
}

// The social network cannot name the user: nothing is fetched and the tiles show what is stored.
TEST_F(FriendHubCloseTest, WithoutTheUsersRecordNothingIsFetched) {
    pastTheStartupFetch();
    facebook->setUser(std::nullopt);
    store(active());
    open();
    until([] { return false; }, 30);
    EXPECT_EQ(fetches(), 1);
    EXPECT_EQ(tileCount(), 3);
}

// The user's record comes after the hub has gone: the service still fetches, and nothing of the
// gone hub is reached (the hub is freed by then; the sanitizers catch a touch).
TEST_F(FriendHubCloseTest, AUserRecordAfterTheHubHasGoneStillFetches) {
    pastTheStartupFetch();
    facebook->setDelayMs(2000);
    open();
    app->showMainMenu();
    settle();
    ASSERT_EQ(current(), "MainMenu");
    EXPECT_EQ(fetches(), 1);
    stepMs(2200);
    EXPECT_TRUE(until([&] { return fetches() == 2; }));
    // The friend list's answer and a merge, both left at stop, reach nothing of the gone hub.
    EXPECT_FALSE(visible("friendsPlaying"));
    quickService().dataUpdated.dispatch();
    host->step();
    EXPECT_EQ(current(), "MainMenu");
}

}  // namespace
}  // namespace lobwick::menus::test

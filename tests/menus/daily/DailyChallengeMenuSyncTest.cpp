// The menu's pass of fetch, submit and confirm against a loopback game server whose answers a test
// holds back until it has looked at the tiles: a redraw after each answer, a failure ending the
// pass at any step, and a re-read that waits for a scores request already running.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DailyChallengeMenuFixture.h"
#include "data/config/Trophy.h"
#include "support/net/LoopbackServer.h"

namespace lobwick::menus::test {
namespace {

using nlohmann::json;

// A loopback game server; each endpoint answers `reply` once its gate opens, or `status` when that
// is not 200.
class DailyServer {
  public:
    struct Endpoint {
        std::atomic<bool> open{true};
        int status = 200;
        std::string reply = "[]";
    };

    DailyServer() {
        serve("GET", "/api/tennis/daily/challenges", challenges);
        serve("PUT", "/api/tennis/daily/scores", submit);
        serve("GET", "/api/tennis/daily/scores", confirm);
    }
    ~DailyServer() {
        for (Endpoint* e : {&challenges, &submit, &confirm})
            e->open = true;
        server.stop();
    }
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            out.push_back(r.method + " " + r.path);
        return out;
    }

    lobwick::test::LoopbackServer server;
    Endpoint challenges, submit, confirm;

  private:
    void serve(const std::string& method, const std::string& path, Endpoint& e) {
        server.handle(method, path, [this, &e](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 2500 && !e.open; ++i)
                server.stall(std::chrono::milliseconds(2));
            res.status = e.status;
            res.set_content(e.reply, "application/json");
        });
    }
};

const char* const kChallenges = "GET /api/tennis/daily/challenges";
const char* const kSubmit = "PUT /api/tennis/daily/scores";
const char* const kConfirm = "GET /api/tennis/daily/scores";

class DailyMenuSyncTest : public DailyMenuTest {
  protected:
    void SetUp() override {
        DailyMenuTest::SetUp();
        serverAt(server.server.url(""));
        welcomed();
    }

    // The server's entry of a full challenge, as `challenge` would store it.
    json entry(std::int32_t id, int dayOffset) {
        const auto c = challenge(id, dayOffset);
        auto playerOf = [](const engine::PlayerConfig& p) {
            json j;
            j["shortName"] = p.shortName;
            j["fullName"] = p.fullName;
            j["sex"] = p.female ? "female" : "male";
            j["handed"] = p.leftHanded ? "left" : "right";
            j["backhandHands"] = 2;
            j["runSpeed"] = 1.0;
            j["accuracy"] = 80;
            j["skinColour"] = 0xc68642;
            j["kitColour"] = 0x1565c0;
            return j;
        };
        return json{{"matchId", id},
                    {"theme", c.theme},
                    {"title", c.title},
                    {"description", c.description},
                    {"startTime", static_cast<std::int64_t>(c.startTime->time / 1000)},
                    {"endTime", static_cast<std::int64_t>(c.endTime->time / 1000)},
                    {"venue", c.venueId},
                    {"numberOfSets", c.numberOfSets},
                    {"player", playerOf(*c.player)},
                    {"opponent", playerOf(*c.opponent)}};
    }
    static std::string positionReply(std::int32_t id, int position, int total, bool provisional) {
        return json::array({{{"matchId", id},
                             {"position", position},
                             {"total", total},
                             {"region", "Europe"},
                             {"state", provisional ? "provisional" : "confirmed"}}})
            .dump();
    }
    // Yesterday played and not sent, today announced by its theme only: the opening fetches, then
    // submits yesterday's result, then confirms its provisional position.
    void storeUnsentWeek() {
        storeWeek(1000);
        daily().storeMatch(challenge(1001, 0, "monday", false));
        daily().storeResult(result(1000, {{6, 4}}));
        server.challenges.reply = json::array({entry(1001, 0)}).dump();
        server.submit.reply = positionReply(1000, 5, 250, true);
        server.confirm.reply = positionReply(1000, 1, 250, false);
    }
    bool requested(std::size_t n) {
        return until([&] { return server.requests().size() >= n; });
    }

    DailyServer server;
};

TEST_F(DailyMenuSyncTest, AFetchGoesOnToSubmitAndConfirmRedrawingTheTilesAfterEachAnswer) {
    storeUnsentWeek();
    server.challenges.open = false;
    server.submit.open = false;
    server.confirm.open = false;
    open();

    ASSERT_TRUE(requested(1));
    EXPECT_TRUE(spinning());
    EXPECT_FALSE(syncShown());
    ASSERT_TRUE(tile(2));
    EXPECT_TRUE(tile(2)->syncing);
    EXPECT_FALSE(tile(2)->match->isPlayable());

    server.challenges.open = true;
    ASSERT_TRUE(requested(2));
    EXPECT_EQ(server.requests()[1], kSubmit);
    // Redrawn from the store: today is whole, yesterday played and not placed.
    ASSERT_TRUE(tile(2)->match);
    EXPECT_TRUE(tile(2)->match->isPlayable());
    EXPECT_FALSE(tile(2)->syncing);
    EXPECT_TRUE(tile(1)->match->played);
    EXPECT_EQ(tile(1)->match->position, 0);
    EXPECT_TRUE(spinning());

    server.submit.open = true;
    ASSERT_TRUE(requested(3));
    EXPECT_EQ(server.requests()[2], kConfirm);
    EXPECT_EQ(tile(1)->match->position, 5);
    EXPECT_TRUE(tile(1)->match->provisional);
    EXPECT_FALSE(badge());

    server.confirm.open = true;
    ASSERT_TRUE(until([&] { return !spinning(); }));
    EXPECT_TRUE(syncShown());
    EXPECT_EQ(tile(1)->match->position, 1);
    EXPECT_FALSE(tile(1)->match->provisional);
    EXPECT_EQ(tile(1)->match->trophy, data::Trophy::gold);
    EXPECT_EQ(tile(0)->goldTrophyCount, 1);
    // The trophy the confirmation earned is announced at once.
    auto art = badge();
    ASSERT_TRUE(art);
    EXPECT_EQ(platform::ArtLibrary::textField(*art, "label")->text(), "NEW TROPHY!");
    EXPECT_TRUE(art->getChildByName("gold")->visible());

    stepMs(500);
    EXPECT_EQ(server.requests(), (std::vector<std::string>{kChallenges, kSubmit, kConfirm}));
}

struct FailureCase {
    const char* what;
    DailyServer::Endpoint DailyServer::*failing;
    std::vector<std::string> requests;
    std::size_t unsent;
    std::size_t provisional;
};

class DailyMenuFailureTest : public DailyMenuSyncTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(DailyMenuFailureTest, EndsThePassAndLeavesTheStoreAsItWas) {
    const auto& c = GetParam();
    storeUnsentWeek();
    (server.*c.failing).status = 500;
    open();
    ASSERT_TRUE(until([&] { return server.requests().size() >= c.requests.size() && !spinning(); }));
    stepMs(400);
    EXPECT_EQ(server.requests(), c.requests);
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(syncShown());
    EXPECT_EQ(daily().retrieveNotSubmitted().size(), c.unsent);
    EXPECT_EQ(daily().retrieveProvisional().size(), c.provisional);
}

INSTANTIATE_TEST_SUITE_P(
    AtEachStep, DailyMenuFailureTest,
    testing::Values(FailureCase{"fetch", &DailyServer::challenges, {kChallenges}, 1, 0},
                    FailureCase{"submit", &DailyServer::submit, {kChallenges, kSubmit}, 1, 0},
                    FailureCase{"confirm", &DailyServer::confirm, {kChallenges, kSubmit, kConfirm}, 0, 1}),
    [](const testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.what); });

TEST_F(DailyMenuSyncTest, AReReadWhileAScoresRequestRunsWaitsForItAndNeitherSubmitsNorConfirms) {
    storeWeek(1000);
    open();
    ASSERT_TRUE(server.requests().empty());
    // Yesterday's position is provisional and today's match has just ended: its result goes out.
    daily().storeResult(result(1000, {{6, 4}}));
    daily().storePosition(position(1000, 12, 250, "Europe", true));
    server.submit.open = false;
    server.submit.reply = positionReply(1001, 3, 250, true);
    service().onDailyChallengeMatchFinished(result(1001, {{6, 2}}));
    ASSERT_TRUE(requested(1));

    ASSERT_TRUE(tap("syncBtn"));
    EXPECT_TRUE(spinning());
    stepMs(200);
    EXPECT_EQ(server.requests(), std::vector<std::string>{kSubmit});

    server.submit.open = true;
    ASSERT_TRUE(until([&] { return !spinning(); }));
    // Redrawn with the answer, and nothing more in this pass.
    EXPECT_EQ(tile(2)->match->position, 3);
    stepMs(500);
    EXPECT_EQ(server.requests(), std::vector<std::string>{kSubmit});
    EXPECT_TRUE(syncShown());
}

TEST_F(DailyMenuSyncTest, AResultStillBeingSubmittedWhenTheMenuOpensCompletesItsSubmitStep) {
    storeWeek(1000);
    server.submit.open = false;
    server.submit.reply = positionReply(1001, 3, 250, true);
    server.confirm.reply = positionReply(1001, 2, 250, false);
    makeApp();
    // The score handler's own submission is under way as the menu returns after the match.
    service().onDailyChallengeMatchFinished(result(1001, {{6, 2}}));
    ASSERT_TRUE(requested(1));
    open();
    EXPECT_TRUE(spinning());
    server.submit.open = true;
    ASSERT_TRUE(until([&] { return server.requests().size() >= 2 && !spinning(); }));
    stepMs(300);
    // The menu's own call was dropped; it heard the running one and went on to confirm.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{kSubmit, kConfirm}));
    EXPECT_EQ(tile(2)->match->position, 2);
}

TEST_F(DailyMenuSyncTest, AFetchThatBringsOnlyTodayLeavesTheOtherDaysSyncing) {
    server.challenges.reply = json::array({entry(4001, 0)}).dump();
    open();
    ASSERT_TRUE(until([&] { return !spinning(); }));
    EXPECT_EQ(tileMatchId(2), 4001);
    EXPECT_FALSE(tile(2)->syncing);
    // The days the server did not send keep the tile they were given, marked, until a later fetch
    // fails or the screen is built again.
    for (int i : {1, 3, 4, 5, 6, 7}) {
        EXPECT_TRUE(tile(i)->syncing) << i;
        EXPECT_FALSE(tile(i)->match) << i;
    }
    EXPECT_EQ(server.requests(), std::vector<std::string>{kChallenges});
}

}  // namespace
}  // namespace lobwick::menus::test

/*
 * Checks that forfeiting a match is recorded locally and, for a friend challenge, also sent to the
 * server. The daily case writes through the store and reads the row back with plain SQL. The
 * friend case first follows a challenge through the quick store, then gives the stored copy to a
 * service that talks to a stub server. The stub's list of calls shows which requests went out and
 * in what order.
 */
#include "data/DataTest.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/db/DailyStore.h"
#include "data/db/Database.h"
#include "data/db/QuickStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/QuickService.h"
#include "data/services/QuickServiceFixture.h"

namespace lobwick::data::test {
namespace {

class ForfeitServicesTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        settings = std::make_unique<SettingsStore>();
        daily = std::make_shared<DailyStore>(settings.get());
        // Both stores work on the one connection, so a test can inspect quick rows through
        // daily->connection.
        quick = std::make_shared<QuickStore>(daily->connection, settings.get());
    }
    std::unique_ptr<SettingsStore> settings;
    std::shared_ptr<DailyStore> daily;
    std::shared_ptr<QuickStore> quick;
};

TEST_F(ForfeitServicesTest, ADailyForfeitMarksItsRow) {
    daily->connection->exec("INSERT INTO matches (id) VALUES (7)");
    daily->forfeitMatch(7);
    auto st = daily->connection->prepare("SELECT forfeited FROM matches WHERE id = 7");
    ASSERT_TRUE(st.step());
    EXPECT_TRUE(st.getBool("forfeited"));
}

TEST_F(ForfeitServicesTest, AFriendForfeitIsStoredCancelledAndSentAsItsStateSays) {
    QuickServerStub server;
    QuickWorld world(server.url());
    QuickChallenge c;
    c.status = QuickChallengeStatus::inProgress;
    c.you = std::make_shared<QuickChallengePlayer>();
    c.friend_ = std::make_shared<QuickChallengePlayer>();
    quick->storeNewChallenge(c);
    // storeNewChallenge writes the new row's id back into c, and the later update, forfeit and
    // lookup depend on it.
    ASSERT_GT(c.id, 0);
    c.you->character = std::make_shared<engine::PlayerConfig>();
    c.you->character->id = "me";
    c.you->racquetHighlightColour = 0x112233;
    quick->updateChallengeWithPlayerInfo(c);
    quick->forfeitChallenge(c);
    auto stored = quick->retrieveChallenge(c.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, QuickChallengeStatus::cancelled);
    EXPECT_EQ(stored->you->status, QuickChallengeStatus::cancelled);
    EXPECT_EQ(stored->you->racquetHighlightColour, 0x112233u);
    EXPECT_TRUE(quick->retrieveMenu().empty());  // hidden from the hub
    EXPECT_TRUE(marked(*daily->connection, c.id));

    QuickService service(quick.get(), settings.get());
    // The stored status is already cancelled, so the create request itself carries the forfeit, as
    // the check on the first body confirms.
    service.forfeitBeforeIssueChallenge(*stored);
    // One request at a time: a second only turns the loop on.
    service.forfeitChallenge(*stored);
    EXPECT_TRUE(service.syncing());
    AppConfig::IsFriendsChallengeEnabled = false;  // the loop's pass after the create finds nothing to do
    ASSERT_TRUE(QuickWorld::settle(service));
    // The server id becomes the last part of the PUT path, here 41.
    stored->serverId = 41;
    service.forfeitChallenge(*stored);
    ASSERT_TRUE(QuickWorld::settle(service));
    EXPECT_EQ(server.calls(), (std::vector<std::string>{"POST /api/tennis/quick/challenge",
                                                        "PUT /api/tennis/quick/challenge/41"}));
    EXPECT_EQ(server.seen()[0].json()["status"], "cancelled");
    // The mark set by the local forfeit is gone once the requests have settled.
    EXPECT_FALSE(marked(*daily->connection, c.id));
}

}  // namespace
}  // namespace lobwick::data::test

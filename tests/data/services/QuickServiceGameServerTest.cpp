#include "data/services/QuickServiceFixture.h"

#include "data/DataTest.h"
#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/db/DailyStore.h"
#include "data/db/QuickStore.h"
#include "data/db/SettingsStore.h"
#include "data/postMatch/PostFriendChallengeScoreHandler.h"
#include "data/services/StoreManager.h"
#include "platform/files/Paths.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace lobwick::data::test {
namespace {

std::string serverAt(const std::string& portFile) {
    std::ifstream in(portFile);
    int port = 0;
    if (!(in >> port)) return {};
    return "http://127.0.0.1:" + std::to_string(port);
}

// Ids of users no other test process uses, so the shared server (which outlives a test when
// ctest repeats it) holds nothing else of theirs.
const std::string kRun = std::to_string(::getpid());
// Built from kRun, which is set first because the globals of one source file are initialised from
// top to bottom.
const std::string kAnn = "duel-ann-" + kRun;
const std::string kBo = "duel-bo-" + kRun;

// The name follows from the id: kAnn gives "Ann" and the other ids give "Bo", the apart- users
// included.
std::shared_ptr<QuickChallengePlayer> side(const std::string& id, const std::string& status) {
    auto p = std::make_shared<QuickChallengePlayer>();
    p->id = id;
    p->idType = "facebook";
    p->name = id == kAnn ? "Ann" : "Bo";
    p->imageUrl = "https://p.example/" + id + ".png";
    p->status = status;
    return p;
}

// One device: its own storage directory (daily.db, settings) and its social network user, with
// the stores and the service a store manager makes. One device lives at a time, as the social
// network wrapper is one for the process.
class Device {
  public:
    // The storage directory is set before the stores are made, so that they open their files
    // there. An existing directory is kept, so a second Device on it goes on with the rows of the
    // first. The later objects take the connection or raw pointers of the earlier ones, which
    // fixes their order.
    Device(const std::filesystem::path& dir, QuickWorld& world, const std::string& user) {
        std::filesystem::create_directories(dir);
        platform::paths::setStorageDir(dir);
        world.setUser(user);
        sm.settingsStore = std::make_unique<SettingsStore>();
        sm.dailyStore = std::make_shared<DailyStore>(sm.settingsStore.get());
        sm.quickStore = std::make_shared<QuickStore>(sm.dailyStore->connection, sm.settingsStore.get());
        sm.quickService = std::make_shared<QuickService>(sm.quickStore.get(), sm.settingsStore.get());
    }
    // Reverse of the order of construction, because the service and the stores were given raw
    // pointers to what was made before them.
    ~Device() {
        sm.quickService.reset();
        sm.quickStore.reset();
        sm.dailyStore.reset();
        sm.settingsStore.reset();
    }
    QuickStore& store() { return *sm.quickStore; }
    QuickService& service() { return *sm.quickService; }
    bool marked(int id) { return data::test::marked(*sm.dailyStore->connection, id); }
    // A return to the foreground: the loop uploads what is marked, then fetches.
    void sync() {
        service().syncChallenges();
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(QuickWorld::settle(service()));
    }
    // The user's play of a challenge, as the score handler writes and sends it.
    void play(QuickChallenge& c, int games, int opponentGames) {
        c.you->character = std::make_shared<engine::PlayerConfig>();
        c.you->character->id = "character-" + c.you->id;
        c.you->racquetHighlightColour = 0xFF0000;
        auto score = std::make_shared<QuickChallengeScore>();
        const bool won = games > opponentGames;
        // The points are made up as four a game: 6 to 3 is stored as 1 set, 6 games, 24 points
        // against 0, 3, 12. Equal games count as not won, so 3 to 3 would give the sets as 0 to 1.
        score->player = std::make_shared<QuickChallengeSingleScore>(
            QuickChallengeSingleScore{won ? 1 : 0, games, games * 4});
        score->opponent = std::make_shared<QuickChallengeSingleScore>(
            QuickChallengeSingleScore{won ? 0 : 1, opponentGames, opponentGames * 4});
        c.you->score = score;
        // The friend's status decides which player this is. Ann's new challenge has the friend as
        // "challenged", so she goes first; Bo's fetched copy has Ann as "played", so his play ends
        // the challenge.
        const bool second = c.friend_ && c.friend_->status == QuickChallengePlayerStatus::played;
        if (!second) {
            c.status = std::string(QuickChallengeStatus::inProgress);
            c.you->status = std::string(QuickChallengePlayerStatus::played);
            // Written before it is sent: this write marks the row, and the upload's success takes
            // the mark off again.
            store().updateChallengePlayed(c);
            service().firstPlayerPlayedChallenge(c);
        } else {
            using H = PostFriendChallengeScoreHandler;
            // Both scores are seen from their own player's side, so the friend's own games are in
            // friend_->score->player.
            const int r = H::calculateChallengeResult(c.you->score.get(), c.friend_->score.get());
            c.status = std::string(QuickChallengeStatus::complete);
            // The two statuses mirror each other, and a result that is neither a win nor a loss
            // makes both a draw.
            c.you->status = r == H::resultWin ? "winner" : r == H::resultLose ? "loser" : "draw";
            c.friend_->status = r == H::resultWin ? "loser" : r == H::resultLose ? "winner" : "draw";
            store().updateChallengePlayed(c);
            service().secondPlayerPlayedChallenge(c);
        }
        ASSERT_TRUE(QuickWorld::settle(service()));
    }

    StoreManager sm;
};

class QuickServiceGameServerTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // Without a server the assertion below ends SetUp before the world is made; the test body
        // is then skipped, but TearDown still runs, with an empty world pointer.
        url = serverAt(LOBWICK_GAMESERVER_PORT_FILE);
        ASSERT_FALSE(url.empty()) << "no game server: run these tests through ctest, which starts one";
        world = std::make_unique<QuickWorld>(url);
    }
    void TearDown() override {
        // The world puts the settings and the native bridge back before the base class cleans up.
        // The devices are locals of the test body and are gone by now.
        world.reset();
        DataTest::TearDown();
    }
    std::string url;
    std::unique_ptr<QuickWorld> world;
};

TEST_F(QuickServiceGameServerTest, AChallengeIsPlayedOnTwoDevicesAndBothSeeTheWinner) {
    int serverId = 0;
    {
        SCOPED_TRACE("Ann challenges Bo and plays");
        Device ann(dir / "ann", *world, kAnn);
        QuickChallenge c;
        c.status = std::string(QuickChallengeStatus::inProgress);
        c.startTime = Date::fromSeconds(kStartSeconds);
        c.venue = "wimbledon";
        c.numberOfSets = 1;
        c.difficulty = 2;
        c.opponent = std::make_shared<engine::PlayerConfig>();
        c.opponent->id = "club1";
        c.you = side(kAnn, "challenging");
        c.friend_ = side(kBo, "challenged");
        ann.store().storeNewChallenge(c);
        ASSERT_GT(c.id, 0);
        ann.play(c, 6, 3);
        auto stored = ann.store().retrieveChallenge(c.id);
        ASSERT_TRUE(stored);
        // A cleared mark is the sign that the server took the create, since a failed upload leaves
        // it set.
        EXPECT_FALSE(ann.marked(c.id)) << "the server refused the create";
        serverId = stored->serverId;
        EXPECT_GT(serverId, 0);
    }
    {
        SCOPED_TRACE("Bo fetches it and plays a wider loss");
        Device bo(dir / "bo", *world, kBo);
        bo.sync();
        const int id = bo.store().getChallengeIDByServerID(serverId);
        ASSERT_NE(id, -1) << "Bo's fetch did not bring the challenge";
        auto c = bo.store().retrieveChallenge(id);
        ASSERT_TRUE(c && c->you && c->friend_);
        // The sides are turned for the reader: Ann was sent as the user, yet in Bo's store he is
        // you and she is friend_.
        EXPECT_EQ(c->you->id, kBo);
        EXPECT_EQ(c->you->status, "challenged");
        EXPECT_EQ(c->friend_->id, kAnn);
        EXPECT_EQ(c->friend_->status, "played");
        ASSERT_TRUE(c->friend_->score && c->friend_->score->player);
        EXPECT_EQ(c->friend_->score->player->games, 6);
        EXPECT_EQ(c->venue, "wimbledon");
        bo.play(*c, 2, 6);
        EXPECT_EQ(c->you->status, "loser");
        EXPECT_FALSE(bo.marked(id)) << "the server refused the result";
    }
    {
        SCOPED_TRACE("Ann fetches the result");
        // The same directory as in the first block, so the fetch meets the row Ann created instead
        // of an empty table.
        Device ann(dir / "ann", *world, kAnn);
        ann.sync();
        const int id = ann.store().getChallengeIDByServerID(serverId);
        ASSERT_NE(id, -1);
        auto c = ann.store().retrieveChallenge(id);
        ASSERT_TRUE(c && c->you && c->friend_);
        EXPECT_EQ(c->status, "complete");
        EXPECT_EQ(c->you->status, "winner");
        EXPECT_EQ(c->friend_->status, "loser");
        ASSERT_TRUE(c->friend_->score && c->friend_->score->player);
        EXPECT_EQ(c->friend_->score->player->games, 2);
        // The finished tile closed: the challenge goes into the history, and nothing is sent.
        ann.store().removeChallengeFromMenu(*c);
        EXPECT_EQ(ann.store().getHistoryNumWins(), 1);
        EXPECT_EQ(ann.store().getHistoryNumLoses(), 0);
        EXPECT_EQ(ann.store().retrieveSync(), nullptr);
    }
    {
        SCOPED_TRACE("Bo's history");
        Device bo(dir / "bo", *world, kBo);
        const int id = bo.store().getChallengeIDByServerID(serverId);
        ASSERT_NE(id, -1);
        bo.store().removeChallengeFromMenu(*bo.store().retrieveChallenge(id));
        EXPECT_EQ(bo.store().getHistoryNumLoses(), 1);
        EXPECT_EQ(bo.store().getHistoryNumWins(), 0);
    }
}

// Another user neither sees the challenge nor can change it.
TEST_F(QuickServiceGameServerTest, AUserOutsideAChallengeNeitherSeesNorChangesIt) {
    int serverId = 0;
    {
        // Users of their own keep the other test's challenge on the shared server out of this one.
        Device ann(dir / "ann", *world, "apart-ann-" + kRun);
        QuickChallenge c;
        c.venue = "rolandGarros";
        c.numberOfSets = 1;
        c.you = side("apart-ann-" + kRun, "challenging");
        c.friend_ = side("apart-bo-" + kRun, "challenged");
        ann.store().storeNewChallenge(c);
        ann.play(c, 6, 1);
        serverId = ann.store().retrieveChallenge(c.id)->serverId;
        ASSERT_GT(serverId, 0);
    }
    Device cy(dir / "cy", *world, "apart-cy-" + kRun);
    cy.sync();
    EXPECT_EQ(cy.store().getChallengeIDByServerID(serverId), -1);
    // Cy's decline of it is refused for good: held back for the run, while the loop goes on.
    QuickChallenge stolen;
    stolen.serverId = serverId;
    stolen.status = "declined";
    stolen.you = side("apart-cy-" + kRun, "declined");
    stolen.friend_ = side("apart-ann-" + kRun, "played");
    cy.store().storeNewChallenge(stolen);
    cy.store().declineChallenge(stolen);
    cy.service().syncChallenges();
    ASSERT_TRUE(QuickWorld::settle(cy.service()));
    EXPECT_EQ(cy.service().parked(), std::vector<int>{stolen.id});
    // The mark stays on the parked row, so a later run can try it again.
    EXPECT_TRUE(cy.marked(stolen.id));
}

}  // namespace
}  // namespace lobwick::data::test

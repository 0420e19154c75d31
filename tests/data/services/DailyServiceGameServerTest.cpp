/*
 * Runs the service end to end against a local game server found through a port file, and checks
 * both the signals and the rows left in the daily store. A test starts with fetch, which stores
 * the server's week, then sends results or queries and follows a row from unsubmitted through
 * provisional to confirmed. The expected ids and times rest on the server's fixed week, so the
 * date constants here must agree with the day the server runs on.
 */
#include "data/services/DailyServiceFixture.h"

#include "data/config/Trophy.h"
#include "platform/core/Log.h"

#include <fstream>

namespace lobwick::data::test {
namespace {

// The local game server's week is built around Tuesday 2023-11-14 (tests/CMakeLists.txt).
constexpr std::int32_t kYesterday = 20231113;
// Match ids are the date written as one number, year, month, day.
constexpr std::int32_t kToday = 20231114;
constexpr double kMondaySeconds = 1699833600;  // 2023-11-13 00:00 UTC
constexpr double kDay = 86400;

// Gives an empty string when the file is missing or does not begin with a number; SetUp turns that
// into a failure with a hint.
std::string serverAt(const std::string& portFile) {
    std::ifstream in(portFile);
    int port = 0;
    if (!(in >> port)) return {};
    return "http://127.0.0.1:" + std::to_string(port);
}

// The service against the real local game server, which CTest starts as the fixture GameServer.
class DailyServiceGameServerTest : public DailyServiceTestBase {
  protected:
    void SetUp() override {
        DailyServiceTestBase::SetUp();
        const std::string url = serverAt(LOBWICK_GAMESERVER_PORT_FILE);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against an
        // empty url.
        ASSERT_FALSE(url.empty()) << "no game server: run these tests through ctest, which starts one";
        AppConfig::gameServerUrl = url;
    }

    void fetch() {
        service().getChallenges();
        ASSERT_TRUE(settleChallenges());
        // The count must be exactly 1, so fetch fits only as the first fetch of a test; a later
        // one calls getChallenges itself and settles for 2.
        ASSERT_EQ(heard.challengesComplete, 1);
    }
};

TEST_F(DailyServiceGameServerTest, AFetchStoresTheWeekThreePlayableAndFourThemes) {
    fetch();
    // The range reaches a day before Monday and a day past Sunday, so a stray row on either side
    // would break the count of 7.
    const auto week = store().retrieveMatches(Date::fromSeconds(kMondaySeconds - kDay),
                                              Date::fromSeconds(kMondaySeconds + 8 * kDay));
    ASSERT_EQ(week.size(), 7u);
    const char* themes[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    for (std::size_t i = 0; i < week.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& d = week[i];
        ASSERT_TRUE(d.match);
        // Adding i to the number works because the week, 20231113 to 20231119, stays inside one
        // month.
        EXPECT_EQ(d.match->id, std::to_string(kYesterday + static_cast<int>(i)));
        EXPECT_EQ(d.theme, themes[i]);
        ASSERT_TRUE(d.startTime && d.endTime);
        EXPECT_EQ(*d.startTime, Date::fromSeconds(kMondaySeconds + static_cast<double>(i) * kDay));
        // A day ends at the very second the next one starts.
        EXPECT_EQ(*d.endTime, Date::fromSeconds(kMondaySeconds + static_cast<double>(i + 1) * kDay));
        EXPECT_EQ(d.isPlayable(), i < 3);
        EXPECT_FALSE(d.played);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& m = *week[i].match;
        EXPECT_EQ(m.player->id, m.id + "player");
        EXPECT_EQ(m.opponent->id, m.id + "opponent");
        EXPECT_EQ(m.player->shortName, "Lobwick");
        EXPECT_EQ(m.player->female, m.opponent->female);
        EXPECT_LE(m.player->hairColour, 0xFFFFFFu);
    }
}

// The whole life of a result: stored at once, accepted by the server (which checks the body and
// its signature), provisional, then confirmed with its trophy.
TEST_F(DailyServiceGameServerTest, AResultIsSubmittedProvisionalThenConfirmedWithItsTrophy) {
    fetch();
    service().onDailyChallengeMatchFinished(stats(std::to_string(kToday), "6", "0", 1, 0, 6, 0, 24, 2));
    // Checked before any pumping: the result is in the store before a reply can have arrived.
    EXPECT_EQ(store().retrieveNotSubmitted().size(), 1u);
    ASSERT_TRUE(settleScores());
    ASSERT_EQ(heard.scores.size(), 1u) << "the server refused the submission";
    ASSERT_EQ(heard.scores[0].size(), 1u);
    const auto provisional = heard.scores[0][0];
    EXPECT_EQ(provisional.id, std::to_string(kToday));
    EXPECT_TRUE(provisional.provisional);
    EXPECT_EQ(provisional.total, 250);
    EXPECT_EQ(provisional.region, "Europe");
    // A 6-0 set beats or ties every simulated player.
    EXPECT_EQ(provisional.position, 1);

    auto row = store().retrieveMatch(std::to_string(kToday));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->played);
    EXPECT_TRUE(row->provisional);
    EXPECT_EQ(row->position, 1);
    // Position 1 earns no trophy while the place is provisional; the same row turns gold once
    // confirmed.
    EXPECT_EQ(row->trophy, Trophy::none);
    EXPECT_TRUE(store().retrieveNotSubmitted().empty());
    EXPECT_EQ(store().retrieveProvisional(), (std::vector<std::int32_t>{kToday}));

    service().getScores(store().retrieveProvisional());
    // Waits for 2 because the submission's outcome is still in the tally.
    ASSERT_TRUE(settleScores(2));
    ASSERT_EQ(heard.scores.size(), 2u);
    ASSERT_EQ(heard.scores[1].size(), 1u);
    EXPECT_FALSE(heard.scores[1][0].provisional);
    row = store().retrieveMatch(std::to_string(kToday));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->provisional);
    EXPECT_EQ(row->trophy, Trophy::gold);
    EXPECT_TRUE(store().retrieveProvisional().empty());
}

// A played match listed again by the next fetch keeps its result.
TEST_F(DailyServiceGameServerTest, ARefetchKeepsAPlayedResult) {
    fetch();
    // Written straight to the store, so nothing is submitted and the one thing under test is the
    // second fetch.
    store().storeResult(stats(std::to_string(kYesterday), "3", "6", 0, 1, 3, 6));
    service().getChallenges();
    ASSERT_TRUE(settleChallenges(2));
    const auto row = store().retrieveMatch(std::to_string(kYesterday));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->played);
    ASSERT_TRUE(row->playerScore);
    // The score text "3" comes back as a list with one number for each set.
    EXPECT_EQ(*row->playerScore, (std::vector<std::int32_t>{3}));
}

TEST_F(DailyServiceGameServerTest, ASignatureTheServerDoesNotHoldIsRefused) {
    fetch();
    // Puts "otherkey." in front of the file name, so a path a/b becomes a/otherkey.b. With no
    // slash, rfind gives npos, npos + 1 wraps to 0, and the prefix lands at the front.
    const std::string other =
        serverAt(std::string(LOBWICK_GAMESERVER_PORT_FILE)
                     .insert(std::string(LOBWICK_GAMESERVER_PORT_FILE).rfind('/') + 1, "otherkey."));
    ASSERT_FALSE(other.empty());
    // Switched only after the fetch, so today's row already exists when the refused result is
    // stored.
    AppConfig::gameServerUrl = other;
    // Has to exist before the submission, or the logged status would be missed.
    platform::LogCapture log;
    service().onDailyChallengeMatchFinished(stats(std::to_string(kToday), "6", "2", 1, 0, 6, 2));
    ASSERT_TRUE(settleScores());
    EXPECT_EQ(heard.scoresFailed, 1);
    EXPECT_TRUE(log.contains("status 401"));
    EXPECT_TRUE(heard.scores.empty());
    // The result waits in the store for the menu's next batch.
    const auto waiting = store().retrieveNotSubmitted();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].id, std::to_string(kToday));
    EXPECT_FALSE(service().scoresRequestInProgress());
}

}  // namespace
}  // namespace lobwick::data::test

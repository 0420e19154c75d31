/*
 * Tests DailyStore on a fresh daily.db: the announced challenges, the user's results, the
 * positions that come back for them and the trophies these earn. A match goes from announced to
 * played or forfeited, then through a provisional position to a final one, and the lists the store
 * returns follow these stages. Small builders make the input, and the fixture passes its
 * SettingsStore to the store, so the tests can read the trophy count and best trophy the store
 * keeps there. Failures are checked through the titles of the reports, as the store's methods log
 * an error and return an empty or cautious answer.
 */
#include "data/db/DailyStore.h"

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/config/Trophy.h"
#include "data/config/Venues.h"
#include "data/db/Database.h"
#include "data/db/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace lobwick::data;
using lobwick::engine::PlayerConfig;

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMonday = 1566777600;  // 2019-08-26 00:00 UTC

// smashSpeed is left unset on purpose, to see that a missing skill is still missing after a round
// trip. The hat colour uses all 32 bits to test the largest value.
std::shared_ptr<PlayerConfig> profile(const std::string& id, const std::string& name) {
    auto p = std::make_shared<PlayerConfig>();
    p->id = id;
    p->shortName = name;
    p->fullName = name + " Full";
    p->female = true;
    p->twoHandedBackhand = true;
    p->runSpeed = 4.5;
    p->serveSpeed = 41;
    p->accuracy = 3;
    p->timingAccuracy = 2;
    p->hairStyle = "bun";
    p->kitColour = 0xff8800;
    p->hatColour = 0xffffffff;
    p->grunt = "grunt2";
    return p;
}

// With full set to false the challenge has an id, a theme and its times, as when a day is
// announced before its content; it has no players or venue and must read back as unplayable.
DailyMatchChallenge challenge(int id, std::int64_t start, bool full = true) {
    DailyMatchChallenge c;
    c.id = id;
    c.theme = "tuesday";
    c.startTime = Date::fromSeconds(static_cast<double>(start));
    c.endTime = Date::fromSeconds(static_cast<double>(start + kDay));
    if (!full) return c;
    c.title = "Title " + std::to_string(id);
    c.description = "Description " + std::to_string(id);
    c.venueId = "wimbledon";
    c.numberOfSets = 3;
    c.player = profile(std::to_string(id) + "player", "Ana");
    c.opponent = profile(std::to_string(id) + "opponent", "Bea");
    // The one field besides the id and names in which the two profiles differ, so mixing up the
    // players' columns would show here as well.
    c.opponent->female = false;
    return c;
}

// The default numbers agree with the default texts: 6,4 makes 10 games and 3,6 makes 9. With other
// texts the counts stay as they are, since the tests use them just to see the columns returned.
DailyMatchStats result(int id, const std::string& you = "6,4", const std::string& them = "3,6") {
    DailyMatchStats s;
    s.id = std::to_string(id);
    s.playerScore = you;
    s.playerSets = 1;
    s.playerGames = 10;
    s.playerPoints = 60;
    s.opponentScore = them;
    s.opponentSets = 1;
    s.opponentGames = 9;
    s.opponentPoints = 55;
    return s;
}

DailyMatchPosition position(const std::string& id, int pos, int total, const std::string& region = "Europe",
                            bool provisional = false) {
    DailyMatchPosition p;
    p.id = id;
    p.position = pos;
    p.total = total;
    p.region = region;
    p.provisional = provisional;
    return p;
}

class DailyStoreTest : public test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        settings = std::make_unique<SettingsStore>();
        store = std::make_unique<DailyStore>(settings.get());
        // Stops the test here if the database did not open, because many tests use the connection
        // directly.
        ASSERT_TRUE(store->connection);
    }

    // A challenge with the user's result stored, waiting for its position.
    void played(int id, std::int64_t start = kMonday) {
        store->storeMatch(challenge(id, start));
        store->storeResult(result(id));
    }
    // A missing match is recorded as a failure and an empty config is returned, so the caller gets
    // a value either way.
    DailyMatchConfig read(int id) {
        auto m = store->retrieveMatch(std::to_string(id));
        EXPECT_TRUE(m) << "match " << id;
        return m ? *m : DailyMatchConfig{};
    }
    double setting(std::string_view key) { return settings->retrieve(key); }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& [title, message] : reports())
            out.push_back(title);
        return out;
    }
    std::vector<std::string> ids(const std::vector<DailyMatchConfig>& list) {
        std::vector<std::string> out;
        for (const auto& m : list)
            out.push_back(m.match->id);
        return out;
    }

    // Declared before the store so that it is destroyed after it: the store was given a plain
    // pointer to these settings.
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<DailyStore> store;
};

TEST_F(DailyStoreTest, CreatesBothTablesWithTheirColumnsInOrderAndTheFourIndexes) {
    auto& db = *store->connection;
    EXPECT_EQ(
        db.columnNames("matches"),
        (std::vector<std::string>{
            "id",           "theme",         "title",          "description", "playerId",     "opponentId",
            "venueId",      "numberOfSets",  "startTimeInt",   "endTimeInt",  "played",       "latitude",
            "longitude",    "playerScore",   "playerSets",     "playerGames", "playerPoints", "opponentScore",
            "opponentSets", "opponentGames", "opponentPoints", "position",    "total",        "region",
            "trophy",       "provisional",   "forfeited"}));
    EXPECT_EQ(db.columnNames("players").size(), 25u);
    // The LIKE condition leaves out indexes that SQLite makes by itself, so the list holds just
    // the four named ones, sorted by name.
    auto st = db.prepare(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'matches' "
        "AND name NOT LIKE 'sqlite_%' ORDER BY name");
    std::vector<std::string> indexes;
    while (st.step())
        indexes.push_back(*st.getText(0));
    EXPECT_EQ(indexes, (std::vector<std::string>{"best", "history", "time", "toUpdate"}));
    EXPECT_TRUE(reports().empty());
}

TEST_F(DailyStoreTest, AFullChallengeReadsBackAsAMatchWithBothPlayers) {
    auto c = challenge(7, kMonday);
    // Date takes milliseconds here. With 999 of them added, rounding would move the start to the
    // next second; the test expects kMonday itself.
    c.startTime = Date{kMonday * 1000.0 + 999};  // the fraction of a second is dropped
    store->storeMatch(c);
    auto m = read(7);
    ASSERT_TRUE(m.match);
    EXPECT_EQ(m.match->id, "7");
    EXPECT_EQ(m.match->gameMode, "daily");
    // The challenge's number serves twice: as text in the match id and as a number in the game
    // level.
    EXPECT_EQ(m.match->gameLevel, 7);
    EXPECT_EQ(m.match->venue, Venues::wimbledon);
    EXPECT_EQ(m.match->numberOfSets(), 3);
    EXPECT_EQ(m.match->title, "Title 7");
    EXPECT_EQ(m.match->description, "Description 7");
    EXPECT_EQ(m.theme, "tuesday");
    EXPECT_EQ(m.startTime, Date::fromSeconds(kMonday));
    EXPECT_EQ(m.endTime, Date::fromSeconds(kMonday + kDay));
    EXPECT_FALSE(m.played);
    EXPECT_FALSE(m.forfeited);
    EXPECT_EQ(m.position, 0);
    EXPECT_FALSE(m.playerScore);
    EXPECT_TRUE(m.isPlayable());

    ASSERT_TRUE(m.match->player && m.match->opponent);
    // profile() does not set this flag, so it must come from reading the match, which marks its
    // player and not the opponent.
    EXPECT_TRUE(m.match->player->userControlled);
    EXPECT_FALSE(m.match->opponent->userControlled);
    const auto& p = *m.match->player;
    EXPECT_EQ(p.id, "7player");
    EXPECT_EQ(p.shortName, "Ana");
    EXPECT_EQ(p.fullName, "Ana Full");
    EXPECT_TRUE(p.female);
    EXPECT_FALSE(p.leftHanded);
    EXPECT_TRUE(p.twoHandedBackhand);
    EXPECT_EQ(p.runSpeed, 4.5);
    EXPECT_EQ(p.serveSpeed, 41);
    EXPECT_TRUE(std::isnan(p.smashSpeed)) << "an unset skill stays unset";
    EXPECT_EQ(p.accuracy, 3);
    EXPECT_EQ(p.timingAccuracy, 2);
    EXPECT_EQ(p.hairStyle, "bun");
    EXPECT_EQ(p.kitColour, 0xff8800u);
    // 4294967295 is beyond a signed 32-bit integer, so a read through one would have to turn it
    // back without loss.
    EXPECT_EQ(p.hatColour, 0xffffffffu);
    EXPECT_EQ(p.grunt, "grunt2");
    EXPECT_FALSE(m.match->opponent->female);

    auto alone = store->retrievePlayer("7opponent");
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->shortName, "Bea");
    EXPECT_FALSE(alone->userControlled);
    // An unknown id is an ordinary answer, a null pointer for a player and none for a match, and
    // nothing is reported for it.
    EXPECT_EQ(store->retrievePlayer("8player"), nullptr);
    EXPECT_EQ(store->retrieveMatch("8"), std::nullopt);
    EXPECT_TRUE(reports().empty());
}

TEST_F(DailyStoreTest, AMatchIdThatIsNotAWholeNumberIsLoggedAndReadsAsNone) {
    store->storeMatch(challenge(7, kMonday));
    // The texts cover an empty id, a trailing letter, a leading space, a decimal point and a
    // number too large for 32 bits. A lenient parser would take "7x", " 7" or "7.0" for match 7,
    // which exists here.
    for (const char* bad : {"", "7x", " 7", "7.0", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(store->retrieveMatch(bad), std::nullopt);
    }
    EXPECT_EQ(titles().size(), 5u);
    EXPECT_EQ(titles().front(), "DailyStore.retrieveMatch");
}

TEST_F(DailyStoreTest, StoringAChallengeAgainKeepsAResultAndAForfeit) {
    // Changes both the match and its player, as these are stored in different tables and both must
    // be kept or rewritten together.
    auto changed = [](int id) {
        auto c = challenge(id, kMonday);
        c.title = "Changed";
        c.player->shortName = "Changed";
        return c;
    };
    // In a case, match 7 is first stored in full, before() then brings it into a state, and again
    // is stored over it. The remaining fields are what must be read afterwards.
    struct Case {
        const char* what;
        std::function<void(DailyStore&)> before;  // on match 7, stored in full
        DailyMatchChallenge again;
        std::string title;
        std::string playerName;
        bool played;
        bool forfeited;
        bool playable;
    } cases[] = {
        {"played: untouched", [](DailyStore& s) { s.storeResult(result(7)); }, changed(7), "Title 7", "Ana",
         true, false, true},
        {"forfeited: untouched", [](DailyStore& s) { s.forfeitMatch(7); }, changed(7), "Title 7", "Ana",
         false, true, true},
        {"unplayed: rewritten", [](DailyStore&) {}, changed(7), "Changed", "Changed", false, false, true},
        {"unplayed, announced by theme only: unplayable", [](DailyStore&) {}, challenge(7, kMonday, false),
         "", "", false, false, false},
        {"played, announced by theme only: untouched", [](DailyStore& s) { s.storeResult(result(7)); },
         challenge(7, kMonday, false), "Title 7", "Ana", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied, or a result kept from one case would shield the row in the
        // next.
        store->connection->exec("DELETE FROM matches; DELETE FROM players");
        store->storeMatch(challenge(7, kMonday));
        c.before(*store);
        store->storeMatch(c.again);
        auto m = read(7);
        EXPECT_EQ(m.match->title, c.title);
        // An announcement by theme alone also takes the players off an unplayed match, so there
        // may be no player to read. The profile row itself stays in its table, which is why it is
        // still found as Ana below.
        EXPECT_EQ(m.match->player ? m.match->player->shortName : "", c.playerName);
        EXPECT_EQ(m.played, c.played);
        EXPECT_EQ(m.forfeited, c.forfeited);
        EXPECT_EQ(m.isPlayable(), c.playable);
        if (c.played) {
            EXPECT_EQ(m.playerScore, (std::vector<int>{6, 4}));
        }
        // The profile itself is only rewritten over an unplayed row.
        EXPECT_EQ(store->retrievePlayer("7player")->shortName, c.playerName.empty() ? "Ana" : c.playerName);
    }
    // A theme-only announcement is filled in by the full challenge later.
    store->connection->exec("DELETE FROM matches");
    store->storeMatch(challenge(8, kMonday, false));
    EXPECT_FALSE(read(8).isPlayable());
    store->storeMatch(challenge(8, kMonday));
    EXPECT_TRUE(read(8).isPlayable());
    EXPECT_TRUE(reports().empty());
}

TEST_F(DailyStoreTest, IsMatchPlayed) {
    store->storeMatch(challenge(1, kMonday));
    store->storeMatch(challenge(2, kMonday));
    store->forfeitMatch(2);
    played(3);
    EXPECT_FALSE(store->isMatchPlayed(1));
    // A forfeit counts as played here, although the match's own played field stays false.
    EXPECT_TRUE(store->isMatchPlayed(2)) << "forfeited, never played";
    EXPECT_TRUE(store->isMatchPlayed(3));
    EXPECT_FALSE(store->isMatchPlayed(4)) << "no row";
    EXPECT_TRUE(reports().empty());
    // A read that fails must not let a caller overwrite a result.
    store->connection->exec("DROP TABLE matches");
    // The table is gone, so the true answer is unknown; true is the answer that protects a result.
    EXPECT_TRUE(store->isMatchPlayed(1));
    EXPECT_EQ(titles(), std::vector<std::string>{"DailyStore.isMatchPlayed"});
}

TEST_F(DailyStoreTest, AResultAfterAForfeitWaitsForItsPosition) {
    store->storeMatch(challenge(7, kMonday));
    store->forfeitMatch(7);
    store->storeResult(result(7, "6,3,7", "4,6,5"));
    auto m = read(7);
    EXPECT_TRUE(m.played);
    // The result replaces the forfeit: the flag is cleared, and the match waits for a position
    // like any other played one.
    EXPECT_FALSE(m.forfeited);
    EXPECT_EQ(m.position, 0);
    EXPECT_EQ(m.playerScore, (std::vector<int>{6, 3, 7}));
    EXPECT_EQ(m.opponentScore, (std::vector<int>{4, 6, 5}));
    EXPECT_EQ(m.playerGames, 10);
    EXPECT_EQ(m.opponentPoints, 55);

    auto waiting = store->retrieveNotSubmitted();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].id, "7");
    // The score comes back as the stored text here, while read() above gives it as a list of
    // numbers.
    EXPECT_EQ(waiting[0].playerScore, "6,3,7");
    EXPECT_EQ(waiting[0].opponentScore, "4,6,5");
    EXPECT_EQ(waiting[0].playerSets, 1);
    EXPECT_EQ(waiting[0].playerPoints, 60);
    EXPECT_EQ(waiting[0].opponentGames, 9);
    EXPECT_TRUE(std::isnan(waiting[0].latitude) && std::isnan(waiting[0].longitude)) << "no place given";

    // A provisional position takes the match off the list of results to submit and puts it on the
    // list to ask about again. The final position, stored next, takes it off that list too.
    store->storePosition(position("7", 12, 40, "Europe", true));
    EXPECT_TRUE(store->retrieveNotSubmitted().empty());
    EXPECT_EQ(store->retrieveProvisional(), std::vector<std::int32_t>{7});
    store->storePosition(position("7", 12, 40));
    EXPECT_TRUE(store->retrieveProvisional().empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(DailyStoreTest, ScoreTextsBecomeListsOfWholeNumbers) {
    struct Case {
        std::optional<std::string> text;  // none: NULL
        std::optional<std::vector<int>> games;
    } cases[] = {
        {"6,4,7", std::vector<int>{6, 4, 7}},
        {"10", std::vector<int>{10}},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"6,x", std::nullopt},
    };
    store->storeMatch(challenge(7, kMonday));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("NULL"));
        // The statement writes any text straight into the row, including ones that result() would
        // not give. Both columns use the same parameter, so one bind fills them, and none becomes
        // NULL.
        auto st = store->connection->prepare("UPDATE matches SET playerScore = :s, opponentScore = :s");
        st.bind(":s", c.text);
        st.run();
        auto m = read(7);
        EXPECT_EQ(m.playerScore, c.games);
        EXPECT_EQ(m.opponentScore, c.games);
    }
    // NULL and the empty text mean that there is no score and are not reported; 6,x is. It stands
    // in both columns, yet one report is expected.
    EXPECT_EQ(titles(), (std::vector<std::string>{"DailyStore.score"})) << "a bad text is logged, once";
}

// The table fits these bounds: first place is gold, silver reaches to one percent of the total but
// at least place 2, bronze to ten percent but at least place 3. Of 250 players one percent is 2.5,
// rounded up to 3, so place 3 is silver, place 25 is bronze and place 26 gets nothing. With 20
// players, or an unknown total of 0, the least places 2 and 3 apply.
TEST_F(DailyStoreTest, TrophyBoundsFollowTheNumberOfPlayers) {
    struct Case {
        int total;
        int position;
        int trophy;
    } cases[] = {
        {250, 1, Trophy::gold},      {250, 2, Trophy::silver},   {250, 3, Trophy::silver},
        {250, 4, Trophy::bronze},    {250, 25, Trophy::bronze},  {250, 26, Trophy::none},
        {1000, 2, Trophy::silver},   {1000, 10, Trophy::silver}, {1000, 11, Trophy::bronze},
        {1000, 100, Trophy::bronze}, {1000, 101, Trophy::none},  {20, 1, Trophy::gold},
        {20, 2, Trophy::silver},     {20, 3, Trophy::bronze},    {20, 4, Trophy::none},
        {0, 2, Trophy::silver},      {0, 3, Trophy::bronze},     {0, 4, Trophy::none},
        {350, 4, Trophy::silver},    {350, 35, Trophy::bronze},  {350, 36, Trophy::none},  // halves round up
    };
    int id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.total));
        // A new match for each case, so that no earlier position or trophy has a part in the
        // answer.
        played(++id);
        store->storePosition(position(std::to_string(id), c.position, c.total));
        auto m = read(id);
        EXPECT_EQ(m.trophy, c.trophy);
        EXPECT_EQ(m.position, c.position);
        EXPECT_EQ(m.total, c.total);
        EXPECT_EQ(m.region, "Europe");
    }
    EXPECT_TRUE(reports().empty());
}

// The steps build on one another, so their order matters. The count grows once per match, at its
// first confirmed trophy. Match 1 is confirmed as bronze and counted; when a later answer makes it
// gold, the match changes but count and best stay at 1 and bronze.
TEST_F(DailyStoreTest, EachMatchAwardsItsTrophyOnceAndTheBestIsKept) {
    struct Step {
        const char* what;
        DailyMatchPosition position;
        int trophy;  // stored on the match
        double count;
        double best;
    } steps[] = {
        {"provisional: no trophy yet", position("1", 5, 250, "Europe", true), Trophy::none, 0, Trophy::none},
        {"confirmed: bronze", position("1", 5, 250), Trophy::bronze, 1, Trophy::bronze},
        {"the same answer again", position("1", 5, 250), Trophy::bronze, 1, Trophy::bronze},
        {"a better answer for the same match", position("1", 1, 250), Trophy::gold, 1, Trophy::bronze},
        {"empty region", position("2", 1, 250, ""), Trophy::none, 1, Trophy::bronze},
        {"silver beats bronze", position("3", 2, 250), Trophy::silver, 2, Trophy::silver},
        {"bronze keeps silver", position("4", 10, 250), Trophy::bronze, 3, Trophy::silver},
        {"gold", position("5", 1, 250), Trophy::gold, 4, Trophy::gold},
        {"silver keeps gold", position("6", 3, 250), Trophy::silver, 5, Trophy::gold},
        {"no trophy", position("7", 200, 250), Trophy::none, 5, Trophy::gold},
        {"not played", position("8", 1, 250), Trophy::gold, 5, Trophy::gold},
        {"no such match", position("9", 1, 250), Trophy::none, 5, Trophy::gold},
    };
    // Matches 1 to 7 have results, 8 is stored without one, and 9 does not exist. Match 8 gets
    // gold on its row but leaves the count at 5, as there is no result to reward.
    for (int id = 1; id <= 7; ++id)
        played(id);
    store->storeMatch(challenge(8, kMonday));
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        store->storePosition(s.position);
        auto m = store->retrieveMatch(s.position.id);
        EXPECT_EQ(m ? m->trophy : Trophy::none, s.trophy);
        EXPECT_EQ(setting(Id::dailyNewTrophyCount), s.count);
        EXPECT_EQ(setting(Id::dailyNewTrophyBest), s.best);
    }
    // Matches 1 and 8 hold gold, though neither counted it.
    EXPECT_EQ(store->retrieveTrophyCount(Trophy::gold), 3);
    // Silver is held by 3 and 6, bronze by 4 alone, since 1 moved on to gold. That makes six
    // matches with a trophy, while the count in the settings is 5: match 8 was not counted.
    EXPECT_EQ(store->retrieveTrophyCount(Trophy::silver), 2);
    EXPECT_EQ(store->retrieveTrophyCount(Trophy::bronze), 1);
    EXPECT_TRUE(reports().empty());
}

TEST_F(DailyStoreTest, APositionWithABadIdOrBelowOneIsIgnored) {
    played(7);
    // Gives the match a known provisional position, so that any of the bad answers getting through
    // would change the place, the flag or the trophy.
    store->storePosition(position("7", 30, 250, "Europe", true));
    // Three ids that are not whole 32-bit numbers, then two positions below 1. An id read loosely
    // from "7x" would hit the existing match and give it gold.
    const DailyMatchPosition bad[] = {
        position("7x", 1, 250), position("", 1, 250),   position("99999999999", 1, 250),
        position("7", 0, 250),  position("7", -3, 250),
    };
    for (const auto& p : bad)
        store->storePosition(p);
    auto m = read(7);
    EXPECT_EQ(m.position, 30);
    EXPECT_TRUE(m.provisional);
    EXPECT_EQ(m.trophy, Trophy::none);
    EXPECT_EQ(setting(Id::dailyNewTrophyCount), 0);
    EXPECT_EQ(titles(), std::vector<std::string>(5, "DailyStore.storePosition"));
}

TEST_F(DailyStoreTest, TheBestTwentyPlacedResultsByPositionThenNewestFirst) {
    // 25 placed results on consecutive days: positions 1..12 twice (the later day first among
    // equals) and 13, and two rows that never belong in the list.
    int id = 0;
    for (int pos = 1; pos <= 13; ++pos) {
        for (int copy = 0; copy < (pos == 13 ? 1 : 2); ++copy) {
            ++id;
            // Position p gets the ids 2p - 1 and 2p, and a higher id means a later day. Position 1
            // has matches 1 and 2, position 13 just match 25.
            played(id, kMonday + id * kDay);
            // The second match of a pair, with the even id, is provisional, which must not keep it
            // out of the list.
            store->storePosition(position(std::to_string(id), pos, 1000, "Europe", copy == 1));
        }
    }
    ASSERT_EQ(id, 25);
    played(26, kMonday);  // played, no position yet
    store->storeMatch(challenge(27, kMonday));
    // Set by SQL to make a row that has the best place but no result; ordering by position alone
    // would put it near the top.
    store->connection->exec("UPDATE matches SET position = 1 WHERE id = 27");  // placed but not played

    auto best = store->retrieveBest();
    ASSERT_EQ(best.size(), 20u);
    std::vector<std::string> expected;
    // The later day comes first within a pair, so the list is 2, 1, 4, 3 and so on up to 20, 19.
    // Twenty entries end with position 10; 11 to 13 are cut off.
    for (int pos = 1; pos <= 10; ++pos) {
        expected.push_back(std::to_string(pos * 2));
        expected.push_back(std::to_string(pos * 2 - 1));
    }
    EXPECT_EQ(ids(best), expected);
    EXPECT_TRUE(best[0].provisional) << "provisional positions are listed";
    EXPECT_TRUE(best[0].match->player) << "with their players";
}

TEST_F(DailyStoreTest, TheWindowIncludesItsBoundsEarliestFirst) {
    // Stored out of order: the list must still come earliest first.
    for (int day : {3, 0, 5, -1, 1, 4, 2})
        store->storeMatch(challenge(100 + day, kMonday + day * kDay, day != 2));
    // The start time decides. Match 100 starts exactly at the lower bound and is in; match 99 ends
    // there but starts a day earlier and is out. The upper bound is half a second after the start
    // of 104, so that one is in and 105 is not.
    auto window =
        store->retrieveMatches(Date::fromSeconds(kMonday), Date{(kMonday + 4 * kDay) * 1000.0 + 500});
    EXPECT_EQ(ids(window), (std::vector<std::string>{"100", "101", "102", "103", "104"}));
    EXPECT_FALSE(window[2].isPlayable()) << "a theme-only day is listed too";
    // Match 105 ends exactly where this window begins, and it is still not listed.
    EXPECT_TRUE(
        store->retrieveMatches(Date::fromSeconds(kMonday + 6 * kDay), Date::fromSeconds(kMonday + 9 * kDay))
            .empty());
}

TEST_F(DailyStoreTest, EveryOperationLogsItsFailureAndGivesItsEmptyAnswer) {
    played(7);
    // With both tables gone the statements fail while the connection still works, so this tests
    // failing operations, not a failed opening.
    store->connection->exec("DROP TABLE matches; DROP TABLE players");
    store->storeMatch(challenge(8, kMonday, false));
    store->storeResult(result(7));
    store->storePosition(position("7", 1, 10));
    store->forfeitMatch(7);
    // A failed read gives the same answer as a read that finds nothing, so the report is what
    // tells them apart.
    EXPECT_EQ(store->retrieveMatch("7"), std::nullopt);
    EXPECT_EQ(store->retrievePlayer("7player"), nullptr);
    EXPECT_TRUE(store->retrieveMatches(Date::fromSeconds(0), Date::fromSeconds(4e9)).empty());
    EXPECT_TRUE(store->retrieveNotSubmitted().empty());
    EXPECT_TRUE(store->retrieveProvisional().empty());
    EXPECT_TRUE(store->retrieveBest().empty());
    EXPECT_EQ(store->retrieveTrophyCount(Trophy::gold), 0);
    // One title per call, in the order of the calls above. The writes return nothing, so the
    // report is the sole sign of their failure. isMatchPlayed is left to its own test, because it
    // answers true on failure.
    EXPECT_EQ(titles(), (std::vector<std::string>{
                            "DailyStore.storeMatch", "DailyStore.storeResult", "DailyStore.storePosition",
                            "DailyStore.forfeitMatch", "DailyStore.retrieveMatch",
                            "DailyStore.retrievePlayer", "DailyStore.retrieveMatches",
                            "DailyStore.retrieveNotSubmitted", "DailyStore.retrieveProvisional",
                            "DailyStore.retrieveBest", "DailyStore.retrieveTrophyCount"}));
}

}  // namespace

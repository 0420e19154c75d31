/*
 * Tests how opening DailyStore takes over the matches and players of two older files, 102_daily.db
 * and 130_daily.db, into daily.db. The tests build the old files from SQL, open and close the
 * store once as a start does, and then read daily.db through separate connections to see the
 * stored columns. A ported file is deleted and a failed one is kept for the next start, without
 * harm to the other file or to rows already there. Much of the checking rests on ids: 102 uses the
 * date as id, 130 uses plain numbers with explicit times.
 */
#include "data/db/DailyStore.h"

#include "data/DataTest.h"
#include "data/config/Trophy.h"
#include "data/db/Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace lobwick::data;
namespace fs = std::filesystem;

namespace {

// The older files as their versions wrote them: no start and end columns before 1.0.2 (the id is
// the day), no region, trophy or place of play, and fewer profile columns.
constexpr const char* kOldPlayers =
    "CREATE TABLE players (id TEXT PRIMARY KEY, shortName TEXT, fullName TEXT, female BOOLEAN, runSpeed "
    "REAL, "
    "kitColour INTEGER, grunt TEXT);";

// Five matches: a played one on the last day of a month, one on the last day of a year, one on a
// leap day, and two whose ids give no valid date. The first three must be ported and the last two
// skipped.
const std::string k102 =
    "CREATE TABLE matches (id INTEGER PRIMARY KEY, theme TEXT, title TEXT, description TEXT, playerId TEXT, "
    "opponentId TEXT, venueId TEXT, numberOfSets INTEGER, played BOOLEAN, playerScore TEXT, playerSets "
    "INTEGER, "
    "playerGames INTEGER, playerPoints INTEGER, opponentScore TEXT, opponentSets INTEGER, opponentGames "
    "INTEGER, opponentPoints INTEGER, position INTEGER DEFAULT 0, total INTEGER);"
    "INSERT INTO matches VALUES (20190831, 'sunday', 'Last of August', 'd', '20190831player', "
    "'20190831opponent', 'park', 1, 1, '6', 1, 6, 30, '4', 0, 4, 20, 3, 50);"
    "INSERT INTO matches (id, theme, played) VALUES (20191231, 'tuesday', 0);"
    "INSERT INTO matches (id, theme, played) VALUES (20200229, 'saturday', 0);"
    "INSERT INTO matches (id, theme) VALUES (20190229, 'x');"  // no such day
    "INSERT INTO matches (id, theme) VALUES (123, 'x');" +
    std::string(kOldPlayers) +
    "INSERT INTO players VALUES ('20190831player', 'Ana', 'Ana Full', 1, 4.5, 16746496, 'grunt2');";

// Ids such as 5000 say nothing about the day, so the times come from their own columns. The
// players table is left out here so that a test can build a file whose port fails after its
// matches table has been found.
const std::string k130Matches =
    "CREATE TABLE matches (id INTEGER PRIMARY KEY, theme TEXT, title TEXT, description TEXT, playerId TEXT, "
    "opponentId TEXT, venueId TEXT, numberOfSets INTEGER, startTimeInt INTEGER, endTimeInt INTEGER, played "
    "BOOLEAN, latitude REAL, longitude REAL, playerScore TEXT, playerSets INTEGER, playerGames INTEGER, "
    "playerPoints INTEGER, opponentScore TEXT, opponentSets INTEGER, opponentGames INTEGER, opponentPoints "
    "INTEGER, position INTEGER DEFAULT 0, total INTEGER, provisional BOOLEAN, forfeited BOOLEAN);"
    "INSERT INTO matches VALUES (5000, 'monday', 'Server', 'd', '5000player', '5000opponent', 'queens', 3, "
    "1566777600, 1566864000, 1, 51.5, -0.1, '6,3', 2, 12, 70, '4,2', 0, 6, 40, 7, 900, 1, 0);"
    "INSERT INTO matches (id, theme, startTimeInt, endTimeInt, forfeited) VALUES (5001, 'tuesday', "
    "1566864000, 1566950400, 1);";
const std::string k130 =
    k130Matches + kOldPlayers +
    "INSERT INTO players (id, shortName) VALUES ('5000player', 'Cy'), ('5000opponent', 'Di');";

constexpr std::int64_t kAug31 = 1567209600;  // 2019-08-31 00:00 UTC

class DailyStorePortTest : public test::DataTest {
  protected:
    // The connection closes on return, so the store can open and delete the file. It also works on
    // a file that exists: one mend below adds the missing players table to 130_daily.db this way.
    void makeDb(const std::string& name, const std::string& sql) {
        Database db(file(name), OpenMode::Create);
        db.exec(sql);
    }
    // One start of the store, closed again before the next.
    void start() { DailyStore store(nullptr); }
    struct Row {
        std::int64_t start = 0, end = 0;
        std::string region, theme;
        int trophy = -1, position = 0, total = 0;
        bool played = false, forfeited = false, latitudeNull = false;
        std::string playerScore;
    };
    // Reads the table directly instead of asking the store, so the checks see what was written and
    // not what the store makes of it. None means that there is no such row.
    std::optional<Row> row(std::int64_t id) {
        Database db(file("daily.db"), OpenMode::ReadOnly);
        auto st = db.prepare("SELECT * FROM matches WHERE id = :id");
        st.bind(":id", id);
        if (!st.step()) return std::nullopt;
        Row r;
        r.start = st.getInt64("startTimeInt");
        r.end = st.getInt64("endTimeInt");
        r.region = st.getText("region").value_or("(null)");
        r.theme = st.getText("theme").value_or("");
        r.trophy = st.isNull("trophy") ? -1 : st.getInt32("trophy");
        r.position = st.getInt32("position");
        r.total = st.getInt32("total");
        r.played = st.getBool("played");
        r.forfeited = st.getBool("forfeited");
        r.latitudeNull = st.isNull("latitude");
        r.playerScore = st.getText("playerScore").value_or("");
        return r;
    }
    // Gives the first column of the result as text, one entry per row, with NULL spelled out.
    std::vector<std::string> column(const std::string& sql) {
        Database db(file("daily.db"), OpenMode::ReadOnly);
        auto st = db.prepare(sql);
        std::vector<std::string> out;
        while (st.step())
            out.push_back(st.getText(0).value_or("NULL"));
        return out;
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& [title, message] : reports())
            out.push_back(title);
        return out;
    }
};

TEST_F(DailyStorePortTest, BothOlderFilesArePortedAndDeleted) {
    makeDb("102_daily.db", k102);
    makeDb("130_daily.db", k130);
    start();
    EXPECT_FALSE(fs::exists(file("102_daily.db")));
    EXPECT_FALSE(fs::exists(file("130_daily.db")));

    // For a date id the start is that day's midnight in UTC and the end is the next one: 20190831
    // gives 1567209600 and 1567296000. The chosen days make the end cross a month, a year and 29
    // February, where adding 1 to the id would give no valid date.
    struct Case {
        std::int64_t id;
        std::int64_t start, end;
    } days[] = {
        {20190831, kAug31, kAug31 + 86400},                                  // ends on the first of September
        {20191231, 1577750400, 1577836800},                                  // ends in the next year
        {20200229, 1582934400, 1583020800},                                  // a leap day
        {5000, 1566777600, 1566864000},     {5001, 1566864000, 1566950400},  // copied
    };
    for (const auto& d : days) {
        SCOPED_TRACE(d.id);
        auto r = row(d.id);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->start, d.start);
        EXPECT_EQ(r->end, d.end);
        EXPECT_EQ(r->region, "");
        // Ported rows hold no trophy, even 20190831, which was placed 3 of 50.
        EXPECT_EQ(r->trophy, Trophy::none);
        // This holds for 5000 too, although its old row has latitude 51.5: the place of play is
        // not carried over.
        EXPECT_TRUE(r->latitudeNull);
    }
    // 2019 was not a leap year, so this id looks like a date but names no day.
    EXPECT_FALSE(row(20190229)) << "not a day";
    EXPECT_FALSE(row(123)) << "not a date";

    auto aug = *row(20190831);
    EXPECT_TRUE(aug.played);
    EXPECT_EQ(aug.theme, "sunday");
    EXPECT_EQ(aug.position, 3);
    EXPECT_EQ(aug.total, 50);
    EXPECT_EQ(aug.playerScore, "6");
    auto server = *row(5000);
    EXPECT_EQ(server.position, 7);
    EXPECT_EQ(server.playerScore, "6,3");
    EXPECT_TRUE(row(5001)->forfeited);

    // accuracy is missing from the old players table and must arrive as NULL, not 0. The same goes
    // for the colour of the two players stored with just an id and a short name.
    EXPECT_EQ(
        column("SELECT id || ':' || ifnull(shortName, '') || ':' || ifnull(kitColour, 'NULL') || ':' || "
               "ifnull(accuracy, 'NULL') FROM players ORDER BY id"),
        (std::vector<std::string>{"20190831player:Ana:16746496:NULL", "5000opponent:Di:NULL:NULL",
                                  "5000player:Cy:NULL:NULL"}));
    // The two skipped rows make one report between them, and they do not count as a failure: the
    // file was still deleted.
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].first, "DailyStore.portDataFrom102");
    EXPECT_NE(reports()[0].second.find("2 rows"), std::string::npos) << reports()[0].second;

    // The ported results read as the store's own.
    DailyStore store(nullptr);
    auto m = store.retrieveMatch("20190831");
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->match->player);
    EXPECT_EQ(m->match->player->fullName, "Ana Full");
    EXPECT_EQ(m->playerScore, std::vector<int>{6});
    // Two of the five matches are both played and placed: 20190831 at 3 and 5000 at 7.
    EXPECT_EQ(store.retrieveBest().size(), 2u);
}

TEST_F(DailyStorePortTest, AFailedPortKeepsItsFileDoesNotStopTheOtherAndRunsAgainOnceMended) {
    // In the first case 130 is broken and 102 is sound, in the second the other way round. mend
    // repairs the broken file between the two starts.
    struct Case {
        const char* what;
        std::string broken102, broken130;  // empty: the sound file
        std::function<void()> mend;
    } cases[] = {
        {"130 without its players table", "", k130Matches,
         [this] { makeDb("130_daily.db", std::string(kOldPlayers)); }},
        {"102 that is not a database", "not a database", "",
         [this] {
             // The junk has to go first, because SQLite could not run the script on a file that is
             // not a database.
             fs::remove(file("102_daily.db"));
             makeDb("102_daily.db", k102);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one directory, so daily.db and the collected reports are cleared;
        // otherwise the second case would find the rows and titles of the first.
        fs::remove(file("daily.db"));
        ErrorLog::resetSession();
        sink->clear();
        const bool broken102 = !c.broken102.empty();
        if (broken102)
            std::ofstream(file("102_daily.db"), std::ios::binary) << std::string(4096, 'x');
        else
            makeDb("102_daily.db", k102);
        makeDb("130_daily.db", broken102 ? k130 : c.broken130);

        start();
        const std::string failed = broken102 ? "DailyStore.portDataFrom102" : "DailyStore.portDataFrom130";
        EXPECT_TRUE(fs::exists(file(broken102 ? "102_daily.db" : "130_daily.db"))) << "kept";
        EXPECT_FALSE(fs::exists(file(broken102 ? "130_daily.db" : "102_daily.db"))) << "the other one ported";
        EXPECT_EQ(row(20190831).has_value(), !broken102);
        // In the first case 130's matches table is readable and just its players are missing, so a
        // port without a transaction could leave 5000 and 5001 behind.
        EXPECT_EQ(row(5000).has_value(), broken102);
        EXPECT_EQ(row(5001).has_value(), broken102) << "a port rolls back whole";
        auto t = titles();
        EXPECT_EQ(std::count(t.begin(), t.end(), failed), 1);

        // Nothing is copied twice or overwritten when the mended file is ported at the next start.
        Database(file("daily.db"), OpenMode::ReadWrite).exec("UPDATE matches SET theme = 'kept'");
        // The rows ported by the first start now have the theme 'kept'. If the second start wrote
        // them again, their old theme would return.
        c.mend();
        start();
        EXPECT_FALSE(fs::exists(file("102_daily.db")));
        EXPECT_FALSE(fs::exists(file("130_daily.db")));
        EXPECT_TRUE(row(5000) && row(20190831));
        // Three valid matches from 102 and two from 130, whichever of them came first.
        EXPECT_EQ(column("SELECT count(*) FROM matches"), std::vector<std::string>{"5"});
        EXPECT_EQ(row(broken102 ? 5000 : 20190831)->theme, "kept");
        EXPECT_EQ(row(broken102 ? 20190831 : 5000)->theme, broken102 ? "sunday" : "monday");
    }
}

TEST_F(DailyStorePortTest, AnExistingDailyFileKeepsItsRows) {
    {
        DailyStore store(nullptr);
        DailyMatchChallenge c;
        c.id = 5000;
        c.theme = "mine";
        // Times of 1 and 2 seconds cannot be mistaken for those of the old file's match 5000,
        // which starts at 1566777600.
        c.startTime = Date::fromSeconds(1);
        c.endTime = Date::fromSeconds(2);
        store.storeMatch(c);
    }
    makeDb("130_daily.db", k130);
    start();
    EXPECT_FALSE(fs::exists(file("130_daily.db")));
    // Both files have a match 5000, and the row already in daily.db wins. 5001 is still added, the
    // old file is deleted and the clash is not reported.
    EXPECT_EQ(row(5000)->theme, "mine");
    EXPECT_EQ(row(5000)->start, 1);
    EXPECT_TRUE(row(5001));
    EXPECT_TRUE(reports().empty());
}

// Having no older files is the normal case for a new user, so it must not be treated as a failed
// port.
TEST_F(DailyStorePortTest, ANewFileWithoutOlderOnesLogsNothing) {
    start();
    EXPECT_TRUE(fs::exists(file("daily.db")));
    EXPECT_EQ(column("SELECT count(*) FROM matches"), std::vector<std::string>{"0"});
    EXPECT_TRUE(reports().empty());
}

}  // namespace

/*
 * Runs ProgressStore against a real progress.db in the test directory: creating it, upgrading an
 * older one, and storing and reading records. Several tests open a second connection to the same
 * file, either to see what the store really wrote or to change the tables under it. reports()
 * separates the two meanings of an empty answer: it stays empty when a row is simply absent and
 * gains an entry when a read or write failed.
 */
#include "data/db/ProgressStore.h"

#include "data/DataTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace lobwick::data;

namespace {

class ProgressStoreTest : public test::DataTest {
  protected:
    // Opens the file read-only, so looking can neither create it nor change it. Names are ordered
    // to make the comparison with a fixed list possible.
    std::vector<std::string> tables() {
        Database db(file("progress.db"), OpenMode::ReadOnly);
        auto st = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        std::vector<std::string> names;
        while (st.step())
            names.push_back(*st.getText(0));
        return names;
    }
    // Call it before the store is constructed, so that the store meets an existing older file. A
    // fixture that can't be read gives empty text and fails the assertion, which ends this helper
    // but not the calling test.
    void installFixture(const char* name) {
        std::ifstream in(std::string(LOBWICK_TEST_FIXTURES) + "/data/" + name);
        std::stringstream sql;
        sql << in.rdbuf();
        ASSERT_FALSE(sql.str().empty());
        Database db(file("progress.db"), OpenMode::Create);
        db.exec(sql.str());
    }
};

// Leaves timesWon at its default; the tests that use it don't set that field.
BestResultSlam slam(const char* slamId, const char* playerId, int rounds, bool unlocked, bool newUnlock) {
    BestResultSlam r;
    r.slamId = slamId;
    r.playerId = playerId;
    r.roundsWon = rounds;
    r.unlocked = unlocked;
    r.newUnlock = newUnlock;
    return r;
}

TEST_F(ProgressStoreTest, NewInstallCreatesTheFourTablesAndASecondStartChangesNothing) {
    ProgressStore store;
    EXPECT_EQ(tables(), (std::vector<std::string>{"club", "slam", "slamProgress", "worldDom"}));
    // The numbers follow from the score: 6-4 6-3 is 12 games to 7, a difference of 5 and a count
    // of 19. The 99 goes into matchStatsId, which isn't stored and so reads back as 0.
    BestScoreClub best{"club1", "6-4 6-3", 99, 5, 19};
    store.storeClub(best);
    ProgressStore again;
    auto read = again.retrieveClub("club1");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->scoreText, "6-4 6-3");
    EXPECT_EQ(read->gameDifference, 5);
    EXPECT_EQ(read->matchStatsId, 0) << "no column: keeps its default";
    EXPECT_TRUE(reports().empty());
}

// Absence is an ordinary answer: nullopt for a single record, an empty container for a list, and
// no report for either.
TEST_F(ProgressStoreTest, MissingRowsAndEmptyTables) {
    ProgressStore store;
    EXPECT_EQ(store.retrieveClub("nope"), std::nullopt);
    EXPECT_TRUE(store.retrieveAllClub().empty());
    EXPECT_TRUE(store.retrieveAllWorldDom().empty());
    EXPECT_TRUE(store.retrieveAllSlam("au2019").empty());
    EXPECT_EQ(store.retrieveInProgressSlam("au2019", "male"), std::nullopt);
    EXPECT_TRUE(reports().empty());
}

TEST_F(ProgressStoreTest, WorldDomRoundTripsEveryColumn) {
    ProgressStore store;
    BestScoreWorldDom s;
    s.matchId = "wd4";
    // 16 games to 13 give the difference of 3 and the count of 29; two sets to one give 1 and 3.
    s.scoreText = "7-6 3-6 6-1";
    s.gameDifference = 3;
    s.gameCount = 29;
    s.setDifference = 1;
    s.setCount = 3;
    s.won = true;
    s.stars = 2;
    store.storeWorldDom(s);
    auto all = store.retrieveAllWorldDom();
    ASSERT_EQ(all.size(), 1u);
    const auto& r = all.at("wd4");
    EXPECT_EQ(r.scoreText, s.scoreText);
    EXPECT_EQ(r.setCount, 3);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.stars, 2);
}

// Rows from before the unlock columns must count as unlocked, or players would lose what they
// could already use. Their other values, such as the 4 rounds of p11, have to survive the upgrade.
TEST_F(ProgressStoreTest, OldSlamTableGetsTheUnlockColumnsWithOldRowsUnlocked) {
    installFixture("progress-before-unlocks.sql");
    ProgressStore store;
    auto all = store.retrieveAllSlam("au2014");
    ASSERT_EQ(all.size(), 2u);
    for (const auto& [id, r] : all) {
        EXPECT_TRUE(r.unlocked) << id;
        EXPECT_TRUE(r.newUnlock) << id;
    }
    EXPECT_EQ(all.at("p11").roundsWon, 4);
    EXPECT_EQ(store.retrieveClub("club3")->scoreText, "6-2");
    Database db(file("progress.db"), OpenMode::ReadOnly);
    EXPECT_EQ(db.columnNames("slam"), (std::vector<std::string>{"slamId", "playerId", "roundsWon", "timesWon",
                                                                "unlocked", "newUnlock"}));
    EXPECT_TRUE(reports().empty());
}

// Takes the three cases in turn. An unlocked row returns false and keeps its flags; a locked row
// gets both flags and keeps its 0 rounds; an absent row is created with both flags and roundsWon
// at -1, which sets it apart from a stored 0.
TEST_F(ProgressStoreTest, UnlockSlamPlayer) {
    ProgressStore store;
    store.storeSlam(slam("us2019", "seen", 2, true, false));
    store.storeSlam(slam("us2019", "locked", 0, false, false));

    EXPECT_FALSE(store.unlockSlamPlayer("us2019", "seen"));
    EXPECT_FALSE(store.retrieveSlam("us2019", "seen")->newUnlock) << "left as it was";

    EXPECT_TRUE(store.unlockSlamPlayer("us2019", "locked"));
    auto locked = store.retrieveSlam("us2019", "locked");
    EXPECT_TRUE(locked->unlocked && locked->newUnlock);
    EXPECT_EQ(locked->roundsWon, 0);

    EXPECT_TRUE(store.unlockSlamPlayer("us2019", "fresh"));
    auto fresh = store.retrieveSlam("us2019", "fresh");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->roundsWon, -1);
    EXPECT_EQ(fresh->timesWon, 0);
    EXPECT_TRUE(fresh->unlocked && fresh->newUnlock);
}

// If unlockSlamPlayer took a failed read for a missing row, it would write a fresh record with
// roundsWon -1 over the stored 3. The test makes just the read fail, so such a write would get
// through and be seen.
TEST_F(ProgressStoreTest, FailedReadIsNotAMissingRowAndOverwritesNothing) {
    ProgressStore store;
    store.storeSlam(slam("fr2015", "p1", 3, false, false));
    {
        // Reads of the record fail while writes still reach the table.
        Database db(file("progress.db"), OpenMode::ReadWrite);
        // A view takes over the name slam. Its extra column parses invalid JSON, so selecting it
        // raises an error, and the INSTEAD OF trigger passes inserts on to the renamed table, as a
        // plain view accepts none.
        db.exec("ALTER TABLE slam RENAME TO slamAside");
        db.exec(
            "CREATE VIEW slam AS SELECT slamId, playerId, roundsWon, timesWon, unlocked, newUnlock, "
            "json_extract('not json', '$') AS broken FROM slamAside");
        db.exec(
            "CREATE TRIGGER slamWrite INSTEAD OF INSERT ON slam BEGIN INSERT OR REPLACE INTO slamAside "
            "VALUES (NEW.slamId, NEW.playerId, NEW.roundsWon, NEW.timesWon, NEW.unlocked, NEW.newUnlock); "
            "END");
    }
    EXPECT_FALSE(store.unlockSlamPlayer("fr2015", "p1"));
    EXPECT_FALSE(reports().empty());
    {
        Database db(file("progress.db"), OpenMode::ReadOnly);
        // Reads the renamed table directly, since the view would fail here too.
        auto st = db.prepare("SELECT roundsWon, unlocked FROM slamAside WHERE playerId = 'p1'");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.getInt32(0), 3);
        EXPECT_FALSE(st.getBool(1));
    }
    // 1 is SQLite's general error code, which the malformed JSON raises.
    EXPECT_EQ(reports().front().first, "1 - SqlError") << "titled by the error's number and name";
}

TEST_F(ProgressStoreTest, SlamInProgressKeepsOneRowPerSlamAndGender) {
    ProgressStore store;
    SeedConfig seed;
    seed.slamId = "en2017";
    seed.gender = "female";
    seed.playerId = "w5";
    seed.seed = 5;
    store.storeInProgressSlam(seed, "{\"round\":1}");
    // Same slam and gender with another player: the second store replaces the first row, so w9 is
    // read back and w5 is gone.
    seed.playerId = "w9";
    seed.seed = 9;
    store.storeInProgressSlam(seed, "{\"round\":2}");
    auto p = store.retrieveInProgressSlam("en2017", "female");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->playerId, "w9");
    EXPECT_EQ(p->seed, 9);
    EXPECT_EQ(p->status, "{\"round\":2}");
    EXPECT_EQ(store.retrieveInProgressSlam("en2017", "male"), std::nullopt);
    store.deleteInProgressSlam("en2017", "female");
    EXPECT_EQ(store.retrieveInProgressSlam("en2017", "female"), std::nullopt);
}

// The constructor makes the file; later calls must not. A new file made by a write would lack the
// old progress and hide its loss, so the write is dropped and reported, and the read gives
// nullopt.
TEST_F(ProgressStoreTest, MissingFileAfterOpeningIsLoggedNotFatal) {
    ProgressStore store;
    std::filesystem::remove(file("progress.db"));
    store.storeClub(BestScoreClub{"c", "6-0", 0, 6, 6});
    EXPECT_EQ(store.retrieveClub("c"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(file("progress.db"))) << "operations never create the file";
    EXPECT_FALSE(reports().empty());
}

}  // namespace

/*
 * Tests how the running match and the running slam share the table current, one row per field,
 * through the connection of SettingsStore. A match and a slam are stored and read back together as
 * one CurrentMatchData, while clearing or replacing the match must leave the slam's rows in place.
 * Triggers that refuse inserts make a store or a restore fail halfway, to show that the old rows
 * come back whole. The last test covers AchievementsStore on the same connection.
 */
#include "data/db/AchievementsStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/SettingsStore.h"

#include "data/DataTest.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace lobwick::data;

namespace {

// Sets the six match fields and leaves the slam fields at their defaults; slamA does the reverse
// with its five. The row counts 11 and 5 in the tests come from these numbers.
CurrentMatchData matchA() {
    CurrentMatchData d;
    d.matchId = "club7";
    d.matchGameMode = "club";
    d.matchGameLevel = 7;
    d.matchPlayerId = "p1";
    d.matchOpponentId = "p2";
    d.matchEngineState = "{\"a\":1}";
    return d;
}

CurrentMatchData slamA() {
    CurrentMatchData d;
    d.slamId = "au2019";
    d.slamGender = "female";
    d.slamSeed = 3;
    d.slamPlayerId = "s3";
    d.slamStatus = "{\"round\":1}";
    return d;
}

// Builds what retrieve must return when both parts are stored: the match fields of m with the slam
// fields of s.
CurrentMatchData both(const CurrentMatchData& m, const CurrentMatchData& s) {
    CurrentMatchData d = m;
    d.slamId = s.slamId;
    d.slamGender = s.slamGender;
    d.slamSeed = s.slamSeed;
    d.slamPlayerId = s.slamPlayerId;
    d.slamStatus = s.slamStatus;
    return d;
}

class CurrentMatchStoreTest : public test::DataTest {
  protected:
    void SetUp() override {
        test::DataTest::SetUp();
        settings = std::make_unique<SettingsStore>();
        store = std::make_unique<CurrentMatchStore>(settings->connection);
    }
    // For queries with a single number as their answer; it reads the first column of the first
    // row.
    int rows(const char* sql) {
        auto st = settings->connection->prepare(sql);
        st.step();
        return st.getInt32(0);
    }
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<CurrentMatchStore> store;
};

TEST_F(CurrentMatchStoreTest, EmptyTableAnswersNoneAndSlamAloneLeavesMatchFieldsEmpty) {
    EXPECT_EQ(store->retrieve(), std::nullopt);
    store->storeSlam(slamA());
    EXPECT_EQ(store->retrieve(), slamA());
    EXPECT_TRUE(reports().empty());
}

TEST_F(CurrentMatchStoreTest, MatchRowsReplaceAndClearMatchKeepsTheSlam) {
    store->storeMatch(matchA());
    CurrentMatchData later = matchA();
    later.matchEngineState = "{\"a\":2}";
    // A negative level checks that the sign survives storing and reading.
    later.matchGameLevel = -4;
    store->storeMatch(later);
    store->storeSlam(slamA());
    // Six match rows and five slam rows. Storing the match twice must replace its rows; added ones
    // would make 17.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM current"), 11);
    EXPECT_EQ(store->retrieve(), both(later, slamA()));

    store->clearMatch();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM current"), 5);
    EXPECT_EQ(store->retrieve(), slamA());
    store->clear();
    EXPECT_EQ(store->retrieve(), std::nullopt);
}

TEST_F(CurrentMatchStoreTest, BackupRestoresTheRowsOfItsMomentAndEmptiesItself) {
    store->storeMatch(matchA());
    store->storeSlam(slamA());
    EXPECT_FALSE(store->isBackupEnabled());
    store->createBackup();
    EXPECT_TRUE(store->isBackupEnabled());

    CurrentMatchData lost = matchA();
    lost.matchEngineState = "{\"lost\":true}";
    store->storeMatch(lost);
    store->createBackup();  // a second backup replaces the first
    // Makes the current rows differ from the second backup. The first backup held this same match,
    // so reading lost afterwards shows both that the copy took place and that the second backup
    // was used.
    store->storeMatch(matchA());
    store->copyBackupToCurrent();

    EXPECT_EQ(store->retrieve(), both(lost, slamA()));
    EXPECT_FALSE(store->isBackupEnabled());
    EXPECT_TRUE(reports().empty());
}

TEST_F(CurrentMatchStoreTest, FailedRestoreLeavesRowsAndBackupAsTheyWere) {
    store->storeMatch(matchA());
    store->createBackup();
    CurrentMatchData now = matchA();
    now.matchEngineState = "{\"now\":1}";
    store->storeMatch(now);
    // Make the copy fail after `current` was emptied.
    settings->connection->exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON current BEGIN SELECT RAISE(ABORT, 'refused'); END");
    store->copyBackupToCurrent();
    settings->connection->exec("DROP TRIGGER refuse");

    // The restore empties current before it copies, so finding the rows again means that the
    // deletion was rolled back too. The backup stays enabled and can be tried again.
    EXPECT_EQ(store->retrieve(), now);
    EXPECT_TRUE(store->isBackupEnabled());
    ASSERT_FALSE(reports().empty());
    EXPECT_EQ(reports().back().first, "CurrentMatchStore.copyBackupToCurrent");
}

TEST_F(CurrentMatchStoreTest, FailedStoreKeepsTheWholeOldMatch) {
    store->storeMatch(matchA());
    // The trigger refuses one of the six rows, so others of the new match can be written in the
    // same call. RAISE(ABORT) undoes just the failing statement; the store has to roll back the
    // rest, or 'club8' could stand beside the old engine state.
    settings->connection->exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON current WHEN NEW.id = 'matchEngineState' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CurrentMatchData next = matchA();
    next.matchId = "club8";
    next.matchEngineState = "{}";
    store->storeMatch(next);
    EXPECT_EQ(store->retrieve(), matchA()) << "no mix of the old and the new match";
    EXPECT_EQ(reports().back().first, "CurrentMatchStore.storeMatch");
}

TEST_F(CurrentMatchStoreTest, UnknownRowOrNullValue) {
    store->storeMatch(matchA());
    settings->connection->exec(
        "UPDATE current SET value = NULL WHERE id IN ('matchOpponentId', 'matchGameLevel')");
    auto d = store->retrieve();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->matchOpponentId, std::nullopt) << "a NULL row is a missing field";
    // A number has no missing state here, so NULL reads as 0, whereas the text field above becomes
    // none.
    EXPECT_EQ(d->matchGameLevel, 0);

    // One row with an unknown id makes the whole read answer none, even though the match rows are
    // still there.
    settings->connection->exec("INSERT INTO current VALUES ('matchColour', 'red')");
    EXPECT_EQ(store->retrieve(), std::nullopt);
    EXPECT_EQ(reports().back().first, "CurrentMatchStore.retrieve");
}

TEST_F(CurrentMatchStoreTest, AchievementsSurviveARestart) {
    {
        AchievementsStore achievements(settings->connection);
        EXPECT_EQ(achievements.retrieve("ach.first"), 0);
        achievements.store("ach.first", 1);
        achievements.store("ach.zero", 0);
        EXPECT_EQ(achievements.retrieve("ach.first"), 1);
    }
    settings.reset();
    // A second SettingsStore plays the part of the restart; the values are then read through its
    // connection.
    settings = std::make_unique<SettingsStore>();
    AchievementsStore again(settings->connection);
    EXPECT_EQ(again.retrieve("ach.first"), 1);
    EXPECT_EQ(again.retrieve("ach.zero"), 0);
    EXPECT_EQ(again.retrieve("ach.never"), 0);

    // sqlite3_total_changes counts the rows changed since the connection was opened. A difference
    // of 1 over the two calls means that storing the 1 again wrote nothing and storing the 0 wrote
    // one row.
    int before = sqlite3_total_changes(settings->connection->handle());
    again.store("ach.first", 1);  // already held
    again.store("ach.zero", 0);   // 0 is always written again
    EXPECT_EQ(sqlite3_total_changes(settings->connection->handle()) - before, 1);
}

}  // namespace

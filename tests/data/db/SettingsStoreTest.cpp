/*
 * Runs the settings store over a settings.db on disk and checks what it answers, what it writes
 * and what it publishes as AppConfig::deviceId. The tests work through retrieve and store calls,
 * and where the difference between memory and disk matters they read the table again through a
 * second, read-only connection. A first start fills in defaults and a device id. Later starts must
 * leave stored rows alone, apart from the version stamp and values that are NULL. Numbers and
 * texts live in two tables, and a number that is missing reads as NaN.
 */
#include "data/db/SettingsStore.h"

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "platform/math/Numbers.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <functional>
#include <string>
#include <vector>

#include <cmath>

using namespace lobwick::data;

namespace {

// Both helpers open a connection of their own, so they see only what the store has committed, not
// what it holds in memory. They work while a store is still open.
class SettingsStoreTest : public test::DataTest {
  protected:
    // Rows of a table, straight from the file.
    int rows(const std::string& table) {
        Database db(file("settings.db"), OpenMode::ReadOnly);
        // A table name cannot be bound as a parameter, so the statement is picked whole. Any name
        // other than "settings" counts textSettings.
        auto st = db.prepare(table == "settings" ? "SELECT COUNT(*) FROM settings"
                                                 : "SELECT COUNT(*) FROM textSettings");
        st.step();
        return st.getInt32(0);
    }
    std::optional<std::string> fileText(const std::string& key) {
        Database db(file("settings.db"), OpenMode::ReadOnly);
        auto st = db.prepare("SELECT value FROM textSettings WHERE id = :id");
        st.bind(":id", key);
        // An absent row gives nullopt, so comparing with a text also fails when the row was never
        // written.
        return st.step() ? st.getText(0) : std::nullopt;
    }
};

TEST_F(SettingsStoreTest, FirstStartCreatesTheFileWithDefaultsStampAndDeviceId) {
    SettingsStore store;
    ASSERT_TRUE(store.connection);
    // Numeric defaults after a first start. The install date comes from the test's clock, which is
    // why it is compared with kStartSeconds and not with a literal.
    struct Case {
        std::string_view key;
        double value;
    } cases[] = {{Id::settingsVersion, 2074270},
                 {Id::soundVolume, 1},
                 {Id::installDate, kStartSeconds},
                 {Id::playersDownloaded, 1566565797},
                 {Id::configDownloaded, 1566565797},
                 {Id::promosDownloaded, 0},
                 {Id::mainMenuPosition, 1},
                 {Id::slamsMenuPosition, 8},
                 {"slamUsa2015MenMenuPosition", -1},
                 {"slamAus2012MenuPosition", 0},
                 {Id::quickChallengeOpponentsMenuPosition, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(store.retrieve(c.key), c.value) << c.key;
    EXPECT_EQ(store.retrieveString(Id::currentRacquet), "standard");
    auto id = store.retrieveString(Id::deviceId);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size(), 36u);
    EXPECT_EQ(AppConfig::deviceId, *id);
    // The counts are exact, so a default added or dropped changes them. The two text rows are
    // currentRacquet and deviceId.
    EXPECT_EQ(rows("settings"), 59);
    EXPECT_EQ(rows("textSettings"), 2);
    EXPECT_TRUE(reports().empty());
}

TEST_F(SettingsStoreTest, KeyWithoutDefaultReadsMissing) {
    SettingsStore store;
    // A missing number is NaN, so callers can compare without checking first: v == 1 is false and
    // v != 1 is true, which makes an absent flag behave like one that is not set. Converted to an
    // integer it becomes 0.
    double v = store.retrieve(Id::tutorial2017Completed);
    EXPECT_TRUE(std::isnan(v));
    EXPECT_FALSE(v == 1);
    EXPECT_TRUE(v != 1);
    EXPECT_FALSE(v > 0 || v < 0 || v >= 0);
    EXPECT_EQ(lobwick::platform::toInt32(v), 0);
    EXPECT_EQ(store.retrieveString(Id::tutorial2017Completed), std::nullopt);
}

TEST_F(SettingsStoreTest, SecondStartKeepsEveryStoredValue) {
    std::string deviceId;
    {
        SettingsStore first;
        deviceId = *first.retrieveString(Id::deviceId);
        // The values differ from the defaults (volume 1, menu position 1, "standard", no default
        // for the tutorial), so a second start that wrote its defaults again would show. The 0
        // also shows that a stored zero does not count as missing.
        first.store(Id::soundVolume, 0);
        first.store(Id::mainMenuPosition, 4);
        first.storeString(Id::currentRacquet, "proPower");
        first.store(Id::tutorial2017Completed, 1);
    }
    clock.advance(86400 * 3);
    Defaults::reset();  // a new run builds its defaults again, with a later install time
    // The first store has closed by now, so its values can only come from the file. The source
    // offers a different id, and the stored one has to win.
    SettingsStore second([] { return std::optional<std::string>("another-device"); });
    EXPECT_EQ(second.retrieve(Id::installDate), kStartSeconds);
    EXPECT_EQ(second.retrieveString(Id::deviceId), deviceId);
    EXPECT_EQ(second.retrieve(Id::soundVolume), 0);
    EXPECT_EQ(second.retrieve(Id::mainMenuPosition), 4);
    EXPECT_EQ(second.retrieve(Id::tutorial2017Completed), 1);
    EXPECT_EQ(second.retrieveString(Id::currentRacquet), "proPower");
}

TEST_F(SettingsStoreTest, StoringTheSameValueTwiceWritesOnce) {
    SettingsStore store;
    sqlite3* db = store.connection->handle();
    // SQLite counts the rows changed since the connection opened. The count taken here leaves out
    // the defaults written at the start.
    int before = sqlite3_total_changes(db);
    store.store(Id::matchesWon, 3);
    store.store(Id::matchesWon, 3);
    store.storeString(Id::tutorialState, "intro");
    store.storeString(Id::tutorialState, "intro");
    // Four calls, two changes: the second store of 3 and the second "intro" each match the value
    // already held and are skipped.
    EXPECT_EQ(sqlite3_total_changes(db) - before, 2);
    store.store(Id::matchesWon, std::nan(""));
    store.store(Id::matchesWon, std::nan(""));  // NaN always counts as different
    EXPECT_EQ(sqlite3_total_changes(db) - before, 4);
}

TEST_F(SettingsStoreTest, DeviceIdFromTheDeviceOrGenerated) {
    // The function is the device's own way to name itself. It may be absent, give nothing or
    // throw, and in each of those cases the store must still end up with a generated id.
    struct Case {
        const char* name;
        SettingsStore::DeviceIdSource source;
        bool expectGenerated;
    } cases[] = {
        {"device answer", [] { return std::optional<std::string>("a1b2"); }, false},
        {"all zeros", [] { return std::optional<std::string>("00000000-0000-0000-0000-000000000000"); },
         true},
        {"no answer", [] { return std::optional<std::string>(); }, true},
        {"unsupported", {}, true},
        {"failing", []() -> std::optional<std::string> { throw Error(7, "Error", "no service"); }, true},
    };
    for (auto& c : cases) {
        // Makes each round a first start. With the file left in place, the id stored by the round
        // before would be kept and the source would not matter.
        std::filesystem::remove(file("settings.db"));
        SettingsStore store(c.source);
        auto id = store.retrieveString(Id::deviceId);
        ASSERT_TRUE(id) << c.name;
        if (c.expectGenerated) {
            EXPECT_EQ(id->size(), 36u) << c.name;
            EXPECT_NE(*id, "00000000-0000-0000-0000-000000000000") << c.name;
        } else {
            EXPECT_EQ(*id, "a1b2") << c.name;
        }
        // The id must be in the file as well as in memory, or the next start would produce a
        // different one.
        EXPECT_EQ(fileText("deviceId"), id) << c.name;
    }
}

// Files written before this version, or by hand: each opens without a report and reads as the rows say.
TEST_F(SettingsStoreTest, ExistingFilesReadAsTheirRowsSay) {
    struct Case {
        const char* name;
        bool withTextTable;
        std::vector<std::string> rows;
        std::function<void(SettingsStore&)> check;
    };
    const Case cases[] = {
        {"a key in both tables reads its text",
         true,
         {"INSERT INTO settings VALUES ('currentRacquet', 2)",
          "INSERT INTO textSettings VALUES ('currentRacquet', 'cheetah')"},
         [](SettingsStore& store) { EXPECT_EQ(store.retrieveString(Id::currentRacquet), "cheetah"); }},
        {"an old file without textSettings gets the table",
         false,
         {"INSERT INTO settings VALUES ('version', 1050000), ('matchesWon', 12)"},
         [this](SettingsStore& store) {
             // The old stamp 1050000 is replaced by the current one, while the 12 matches won stay
             // as they were.
             EXPECT_EQ(store.retrieve(Id::settingsVersion), 2074270);
             EXPECT_EQ(store.retrieve(Id::matchesWon), 12);
             EXPECT_EQ(fileText("currentRacquet"), "standard");
             store.storeString(Id::tutorialState, "done");
             EXPECT_EQ(fileText("tutorialState"), "done");
         }},
        {"a NULL row reads as missing and takes its default",
         true,
         {"INSERT INTO settings VALUES ('soundVolume', NULL), ('firstNotification', NULL)",
          "INSERT INTO textSettings VALUES ('deviceId', NULL)"},
         [this](SettingsStore& store) {
             // Two NULL rows with different results: the volume has a default and reads 1, the
             // notification has none and stays NaN.
             EXPECT_EQ(store.retrieve(Id::soundVolume), 1);
             EXPECT_TRUE(std::isnan(store.retrieve(Id::firstNotification)));
             ASSERT_TRUE(store.retrieveString(Id::deviceId));
             EXPECT_EQ(fileText("deviceId"), store.retrieveString(Id::deviceId));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file("settings.db"));
        {
            // The block closes this connection before the store opens the same file.
            Database db(file("settings.db"), OpenMode::Create);
            db.exec(SettingsStore::createScript);
            if (c.withTextTable) db.exec(SettingsStore::createScript2);
            for (const std::string& row : c.rows)
                db.exec(row);
        }
        SettingsStore store;
        c.check(store);
        EXPECT_TRUE(reports().empty());
    }
}

TEST_F(SettingsStoreTest, UnopenableFileKeepsValuesForTheRunAndLogs) {
    // A link to itself: it can be neither opened nor checked, so it is left in place.
    std::filesystem::create_symlink("settings.db", file("settings.db"));
    SettingsStore store;
    EXPECT_FALSE(store.connection);
    // The run still has every default and a device id.
    EXPECT_EQ(store.retrieve(Id::soundVolume), 1);
    EXPECT_EQ(store.retrieveString(Id::currentRacquet), "standard");
    EXPECT_FALSE(AppConfig::deviceId.empty());
    EXPECT_EQ(store.retrieveString(Id::deviceId), AppConfig::deviceId);
    // Without a connection a stored value lives only in memory, yet it must still be readable for
    // the rest of the run.
    store.store(Id::matchesWon, 2);
    EXPECT_EQ(store.retrieve(Id::matchesWon), 2);
    EXPECT_FALSE(reports().empty());
}

}  // namespace

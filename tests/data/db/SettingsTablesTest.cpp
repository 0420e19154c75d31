#include "data/DataTest.h"
#include "data/db/AchievementsStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/ImageCache.h"
#include "data/db/PromoStore.h"
#include "data/db/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace lobwick::data;

namespace {

class SettingsTablesTest : public test::DataTest {
  protected:
    // Every schema row of the file in the order it was written: type, name and statement.
    std::vector<std::string> schema(const std::filesystem::path& path) {
        Database db(path, OpenMode::ReadOnly);
        auto st = db.prepare("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
        std::vector<std::string> rows;
        while (st.step())
            rows.push_back(st.getText(0).value_or("") + "|" + st.getText(1).value_or("") + "|" +
                           st.getText(2).value_or("") + "|" + st.getText(3).value_or("NULL"));
        return rows;
    }
};

// The schema every installation already has: tables, their statements and their order.
const std::vector<std::string> kSettingsSchema = {
    "table|settings|settings|CREATE TABLE settings ( id TEXT PRIMARY KEY, value NUMERIC )",
    "index|sqlite_autoindex_settings_1|settings|NULL",
    "table|textSettings|textSettings|CREATE TABLE textSettings ( id TEXT PRIMARY KEY, value TEXT )",
    "index|sqlite_autoindex_textSettings_1|textSettings|NULL",
    "table|achievements|achievements|CREATE TABLE achievements ( id TEXT PRIMARY KEY, value REAL )",
    "index|sqlite_autoindex_achievements_1|achievements|NULL",
    "table|current|current|CREATE TABLE current ( id TEXT PRIMARY KEY, value TEXT )",
    "index|sqlite_autoindex_current_1|current|NULL",
    "table|currentBackup|currentBackup|CREATE TABLE currentBackup ( id TEXT PRIMARY KEY, value TEXT )",
    "index|sqlite_autoindex_currentBackup_1|currentBackup|NULL",
    "table|images|images|CREATE TABLE images ( url TEXT PRIMARY KEY, image TEXT )",
    "index|sqlite_autoindex_images_1|images|NULL",
    "table|promos|promos|CREATE TABLE promos ( id INTEGER PRIMARY KEY, image TEXT, link TEXT, redirects "
    "BOOLEAN, "
    "startTime INTEGER, endTime INTEGER )",
};

TEST_F(SettingsTablesTest, AFreshFileGetsEveryTableOfItsStores) {
    // The settings store alone creates them all, in the order older versions wrote them.
    { SettingsStore settings; }
    EXPECT_EQ(schema(file("settings.db")), kSettingsSchema);
    {
        SettingsStore settings;
        AchievementsStore achievements(settings.connection);
        CurrentMatchStore current(settings.connection);
        ImageCache images(settings.connection, &settings);
        PromoStore promos(settings.connection, &settings);
    }
    EXPECT_EQ(schema(file("settings.db")), kSettingsSchema);
    EXPECT_TRUE(reports().empty());
}

// The stores work over the settings store's connection alone: with the storage directory moved
// after the settings store opened its file, nothing is created at the new place and every table
// is in the file already open.
TEST_F(SettingsTablesTest, StoresOpenNoConnectionOfTheirOwn) {
    SettingsStore settings;
    lobwick::test::TempDir elsewhere{"elsewhere"};
    lobwick::platform::paths::setStorageDir(elsewhere.path());

    AchievementsStore achievements(settings.connection);
    CurrentMatchStore current(settings.connection);
    ImageCache images(settings.connection, &settings);
    PromoStore promos(settings.connection, &settings);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));

    achievements.store("ach.first", 1);
    CurrentMatchData match;
    match.matchId = "m1";
    EXPECT_TRUE(current.storeMatch(match));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    EXPECT_EQ(schema(file("settings.db")), kSettingsSchema);
    EXPECT_TRUE(reports().empty());
}

}  // namespace

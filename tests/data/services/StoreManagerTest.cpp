/*
 * Starts the whole data layer on temporary directories and checks what it leaves in files,
 * settings rows, logs and requests. The fixture makes a package of marked databases and points
 * downloads at a loopback server. For upgrades, install lays down an older installation, start
 * runs one manager and lets it go, and snapshot, setting and marker read the result through their
 * own connections. Tests that need a live manager build one and pump the HTTP client until
 * requests end. AppConfig, the HTTP client and the native bridge are process-wide, so whatever a
 * test changes there must be put back.
 */
#include "data/ContentFixtures.h"
#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/db/DailyStore.h"
#include "data/db/PromoService.h"
#include "data/services/AchievementService.h"
#include "data/services/QuickService.h"
#include "data/services/StoreManager.h"
#include "nativeExtensions/facebook/DesktopFacebook.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "nativeExtensions/gameCenter/DesktopGameCenter.h"
#include "nativeExtensions/gameCenter/GameCenter.h"
#include "platform/core/Log.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpClient.h"
#include "support/net/LoopbackServer.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace lobwick::data::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The version each start is expected to leave in settings, even when it began from 3000000. The
// cases below show the scale: 1.0.1 is 1000100, 1.2.0 is 1020000 and 2.6.0 is 2060000.
constexpr double kCurrent = 2074270;
// Expected in playersDownloaded once an upgrade has put the package's players database in place of
// the old one.
constexpr std::uint32_t kBuildDate = 1566565797;

// The package's shipped databases, each marked "shipped" so a test can tell them from older copies.
void makePackage(const fs::path& package) {
    // All three languages are present although the fixture's options ask for English alone.
    for (const char* code : {"en", "fr", "es"})
        makeDb(package / code / "strings.db",
               stringsSql("INSERT INTO strings VALUES ('marker', 'shipped');"));
    makeDb(package / "players.db",
           playersSql("INSERT INTO players (id, fullName) VALUES ('marker', 'shipped');"));
    // This one has no marker row. The number tells the copies apart instead: 7 is the package's, 8
    // the one served for download.
    makeDb(package / "config.db", configSql("INSERT INTO config VALUES ('configVersion', 7);"));
}

// An installation of an older version: settings.db with these rows, and the other files named.
struct OldInstall {
    std::string settingsSql;  // run on a fresh settings.db; empty: no settings.db
    // A daily.db whose challenges table holds one row, the baseline for the row counts in the
    // set-aside test.
    bool daily = true;
    bool oldContent = true;  // players.db, en.db and stats.db of the older version
};

// What a start leaves: every file's bytes but settings.db's, and settings.db's rows.
struct Snapshot {
    // File name to whole content.
    std::map<std::string, std::string> files;
    // "table.id" to the value as an SQL literal.
    std::map<std::string, std::string> settings;
    // Compares both maps in full, so a file or row that was added, removed or changed makes two
    // snapshots differ.
    bool operator==(const Snapshot&) const = default;
};

// Settings are compared by rows because SQLite may lay out the same rows in different bytes, or
// hold some of them in the log.
Snapshot snapshot(const fs::path& dir) {
    Snapshot s;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // rfind with position 0 is a prefix test, so settings.db-wal and settings.db-shm are
        // passed over too, while a side file such as players.db-wal is recorded. Names without
        // ".db" are ignored.
        const std::string name = entry.path().filename().string();
        // The settings database with its log is compared by its rows below.
        if (name.rfind("settings.db", 0) == 0 || name.find(".db") == std::string::npos) continue;
        s.files[name] = readBytes(entry.path());
    }
    if (fs::exists(dir / "settings.db")) {
        Database db(dir / "settings.db", OpenMode::ReadOnly);
        for (const char* table : {"settings", "textSettings"}) {
            // An older settings.db may have no textSettings table, and preparing a query on a
            // missing table would fail.
            if (!db.tableExists(table)) continue;
            // quote() keeps the type visible: the number 1 reads as 1 and the text as '1', so a
            // change of type counts as a change.
            auto st = db.prepare(std::string("SELECT id, quote(value) FROM ") + table);
            while (st.step())
                s.settings[std::string(table) + "." + *st.getText(0)] = st.getText(1).value_or("");
        }
    }
    return s;
}

// Returns an SQL literal, so callers expect "12" for a number but "'standard'", with its quotes,
// for a text. No value means there is no such row. The table name is joined into the query because
// SQLite binds values only, not names.
std::optional<std::string> setting(const fs::path& dir, const std::string& table, const std::string& id) {
    Database db(dir / "settings.db", OpenMode::ReadOnly);
    auto st = db.prepare("SELECT quote(value) FROM " + table + " WHERE id = :id");
    st.bind(":id", id);
    if (!st.step()) return std::nullopt;
    return st.getText(0);
}

// Serves both kinds of content database, choosing the query by whether a players table exists. A
// missing row and a NULL both give "", so an empty result means no marker.
std::string marker(const fs::path& file) {
    Database db(file, OpenMode::ReadOnly);
    auto st = db.prepare(db.tableExists("players") ? "SELECT fullName FROM players WHERE id = 'marker'"
                                                   : "SELECT value FROM strings WHERE id = 'marker'");
    return st.step() ? st.getText(0).value_or("") : "";
}

class StoreManagerTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // These settings are static and outlive the test, so TearDown must restore them for
        // whatever runs next in the process.
        savedPlatform = AppConfig::platform;
        savedPrefix = AppConfig::contentUrlPrefix;
        savedFriends = AppConfig::IsFriendsChallengeEnabled;
        AppConfig::platform = "desktop";
        // Downloads go to a loopback server that knows no file.
        platform::net::HttpClient::allowLoopbackHttp = true;
        // Content paths follow this prefix directly, so the server sees requests such as
        // /db/lobwick/promos.xml.
        AppConfig::contentUrlPrefix = server.url("");
        makePackage(package.path());
    }
    void TearDown() override {
        platform::net::HttpClient::allowLoopbackHttp = false;
        AppConfig::platform = savedPlatform;
        AppConfig::contentUrlPrefix = savedPrefix;
        AppConfig::IsFriendsChallengeEnabled = savedFriends;
        DataTest::TearDown();
    }

    // Counts the requests of the one client the whole process shares. Some tests read it as the
    // sign that a content refresh has begun, which works only if it was brought to 0 beforehand.
    static std::size_t inFlight() { return platform::net::HttpClient::main().active(); }
    // Pumps the network until no request is in flight, for at most 10 s.
    static void settle() {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (inFlight() > 0 && std::chrono::steady_clock::now() < end) {
            platform::net::HttpClient::main().pump();
            // The pause gives the server time to answer instead of spinning on the pump.
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_EQ(inFlight(), 0u) << "requests still running after 10 s";
    }

    StoreManager::Options options() const {
        StoreManager::Options o;
        o.packageDir = package.path();
        // Fixes the language, so the installed strings file is en.db whatever the machine's
        // locale.
        o.languages = [] { return std::vector<std::string>{"en"}; };
        return o;
    }

    void install(const OldInstall& old) {
        if (!old.settingsSql.empty()) makeDb(file("settings.db"), old.settingsSql);
        if (old.daily)
            makeDb(file("daily.db"),
                   "CREATE TABLE challenges (id TEXT); INSERT INTO challenges VALUES ('old');");
        if (old.oldContent) {
            makeDb(file("players.db"),
                   playersSql("INSERT INTO players (id, fullName) VALUES ('marker', 'old');"));
            makeDb(file("en.db"), stringsSql("INSERT INTO strings VALUES ('marker', 'old');"));
            makeDb(file("stats.db"), "CREATE TABLE stats (id TEXT);");
            // Side files that no longer belong to their databases. An upgrade has to remove them
            // as well: SQLite looks for a log by the database's name, and players.db-wal would
            // otherwise lie beside the new players.db.
            writeBytes(file("stats.db-journal"), "stale");
            writeBytes(file("players.db-wal"), "stale");
        }
        // Written for every installation, whatever the flags, so each upgrade case can prove that
        // progress survives.
        makeDb(file("progress.db"),
               "CREATE TABLE club (matchId TEXT PRIMARY KEY, scoreText TEXT);"
               "INSERT INTO club (matchId, scoreText) VALUES ('c1', '6-2');");
    }

    // One start of the game's data layer.
    void start() {
        // The manager lives only for this call, so callers look at the files after it has been
        // destroyed.
        StoreManager manager(options());
        manager.init();
        // Fatal, because the lines below use the pointer.
        ASSERT_TRUE(manager.settingsStore);
        EXPECT_EQ(manager.settingsStore->retrieve(Id::settingsVersion), kCurrent);
        EXPECT_EQ(manager.settingsStore->retrieve(Id::soundVolume), 1);
        EXPECT_FALSE(AppConfig::deviceId.empty());
        EXPECT_TRUE(manager.dailyStore && manager.dailyStore->connection);
        EXPECT_TRUE(manager.matchConfigurator);
    }

    // Makes the settings table alone. The argument may be any SQL, which is how one case adds a
    // textSettings table before its rows.
    static std::string oldSettings(const std::string& rows) {
        return "CREATE TABLE settings (id TEXT PRIMARY KEY, value NUMERIC);" + rows;
    }

    lobwick::test::LoopbackServer server;
    lobwick::test::TempDir package{"package"};
    std::string savedPlatform, savedPrefix;
    bool savedFriends = false;
};

// The directory starts empty, so every file found was made by init. The "shipped" marker further
// shows that the content was copied from the package and not created blank.
TEST_F(StoreManagerTest, FirstInstallCreatesEveryStore) {
    StoreManager manager(options());
    manager.init();
    for (const char* name : {"settings.db", "progress.db", "players.db", "config.db", "en.db", "daily.db"})
        EXPECT_TRUE(fs::exists(file(name))) << name;
    EXPECT_EQ(marker(file("players.db")), "shipped");
    EXPECT_EQ(manager.stringsStore->retrieve("marker"), "shipped");
    EXPECT_EQ(manager.configStore->retrieve("configVersion"), 7);
    EXPECT_TRUE(manager.promoStore && manager.imageCache && manager.achievementsStore &&
                manager.currentMatchStore && manager.progressStore && manager.userService);
    // A second, read-only connection, opened while the manager still holds its own.
    Database db(file("settings.db"), OpenMode::ReadOnly);
    for (const char* table : {"settings", "textSettings", "promos", "images", "current", "achievements"})
        EXPECT_TRUE(db.tableExists(table)) << table;
    EXPECT_TRUE(manager.dailyStore && manager.quickStore && manager.dailyService && manager.quickService &&
                manager.achievementService && manager.matchConfigurator);
    // The friend challenges live in the daily store's file.
    Database daily(file("daily.db"), OpenMode::ReadOnly);
    for (const char* table : {"matches", "players", "quick", "users"})
        EXPECT_TRUE(daily.tableExists(table)) << table;
    EXPECT_TRUE(reports().empty());
}

// Each case is installed, started, checked and recorded, then started and checked again. The
// second start finds the current version and must leave everything as it was.
TEST_F(StoreManagerTest, UpgradeOfOlderInstallationsAndASecondStartThatChangesNothing) {
    struct Case {
        const char* name;
        std::string platformWord;
        OldInstall old;
        // Called after both starts, so it may only state what holds after either.
        std::function<void(const fs::path&)> check;
    };
    // An old value that survives shows the settings database was upgraded in place. Where it was
    // made anew, the cases expect 0 instead of 12.
    const auto settingsKept = [](const fs::path& d) {
        EXPECT_EQ(setting(d, "settings", "matchesWon"), "12");
    };
    const auto contentReplaced = [](const fs::path& d) {
        EXPECT_EQ(marker(d / "players.db"), "shipped");
        EXPECT_EQ(marker(d / "en.db"), "shipped");
        EXPECT_FALSE(fs::exists(d / "stats.db"));
        EXPECT_FALSE(fs::exists(d / "stats.db-journal"));
        EXPECT_FALSE(fs::exists(d / "players.db-wal"));
    };
    // An old marker and a stats.db that is still there show that the content step did not run.
    const auto contentKept = [](const fs::path& d) {
        EXPECT_EQ(marker(d / "players.db"), "old");
        EXPECT_TRUE(fs::exists(d / "stats.db"));
    };
    // The stored version selects the steps. 1050000 converts the racquet and replaces the content;
    // 1020000 moves daily.db to 130_daily.db, and 1000100 on ios moves it to 102_daily.db instead;
    // 2060000 keeps its racquet number but gets new content; the current version and newer ones
    // keep their content. A version that is missing, 0 or not a number costs the old settings,
    // seen as matchesWon going from 12 to 0.
    const Case cases[] = {
        {"no version row",
         "desktop",
         {oldSettings("INSERT INTO settings VALUES ('matchesWon', 12);")},
         [&](const fs::path& d) {
             EXPECT_EQ(setting(d, "settings", "matchesWon"), "0");  // a fresh settings.db
             EXPECT_TRUE(fs::exists(d / "daily.db"));
             contentReplaced(d);
         }},
        {"1.5.0 with racquet 2",
         "desktop",
         {oldSettings("INSERT INTO settings VALUES ('version', 1050000), ('matchesWon', 12),"
                      " ('currentRacquet', 2), ('playersDownloaded', 5);")},
         [&](const fs::path& d) {
             settingsKept(d);
             // The racquet changes from a number in settings to a name in textSettings, and the
             // old row has to go with it. Here 2 becomes proPower.
             EXPECT_EQ(setting(d, "textSettings", "currentRacquet"), "'proPower'");
             EXPECT_FALSE(setting(d, "settings", "currentRacquet"));
             EXPECT_EQ(setting(d, "settings", "playersDownloaded"), std::to_string(kBuildDate));
             EXPECT_TRUE(fs::exists(d / "daily.db"));  // set aside only below 1.3.0
             contentReplaced(d);
         }},
        {"racquet 7 and text settings",
         "desktop",
         {oldSettings(
             "CREATE TABLE textSettings (id TEXT PRIMARY KEY, value TEXT);"
             "INSERT INTO settings VALUES ('version', 1050000), ('matchesWon', 12), ('currentRacquet', 7);")},
         [&](const fs::path& d) {
             settingsKept(d);
             // 7 matches no known racquet and falls back to the standard one. The ios case below,
             // with no racquet row at all, ends the same way.
             EXPECT_EQ(setting(d, "textSettings", "currentRacquet"), "'standard'");
         }},
        {"ios 1.0.1",
         "ios",
         {oldSettings("INSERT INTO settings VALUES ('version', 1000100), ('matchesWon', 12);")},
         [&](const fs::path& d) {
             settingsKept(d);
             EXPECT_TRUE(fs::exists(d / "102_daily.db"));
             EXPECT_FALSE(fs::exists(d / "130_daily.db"));
             EXPECT_EQ(setting(d, "textSettings", "currentRacquet"), "'standard'");
         }},
        {"android 1.2.0",
         "android",
         {oldSettings("INSERT INTO settings VALUES ('version', 1020000), ('matchesWon', 12);")},
         [&](const fs::path& d) {
             settingsKept(d);
             EXPECT_TRUE(fs::exists(d / "130_daily.db"));
             EXPECT_FALSE(fs::exists(d / "102_daily.db"));
         }},
        {"2.6.0",
         "desktop",
         {oldSettings("INSERT INTO settings VALUES ('version', 2060000), ('matchesWon', 12),"
                      " ('currentRacquet', 1);")},
         [&](const fs::path& d) {
             settingsKept(d);
             EXPECT_EQ(setting(d, "settings", "currentRacquet"), "1");  // no racquet step
             EXPECT_TRUE(fs::exists(d / "daily.db"));
             contentReplaced(d);
         }},
        {"current version",
         "desktop",
         {oldSettings("INSERT INTO settings VALUES ('version', 2074270), ('matchesWon', 12);")},
         [&](const fs::path& d) {
             settingsKept(d);
             EXPECT_TRUE(fs::exists(d / "daily.db"));
             contentKept(d);
         }},
        {"newer version",
         "desktop",
         {oldSettings("INSERT INTO settings VALUES ('version', 3000000), ('matchesWon', 12);")},
         [&](const fs::path& d) {
             settingsKept(d);
             contentKept(d);
         }},
        {"version 0",
         "desktop",
         {oldSettings("INSERT INTO settings VALUES ('version', 0), ('matchesWon', 12);")},
         [&](const fs::path& d) {
             // Version 0 gives up the settings, yet the daily database is still set aside as for a
             // version below 1.3.0.
             EXPECT_EQ(setting(d, "settings", "matchesWon"), "0");
             EXPECT_TRUE(fs::exists(d / "130_daily.db"));
             contentReplaced(d);
         }},
        {"version not a number",
         "desktop",
         {oldSettings("INSERT INTO settings VALUES ('version', 'abc'), ('matchesWon', 12);")},
         [&](const fs::path& d) {
             EXPECT_EQ(setting(d, "settings", "matchesWon"), "0");
             contentReplaced(d);
         }},
        {"no tables (a first start killed early)",
         "desktop",
         {"PRAGMA user_version = 0;", false, false},
         [&](const fs::path& d) { EXPECT_EQ(setting(d, "settings", "version"), std::to_string(2074270)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each case has to clear the directory itself.
        fs::remove_all(dir);
        fs::create_directories(dir);
        AppConfig::platform = c.platformWord;
        if (c.platformWord == "android") {
            // The encrypted configuration store has no package file here; it logs and goes on.
        }
        install(c.old);
        start();
        c.check(dir);
        // Holds for old and shipped content alike: whichever was kept, a strings database with its
        // marker row must be in place.
        EXPECT_EQ(marker(dir / "en.db").empty(), false);
        // Taken between the two starts; the comparison below covers the second one alone.
        const Snapshot first = snapshot(dir);
        start();
        EXPECT_TRUE(snapshot(dir) == first) << "the second start changed files or settings";
        c.check(dir);
        // The progress database is never touched.
        Database progress(dir / "progress.db", OpenMode::ReadOnly);
        auto st = progress.prepare("SELECT scoreText FROM club WHERE matchId = 'c1'");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.getText(0), "6-2");
    }
}

// Damage of two kinds: a file SQLite does not recognise, and one that opens but has a broken page.
// Both must end in a fresh settings.db with the damaged file preserved.
TEST_F(StoreManagerTest, DamagedSettingsAreKeptAsideAndTheStartIsFresh) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& f) { writeBytes(f, std::string(3000, 'x')); }},
        {"damaged pages",
         [](const fs::path& f) {
             makeDb(f,
                    "CREATE TABLE settings (id TEXT PRIMARY KEY, value NUMERIC);"
                    "INSERT INTO settings VALUES ('version', 1050000), ('matchesWon', 12);");
             std::string bytes = readBytes(f);
             // Makes sure the bytes overwritten below exist. With SQLite's default page size of
             // 4096, offset 4096 begins the second page, so the header and schema on the first
             // stay readable and the damage shows only when that page is read.
             ASSERT_GT(bytes.size(), 4096u + 100u);
             for (std::size_t i = 4096; i < 4096 + 100; ++i)
                 bytes[i] = '\xA5';
             writeBytes(f, bytes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file("settings.db"));
        // Kept from before the start, to prove that the file set aside is the original byte for
        // byte.
        const std::string bytes = readBytes(file("settings.db"));
        start();
        // What follows the prefix in the name is not fixed, so the directory is searched for it.
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().rfind("settings.damaged-", 0) == 0)
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), bytes);
        EXPECT_EQ(setting(dir, "settings", "soundVolume"), "1");
        EXPECT_TRUE(setting(dir, "textSettings", "deviceId"));
        // The fresh settings are sound, so another start must not set a second file aside.
        start();
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            count += entry.path().filename().string().rfind("settings.damaged-", 0) == 0;
        EXPECT_EQ(count, 1u);
    }
}

TEST_F(StoreManagerTest, OneFailingUpgradeStepDoesNotSkipTheOthers) {
    install(
        {oldSettings("INSERT INTO settings VALUES ('version', 1020000), ('matchesWon', 12),"
                     " ('currentRacquet', 3);")});
    // A directory with a file in it where the daily database would go: that move fails.
    fs::create_directories(file("130_daily.db"));
    // The file inside matters: a non-empty directory can neither be replaced by a renamed file nor
    // deleted with a plain fs::remove.
    writeBytes(file("130_daily.db") / "x", "x");
    start();
    // With its move refused, the daily database has to stay usable under its own name, while the
    // steps checked next go on: racquet 3 becomes ultimaGS5 and the content is replaced.
    EXPECT_TRUE(fs::exists(file("daily.db")));
    EXPECT_EQ(setting(dir, "textSettings", "currentRacquet"), "'ultimaGS5'");
    EXPECT_EQ(marker(file("players.db")), "shipped");
    EXPECT_FALSE(fs::exists(file("stats.db")));
    EXPECT_EQ(setting(dir, "settings", "playersDownloaded"), std::to_string(kBuildDate));
    bool reported = false;
    // Every report is searched, as the failed step need not be the only or the last one to log.
    for (const auto& [title, message] : reports())
        reported |= title.find("updateDatabases130") != std::string::npos;
    EXPECT_TRUE(reported);
}

// Runs `sql` on `file` in a child that ends without closing it, as an older version killed in
// the middle of its work would.
void leftOpen(const fs::path& file, const std::string& sql) {
    // The work is done in a child process because closing the last connection properly would fold
    // the WAL into the database and delete it. _exit ends the child without that, and without
    // running the test process's exit handlers.
    const pid_t pid = ::fork();
    if (pid == 0) {
        sqlite3* db = nullptr;
        const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Exit code 1 means the SQL itself failed, in which case the file is not in the state the
    // caller wants.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(StoreManagerTest, AnOldDailyDatabaseIsSetAsideAsOneFile) {
    struct Case {
        const char* name;
        std::string sql;
        std::int64_t rows;  // what the daily database holds once committed work alone counts
    };
    // A cache of one page forces SQLite to write changed pages into the file before any commit.
    // 300 rows of over 200 characters make some 60 KB, far more than fits, and as no COMMIT
    // follows, the journal is needed to undo them.
    std::string spill = "PRAGMA cache_size = 1; BEGIN;";
    for (int i = 0; i < 300; ++i)
        spill += "INSERT INTO challenges VALUES ('" + std::string(200, 'u') + std::to_string(i) + "');";
    // The first case expects 2, the old row and the one committed to the WAL, which stays there
    // because automatic checkpoints are off. The second expects 1, as its 300 rows were never
    // committed.
    const Case cases[] = {
        {"rows committed only to the WAL",
         "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
         "INSERT INTO challenges VALUES ('in the wal');",
         2},
        {"a transaction cut off with a hot journal", spill, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        install({oldSettings("INSERT INTO settings VALUES ('version', 1020000);"), true, false});
        leftOpen(file("daily.db"), c.sql);
        // Without a side file left behind, the case would pass without testing anything.
        ASSERT_TRUE(fs::exists(file("daily.db-wal")) || fs::exists(file("daily.db-journal")));
        start();
        // Checked under both names. A side file still called daily.db-wal would lie beside the new
        // daily.db while belonging to the old one.
        for (const char* side : {"-wal", "-shm", "-journal"}) {
            EXPECT_FALSE(fs::exists(file(std::string("130_daily.db") + side))) << side;
            EXPECT_FALSE(fs::exists(file(std::string("daily.db") + side))) << side;
        }
        // Read from a copy of the main file alone: it holds every committed row.
        fs::copy_file(file("130_daily.db"), file("copy.db"));
        Database copy(file("copy.db"), OpenMode::ReadOnly);
        auto st = copy.prepare("SELECT count(*) FROM challenges");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.getInt64(0), c.rows);
    }
}

TEST_F(StoreManagerTest, ContentRefreshAtMostEveryFiveMinutes) {
    // Counts what reached the server, so a request that was started but never sent does not count.
    auto feedRequests = [&] {
        int n = 0;
        for (const auto& r : server.requests())
            n += r.path == "/db/lobwick/promos.xml";
        return n;
    };
    // Hides the fixture's settle within this test. It waits for the promotions request, then pumps
    // for at least another 40 ms, so that a request that should not have been made has time to
    // show up in the count.
    auto settle = [&](StoreManager& m) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (m.promoStore->promoService() && m.promoStore->promoService()->requestInFlight() &&
               std::chrono::steady_clock::now() < end) {
            platform::net::HttpClient::main().pump();
            std::this_thread::sleep_for(2ms);
        }
        for (int i = 0; i < 20; ++i) {
            platform::net::HttpClient::main().pump();
            std::this_thread::sleep_for(2ms);
        }
    };
    StoreManager manager(options());
    manager.init();  // the first refresh, at 0 ms of the run-time clock
    settle(manager);
    EXPECT_EQ(feedRequests(), 1);  // the feed fails (404), so it stays due
    // Stops just short of five minutes after the refresh at 0, so the count stays at 1. The
    // further 0.1 s makes it 300 s, which already counts as due.
    clock.advance(299.9);
    manager.returnFromBackground();
    settle(manager);
    EXPECT_EQ(feedRequests(), 1);
    clock.advance(0.1);
    manager.returnFromBackground();
    settle(manager);
    EXPECT_EQ(feedRequests(), 2);
    // The refresh just made restarts the interval: a return with no time passed brings no request,
    // though the feed has failed again.
    manager.returnFromBackground();
    settle(manager);
    EXPECT_EQ(feedRequests(), 2);
}

// The game service's desktop side installed on the bridge for one test; each sign-in the
// achievement service starts notes how many requests are in flight: none while the content
// refresh has not begun.
struct RecordingGameCenter {
    // The listener keeps a reference to the log, so the vector must outlive this object.
    explicit RecordingGameCenter(std::vector<std::string>& log) {
        auto& bridge = platform::native::NativeBridge::main();
        bridge.reset();
        auto side = std::make_shared<nativeExtensions::DesktopGameCenter>();
        side->scenario.supported = true;
        bridge.install(nativeExtensions::GameCenter::extensionId, side);
        nativeExtensions::GameCenter::reset();
        watch = bridge.called.add([&log](const platform::native::NativeBridge::Call& c) {
            if (c.method == "GC_authenticateLocalPlayer")
                log.push_back("achievements " + std::to_string(platform::net::HttpClient::main().active()));
            // The friend service's pass with nothing to upload begins by asking who the user is.
            if (c.method == "FB_getUserInfo")
                log.push_back("friends " + std::to_string(platform::net::HttpClient::main().active()));
        });
        bridge.install(nativeExtensions::Facebook::extensionId,
                       std::make_shared<nativeExtensions::DesktopFacebook>());
        nativeExtensions::Facebook::reset();
    }
    // Undoes the constructor from the end: the wrappers first, then the bridge beneath them. The
    // listener is a member and goes only after this body, so calls made by the resets can still
    // reach the log.
    ~RecordingGameCenter() {
        nativeExtensions::Facebook::reset();
        nativeExtensions::GameCenter::reset();
        platform::native::NativeBridge::main().reset();
    }
    platform::ScopedConnection watch;
};

TEST_F(StoreManagerTest, EveryReturnResynchronisesAchievementsAndFriendsBeforeTheContentThrottle) {
    AppConfig::IsFriendsChallengeEnabled = true;
    // The order of these locals matters: they are destroyed in reverse, so the manager goes while
    // the bridge is still set up, and the log goes last.
    std::vector<std::string> log;
    RecordingGameCenter gameCenter(log);
    StoreManager::Options o = options();
    StoreManager manager(o);
    manager.init();
    // The service's own start-up, then init's first return; the feed is fetched after them.
    EXPECT_EQ(log, (std::vector<std::string>{"achievements 0", "achievements 0", "friends 0"}));
    // Requests are running now, though every entry above counted 0, which proves that the refresh
    // began after the resynchronisation.
    EXPECT_GT(inFlight(), 0u);
    settle();
    log.clear();

    struct Step {
        const char* name;
        double seconds;  // since the previous return
        bool friends;
        std::vector<std::string> log;
        // Whether this return is expected to start a content refresh.
        bool refreshes;
    };
    // The times add up from the refresh in init: 10 s is too early, and 10 + 290 = 300 s is due.
    // The last step comes 10 s after that second refresh, so it brings none, and with friend
    // challenges off only the achievements entry is left.
    const Step steps[] = {
        {"within five minutes", 10, true, {"achievements 0", "friends 0"}, false},
        {"five minutes after the last refresh", 290, true, {"achievements 0", "friends 0"}, true},
        {"friend challenges off", 10, false, {"achievements 0"}, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        log.clear();
        clock.advance(step.seconds);
        AppConfig::IsFriendsChallengeEnabled = step.friends;
        manager.returnFromBackground();
        EXPECT_EQ(log, step.log);
        EXPECT_EQ(inFlight() > 0, step.refreshes);
        // Brings the count back to 0, on which the next step's log entries and refresh check
        // depend.
        settle();
    }
    // A request of the friend service running: the pass still asks who the user is (a fetch
    // that follows meets the busy slot) and leaves the running request alone.
    AppConfig::IsFriendsChallengeEnabled = true;
    // Restores the address when the test ends, also when a fatal assertion leaves it early. The
    // old value is read as the object is made, which must come before the assignment below.
    struct ServerUrl {
        std::string saved = AppConfig::gameServerUrl;
        ~ServerUrl() { AppConfig::gameServerUrl = saved; }
    } restore;
    AppConfig::gameServerUrl = server.url("");
    // Shared with the handler, because the server belongs to the fixture and outlives this
    // function's locals. Atomic, because the handler may run on another thread.
    auto fetched = std::make_shared<std::atomic<int>>(0);
    server.get("/api/tennis/quick/challenges", [fetched](const httplib::Request&, httplib::Response& res) {
        ++*fetched;
        res.set_content("[]", "application/json");
    });
    // Starts a request and does not pump, so it is still running when the manager returns. That is
    // the 1 in both log entries below.
    manager.quickService->getChallenges("100", "facebook");
    ASSERT_TRUE(manager.quickService->challengeRequestInProgress());
    log.clear();
    manager.returnFromBackground();
    EXPECT_EQ(log, (std::vector<std::string>{"achievements 1", "friends 1"}));
    EXPECT_TRUE(manager.quickService->challengeRequestInProgress());
    settle();
    // One fetch in all: the pass neither started a second nor repeated the first.
    EXPECT_EQ(fetched->load(), 1);
}

TEST_F(StoreManagerTest, TheFirstRefreshFetchesFromTheConfiguredServerOrLogsWhyNot) {
    // Content databases are requested under a directory named after the version, while the
    // promotions feed lies above it.
    const std::string content = "/db/lobwick/" + std::string(AppConfig::version) + "/";
    // The handler copies the bytes, since it runs long after this call has returned.
    const auto serve = [&](const std::string& path, std::string bytes) {
        server.get(path, [bytes](const httplib::Request&, httplib::Response& res) {
            res.set_content(bytes, "application/octet-stream");
        });
    };
    // Builds a real database under a scratch name and deletes it once read, so the package is left
    // as it was.
    const auto bytesOf = [&](const std::string& sql) {
        makeDb(package.path() / "scratch.db", sql);
        std::string b = readBytes(package.path() / "scratch.db");
        fs::remove(package.path() / "scratch.db");
        return b;
    };
    serve(content + "en.db", bytesOf(stringsSql("INSERT INTO strings VALUES ('marker', 'downloaded');")));
    serve(content + "players.db",
          bytesOf(playersSql("INSERT INTO players (id, fullName) VALUES ('marker', 'downloaded');")));
    serve(content + "config.db", bytesOf(configSql("INSERT INTO config VALUES ('configVersion', 8);")));
    serve("/db/lobwick/promos.xml", "<promos/>");
    int closedPort = 0;
    {
        // Takes a port and gives it up at once, which leaves an address where nothing listens and
        // a connection is refused without a long wait.
        lobwick::test::LoopbackServer gone;
        closedPort = gone.port();
    }
    // One event for each of the four downloads, each expected exactly once per start whether it
    // succeeds or fails.
    const char* events[] = {"Language database download", "Players database download",
                            "Config database download", "Promos download"};

    struct Case {
        const char* name;
        std::string prefix;
        const char* success;
        const char* marker;
        double configVersion;
    };
    const Case cases[] = {
        {"served", server.url(""), "yes", "downloaded", 8},
        {"unreachable", "http://127.0.0.1:" + std::to_string(closedPort), "no", "shipped", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Clears the first case's events, or the counts below would be 2.
        sink->clear();
        AppConfig::contentUrlPrefix = c.prefix;
        // A day after the build date: every content file is due, and the feed was never fetched.
        clock.advance(86401);
        // Has to exist before the manager, so that it catches the warnings of the whole start.
        platform::LogCapture logged;
        StoreManager manager(options());
        manager.init();
        settle();
        for (const char* event : events) {
            const auto seen = sink->events(event);
            // Fatal, because the next line reads the first element.
            ASSERT_EQ(seen.size(), 1u) << event;
            EXPECT_EQ(seen[0].params.at("success").text(), c.success) << event;
        }
        EXPECT_EQ(marker(file("players.db")), c.marker);
        // Asks the running store and not the file: after a download it must already be reading the
        // new database.
        EXPECT_EQ(manager.stringsStore->retrieve("marker"), c.marker);
        EXPECT_EQ(manager.configStore->retrieve("configVersion"), c.configVersion);
        if (std::string(c.success) == "no") {
            EXPECT_TRUE(logged.contains("Downloader", platform::LogLevel::Warning));
            EXPECT_TRUE(logged.contains("promotions feed not read", platform::LogLevel::Warning));
            // A failed fetch leaves no time stamp, so the feed is still due at the next refresh.
            EXPECT_EQ(manager.settingsStore->retrieve(Id::promosDownloaded), 0);
        } else {
            // A successful fetch is stamped 60 s before the current wall time. The test does not
            // advance its clock after init, so the two can be compared exactly.
            EXPECT_EQ(manager.settingsStore->retrieve(Id::promosDownloaded), clock.wallSeconds() - 60);
        }
    }
}

}  // namespace
}  // namespace lobwick::data::test

#include "data/ContentFixtures.h"
#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/services/StoreManager.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace lobwick::data::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Starts of the data layer killed with SIGKILL at random instants: every time, the next start
// opens the installation, and no setting that had been committed is lost.
class StoreManagerCrashTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        savedPlatform = AppConfig::platform;
        savedPrefix = AppConfig::contentUrlPrefix;
        AppConfig::platform = "desktop";
        // Nothing here is ever pumped, so no request leaves the process.
        AppConfig::contentUrlPrefix = "https://127.0.0.1:9";
        for (const char* code : {"en", "fr", "es"})
            makeDb(package.path() / code / "strings.db",
                   stringsSql("INSERT INTO strings VALUES ('marker', 'shipped');"));
        makeDb(package.path() / "players.db",
               playersSql("INSERT INTO players (id, fullName) VALUES ('marker', 'shipped');"));
        makeDb(package.path() / "config.db", configSql("INSERT INTO config VALUES ('configVersion', 7);"));
    }
    void TearDown() override {
        AppConfig::platform = savedPlatform;
        AppConfig::contentUrlPrefix = savedPrefix;
        DataTest::TearDown();
    }

    StoreManager::Options options() const {
        StoreManager::Options o;
        o.packageDir = package.path();
        o.languages = [] { return std::vector<std::string>{"en"}; };
        return o;
    }

    // Runs one start in a child, killed after `delay` unless it ends first; true when it was killed.
    // A start that ends first leaves its length in `lasted`.
    bool startKilledAfter(std::chrono::microseconds delay, std::chrono::microseconds* lasted = nullptr) {
        const auto t0 = Clock::now();
        pid_t pid = ::fork();
        if (pid == 0) {
            {
                StoreManager manager(options());
                manager.init();
            }
            ::_exit(0);
        }
        // Waits for the child's end up to `delay`, then kills it.
        int status = 0;
        const auto end = Clock::now() + delay;
        pid_t done = 0;
        while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() < end)
            std::this_thread::sleep_for(
                std::min<std::chrono::microseconds>(std::chrono::microseconds(50), delay));
        if (done == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        if (WIFSIGNALED(status)) return true;
        if (lasted) *lasted = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start failed";
        return false;
    }

    std::chrono::microseconds fullStart(const std::function<void()>& prepare) {
        prepare();
        std::chrono::microseconds lasted{0};
        EXPECT_FALSE(startKilledAfter(std::chrono::seconds(30), &lasted));
        return lasted;
    }

    std::optional<std::string> committed(const std::string& table, const std::string& id) {
        try {
            Database db(file("settings.db"), OpenMode::ReadOnly);
            auto st = db.prepare("SELECT value FROM " + table + " WHERE id = :id");
            st.bind(":id", id);
            if (st.step()) return st.getText(0);
        } catch (const Error&) {
        }
        return std::nullopt;
    }

    void sweep(const std::function<void()>& prepare, const std::function<void(int)>& check) {
        auto full = fullStart(prepare);
        check(-1);
        std::mt19937 rng(20191231);
        int killed = 0;
        for (int i = 0; i < 40 && !HasFailure(); ++i) {
            prepare();
            // The window shrinks to the quickest whole start seen, so a slow first start on a busy
            // machine does not push most instants past the end of the work.
            std::uniform_int_distribution<long> at(0, full.count());
            std::chrono::microseconds lasted{0};
            if (startKilledAfter(std::chrono::microseconds(at(rng)), &lasted))
                ++killed;
            else
                full = std::min(full, lasted);
            check(i);
        }
        EXPECT_GT(killed, 10);
    }

    // A start after the kill: everything opens and reads as a finished start.
    void checkStart(int i, const std::optional<std::string>& deviceIdBefore) {
        ErrorLog::resetSession();
        sink->clear();
        StoreManager manager(options());
        manager.init();
        ASSERT_TRUE(manager.settingsStore->connection) << "kill " << i;
        EXPECT_EQ(manager.settingsStore->retrieve(Id::settingsVersion), 2074270) << "kill " << i;
        EXPECT_EQ(manager.settingsStore->retrieve(Id::soundVolume), 1) << "kill " << i;
        if (deviceIdBefore) {
            EXPECT_EQ(AppConfig::deviceId, *deviceIdBefore) << "kill " << i;
        }
        EXPECT_EQ(manager.stringsStore->retrieve("marker"), "shipped") << "kill " << i;
        EXPECT_EQ(manager.configStore->retrieve("configVersion"), 7) << "kill " << i;
        EXPECT_TRUE(manager.playersStore->retrievePlayer("marker")) << "kill " << i;
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << "kill " << i;
        for (const auto& [title, message] : reports())
            ADD_FAILURE() << "kill " << i << ": " << title << ": " << message;
    }

    lobwick::test::TempDir package{"package"};
    std::string savedPlatform, savedPrefix;
};

TEST_F(StoreManagerCrashTest, FirstStartKilledAtRandomInstants) {
    auto prepare = [&] {
        fs::remove_all(dir);
        fs::create_directories(dir);
    };
    sweep(prepare, [&](int i) {
        const auto deviceId = committed("textSettings", "deviceId");
        checkStart(i, deviceId);
    });
}

TEST_F(StoreManagerCrashTest, UpgradeStartKilledAtRandomInstants) {
    auto prepare = [&] {
        fs::remove_all(dir);
        fs::create_directories(dir);
        makeDb(file("settings.db"),
               "CREATE TABLE settings (id TEXT PRIMARY KEY, value NUMERIC);"
               "CREATE TABLE textSettings (id TEXT PRIMARY KEY, value TEXT);"
               "INSERT INTO settings VALUES ('version', 1020000), ('matchesWon', 12), ('currentRacquet', 2);"
               "INSERT INTO textSettings VALUES ('deviceId', 'device-of-1.2.0');");
        makeDb(file("daily.db"),
               "CREATE TABLE challenges (id TEXT); INSERT INTO challenges VALUES ('old');"
               "CREATE TABLE matches (id INTEGER PRIMARY KEY, theme TEXT); INSERT INTO matches VALUES (5000, "
               "'old');"
               "CREATE TABLE players (id TEXT PRIMARY KEY);");
        makeDb(file("players.db"),
               playersSql("INSERT INTO players (id, fullName) VALUES ('marker', 'old');"));
        makeDb(file("stats.db"), "CREATE TABLE stats (id TEXT);");
    };
    sweep(prepare, [&](int i) {
        checkStart(i, std::string("device-of-1.2.0"));
        EXPECT_EQ(committed("settings", "matchesWon"), "12") << "kill " << i;
        EXPECT_EQ(committed("textSettings", "currentRacquet"), "proPower") << "kill " << i;
        EXPECT_FALSE(committed("settings", "currentRacquet")) << "kill " << i;
        // The old file went aside whole; the daily store made a new one in its place and ported the
        // old matches into it once.
        Database fresh(file("daily.db"), OpenMode::ReadOnly);
        EXPECT_FALSE(fresh.tableExists("challenges")) << "kill " << i;
        auto st = fresh.prepare("SELECT group_concat(id || ':' || theme) FROM matches");
        ASSERT_TRUE(st.step()) << "kill " << i;
        EXPECT_EQ(st.getText(0), "5000:old") << "kill " << i;
        EXPECT_FALSE(fs::exists(file("130_daily.db"))) << "kill " << i;
        EXPECT_FALSE(fs::exists(file("stats.db"))) << "kill " << i;
    });
}

}  // namespace
}  // namespace lobwick::data::test

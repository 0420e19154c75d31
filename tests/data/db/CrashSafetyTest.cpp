/*
 * Checks that killing a process in the middle of a store operation leaves its SQLite file usable.
 * runChild forks a child whose connections count VM steps and kill the process at a chosen step;
 * sweep first measures a full run, then repeats the operation from a fresh state with the kill
 * point moved along it. After a run the parent opens the file again and compares what it finds
 * with the states before and after the operation. One test instead kills a child that writes in a
 * loop, after varying delays.
 */
#include "data/config/Id.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/SettingsStore.h"

#include "data/DataTest.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

using namespace lobwick::data;

// A process killed with SIGKILL in the middle of a store operation must leave a file that the
// next start reads as the old state or the new one, never a mix, and never without settings.db.
namespace {

// Kill switch of the child process: every connection it opens counts SQLite VM steps and the
// process kills itself at the chosen step.
long g_steps = 0;
// LONG_MAX is out of reach, so a run with this value goes to its end; sweep uses one to measure
// the operation.
long g_killAt = LONG_MAX;
bool g_armed = false;

// The && skips the count until the child is armed, so steps spent on opening stores can be left
// out. Returning 0 lets SQLite go on; another value would interrupt the statement and test an
// error path instead of a crash.
int onProgress(void*) {
    if (g_armed && ++g_steps >= g_killAt) ::kill(::getpid(), SIGKILL);
    return 0;
}

// Once registered as an automatic extension, this is called by SQLite for each new connection,
// which covers those opened inside the stores. The interval of 1 asks for the finest spacing of
// kill points.
int installProgressHandler(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_progress_handler(db, 1, onProgress, nullptr);
    return SQLITE_OK;
}

enum class Outcome { Killed, Finished };

// Runs `work` in a child killed at VM step `killAt` (counting from `arm()`), returning how it ended.
// The child writes its step count to `stepsFile` when it finishes.
Outcome runChild(long killAt, const std::function<void(const std::function<void()>& arm)>& work,
                 const std::filesystem::path& stepsFile) {
    // The child works on its own copy of the globals, so the parent's connections get no kill
    // switch and the next child starts unarmed again.
    pid_t pid = ::fork();
    if (pid == 0) {
        g_killAt = killAt;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&installProgressHandler));
        work([] {
            g_steps = 0;
            g_armed = true;
        });
        // The temporary stream is closed at the end of this statement, before _exit, which flushes
        // no stream buffers. _exit also keeps the child from returning into the test runner and
        // going on with the tests there.
        std::ofstream(stepsFile) << g_steps;
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Outcome::Killed;
    // A child that ended in some other way, such as an uncaught exception, fails the test here,
    // although Finished is still returned.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failed";
    return Outcome::Finished;
}

// A missing file leaves n at 0, which sweep rejects as too few steps.
long readSteps(const std::filesystem::path& f) {
    long n = 0;
    std::ifstream(f) >> n;
    return n;
}

class CrashSafetyTest : public test::DataTest {
  protected:
    // Kill points spread over the whole operation, ending with a run that finishes.
    void sweep(const std::function<void(const std::function<void()>&)>& work,
               const std::function<void()>& prepare, const std::function<void(Outcome, long)>& check) {
        // The step file lies beside dir, not in it, because the prepare callbacks delete the whole
        // of dir.
        const auto stepsFile = dir.parent_path() / (dir.filename().string() + ".steps");
        prepare();
        ASSERT_EQ(runChild(LONG_MAX, work, stepsFile), Outcome::Finished);
        const long total = readSteps(stepsFile);
        ASSERT_GT(total, 10);
        // A total of 3000 steps gives a stride of 20 and about 150 kill points; a total of 100
        // would give 0, so the stride is held at 1 or more.
        const long stride = std::max(1L, total / 150);
        // Going one stride past the total makes the last k larger than it. With 300 steps the
        // stride is 2 and k runs 1, 3, ... 301, so the last child is not killed if it takes the
        // same number of steps.
        for (long k = 1; k <= total + stride; k += stride) {
            prepare();
            Outcome outcome = runChild(k, work, stepsFile);
            check(outcome, k);
            // An ASSERT inside check leaves just that callback, so the loop has to look for a
            // failure itself.
            if (::testing::Test::HasFailure()) break;
        }
        std::filesystem::remove(stepsFile);
    }
};

// The fields are built from the tag, so one field left over from another match makes the
// comparison fail.
CurrentMatchData match(const std::string& tag) {
    CurrentMatchData d;
    d.matchId = "id-" + tag;
    d.matchGameMode = "mode-" + tag;
    d.matchGameLevel = tag == "A" ? 1 : 2;
    d.matchPlayerId = "player-" + tag;
    d.matchOpponentId = "opponent-" + tag;
    d.matchEngineState = "{\"state\":\"" + tag + "\"}";
    return d;
}

CurrentMatchData withSlam(CurrentMatchData d) {
    d.slamId = "au2019";
    d.slamGender = "male";
    d.slamSeed = 4;
    d.slamPlayerId = "seed4";
    d.slamStatus = "{}";
    return d;
}

TEST_F(CrashSafetyTest, KilledWhileStoringASavedMatch) {
    auto prepare = [&] {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Both stores are closed when prepare returns, before the fork; an open SQLite connection
        // must not be carried into a child.
        SettingsStore settings;
        CurrentMatchStore store(settings.connection);
        store.storeMatch(match("A"));
        store.storeSlam(withSlam(match("A")));
    };
    auto work = [](const std::function<void()>& arm) {
        SettingsStore settings;
        CurrentMatchStore store(settings.connection);
        // Arming after the stores are open puts the kill points in storeMatch and the closing of
        // the stores, not in the start-up.
        arm();
        store.storeMatch(match("B"));
    };
    int killed = 0;
    sweep(work, prepare, [&](Outcome outcome, long k) {
        killed += outcome == Outcome::Killed;
        SettingsStore settings;
        CurrentMatchStore store(settings.connection);
        auto saved = store.retrieve();
        ASSERT_TRUE(saved) << "kill at step " << k;
        // The slam part is the same in both expected values: storing a match must leave the slam
        // rows alone, killed or not.
        bool isOld = *saved == withSlam(match("A"));
        bool isNew = *saved == withSlam(match("B"));
        EXPECT_TRUE(isOld || isNew) << "a mix of two matches after a kill at step " << k;
        if (outcome == Outcome::Finished) {
            EXPECT_TRUE(isNew);
        }
    });
    // Without this the test would also pass if the kill switch hardly fired.
    EXPECT_GT(killed, 5);
}

TEST_F(CrashSafetyTest, KilledWhileStoringMatchesAtRandomMoments) {
    {
        SettingsStore settings;
        CurrentMatchStore(settings.connection).storeMatch(match("A"));
    }
    // The fixed seed repeats the same delays, 2000 to 21999 microseconds, though where a kill
    // lands still depends on scheduling.
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        pid_t pid = ::fork();
        if (pid == 0) {
            SettingsStore settings;
            CurrentMatchStore store(settings.connection);
            for (long i = 0;; ++i)
                store.storeMatch(match(i % 2 ? "A" : "B"));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        ::kill(pid, SIGKILL);
        // The child must be gone before the file is opened, so that its locks are released. The
        // file is not reset between rounds, so a round starts from what the last kill left.
        int status = 0;
        ::waitpid(pid, &status, 0);
        SettingsStore settings;
        auto saved = CurrentMatchStore(settings.connection).retrieve();
        ASSERT_TRUE(saved) << "round " << round;
        EXPECT_TRUE(*saved == match("A") || *saved == match("B")) << "a mix after round " << round;
    }
}

// What a start finds in settings.db: nothing of the start-up, or all of it.
void expectOldOrNewSettings(const std::filesystem::path& file, double oldVersion, long k) {
    ASSERT_TRUE(std::filesystem::exists(file)) << "settings.db deleted; kill at step " << k;
    Database db(file, OpenMode::ReadWrite);  // read-write, as a start does, so a hot journal rolls back
    if (!db.tableExists("settings")) {
        EXPECT_TRUE(std::isnan(oldVersion)) << "kill at step " << k;
        return;
    }
    auto count = [&](const char* sql) {
        auto st = db.prepare(sql);
        st.step();
        return st.getInt32(0);
    };
    auto version = db.prepare("SELECT value FROM settings WHERE id = 'version'");
    // A missing version row becomes NaN, which equals nothing, so it takes the else branch below.
    double v = version.step() ? version.getDouble(0) : std::nan("");
    int deviceIds =
        db.tableExists("textSettings") ? count("SELECT COUNT(*) FROM textSettings WHERE id = 'deviceId'") : 0;
    int defaults = count(
        "SELECT COUNT(*) FROM settings WHERE id IN ('soundVolume', 'slamUsa2015MenMenuPosition', "
        "'quickChallengeOpponentsMenuPosition', 'installDate')");
    if (v == 2074270) {
        EXPECT_EQ(defaults, 4) << "kill at step " << k;
        EXPECT_EQ(deviceIds, 1) << "kill at step " << k;
    } else {
        if (std::isnan(oldVersion)) {
            EXPECT_TRUE(std::isnan(v)) << "kill at step " << k;
        } else {
            EXPECT_EQ(v, oldVersion) << "kill at step " << k;
        }
        EXPECT_EQ(deviceIds, 0) << "kill at step " << k;
        // The upgrade test's old file already has soundVolume, one of the four ids counted, so an
        // untouched file gives 1; a first start gives 0.
        EXPECT_EQ(defaults, std::isnan(oldVersion) ? 0 : 1) << "kill at step " << k;
    }
}

TEST_F(CrashSafetyTest, KilledDuringTheFirstStart) {
    auto prepare = [&] {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    };
    auto work = [](const std::function<void()>& arm) {
        // Armed before the store is opened, because here the start-up itself is the operation
        // under test.
        arm();
        SettingsStore settings;
    };
    sweep(work, prepare, [&](Outcome outcome, long k) {
        if (std::filesystem::exists(file("settings.db"))) {
            expectOldOrNewSettings(file("settings.db"), std::nan(""), k);
        } else {
            EXPECT_EQ(outcome, Outcome::Killed);
        }
        SettingsStore next;  // the next start completes the defaults
        EXPECT_EQ(next.retrieve(Id::soundVolume), 1) << "kill at step " << k;
    });
}

TEST_F(CrashSafetyTest, KilledDuringTheFirstStartOfANewVersion) {
    auto prepare = [&] {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Database db(file("settings.db"), OpenMode::Create);
        db.exec(SettingsStore::createScript);
        db.exec(SettingsStore::createScript2);
        // A soundVolume of 0 differs from the 1 a first start writes, so a default written over
        // the user's value would show.
        db.exec("INSERT INTO settings VALUES ('version', 1050000), ('soundVolume', 0), ('matchesWon', 9)");
    };
    auto work = [](const std::function<void()>& arm) {
        arm();
        SettingsStore settings;
    };
    sweep(work, prepare, [&](Outcome, long k) {
        // This check comes before the next store is opened, since that start would complete the
        // settings and hide what the kill left.
        expectOldOrNewSettings(file("settings.db"), 1050000, k);
        SettingsStore next;
        EXPECT_EQ(next.retrieve(Id::matchesWon), 9) << "kill at step " << k;
        EXPECT_EQ(next.retrieve(Id::soundVolume), 0) << "kill at step " << k;
    });
}

}  // namespace

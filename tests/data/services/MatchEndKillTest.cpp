#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/AchievementsStore.h"
#include "data/db/ConfigStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/DailyStore.h"
#include "data/db/Database.h"
#include "data/db/PlayersStore.h"
#include "data/db/ProgressStore.h"
#include "data/db/QuickStore.h"
#include "data/db/SettingsStore.h"
#include "data/postMatch/PostClubScoreHandler.h"
#include "data/postMatch/PostSlamScoreHandler.h"
#include "data/postMatch/ResultSteps.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/MatchSaving.h"
#include "data/services/StoreManager.h"
#include "data/vo/SlamStatus.h"
#include "engine/Tennis.h"
#include "engine/components/finish/FinishClub.h"
#include "platform/display/Sprite.h"
#include "support/engine/MatchWorldFixture.h"
#include "support/engine/TestFinish.h"

// The end of a match killed at each write of its result: the next start records the result
// once, loses none of it, and never restores a finished match.
namespace lobwick::data::test {
namespace {

constexpr double dt = 1.0 / 60.0;
constexpr int killedStatus = 42;

class MatchEndKillTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        root->setX(screen.stage->stageWidth() / 2.0);
        root->setY(screen.stage->stageHeight() / 2.0);
        screen.stage->addChild(root);
    }
    void TearDown() override {
        data::ResultSteps::hook = nullptr;
        DataTest::TearDown();
    }

    // The stores a start opens over the storage directory, each run its own connections.
    void open(StoreManager& sm) {
        const std::filesystem::path package = std::filesystem::path(LOBWICK_BINARY_DIR) / "package";
        sm.settingsStore = std::make_unique<SettingsStore>();
        sm.progressStore = std::make_unique<ProgressStore>();
        sm.playersStore = std::make_unique<PlayersStore>(sm.settingsStore.get(), package);
        sm.configStore = std::make_unique<ConfigStore>(sm.settingsStore.get(), package);
        sm.achievementsStore = std::make_unique<AchievementsStore>(sm.settingsStore->connection);
        sm.currentMatchStore = std::make_unique<CurrentMatchStore>(sm.settingsStore->connection);
        sm.dailyStore = std::make_shared<DailyStore>(sm.settingsStore.get());
        sm.quickStore = std::make_shared<QuickStore>(sm.dailyStore->connection, sm.settingsStore.get());
        sm.matchConfigurator = std::make_shared<MatchConfigurator>(
            sm.settingsStore.get(), sm.configStore.get(), sm.currentMatchStore.get(), sm.quickStore.get());
        sm.matchConfigurator->setStoreManager(&sm);
        auto f = [] { return engine::testing::TestFinishSystem::factory([](auto) {}); };
        sm.matchConfigurator->setFinishSystems({f(), f(), f(), f(), f(), f()});
    }

    std::shared_ptr<engine::Tennis> build(StoreManager& sm,
                                          const std::shared_ptr<engine::MatchConfig>& config) {
        sm.matchConfigurator->configureMatch(*config);
        auto w = std::make_shared<engine::Tennis>(root, nullptr);
        w->initialise(config, false, true);
        return w;
    }

    // A new one-game club match, played with its saving to the end.
    void playNewMatch() {
        StoreManager sm;
        open(sm);
        auto config = sm.playersStore->retrieveMatch("club1");
        ASSERT_TRUE(config);
        config->seed = 3;
        config->pracometer = true;
        auto finish = std::make_shared<engine::FinishClub>();
        config->finishComponent = platform::ecs::AnyObject::of(finish);
        config->finishSystem = engine::testing::TestFinishSystem::factory([](auto) {});
        config->postMatchScoreHandler = std::make_shared<PostClubScoreHandler>(sm, finish);
        auto world = build(sm, config);
        MatchSaving saving(*sm.matchConfigurator, config, *world, false);
        world->start();
        playOn(*world);
        world->dispose();
    }
    static void playOn(engine::Tennis& w) {
        for (int i = 0; i < 60 * 900 && !w.finished(); ++i)
            w.gameTick().dispatch(dt);
        ASSERT_TRUE(w.finished());
    }

    // Runs `work` in a child process that dies the `nth` time it reaches `step` of a result's
    // writes, as a kill would leave it: nothing after that instant runs. True when it died there.
    static bool killedAt(const std::string& step, const std::function<void()>& work, int nth = 1) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            data::ResultSteps::hook = [step, nth, seen = 0](std::string_view at) mutable {
                if (at == step && ++seen == nth) ::_exit(killedStatus);
            };
            work();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == killedStatus;
    }

    // What a start finds, after it has completed a finished match.
    struct Found {
        double counted = 0;
        bool toRestore = false;
        bool best = false;
    };
    Found start() {
        StoreManager sm;
        open(sm);
        sm.matchConfigurator->completeFinishedMatch();
        Found f;
        f.counted = sm.settingsStore->retrieve(Id::matchesWon) + sm.settingsStore->retrieve(Id::matchesLost);
        f.toRestore = sm.matchConfigurator->getRestartMatchView().has_value();
        f.best = sm.progressStore->retrieveClub("club1").has_value();
        return f;
    }

    // A slam's final about to be played: the draw with three rounds won and the saved match of
    // play "final-play".
    void saveSlamFinal() {
        StoreManager sm;
        open(sm);
        auto club = sm.playersStore->retrieveMatch("club1");
        ASSERT_TRUE(club);
        auto world = build(sm, club);
        const std::string state = sm.matchConfigurator->stateCodec().write(world->gameEngine());
        world->dispose();
        auto seeds = sm.playersStore->retrieveSlamGender("au2014", "female");
        ASSERT_TRUE(seeds && seeds->size() == 16u);
        std::vector<std::shared_ptr<SeedConfig>> list;
        for (auto& seed : *seeds)
            list.push_back(std::make_shared<SeedConfig>(seed));
        const SeedConfig you = *list[4];
        SlamStatus status(1, list, you);
        status.roundsComplete = 3;
        ASSERT_EQ(status.rounds[3].size(), 2u);
        status.rounds[3][0].player = list[4];
        status.rounds[3][1].player = list[0];
        // Three rounds won here before, no title yet.
        BestResultSlam before;
        before.slamId = "au2014";
        before.playerId = you.playerId;
        before.roundsWon = 3;
        sm.progressStore->storeSlam(before);
        sm.matchConfigurator->storeSlam(you, status);
        CurrentMatchData d;
        d.matchId = "au2014";
        d.matchGameMode = "au2014";
        d.matchGameLevel = 4;
        d.matchPlayerId = you.playerId;
        d.matchOpponentId = list[0]->playerId;
        d.matchEngineState = state;
        d.matchPlayId = "final-play";
        ASSERT_TRUE(sm.currentMatchStore->storeMatch(d));
        slamPlayer = you.playerId;
    }
    // The final won 6-2, recorded as the end of the restored match records it.
    void winSlamFinal() {
        StoreManager sm;
        open(sm);
        auto restored = sm.matchConfigurator->restoreMatchConfig();
        ASSERT_TRUE(restored);
        sm.matchConfigurator->beginPlay(*restored->match, true);
        engine::ScoreConfig you, them;
        you.set1 = 6;
        them.set1 = 2;
        engine::Score youScore, themScore;
        youScore.sets = 1;
        youScore.totalGames = 6;
        themScore.totalGames = 2;
        restored->match->postMatchScoreHandler->storeScore(*restored->match, you, them, youScore, themScore);
        sm.matchConfigurator->clearMatch();
    }

    std::string slamPlayer;
    engine::testing::ScopedScreen screen;
    engine::testing::IdStringsStore strings;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
};

TEST_F(MatchEndKillTest, AMatchKilledJustBeforeItsSavedMatchIsClearedIsCountedOnceAndNotRestored) {
    // The saved match at its match point survives the kill, as it did when the next start played
    // its last point again and counted the match a second time.
    ASSERT_TRUE(killedAt("clear", [&] { playNewMatch(); }));
    {
        Database db(dir / "settings.db", OpenMode::ReadOnly);
        auto st = db.prepare("SELECT COUNT(*) FROM current WHERE id IN ('matchEngineState', 'matchResult')");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.getInt32(0), 2) << "the saved match is there, marked finished";
    }
    const Found first = start();
    EXPECT_EQ(first.counted, 1);
    EXPECT_FALSE(first.toRestore);
    EXPECT_TRUE(first.best);
    EXPECT_EQ(start().counted, 1) << "a later start counts nothing again";
}

TEST_F(MatchEndKillTest, KilledAtEachWriteOfTheResultTheNextStartRecordsItOnce) {
    // After each step the next start finds it; "start" is before the first write.
    struct Case {
        const char* step;
        bool recorded;
    };
    for (const Case c :
         {Case{"start", false}, Case{"settings", true}, Case{"progress", true}, Case{"clear", true}}) {
        SCOPED_TRACE(c.step);
        const auto storage = dir / c.step;
        std::filesystem::create_directories(storage);
        platform::paths::setStorageDir(storage);

        ASSERT_TRUE(killedAt(c.step, [&] { playNewMatch(); }));
        if (c.recorded) {
            // The start that completes the end is killed too, before its clean-up.
            EXPECT_TRUE(killedAt("clear", [&] {
                StoreManager sm;
                open(sm);
                sm.matchConfigurator->completeFinishedMatch();
            }));
        }
        const Found found = start();
        EXPECT_EQ(found.counted, c.recorded ? 1 : 0);
        EXPECT_EQ(found.best, c.recorded);
        EXPECT_EQ(found.toRestore, !c.recorded) << "a finished match is never restored";

        if (!c.recorded) {
            // Nothing was written: the match is played on from its save and counted then.
            StoreManager sm;
            open(sm);
            auto restored = sm.matchConfigurator->getRestartMatchView();
            ASSERT_TRUE(restored);
            auto world = build(sm, restored->match);
            ASSERT_TRUE(sm.matchConfigurator->overlayRestoredState(*world));
            {
                MatchSaving saving(*sm.matchConfigurator, restored->match, *world, true);
                world->restart();
                // The computer closes the scorecard the restore shows, as the user would.
                world->gameTick().dispatch(dt);
                world->handleBackButton();
                playOn(*world);
            }
            world->dispose();
        }
        const Found after = start();
        EXPECT_EQ(after.counted, 1);
        EXPECT_TRUE(after.best);
        EXPECT_FALSE(after.toRestore);
    }
}

TEST_F(MatchEndKillTest, ASlamFinalKilledAtEachWriteIsWonOnceAndItsDrawCleared) {
    // Winning the final moves the draw on in settings.db and adds a title in progress.db, the
    // one write that is wrong twice.
    for (const char* step : {"start", "settings", "progress"}) {
        SCOPED_TRACE(step);
        const auto storage = dir / step;
        std::filesystem::create_directories(storage);
        platform::paths::setStorageDir(storage);
        saveSlamFinal();

        ASSERT_TRUE(killedAt(step, [&] { winSlamFinal(); }));
        const bool recorded = std::string(step) != "start";
        if (recorded) {
            // Killed again while the next start records what is missing.
            EXPECT_TRUE(killedAt("clear", [&] {
                StoreManager sm;
                open(sm);
                sm.matchConfigurator->completeFinishedMatch();
            }));
        } else {
            winSlamFinal();
        }
        StoreManager sm;
        open(sm);
        sm.matchConfigurator->completeFinishedMatch();
        EXPECT_EQ(sm.settingsStore->retrieve(Id::matchesWon), 1);
        const auto title = sm.progressStore->retrieveSlam("au2014", slamPlayer);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->timesWon, 1);
        EXPECT_FALSE(sm.matchConfigurator->hasStoredMatch());
        EXPECT_FALSE(sm.matchConfigurator->hasStoredSlam()) << "the slam is over";
    }
}

TEST_F(MatchEndKillTest, AMatchSavedBeforePlaysHadIdsRestoresAndIsThenCountedOnce) {
    // Killed before its first write, then saved again as an older build would: without a play id.
    ASSERT_TRUE(killedAt("start", [&] { playNewMatch(); }));
    {
        Database db(dir / "settings.db", OpenMode::ReadWrite);
        EXPECT_EQ(db.run("DELETE FROM current WHERE id = 'matchPlayId'"), 1);
    }
    ASSERT_TRUE(killedAt("clear", [&] {
        StoreManager sm;
        open(sm);
        auto restored = sm.matchConfigurator->getRestartMatchView();
        if (!restored) ::_exit(1);
        auto world = build(sm, restored->match);
        if (!sm.matchConfigurator->overlayRestoredState(*world)) ::_exit(1);
        MatchSaving saving(*sm.matchConfigurator, restored->match, *world, true);
        world->restart();
        world->gameTick().dispatch(dt);
        world->handleBackButton();
        playOn(*world);
    }));
    const Found found = start();
    EXPECT_EQ(found.counted, 1);
    EXPECT_TRUE(found.best);
    EXPECT_FALSE(found.toRestore);
}

TEST_F(MatchEndKillTest, ANewMatchStartedWhileAFinishedOneWaitsCompletesItFirst) {
    ASSERT_TRUE(killedAt("settings", [&] { playNewMatch(); }));
    // Killed in its own end too (the first clean-up is the earlier match's): its saves must not
    // read as the earlier match's finish.
    ASSERT_TRUE(killedAt(
        "clear", [&] { playNewMatch(); }, 2));
    const Found found = start();
    EXPECT_EQ(found.counted, 2);
    EXPECT_TRUE(found.best);
    EXPECT_FALSE(found.toRestore);
}

TEST_F(MatchEndKillTest, AFinishedMarkThatCannotBeReadIsLoggedAndCleared) {
    ASSERT_TRUE(killedAt("progress", [&] { playNewMatch(); }));
    for (const char* bad : {"", "{", "{\"gameLevel\": \"x\"}", "[1e999]"}) {
        SCOPED_TRACE(bad);
        {
            Database db(dir / "settings.db", OpenMode::ReadWrite);
            auto st = db.prepare("REPLACE INTO current (id, value) VALUES ('matchResult', :v)");
            st.bind(":v", std::string_view(bad)).run();
            db.run("REPLACE INTO current (id, value) VALUES ('matchId', 'club1')");
        }
        ErrorLog::resetSession();
        const Found found = start();
        EXPECT_EQ(found.counted, 1) << "what was recorded stays";
        EXPECT_FALSE(found.toRestore);
        const auto r = reports();
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const auto& p) {
            return p.second.find("has no readable result") != std::string::npos;
        }));
    }
}

}  // namespace
}  // namespace lobwick::data::test

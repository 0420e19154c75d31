/*
 * Checks how a tennis match in progress is written to storage and brought back after a restart,
 * over real stores and headless worlds. A test builds a world, or writes rows by hand, saves
 * through the configurator, and then restores through the same configurator or a second one on the
 * same stores. Restoring goes in two steps: the rows give a match config, from which a new world
 * is built, and the saved engine state is then laid over that world. The settings database
 * connection is shared by the stores and by the tests' own SQL, so counts and triggers act on the
 * very rows the stores write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/AchievementsStore.h"
#include "data/db/ConfigStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/DailyStore.h"
#include "data/db/PlayersStore.h"
#include "data/db/ProgressStore.h"
#include "data/db/QuickStore.h"
#include "data/db/SettingsStore.h"
#include "data/postMatch/PostClubScoreHandler.h"
#include "data/postMatch/PostFriendChallengeScoreHandler.h"
#include "data/postMatch/PostSlamScoreHandler.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/MatchSaving.h"
#include "data/services/StoreManager.h"
#include "data/vo/QuickChallengePlayer.h"
#include "data/vo/SlamStatus.h"
#include "engine/Tennis.h"
#include "engine/components/finish/FinishClub.h"
#include "engine/components/match/Scoreboard.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/vo/Score.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/ecs/Engine.h"
#include "platform/text/TextField.h"
#include "support/engine/MatchWorldFixture.h"
#include "support/engine/TestFinish.h"

namespace lobwick::data::test {
namespace {

// One tick is a sixtieth of a second, so 60 ticks make one second of game time in the loops below.
constexpr double dt = 1.0 / 60.0;

// The data layer over the shipped content of the build (players, matches, slams, racquets) in a
// fresh storage directory, with the configurator's saved match; a world is built as a restart
// would build it.
class SavedMatchTest : public DataTest {
  protected:
    // The order follows the pointers: the settings store comes first because the other stores take
    // it or its connection, the quick store needs the daily store's connection, and the
    // configurator comes last as it takes four of the stores. Moving a line up would hand a null
    // pointer to a constructor.
    void SetUp() override {
        DataTest::SetUp();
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
        mc().setStoreManager(&sm);
        // The same factory is given for all six places, so whichever one the configurator picks
        // for a mode, a finish system made by it ends up in finishes.
        mc().setFinishSystems(
            {testFinish(), testFinish(), testFinish(), testFinish(), testFinish(), testFinish()});
        // Worlds are built under root, which sits at the centre of the stage.
        root->setX(screen.stage->stageWidth() / 2.0);
        root->setY(screen.stage->stageHeight() / 2.0);
        screen.stage->addChild(root);
    }
    // Worlds are disposed while the stores, the screen and root still exist. The friend challenge
    // switch is static and outlives the test, so it is put back here even when an assertion ended
    // the test early.
    void TearDown() override {
        for (auto& w : worlds)
            w->dispose();
        AppConfig::IsFriendsChallengeEnabled = friendsWere;
        DataTest::TearDown();
    }
    // Read when the fixture is constructed, before a test body can change the switch, so it holds
    // the value TearDown must restore.
    bool friendsWere = AppConfig::IsFriendsChallengeEnabled;
    engine::FinishSystemFactory testFinish() {
        return engine::testing::TestFinishSystem::factory([this](auto s) { finishes.push_back(s); });
    }
    MatchConfigurator& mc() { return *sm.matchConfigurator; }
    Database& db() { return *sm.settingsStore->connection; }
    // Reads the first column of the first row without checking that there is one, so pass only
    // queries sure to return a row, as SELECT COUNT(*) does on an empty table too.
    int count(const char* sql) {
        auto st = db().prepare(sql);
        st.step();
        return st.getInt32(0);
    }

    // A new club match as the club menu makes it, configured and built on the stage.
    std::shared_ptr<engine::MatchConfig> clubMatch(const std::string& id) {
        auto config = sm.playersStore->retrieveMatch(id);
        // A throw rather than an ASSERT, since the fatal gtest assertions return without a value
        // and can only be used in functions returning void.
        if (!config) throw std::logic_error("no match " + id);
        config->pracometer = true;
        // One finish object is shared by two owners: the config carries it wrapped for the engine,
        // and the score handler holds it typed so that it can fill it after the match.
        auto finish = std::make_shared<engine::FinishClub>();
        config->finishComponent = platform::ecs::AnyObject::of(finish);
        config->finishSystem = testFinish();
        config->postMatchScoreHandler = std::make_shared<PostClubScoreHandler>(sm, finish);
        return config;
    }
    // Configures the match before the world reads it, then keeps the world in worlds so that
    // TearDown disposes it. Worlds built earlier in a test stay under root until then, so several
    // can exist side by side.
    std::shared_ptr<engine::Tennis> build(const std::shared_ptr<engine::MatchConfig>& config,
                                          bool autoPlay = true) {
        mc().configureMatch(*config);
        auto w = std::make_shared<engine::Tennis>(root, nullptr);
        w->initialise(config, false, autoPlay);
        worlds.push_back(w);
        return w;
    }
    // Ticks the world until the given number of score changes has been signalled, the match has
    // finished, or 60 * 900 = 54000 ticks have passed, which is 900 seconds of game time. Reaching
    // the tick limit is not reported, so callers check the score or finished() themselves.
    static void play(engine::Tennis& w, int points) {
        int scored = 0;
        auto c = w.messenger.scoreChanged.add([&scored] { ++scored; });
        for (int i = 0; i < 60 * 900 && scored < points && !w.finished(); ++i)
            w.gameTick().dispatch(dt);
        // The listener captures a local by reference, so it has to be disconnected before this
        // function returns; the world goes on ticking afterwards.
        w.messenger.scoreChanged.remove(c);
    }
    // Joins the eight text fields of the scoreboard picture into one string, so that two boards
    // can be compared at once. A field that is not found shows as "?". The world must already have
    // its scoreboard entity.
    static std::string boardTexts(engine::Tennis& w) {
        auto* board = w.gameEngine().getEntityByName("scoreboard")->get<engine::Scoreboard>();
        auto* art = dynamic_cast<platform::DisplayObjectContainer*>(board->image->source.get());
        std::string out;
        for (const char* f : {"name1", "points1", "games1", "sets1", "name2", "points2", "games2", "sets2"}) {
            auto t = std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(f));
            out += (t ? t->text() : "?") + " ";
        }
        return out;
    }
    // Stores a slam in progress without playing it. yourSeed counts from 1, so seed 3 takes
    // list[2]; values outside 1 to 16 would read past the list. The function returns void because
    // it uses ASSERT, and a failure here ends only this helper, not the calling test.
    void storeSlamRows(const std::string& slamId, const std::string& gender, int yourSeed,
                       int roundsComplete = 0) {
        auto seeds = sm.playersStore->retrieveSlamGender(slamId, gender);
        ASSERT_TRUE(seeds && seeds->size() == 16u);
        std::vector<std::shared_ptr<SeedConfig>> list;
        for (auto& s : *seeds)
            list.push_back(std::make_shared<SeedConfig>(s));
        const SeedConfig you = *list[static_cast<std::size_t>(yourSeed - 1)];
        SlamStatus status(1, list, you);
        // Set before storeSlam, so that the stored record already carries the number of completed
        // rounds.
        status.roundsComplete = roundsComplete;
        mc().storeSlam(you, status);
    }
    // Writes match rows straight into the store, with any engine state text, which a real save
    // could not produce. For a slam match the mode is the slam's id, such as "au2014". Slam rows
    // stored earlier remain, because clearMatch leaves them.
    void storeRows(const std::string& id, const std::string& mode, const std::string& state,
                   const std::string& player = "user", const std::string& opponent = "club1") {
        // Through the configurator first, so its cache is not of the rows before.
        mc().clearMatch();
        CurrentMatchData d;
        d.matchId = id;
        d.matchGameMode = mode;
        d.matchGameLevel = 1;
        d.matchPlayerId = player;
        d.matchOpponentId = opponent;
        d.matchEngineState = state;
        ASSERT_TRUE(sm.currentMatchStore->storeMatch(d));
    }
    // A sound saved state of a just-built club match.
    std::string soundState(const std::string& id = "club20") {
        auto w = build(clubMatch(id));
        // Only encodes the world and stores nothing. The tests also pair this text with other
        // match ids, since rebuilding the config is checked there without laying the state over a
        // world.
        return mc().stateCodec().write(w->gameEngine());
    }

    // Members are destroyed in reverse order, so finishes and worlds are released before the
    // stores, root and the screen they were built on. Keep screen at the top and worlds below sm.
    engine::testing::ScopedScreen screen;
    engine::testing::IdStringsStore strings;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    StoreManager sm;
    std::vector<std::shared_ptr<engine::Tennis>> worlds;
    std::vector<std::shared_ptr<engine::testing::TestFinishSystem>> finishes;
};

TEST_F(SavedMatchTest, APlayedClubMatchComesBackOnTheSameScoreAndPlaysOn) {
    auto config = clubMatch("club20");
    config->seed = 11;
    auto world = build(config);
    // Created before start() so that it hears the start as well: one save there and one for each
    // of 5 points gives the 6 expected below.
    MatchSaving saving(mc(), config, *world, false);
    world->start();
    play(*world, 5);
    ASSERT_TRUE(mc().hasStoredMatch());
    EXPECT_TRUE(mc().isBackupEnabled()) << "a new match is backed up when it starts";
    EXPECT_EQ(saving.saves(), 6) << "at the start and after each point";
    const std::string texts = boardTexts(*world);

    // The next start: nothing cached, everything from the rows.
    MatchConfigurator next(sm.settingsStore.get(), sm.configStore.get(), sm.currentMatchStore.get(), nullptr);
    next.setStoreManager(&sm);
    next.setFinishSystems(
        {testFinish(), testFinish(), testFinish(), testFinish(), testFinish(), testFinish()});
    // This configurator shares the stores but not the cache of mc(). It was given no quick store,
    // which a club match does not need.
    auto restored = next.getRestartMatchView();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->oldView, "ClubMenu");
    EXPECT_FALSE(restored->match->isReplay);
    auto again = build(restored->match);
    ASSERT_TRUE(again->initialised());
    // The restored config only gives a newly built world; the score and the rest of the saved
    // state arrive with this overlay, so the world must be initialised first.
    ASSERT_TRUE(next.overlayRestoredState(*again));
    // Encoding the world again must give the stored text exactly, which shows that nothing is lost
    // on the way in or out. This has to come before restart() or any tick, which could change the
    // state.
    EXPECT_EQ(next.stateCodec().writeWorld(*again), *next.restoreData()->matchEngineState);

    MatchSaving resumed(next, restored->match, *again, true);
    // The first start left a backup in the store. It is removed here so that the check after
    // restart() tells whether the resumed match made one of its own.
    ASSERT_TRUE(sm.currentMatchStore->clearBackup());
    // The point's score reaches the board at the next update, as it did in the saved match.
    again->restart();
    EXPECT_EQ(boardTexts(*again), texts);
    EXPECT_FALSE(next.isBackupEnabled()) << "a restored match starts again without a backup";
    auto& engine = again->gameEngine();
    // The sum of both sides counts the points played, whoever won them: 5 before, and 6 after one
    // more.
    const int before = engine.getEntityByName("player")->get<engine::Score>()->totalPoints +
                       engine.getEntityByName("opponent")->get<engine::Score>()->totalPoints;
    EXPECT_EQ(before, 5);
    play(*again, 1);
    EXPECT_EQ(engine.getEntityByName("player")->get<engine::Score>()->totalPoints +
                  engine.getEntityByName("opponent")->get<engine::Score>()->totalPoints,
              6);
}

TEST_F(SavedMatchTest, AFinishedMatchIsNeverSavedAgain) {
    auto config = clubMatch("club1");  // one game
    config->seed = 3;
    auto world = build(config);
    MatchSaving saving(mc(), config, *world, false);
    // Starts as true, so the test also fails if matchFinished is not signalled at all.
    bool storedAtFinish = true;
    // Listened to after the saving, as the view's other listeners are.
    world->messenger.matchFinished.add([&](bool) { storedAtFinish = mc().hasStoredMatch(); });
    // Counts the score changes that arrive when the world is already finished while a match is
    // still stored. The last point can signal its score after the finish, and a save at that
    // moment would bring the finished match back at the next start.
    int storedAfter = 0;
    world->messenger.scoreChanged.add([&] { storedAfter += world->finished() && mc().hasStoredMatch(); });
    world->start();
    // 40 is only an upper bound; play() stops as soon as this one-game match is finished.
    play(*world, 40);
    ASSERT_TRUE(world->finished());
    EXPECT_FALSE(storedAtFinish);
    EXPECT_EQ(storedAfter, 0) << "the last point's score change wrote the finished match";
    // Killed during the end sequence: the next start finds nothing to restore.
    for (int i = 0; i < 120; ++i)
        world->gameTick().dispatch(dt);
    EXPECT_FALSE(mc().hasStoredMatch());
    EXPECT_EQ(count("SELECT COUNT(*) FROM current"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM currentBackup"), 0);
    // And a direct save of the finished world writes nothing either.
    mc().storeMatch(*config, *world);
    EXPECT_FALSE(mc().hasStoredMatch());
}

TEST_F(SavedMatchTest, RowsCacheAndBackupThroughEachOperation) {
    const std::string state = soundState();
    storeSlamRows("au2014", "female", 3);
    EXPECT_TRUE(mc().hasStoredSlam());
    EXPECT_FALSE(mc().hasStoredMatch());
    auto config = clubMatch("club20");
    auto world = build(config);
    mc().storeMatch(*config, *world);
    ASSERT_TRUE(mc().hasStoredMatch());
    // The cache holds all eleven fields, as the rows do.
    EXPECT_EQ(mc().restoreData(), sm.currentMatchStore->retrieve());
    EXPECT_TRUE(mc().hasStoredSlam());

    mc().createBackup();
    EXPECT_TRUE(mc().isBackupEnabled());
    mc().clearMatch();
    EXPECT_FALSE(mc().hasStoredMatch());
    EXPECT_TRUE(mc().hasStoredSlam()) << "clearing the match keeps the slam";
    EXPECT_FALSE(mc().isBackupEnabled()) << "and empties the backup with it";
    // The table has one row for each field: of the eleven, clearing takes the six of the match
    // (id, mode, level, two players, engine state) and leaves the five of the slam.
    EXPECT_EQ(count("SELECT COUNT(*) FROM current"), 5);

    mc().storeMatch(*config, *world);
    mc().createBackup();
    // Only the id differs between the two saves, which is enough to tell below whether the rows
    // hold the later save or the one from the backup.
    config->id = "club19";
    mc().storeMatch(*config, *world);
    EXPECT_EQ(mc().restoreData()->matchId, "club19");
    mc().copyBackupToCurrent();
    EXPECT_EQ(mc().restoreData()->matchId, "club20") << "the backup's match replaces the rows";
    EXPECT_FALSE(mc().isBackupEnabled());
    // Unlike clearMatch, this takes the slam rows as well, so both tables must end up empty.
    mc().clearAll();
    EXPECT_FALSE(mc().restoreData());
    EXPECT_EQ(count("SELECT COUNT(*) FROM current") + count("SELECT COUNT(*) FROM currentBackup"), 0);

    storeRows("club20", "club", "");
    EXPECT_FALSE(mc().hasStoredMatch()) << "an empty engine state is no saved match";
}

// SQLite triggers make chosen writes fail, so that the store's real error path runs. After each
// failure the rows, the cache and the log are checked, as all three could disagree.
TEST_F(SavedMatchTest, AFailedWriteRollsBackLogsAndLeavesNoStaleCache) {
    auto config = clubMatch("club20");
    auto world = build(config);
    EXPECT_TRUE(mc().storeMatch(*config, *world));
    // Needed for the second trigger below: SQLite runs triggers for each affected row, so a delete
    // on an empty currentBackup would not be refused.
    mc().createBackup();
    const auto saved = sm.currentMatchStore->retrieve();
    ASSERT_TRUE(saved);

    // Refuses just the engine state's row. Other fields of the same save may already have been
    // written by then, so without a rollback the rows could name club19 beside the state of
    // club20.
    db().exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON current WHEN NEW.id = 'matchEngineState' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    config->id = "club19";
    EXPECT_FALSE(mc().storeMatch(*config, *world)) << "a write that failed is not a save";
    EXPECT_EQ(sm.currentMatchStore->retrieve(), saved) << "rows of one save, never a mix of two";
    EXPECT_EQ(mc().restoreData()->matchId, "club20") << "the cache is not the write that failed";
    // Dropped before the next part, which creates a trigger with the same name.
    db().exec("DROP TRIGGER refuse");

    // A paired clear is one savepoint: when the backup cannot go, the match rows stay too.
    db().exec(
        "CREATE TRIGGER refuse BEFORE DELETE ON currentBackup BEGIN SELECT RAISE(ABORT, 'refused'); END");
    mc().clearMatch();
    EXPECT_TRUE(mc().hasStoredMatch());
    mc().clearAll();
    EXPECT_TRUE(mc().hasStoredMatch());
    EXPECT_TRUE(mc().isBackupEnabled());
    db().exec("DROP TRIGGER refuse");

    // Each of the three refused operations must have left a report under its own title; the order
    // and number of reports are not checked.
    const auto r = reports();
    for (const char* title :
         {"CurrentMatchStore.storeMatch", "CurrentMatchStore.clearMatch", "CurrentMatchStore.clear"})
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [&](const auto& p) { return p.first == title; }))
            << title;
}

TEST_F(SavedMatchTest, AnUnsoundSavedStateIsRefusedLoggedAndCleared) {
    storeSlamRows("au2014", "female", 3);
    struct Case {
        const char* what;
        std::string state;
    };
    const std::string sound = soundState();
    // Still valid JSON with the right version, but no entity is called "ball" any more, so it can
    // be refused only by looking at the content.
    nlohmann::json noBall = nlohmann::json::parse(sound);
    for (auto& e : noBall["entities"])
        if (e["name"] == "ball") e["name"] = "bal";
    nlohmann::json newer = nlohmann::json::parse(sound);
    newer["version"] = EngineStateCodec::formatVersion + 1;
    for (const Case& c : {Case{"cut short", sound.substr(0, sound.size() / 2)}, Case{"not JSON", "saved"},
                          Case{"no ball", noBall.dump()}, Case{"a newer format", newer.dump()}}) {
        // Written again for each case, because the case before ended with its match rows cleared.
        storeRows("club20", "club", c.state);
        ASSERT_TRUE(mc().hasStoredMatch()) << c.what;
        auto world = build(clubMatch("club20"));
        // Taken before the overlay and compared after it: a refused state must leave the world
        // just as it was built, with no part of it applied.
        const std::string fresh = mc().stateCodec().write(world->gameEngine());
        EXPECT_FALSE(mc().overlayRestoredState(*world)) << c.what;
        EXPECT_EQ(mc().stateCodec().write(world->gameEngine()), fresh) << c.what;
        EXPECT_FALSE(mc().getRestartMatchView()) << c.what;
        EXPECT_FALSE(mc().hasStoredMatch()) << c.what << ": cleared";
        EXPECT_TRUE(mc().hasStoredSlam()) << c.what << ": the slam goes on";
    }
    const auto r = reports();
    EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const auto& p) {
        return p.first == "MatchConfigurator.restoreMatchConfig" &&
               p.second.find("refused") != std::string::npos;
    }));
    // The report must name the version it met, here one above the current format, so that a save
    // from a later format can be told from a damaged one.
    EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const auto& p) {
        return p.second.find("format version " + std::to_string(EngineStateCodec::formatVersion + 1) +
                             " is newer") != std::string::npos;
    }));
}

TEST_F(SavedMatchTest, EachModeIsRebuiltWithItsFinishHandlerAndReturnScreen) {
    const std::string state = soundState();
    struct Case {
        const char* mode;
        const char* id;
        bool rebuilt;
        const char* oldView;
        int celebration;
        bool pracometer;
    };
    // The last three cases each fail differently: a known mode with an unknown id, a daily match
    // with no such entry stored, and a known id under an unknown mode. Their remaining fields are
    // placeholders that are not read.
    for (const Case& c :
         {Case{"club", "club12", true, "ClubMenu", 1, true},
          Case{"worldDom", "worldDom3", true, "WorldDomMenu", 2, false},
          Case{"tutorial", "tutorial2", true, "MainMenu", 1, true},
          Case{"club", "noSuchMatch", false, "", 0, false}, Case{"daily", "12", false, "", 0, false},
          Case{"arcade", "club12", false, "", 0, false}}) {
        storeRows(c.id, c.mode, state);
        auto restored = mc().restoreMatchConfig();
        // Stops the test on a mismatch, so the lines after it only use a result that exists.
        ASSERT_EQ(restored.has_value(), c.rebuilt) << c.mode << " " << c.id;
        if (!restored) continue;
        EXPECT_EQ(restored->oldView, c.oldView) << c.mode;
        EXPECT_EQ(restored->match->id, c.id);
        EXPECT_EQ(restored->match->celebrationLevel, c.celebration) << c.mode;
        EXPECT_EQ(restored->match->pracometer, c.pracometer) << c.mode;
        EXPECT_TRUE(restored->match->finishSystem && restored->match->finishComponent &&
                    restored->match->postMatchScoreHandler)
            << c.mode;
    }
    // A club handler fills the very finish component the match ends with.
    storeRows("club12", "club", state);
    auto club = mc().restoreMatchConfig();
    ASSERT_TRUE(club);
    auto* handler = dynamic_cast<PostClubScoreHandler*>(club->match->postMatchScoreHandler.get());
    ASSERT_NE(handler, nullptr);
    // Compares addresses, not contents: with two separate components the handler would fill one
    // while the match showed the other.
    EXPECT_EQ(handler->finish.get(), club->match->finishComponent.as<engine::FinishClub>());

    // After the tutorial is complete a saved guided match is dropped with everything else.
    storeSlamRows("au2014", "male", 1);
    storeRows("tutorial2", "tutorial", state);
    // The rows are written first and the tutorial marked complete after, so the restore itself has
    // to notice that the guided match is out of date.
    sm.settingsStore->store(Id::tutorialCompleted, 1);
    EXPECT_FALSE(mc().restoreMatchConfig());
    EXPECT_FALSE(mc().hasStoredMatch());
    EXPECT_FALSE(mc().hasStoredSlam());
}

TEST_F(SavedMatchTest, ASlamMatchComesBackWithItsSeedsDrawAndRound) {
    const std::string state = soundState();
    struct Case {
        const char* slam;
        int roundsComplete;
        int celebration;
    };
    // The level is the round now being played, one more than those complete: 0 gives level 1 and 3
    // gives level 4. The celebration grows from 1 to 2 between these two cases.
    for (const Case& c : {Case{"au2014", 0, 1}, Case{"us2017", 3, 2}}) {
        storeSlamRows(c.slam, "female", 5, c.roundsComplete);
        auto draw = mc().getSlamDrawView();
        ASSERT_TRUE(draw) << c.slam;
        ASSERT_EQ(draw->seeds.size(), 16u);
        // Seeds must come back in order, with seed k + 1 at index k, since code here picks players
        // by position.
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(draw->seeds[static_cast<std::size_t>(k)]->seed, k + 1);
        EXPECT_EQ(draw->you->seed, 5);
        EXPECT_TRUE(draw->you->isYou);

        // Both player ids come from the draw just restored, so the match rows agree with the
        // stored slam.
        const std::string opponent = draw->status->rounds[0][1].player->playerId;
        storeRows("slam1", c.slam, state, draw->you->playerId, opponent);
        auto restored = mc().restoreMatchConfig();
        ASSERT_TRUE(restored) << c.slam;
        EXPECT_EQ(restored->oldView, "SlamDraw");
        EXPECT_EQ(restored->match->gameLevel, c.roundsComplete + 1);
        EXPECT_EQ(restored->match->celebrationLevel, c.celebration);
        // The first letter tells the two cases apart: "au2014" begins with 'a', "us2017" does not.
        EXPECT_EQ(restored->match->venue->id, c.slam[0] == 'a' ? "melbournePark" : "flushingMeadows");
        EXPECT_TRUE(restored->match->player->userControlled);
        auto* handler = dynamic_cast<PostSlamScoreHandler*>(restored->match->postMatchScoreHandler.get());
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->status, restored->slamDraw->status) << "the draw and the handler share the status";
        // Takes the slam away too, so the next case starts from empty rows.
        mc().clearAll();
    }

    // A first round without a player id: no match, and why.
    storeSlamRows("au2014", "female", 5);
    auto record = nlohmann::json::parse(*mc().restoreData()->slamStatus);
    // Index 7 counts from 0, while the report counts slots from 1 and so speaks of slot 8.
    record["rounds"][0][7]["player"] = "";
    CurrentMatchData broken = *mc().restoreData();
    broken.slamStatus = record.dump();
    // Goes to the store directly, past the cache of mc(), which still has the sound record. That
    // is why a new configurator does the reading below.
    ASSERT_TRUE(sm.currentMatchStore->storeSlam(broken));
    storeRows("slam1", "au2014", state);
    MatchConfigurator fresh(sm.settingsStore.get(), sm.configStore.get(), sm.currentMatchStore.get(),
                            nullptr);
    fresh.setStoreManager(&sm);
    EXPECT_FALSE(fresh.restoreMatchConfig());
    EXPECT_FALSE(fresh.getSlamDrawView());
    const auto r = reports();
    for (const char* reader : {"MatchConfigurator.restoreSlamMatch", "MatchConfigurator.getSlamDrawView"})
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [&](const auto& p) {
            return p.first == reader && p.second.find("slot 8 names no player") != std::string::npos;
        })) << reader;
    // A broken slam record is refused without clearing anything, in contrast to an unsound engine
    // state, whose match rows are removed.
    EXPECT_TRUE(fresh.hasStoredMatch() && fresh.hasStoredSlam()) << "the rows stay";
}

// A slam record whose numbers are not whole ints in range is refused, with why, before any of them
// reaches a cast; a whole number written as 3.0 still reads.
TEST_F(SavedMatchTest, ASlamRecordWithNumbersOutOfRangeIsRefusedAndLogged) {
    storeSlamRows("au2014", "female", 5);
    const CurrentMatchData sound = *mc().restoreData();
    const nlohmann::json record = nlohmann::json::parse(*sound.slamStatus);
    using Edit = void (*)(nlohmann::json&);
    // Each entry changes one thing in a sound record. The limits are those of a 32-bit int, whose
    // largest value is 2147483647: 4.5e9 lies above it, and 4294967299 is 2^32 + 3, which would
    // look like a plausible seed 3 if it were cut to 32 bits.
    const struct {
        const char* what;
        Edit edit;
        bool refused;
    } cases[] = {
        {"a 1e300 score", [](nlohmann::json& r) { r["rounds"][0][2]["score"] = 1e300; }, true},
        {"a -1e300 score", [](nlohmann::json& r) { r["rounds"][1][0]["score"] = -1e300; }, true},
        {"a score as text", [](nlohmann::json& r) { r["rounds"][0][0]["score"] = "3"; }, true},
        {"4.5e9 rounds", [](nlohmann::json& r) { r["roundsComplete"] = 4.5e9; }, true},
        {"2.5 rounds", [](nlohmann::json& r) { r["roundsComplete"] = 2.5; }, true},
        {"a huge seed", [](nlohmann::json& r) { r["seedMap"][3] = 1e300; }, true},
        {"a seed past 2^32", [](nlohmann::json& r) { r["seedMap"][3] = 4294967299.0; }, true},
        {"a seed map too long",
         [](nlohmann::json& r) {
             for (int i = 0; i < 1000; ++i)
                 r["seedMap"].push_back(i);
         },
         true},
        {"a whole score as 3.0", [](nlohmann::json& r) { r["rounds"][0][2]["score"] = 3.0; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case, so that the edits do not add up.
        nlohmann::json broken = record;
        c.edit(broken);
        CurrentMatchData d = sound;
        d.slamStatus = broken.dump();
        ASSERT_TRUE(sm.currentMatchStore->storeSlam(d));
        // A new configurator has nothing cached, so it has to parse the record just stored.
        MatchConfigurator fresh(sm.settingsStore.get(), sm.configStore.get(), sm.currentMatchStore.get(),
                                nullptr);
        fresh.setStoreManager(&sm);
        // Reports pile up over the cases. Comparing with this count shows that the present case
        // added one, and makes back() below refer to it.
        const std::size_t before = reports().size();
        auto draw = fresh.getSlamDrawView();
        const auto r = reports();
        if (!c.refused) {
            ASSERT_TRUE(draw);
            EXPECT_EQ(draw->status->rounds[0][2].score, 3);
            continue;
        }
        EXPECT_FALSE(draw);
        ASSERT_GT(r.size(), before);
        EXPECT_EQ(r.back().first, "MatchConfigurator.getSlamDrawView") << r.back().second;
    }
}

TEST_F(SavedMatchTest, AFriendMatchComesBackOnlyWhileFriendChallengesAreOn) {
    const std::string state = soundState();
    QuickChallenge challenge;
    challenge.venue = "park";
    challenge.numberOfSets = 1;
    challenge.status = "created";
    challenge.opponent = sm.playersStore->retrievePlayer("club1");
    challenge.you = std::make_shared<QuickChallengePlayer>();
    challenge.you->character = sm.playersStore->retrievePlayer("user");
    challenge.friend_ = std::make_shared<QuickChallengePlayer>();
    // Gives the challenge its id, checked below to be above 0; the stored match then uses that id,
    // written as text, as its match id.
    sm.quickStore->storeNewChallenge(challenge);
    const int id = challenge.id;
    ASSERT_GT(id, 0);
    challenge.id = id;
    // The players' details are stored in a second step, once the challenge has its id.
    sm.quickStore->updateChallengeWithPlayerInfo(challenge);
    storeRows(std::to_string(id), "quick", state);

    // With the switch off the restore gives nothing but keeps the rows, unlike a guided match
    // after the tutorial, which is dropped. The same rows are read again below with the switch on.
    AppConfig::IsFriendsChallengeEnabled = false;
    EXPECT_FALSE(mc().restoreMatchConfig());
    EXPECT_TRUE(mc().hasStoredMatch()) << "kept for when friend challenges are on again";

    AppConfig::IsFriendsChallengeEnabled = true;
    auto restored = mc().restoreMatchConfig();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->oldView, "FriendChallengeMenu");
    EXPECT_EQ(restored->match->celebrationLevel, 1);
    EXPECT_TRUE(restored->match->player->userControlled);
    auto* handler =
        dynamic_cast<PostFriendChallengeScoreHandler*>(restored->match->postMatchScoreHandler.get());
    ASSERT_NE(handler, nullptr);
    auto extra = mc().restoreAdditionalData(std::to_string(id));
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->id, id);
    EXPECT_NE(extra, handler->challenge) << "a second object, for the view's own use";
}

}  // namespace
}  // namespace lobwick::data::test

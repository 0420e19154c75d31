/*
 * Replays a club match through a real App with fake screens and checks which screen the replay
 * ends on and which arguments that screen gets. The fixture opens the stores over the built
 * package, configures the match and saves it from an initialised engine world. The test then
 * registers screen factories, moves the screen changes along with a tick signal fed by hand and
 * reads the arguments that the current fake screen recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/db/AchievementsStore.h"
#include "data/db/ConfigStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/PlayersStore.h"
#include "data/db/ProgressStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "engine/Tennis.h"
#include "platform/display/Sprite.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "shell/ShellFakes.h"
#include "support/engine/MatchWorldFixture.h"
#include "support/engine/TestFinish.h"

namespace lobwick::shell::test {
namespace {

// A club match saved as a running match would be, over the build's shipped content.
class AppReplayTest : public data::test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        const std::filesystem::path package = std::filesystem::path(LOBWICK_BINARY_DIR) / "package";
        // The settings store comes first because the other stores take its pointer or its
        // connection as they are built.
        sm.settingsStore = std::make_unique<data::SettingsStore>();
        sm.progressStore = std::make_unique<data::ProgressStore>();
        sm.playersStore = std::make_unique<data::PlayersStore>(sm.settingsStore.get(), package);
        sm.configStore = std::make_unique<data::ConfigStore>(sm.settingsStore.get(), package);
        sm.achievementsStore = std::make_unique<data::AchievementsStore>(sm.settingsStore->connection);
        sm.currentMatchStore = std::make_unique<data::CurrentMatchStore>(sm.settingsStore->connection);
        sm.matchConfigurator = std::make_shared<data::MatchConfigurator>(
            sm.settingsStore.get(), sm.configStore.get(), sm.currentMatchStore.get(), nullptr);
        auto& mc = *sm.matchConfigurator;
        mc.setStoreManager(&sm);
        const auto finish = engine::testing::TestFinishSystem::factory();
        mc.setFinishSystems({finish, finish, finish, finish, finish, finish});

        auto config = sm.playersStore->retrieveMatch("club20");
        ASSERT_TRUE(config);
        config->finishSystem = finish;
        // The same config object goes through the configurator, the world and the save, and its
        // finish system has to be set before that, so that all three see the test finish.
        mc.configureMatch(*config);
        world = std::make_shared<engine::Tennis>(matchRoot, nullptr);
        world->initialise(config, false, true);
        ASSERT_TRUE(mc.storeMatch(*config, *world));
    }
    void TearDown() override {
        // TearDown also runs when an assertion stopped SetUp before the world was made, hence the
        // null check. The world is disposed of before the base fixture tears down.
        if (world) world->dispose();
        DataTest::TearDown();
    }

    engine::testing::ScopedScreen screen;
    engine::testing::IdStringsStore strings;
    std::shared_ptr<platform::Sprite> matchRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<engine::Tennis> world;
    data::StoreManager sm;
    platform::TimerQueue timers;

    Journal journal;
    platform::Signal<double> tick;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
};

TEST_F(AppReplayTest, AReplayShowsTheRestartScreenOrElsePlaysTheSavedMatchAgain) {
    struct Case {
        const char* name;
        bool restartScreen;
        const char* shown;
    };
    const Case cases[] = {
        {"the restart screen", true, "RestartGameView"},
        {"no restart screen: the saved match from its start", false, "GameView"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets an App of its own, so a factory registered for one row is unknown in the
        // next.
        App app{App::Parts{root, nullptr, &tick, &sm, {}, &timers}};
        std::vector<std::shared_ptr<FakeScreen>> made;
        std::vector<std::string> classes{"ClubMenu", "GameView"};
        // The two rows differ only in whether this factory is registered, and that decides where
        // replayGameView() leads.
        if (c.restartScreen) classes.push_back("RestartGameView");
        for (const std::string& cls : classes)
            app.setScreenFactory(cls, [&, cls](App& a, const ScreenArgs& args) {
                made.push_back(std::make_shared<FakeScreen>(cls, a, args, journal));
                return made.back();
            });
        const auto settle = [&] {
            // Forty ticks of 0.25 add up to 10 at most. The bound keeps a change that never ends
            // from hanging the test; the checks after it would then fail on the wrong screen.
            for (int i = 0; i < 40 && app.isChangingScreen(); ++i)
                tick.dispatch(0.25);
        };
        app.showClub();
        // Each change is settled before the next call, so the replay starts from a GameView that
        // has the club menu behind it.
        settle();
        app.startMatch(sm.playersStore->retrieveMatch("club20"));
        settle();

        app.replayGameView();
        settle();
        // The cast gives null for no view or for a view of another type, and the assertion stops
        // the row before it is used.
        auto* shown = dynamic_cast<FakeScreen*>(app.currentView());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->name, c.shown);
        EXPECT_TRUE(shown->args.flag) << "a replay";
        // The restart screen gets the saved match under args.restored, together with the view to
        // go back to, while a direct replay gets a plain match configuration under args.config.
        if (c.restartScreen) {
            ASSERT_TRUE(shown->args.restored);
            EXPECT_TRUE(shown->args.restored->match->isReplay);
            EXPECT_EQ(shown->args.restored->oldView, "ClubMenu");
        } else {
            ASSERT_TRUE(shown->args.config);
            EXPECT_EQ(shown->args.config->id, "club20");
            EXPECT_TRUE(shown->args.config->isReplay);
            // Screens are appended as their factories run, so made[0] is the one that showClub()
            // created.
            EXPECT_EQ(app.backView(), made[0].get()) << "the club menu stays the way back";
        }
        EXPECT_NE(app.rewindClip(), nullptr);
    }
}

}  // namespace
}  // namespace lobwick::shell::test

/*
 * Builds a whole application for the match view tests and gives them the controls to drive it:
 * stores from the build's package directory, a hand-dispatched tick signal, a timer queue, and
 * factories for the screens a match starts from, plays in or resumes in. A test usually takes its
 * config from clubMatch, opens it with startClubMatch and reaches the running match with
 * playToStart. UI time moves when tick is dispatched, through step or settle, so a screen change
 * stays unfinished until one of them runs. What happened is read back from the settings, the
 * analytics sink, the journal and the list of hostess titles.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/ConfigStore.h"
#include "data/db/Database.h"
#include "data/db/PlayersStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "engine/Tennis.h"
#include "engine/vo/MatchConfig.h"
#include "menus/matchView/GameView.h"
#include "menus/matchView/PreMatchTip.h"
#include "menus/matchView/RestartGameView.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/time/FrameTick.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "shell/ShellFakes.h"
#include "shell/TutorialManager.h"
#include "support/engine/MatchWorldFixture.h"
#include "support/engine/TestFinish.h"

namespace lobwick::menus::test {

using shell::test::FakeScreen;
using shell::test::Journal;

// One application over the build's shipped content in a fresh storage directory, driven by an
// outside UI clock; the club menu is a fake the matches start from, the match views are real.
class GameViewTest : public data::test::DataTest {
  protected:
    static constexpr double kTick = 0.25;  // ends a fade half, and the card's fade, at once

    void SetUp() override {
        DataTest::SetUp();
        // The plain configuration database, so a test can write values into its live copy.
        savedPlatform = data::AppConfig::platform;
        // This value is shared by the whole process, so TearDown has to put savedPlatform back for
        // the tests that follow.
        data::AppConfig::platform = "desktop";
        data::StoreManager::Options o;
        o.packageDir = std::filesystem::path(LOBWICK_BINARY_DIR) / "package";
        o.languages = [] { return std::vector<std::string>{"en"}; };
        o.refreshContent = false;
        stores = std::make_unique<data::StoreManager>(o);
        stores->init();
        finish = engine::testing::TestFinishSystem::factory();
        // One factory fills all six entries, so none of them can bring in another end sequence;
        // clubMatch sets the same factory on the config it returns.
        stores->matchConfigurator->setFinishSystems({finish, finish, finish, finish, finish, finish});
        // The app is handed plain addresses of tick, timers and the stores, so all three must
        // outlive it. The lambda stands in for the hostess card: it keeps the title in messages,
        // where tests count it, and returns a fake card.
        app = std::make_unique<shell::App>(shell::App::Parts{
            root, screen.stage.get(), &tick, stores.get(),
            [this](shell::App&, std::shared_ptr<platform::DisplayObjectContainer>, shell::HostessMessage m) {
                messages.push_back(m.title);
                return std::make_shared<shell::test::FakeCard>(journal);
            },
            &timers});
        app->tutorialManager = std::make_unique<shell::TutorialManager>(*app);
        screen.stage->addChild(root);
        app->setScreenFactory("ClubMenu", [this](shell::App& a, const shell::ScreenArgs& args) {
            return std::make_shared<FakeScreen>("ClubMenu", a, args, journal);
        });
        app->setScreenFactory("GameView", [](shell::App& a, const shell::ScreenArgs& args) {
            // The mark is set on the config object itself, before the view is built from it, so
            // other holders of that config see it too.
            if (args.flag) args.config->isReplay = true;
            return std::make_shared<GameView>(&a.uiTick(), &a, a.storeManager(), args.config, args.extra);
        });
        app->setScreenFactory("RestartGameView", [](shell::App& a, const shell::ScreenArgs& args) {
            // The restored match is dereferenced here, so args.restored must be set before this
            // screen is requested.
            return std::make_shared<RestartGameView>(&a.uiTick(), &a, a.storeManager(), *args.restored);
        });
        // Onboarding is marked done before the first screen appears; a test that needs it
        // unfinished calls this again with false before starting its match.
        completeOnboarding(true);
        show([&] { app->showView(app->makeScreen("ClubMenu")); });
    }
    void TearDown() override {
        // The app goes before the stores because it was given a raw pointer to them.
        app.reset();
        stores.reset();
        data::AppConfig::platform = savedPlatform;
        DataTest::TearDown();
    }

    void completeOnboarding(bool done) { settings().store(data::Id::tutorialCompleted, done ? 1 : 0); }
    data::SettingsStore& settings() { return *stores->settingsStore; }
    data::MatchConfigurator& configurator() { return *stores->matchConfigurator; }

    // The top club match, its end sequence the test's own.
    std::shared_ptr<engine::MatchConfig> clubMatch() {
        auto config = stores->playersStore->retrieveMatch("club20");
        EXPECT_TRUE(config);
        // The expectation above records a failure without leaving the function, so a missing match
        // gets here as null and is returned as null.
        if (config) config->finishSystem = finish;
        return config;
    }

    // Values of the configuration database, written into its live copy and read again.
    void setConfig(const std::vector<std::pair<std::string, double>>& values) {
        const auto live = dir / "config.db";
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(std::filesystem::exists(live));
        {
            // The connection lives in its own block, so it is closed before the store reads the
            // file again.
            data::Database db(live, data::OpenMode::ReadWrite);
            for (const auto& [id, value] : values) {
                // NaN stands for a value that was never stored: its row is deleted, where 0 would
                // leave a row holding 0.
                if (std::isnan(value)) {
                    auto st = db.prepare("DELETE FROM config WHERE id = :id");
                    st.bind(":id", id);
                    st.run();
                    continue;
                }
                auto st = db.prepare("INSERT OR REPLACE INTO config (id, value) VALUES (:id, :value)");
                st.bind(":id", id).bind(":value", value);
                st.run();
            }
        }
        stores->configStore->primeCache();
    }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            tick.dispatch(kTick);
    }
    // Ticks until the screen change (and any that waited for it) has ended.
    void settle() {
        // Stops as soon as the change is over and after 40 ticks at the latest, which is 40 x 0.25
        // = 10 seconds of UI time. Giving up records no failure; the caller's next expectation has
        // to notice it.
        for (int i = 0; i < 40 && app->isChangingScreen(); ++i)
            tick.dispatch(kTick);
    }
    void show(const std::function<void()>& op) {
        op();
        settle();
    }
    // Only sends the key; a screen change it causes still needs settle.
    void pressBack() {
        platform::KeyboardEvent back(platform::KeyboardEvent::keyDown, platform::Keyboard::back);
        screen.stage->dispatchEvent(back);
    }
    std::string current() const {
        // Fake screens answer with the name they were registered under, other views with the class
        // name the app reports.
        if (auto* fake = dynamic_cast<FakeScreen*>(app->currentView())) return fake->name;
        return app->viewClass().value_or("none");
    }
    GameViewBase* matchView() const { return dynamic_cast<GameViewBase*>(app->currentView()); }
    GameView* gameView() const { return dynamic_cast<GameView*>(app->currentView()); }

    // A new club match shown, its card waiting for Play.
    GameView& startClubMatch(std::shared_ptr<engine::MatchConfig> config = nullptr) {
        show([&] { app->startMatch(config ? config : clubMatch()); });
        EXPECT_TRUE(gameView());
        // The reference is good only while the view lives. A test that reads the view after its
        // match has ended must hold a shared pointer instead.
        return *gameView();
    }
    // From Play to the match started: three ticks to the world, one to the fade, one to its end.
    void playToStart(GameView& view) {
        view.tip()->dispatchPlay();
        step(5);
    }

    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& r : sink->records())
            if (r.kind == platform::AnalyticsRecord::Kind::Event) out.push_back(r.name);
        return out;
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events())
            n += e == event;
        return n;
    }
    // Scans to the end so that the latest record wins, and returns null when there is none. The
    // pointer refers into the sink's records, so use it before the sink is cleared.
    const platform::AnalyticsRecord* lastEvent(const std::string& name) const {
        const platform::AnalyticsRecord* found = nullptr;
        for (const auto& r : sink->records())
            if (r.kind == platform::AnalyticsRecord::Kind::Event && r.name == name) found = &r;
        return found;
    }

    std::string savedPlatform;
    engine::testing::ScopedScreen screen;
    engine::FinishSystemFactory finish;
    std::unique_ptr<data::StoreManager> stores;
    platform::TimerQueue timers;
    platform::Signal<double> tick;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    Journal journal;
    std::vector<std::string> messages;
    std::unique_ptr<shell::App> app;
};

}  // namespace lobwick::menus::test

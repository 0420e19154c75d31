/*
 * Builds and tears down the world the onboarding tests run in: stores on disk, a headless host,
 * and an App whose screens come from recording factories. A test may first pick its data with
 * useStores; makeApp then builds the shipped stores if there are none, after which stepMs moves
 * time and tap acts as the user. Cards and screens leave entries in messages and made, so a test
 * can check what opened and in which order. The App is handed raw pointers into the host, so
 * closeAll must run before the host goes.
 */
#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/ConfigStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/Database.h"
#include "data/db/PlayersStore.h"
#include "data/db/ProgressStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "engine/utils/ScreenSize.h"
#include "menus/matchView/GameView.h"
#include "menus/onboarding/TutorialView.h"
#include "platform/display/Sprite.h"
#include "platform/files/SqliteFiles.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"
#include "support/ShippedStrings.h"
#include "support/display/ScreenHost.h"
#include "widgets/HostessOverlayView.h"

namespace lobwick::menus::test {

// Onboarding's screens over the shipped players and configuration (or an edited copy) in a
// temporary storage directory, on a headless stage, inside an App with the real hostess card, the
// real onboarding, the swipe tutorial's screen and the match view; the club is a stand-in.
class OnboardingTest : public data::test::DataTest {
  protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        DataTest::SetUp();
        host = makeHost(1334, 750);
    }
    void TearDown() override {
        closeAll();
        DataTest::TearDown();
    }

    std::unique_ptr<platform::HeadlessHost> makeHost(int w, int h) {
        return lobwick::test::makeScreenHost(w, h, kFrame);
    }
    // The app is closed first because its root sprite hangs on the old host's stage. The stores
    // stay as they are; a caller that wants new ones calls useStores as well.
    void resize(int w, int h) {
        closeAll();
        host.reset();  // the old host hands the time source back first
        host = makeHost(w, h);
    }

    static std::filesystem::path shippedPackage() {
        return std::filesystem::path(LOBWICK_BINARY_DIR) / "package";
    }

    // The stores over the shipped package, or over a copy of its players edited by constant SQL.
    void useStores(const std::string& playersEdit = "") {
        std::filesystem::path package = shippedPackage();
        // Dropped in the reverse of the order they are built below: the configurator was given raw
        // pointers to the stores, and the others were built on the settings store or its
        // connection.
        stores.matchConfigurator.reset();
        stores.currentMatchStore.reset();
        stores.configStore.reset();
        stores.playersStore.reset();
        stores.progressStore.reset();
        stores.settingsStore.reset();
        // With no edit the shipped package is read in place. Otherwise both databases are copied,
        // because the players and configuration stores take the same package path, and the edit
        // must not touch the shipped files.
        if (!playersEdit.empty()) {
            package = dir / "package";
            std::filesystem::create_directories(package);
            for (const char* db : {"players.db", "config.db"})
                std::filesystem::copy_file(shippedPackage() / db, package / db,
                                           std::filesystem::copy_options::overwrite_existing);
            // The Database is a temporary, destroyed at the end of this statement, so the edit is
            // finished before PlayersStore is given the copy.
            data::Database(package / "players.db", data::OpenMode::ReadWrite).exec(playersEdit);
            // The store installs its database from the package only when none is there.
            platform::files::removeDatabase(dir / "players.db");
        }
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        stores.progressStore = std::make_unique<data::ProgressStore>();
        stores.playersStore = std::make_unique<data::PlayersStore>(stores.settingsStore.get(), package);
        stores.configStore = std::make_unique<data::ConfigStore>(stores.settingsStore.get(), package);
        // The match view's set-up: the user's racquet, the saved match.
        stores.currentMatchStore =
            std::make_unique<data::CurrentMatchStore>(stores.settingsStore->connection);
        stores.matchConfigurator = std::make_shared<data::MatchConfigurator>(
            stores.settingsStore.get(), stores.configStore.get(), stores.currentMatchStore.get(), nullptr);
    }

    class Stand : public shell::ViewContainer {
      public:
        using ViewContainer::ViewContainer;
    };

    void makeApp() {
        if (!stores.settingsStore) useStores();
        root = std::make_shared<platform::Sprite>();
        root->setName("app");
        host->stage().addChild(root);
        auto factory = widgets::HostessOverlayView::factory();
        app = std::make_unique<shell::App>(shell::App::Parts{
            root, &host->stage(), &host->loop().uiClock(), &stores,
            [this, factory](shell::App& a, std::shared_ptr<platform::DisplayObjectContainer> r,
                            shell::HostessMessage m) {
                // Recorded before the message is moved into the real factory, since the title may
                // be empty after the move.
                messages.push_back(m.title);
                return factory(a, std::move(r), std::move(m));
            }});
        app->tutorialManager = std::make_unique<shell::TutorialManager>(*app);
        app->setScreenFactory("TutorialView", [this](shell::App& a, const shell::ScreenArgs&) {
            made.push_back("TutorialView");
            return std::make_shared<TutorialView>(&a.uiTick(), &a, a.storeManager());
        });
        app->setScreenFactory("GameView", [this](shell::App& a, const shell::ScreenArgs& args) {
            made.push_back("GameView " + (args.config ? args.config->id : std::string("?")));
            return std::make_shared<GameView>(&a.uiTick(), &a, a.storeManager(), args.config, args.extra);
        });
        // The factories run after the loop has ended, so cls is captured by value; the string
        // literal it points to lives on.
        for (const char* cls : {"ClubMenu", "MainMenu"})
            app->setScreenFactory(cls, [this, cls](shell::App& a, const shell::ScreenArgs&) {
                made.push_back(cls);
                return std::make_shared<Stand>(&a.uiTick(), &a, a.storeManager());
            });
    }

    shell::TutorialManager& onboarding() const { return *app->tutorialManager; }
    TutorialView* tutorialView() const {
        return app ? dynamic_cast<TutorialView*>(app->currentView()) : nullptr;
    }
    std::string state() const {
        return stores.settingsStore->retrieveString(data::Id::tutorialState).value_or("none");
    }

    // Rounds to the nearest whole frame: 1500 ms is 1.5 / 0.02 = 75 steps, and a wait under 10 ms
    // runs no step.
    void stepMs(double ms) { host->step(static_cast<int>(std::lround(ms / 1000 / kFrame))); }

    platform::DisplayObject* find(const std::string& name) const {
        return lobwick::test::findShown(*host, name);
    }

    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }

    // Stops and disposes the view while the App and stores still exist, then drops the App, then
    // takes the root off the stage. Null is handled throughout, so a second call, as when TearDown
    // follows a test that closed everything itself, does nothing. The entries in messages and made
    // are kept.
    void closeAll() {
        if (app && app->currentView()) {
            app->currentView()->stop();
            app->currentView()->dispose();
        }
        app.reset();
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
    }

    // Members are destroyed from last to first, so the App goes before the root, the host and the
    // stores it was given pointers to.
    lobwick::test::ShippedStringsStore strings;
    data::StoreManager stores;
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<platform::Sprite> root;
    std::unique_ptr<shell::App> app;
    std::vector<std::string> messages;  // the titles of the cards opened
    std::vector<std::string> made;      // the screens made
};

}  // namespace lobwick::menus::test

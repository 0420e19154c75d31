#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/db/Database.h"
#include "data/services/StoreManager.h"
#include "data/vo/BestResultSlam.h"
#include "data/vo/SeedConfig.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "shell/ShellFakes.h"
#include "shell/TutorialManager.h"
#include "support/ShippedStrings.h"
#include "support/display/ScreenHost.h"
#include "widgets/HostessOverlayView.h"

namespace lobwick::menus::test {

using shell::test::FakeScreen;
using shell::test::Journal;

// The application over the build's shipped content in a fresh storage directory, on a headless
// stage. Every slam screen, the hub and the match view are fakes that note what they were shown
// with; a test makes the screens it tests real with `real` (after makeApp, or in
// registerScreens), and hostess cards are the real ones.
class SlamsTest : public data::test::DataTest {
  protected:
    static constexpr double kFrame = 0.02;  // s
    static inline const char* const kScreens[] = {"MainMenu",      "GameView",      "SlamsMenu",
                                                  "SlamMenu2012",  "SlamIntro2013", "SlamMenu2013",
                                                  "SlamIntro2014", "SlamMenu2014",  "SlamDraw"};

    void SetUp() override {
        DataTest::SetUp();
        savedPlatform = data::AppConfig::platform;
        data::AppConfig::platform = "desktop";
        host = makeHost(1334, 750);
        data::StoreManager::Options o;
        o.packageDir = std::filesystem::path(LOBWICK_BINARY_DIR) / "package";
        o.languages = [] { return std::vector<std::string>{"en"}; };
        o.refreshContent = false;
        stores = std::make_unique<data::StoreManager>(o);
        stores->init();
        // After the store manager's own, so the screens read the shipped English texts.
        strings = std::make_unique<lobwick::test::ShippedStringsStore>();
    }

    void TearDown() override {
        closeApp();
        strings.reset();
        stores.reset();
        host.reset();
        data::AppConfig::platform = savedPlatform;
        DataTest::TearDown();
    }

    std::unique_ptr<platform::HeadlessHost> makeHost(int w, int h) {
        return lobwick::test::makeScreenHost(w, h, kFrame);
    }
    // A new stage of another size (the app is closed first).
    void atSize(int w, int h) {
        closeApp();
        host.reset();  // the old host hands the time source back first
        host = makeHost(w, h);
    }

    // The screens the test makes real; called at the end of makeApp.
    virtual void registerScreens(shell::App&) {}

    void makeApp() {
        root = std::make_shared<platform::Sprite>();
        root->setName("app");
        host->stage().addChild(root);
        auto cards = widgets::HostessOverlayView::factory();
        app = std::make_unique<shell::App>(shell::App::Parts{
            root, &host->stage(), &host->loop().uiClock(), stores.get(),
            [this, cards](shell::App& a, std::shared_ptr<platform::DisplayObjectContainer> r,
                          shell::HostessMessage m) {
                messages.push_back(m.title);
                return cards(a, std::move(r), std::move(m));
            }});
        app->tutorialManager = std::make_unique<shell::TutorialManager>(*app);
        for (const char* fake : kScreens)
            app->setScreenFactory(fake, [this, fake](shell::App& a, const shell::ScreenArgs& args) {
                if (args.config) started.push_back(args.config);
                shown.push_back(args);
                return std::make_shared<FakeScreen>(fake, a, args, journal);
            });
        registerScreens(*app);
    }
    void real(const std::string& screenClass, shell::ScreenFactory factory) {
        app->setScreenFactory(screenClass, std::move(factory));
    }

    void closeApp() {
        if (app) {
            if (auto* view = app->currentView(); view && view->started()) view->stop();
        }
        app.reset();
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
    }

    void stepMs(double ms) { host->step(static_cast<int>(std::lround(ms / 1000 / kFrame))); }
    // Frames until the screen change has ended.
    void settle() {
        for (int i = 0; i < 500 && app->isChangingScreen(); ++i)
            host->step();
        host->step();
    }
    // The current screen's class: a fake's name, else the class the navigator made.
    std::string current() const {
        if (!app) return "none";
        if (auto* fake = dynamic_cast<FakeScreen*>(app->currentView())) return fake->name;
        return app->viewClass().value_or("none");
    }
    template <class T>
    T* screen() const {
        return app ? dynamic_cast<T*>(app->currentView()) : nullptr;
    }
    // The arguments the last fake was made with.
    const shell::ScreenArgs* lastShown() const { return shown.empty() ? nullptr : &shown.back(); }

    // --- the stores ---
    data::SettingsStore& settings() { return *stores->settingsStore; }
    double setting(std::string_view key) { return settings().retrieve(key); }
    void oldTutorialUser() {
        settings().store(data::Id::tutorialCompleted, 1);
        settings().store(data::Id::tutorial2017Completed, 0);
    }
    // The seeded players of a slam and gender, by seed, as the shipped database holds them.
    std::vector<std::shared_ptr<data::SeedConfig>> seeds(const std::string& slamId,
                                                         const std::string& gender) {
        std::vector<std::shared_ptr<data::SeedConfig>> out;
        if (auto found = stores->playersStore->retrieveSlamGender(slamId, gender))
            for (auto& s : *found)
                out.push_back(std::make_shared<data::SeedConfig>(s));
        return out;
    }
    void storeBest(const std::string& slamId, const std::string& playerId, int roundsWon, int timesWon = 0,
                   bool unlocked = true, bool newUnlock = false) {
        data::BestResultSlam b;
        b.slamId = slamId;
        b.playerId = playerId;
        b.roundsWon = roundsWon;
        b.timesWon = timesWon;
        b.unlocked = unlocked;
        b.newUnlock = newUnlock;
        stores->progressStore->storeSlam(b);
    }
    // Runs SQL on the live copy of a shipped database ("players.db", ...), for broken content.
    void onLive(const std::string& db, const std::string& sql) {
        const auto live = dir / db;
        ASSERT_TRUE(std::filesystem::exists(live)) << live;
        data::Database d(live, data::OpenMode::ReadWrite);
        d.exec(sql);
    }

    // --- what the screen shows ---
    // The object of that name, depth first from the stage; null when none.
    static platform::DisplayObject* find(platform::DisplayObject& from, const std::string& name) {
        if (from.name() == name) return &from;
        if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(&from))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto* hit = find(*c->getChildAt(i), name)) return hit;
        return nullptr;
    }
    platform::DisplayObject* find(const std::string& name) { return find(host->stage(), name); }
    // Taps the middle of a shown object as a user would, then lets two frames pass; false when it
    // is not shown or something else takes the tap there.
    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }
    void back() {
        host->pressBack();
        host->step(2);
    }

    std::filesystem::path shot(const std::string& folder, const std::string& what) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / folder;
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(host->stage().stageWidth()) + "x" +
                      std::to_string(host->stage().stageHeight()) + ".png");
    }

    std::unique_ptr<platform::HeadlessHost> host;
    std::unique_ptr<data::StoreManager> stores;
    std::unique_ptr<lobwick::test::ShippedStringsStore> strings;
    std::shared_ptr<platform::Sprite> root;
    std::unique_ptr<shell::App> app;
    std::vector<std::string> messages;
    std::vector<std::shared_ptr<engine::MatchConfig>> started;
    std::vector<shell::ScreenArgs> shown;
    Journal journal;
    std::string savedPlatform;
};

}  // namespace lobwick::menus::test

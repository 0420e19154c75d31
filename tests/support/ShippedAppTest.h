#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "shell/ShellFakes.h"
#include "shell/TutorialManager.h"
#include "support/ShippedStrings.h"
#include "support/display/ScreenHost.h"
#include "widgets/HostessOverlayView.h"

namespace lobwick::test {

// The application over the build's shipped content in a fresh storage directory, on a headless
// stage, with the real hostess cards. The screens fakeScreens names are fakes that note what they
// were shown with; a test makes the screens it tests real in registerScreens, or with `real` after
// makeApp.
class ShippedAppTest : public data::test::DataTest {
  protected:
    static constexpr double kFrame = 0.02;  // s

    void SetUp() override {
        DataTest::SetUp();
        savedPlatform = data::AppConfig::platform;
        // The plain configuration database, so a test can write values into its live copy.
        data::AppConfig::platform = "desktop";
        host = makeHost(1334, 750);
        data::StoreManager::Options o;
        o.packageDir = std::filesystem::path(LOBWICK_BINARY_DIR) / "package";
        o.languages = [] { return std::vector<std::string>{"en"}; };
        o.refreshContent = false;
        stores = std::make_unique<data::StoreManager>(o);
        stores->init();
        // After the store manager's own, so the screens read the shipped English texts.
        strings = std::make_unique<ShippedStringsStore>();
    }

    void TearDown() override {
        closeApp();
        strings.reset();
        stores.reset();
        host.reset();
        data::AppConfig::platform = savedPlatform;
        DataTest::TearDown();
    }

    std::unique_ptr<platform::HeadlessHost> makeHost(int w, int h) { return makeScreenHost(w, h, kFrame); }
    // A new stage of another size (the app is closed first).
    void atSize(int w, int h) {
        closeApp();
        host.reset();  // the old host hands the time source back first
        host = makeHost(w, h);
    }

    // The screens made as fakes.
    virtual std::vector<const char*> fakeScreens() const = 0;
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
        for (const char* fake : fakeScreens())
            app->setScreenFactory(fake, [this, fake](shell::App& a, const shell::ScreenArgs& args) {
                if (args.config) started.push_back(args.config);
                shown.push_back(args);
                return std::make_shared<shell::test::FakeScreen>(fake, a, args, journal);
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
        if (auto* fake = dynamic_cast<shell::test::FakeScreen*>(app->currentView())) return fake->name;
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

    // --- what is shown ---
    // The object of that name, depth first from the stage; null when none.
    static platform::DisplayObject* find(platform::DisplayObject& from, const std::string& name) {
        if (from.name() == name) return &from;
        if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(&from))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto* hit = find(*c->getChildAt(i), name)) return hit;
        return nullptr;
    }
    platform::DisplayObject* find(const std::string& name) { return find(host->stage(), name); }

    std::unique_ptr<platform::HeadlessHost> host;
    std::unique_ptr<data::StoreManager> stores;
    std::unique_ptr<ShippedStringsStore> strings;
    std::shared_ptr<platform::Sprite> root;
    std::unique_ptr<shell::App> app;
    std::vector<std::string> messages;
    std::vector<std::shared_ptr<engine::MatchConfig>> started;
    std::vector<shell::ScreenArgs> shown;
    shell::test::Journal journal;
    std::string savedPlatform;
};

}  // namespace lobwick::test

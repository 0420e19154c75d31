#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/ContentFixtures.h"
#include "data/DataTest.h"
#include "data/db/CreditsStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "engine/utils/ScreenSize.h"
#include "menus/credits/QuillmoorMenu.h"
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"
#include "support/ShippedStrings.h"
#include "widgets/HostessOverlayView.h"

namespace lobwick::menus::test {

// The hub as far as the maker's menu sees it: a screen of that class name (in a namespace of its
// own, apart from the real hub and other tests' stand-ins).
namespace creditsHub {
class MainMenu : public shell::ViewContainer {
  public:
    using ViewContainer::ViewContainer;
};
}  // namespace creditsHub

// One credited person.
struct CreditedPerson {
    std::string name;
    bool female = false;
    bool leftHanded = false;
    std::string title = "creditsTitleProgramming";
};

// A headless stage and UI clock, real stores in a temporary storage directory with the credits
// database the test writes, the scripted game service, and an App that makes the maker's menu and
// a stand-in hub.
class CreditsTest : public data::test::DataTest {
  protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        DataTest::SetUp();
        host = makeHost(1334, 750);
        stores.settingsStore = std::make_unique<data::SettingsStore>();
    }
    void TearDown() override {
        closeAll();
        DataTest::TearDown();
    }

    std::unique_ptr<platform::HeadlessHost> makeHost(int w, int h) {
        platform::HeadlessHost::Options o;
        o.screenWidth = w;
        o.screenHeight = h;
        o.frameTime = kFrame;
        auto made = std::make_unique<platform::HeadlessHost>(o);
        engine::ScreenSize::init(w, h, &made->stage(), 326);
        return made;
    }

    // The credits database with these people, in this order.
    void install(const std::vector<CreditedPerson>& people) {
        std::ifstream in(std::string(LOBWICK_CONTENT_DIR) + "/credits/schema.sql");
        std::stringstream sql;
        sql << in.rdbuf();
        int level = 1;
        for (const auto& p : people) {
            sql << "INSERT INTO credits VALUES (" << level++ << ", '" << p.name << "', '" << p.title << "', "
                << p.female << ", " << p.leftHanded
                << ", 'short', 'cap', 15844733, 4860951, 16777215, 2000357, 16777215);";
        }
        data::test::makeDb(dir / "credits.db", sql.str());
        stores.creditsStore = std::make_unique<data::CreditsStore>(dir / "credits.db");
    }
    // The first n of a cast of five.
    void installCast(int n) {
        std::vector<CreditedPerson> cast = {{"Ada Quill", true, false},
                                            {"Bram Stoke", false, true},
                                            {"Cora Vale", true, true},
                                            {"Dov Marsh", false, false},
                                            {"Eli Brook", false, false}};
        cast.resize(static_cast<std::size_t>(n));
        install(cast);
    }
    void readFrom(const std::filesystem::path& file) {
        stores.creditsStore = std::make_unique<data::CreditsStore>(file);
    }

    void makeApp() {
        root = std::make_shared<platform::Sprite>();
        root->setName("app");
        host->stage().addChild(root);
        app = std::make_unique<shell::App>(shell::App::Parts{
            root, &host->stage(), &host->loop().uiClock(), &stores, widgets::HostessOverlayView::factory()});
        app->setPlayGames(games);
        app->setScreenFactory("QuillmoorMenu", [](shell::App& a, const shell::ScreenArgs&) {
            return std::make_shared<QuillmoorMenu>(&a.uiTick(), &a, a.storeManager());
        });
        app->setScreenFactory("MainMenu", [](shell::App& a, const shell::ScreenArgs&) {
            return std::make_shared<creditsHub::MainMenu>(&a.uiTick(), &a, a.storeManager());
        });
    }

    // Opens the maker's menu through the navigator and waits for its fade to end.
    QuillmoorMenu& open() {
        if (!app) makeApp();
        app->showQuillmoor();
        settle();
        auto* menu = dynamic_cast<QuillmoorMenu*>(app->currentView());
        EXPECT_TRUE(menu);
        EXPECT_TRUE(menu && menu->started());
        return *menu;
    }
    void settle() {
        for (int i = 0; i < 200 && app->isChangingScreen(); ++i)
            host->step();
        host->step();
    }
    QuillmoorMenu* menu() const { return app ? dynamic_cast<QuillmoorMenu*>(app->currentView()) : nullptr; }

    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& r : sink->records())
            if (r.kind == platform::AnalyticsRecord::Kind::Event) out.push_back(r.name);
        return out;
    }
    bool shows(const platform::DisplayObject* o) const { return o && o->visible() && o->parent(); }

    void closeAll() {
        app.reset();
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
    }

    lobwick::test::ShippedStringsStore strings;
    data::StoreManager stores;
    std::shared_ptr<nativeExtensions::ScriptedPlayGames> games =
        std::make_shared<nativeExtensions::ScriptedPlayGames>();
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<platform::Sprite> root;
    std::unique_ptr<shell::App> app;
};

}  // namespace lobwick::menus::test

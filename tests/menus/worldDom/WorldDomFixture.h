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
#include "data/vo/BestScoreWorldDom.h"
#include "engine/utils/ScreenSize.h"
#include "menus/worldDom/WorldDomItemRenderer.h"
#include "menus/worldDom/WorldDomMenu.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "shell/ShellFakes.h"
#include "shell/TutorialManager.h"
#include "support/ShippedStrings.h"
#include "support/display/ScreenHost.h"
#include "widgets/CentredHList.h"
#include "widgets/HostessOverlayView.h"

namespace lobwick::menus::test {

using shell::test::FakeScreen;
using shell::test::Journal;

// The application over the build's shipped content in a fresh storage directory, on a headless
// stage: the world-domination ladder is real, the hub and the match view are fakes that note
// what they were shown with, and hostess cards are the real ones.
class WorldDomTest : public data::test::DataTest {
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
        // After the store manager's own, so the ladder reads the shipped English texts.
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
        app->setScreenFactory("WorldDomMenu", [](shell::App& a, const shell::ScreenArgs&) {
            return std::make_shared<WorldDomMenu>(&a.uiTick(), &a, a.storeManager());
        });
        for (const char* fake : {"MainMenu", "GameView"})
            app->setScreenFactory(fake, [this, fake](shell::App& a, const shell::ScreenArgs& args) {
                if (args.config) started.push_back(args.config);
                return std::make_shared<FakeScreen>(fake, a, args, journal);
            });
    }

    void closeApp() {
        if (app) {
            if (auto* view = app->currentView(); view && view->started()) view->stop();
        }
        app.reset();
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
    }

    // Opens the ladder as the hub does and lets the fade end.
    WorldDomMenu& open() {
        if (!app) makeApp();
        app->showWorldDom();
        settle();
        auto* menu = dynamic_cast<WorldDomMenu*>(app->currentView());
        EXPECT_TRUE(menu) << current();
        return *menu;
    }

    void stepMs(double ms) { host->step(static_cast<int>(std::lround(ms / 1000 / kFrame))); }
    // Frames until the screen change has ended.
    void settle() {
        for (int i = 0; i < 500 && app->isChangingScreen(); ++i)
            host->step();
        host->step();
    }
    std::string current() const {
        if (!app) return "none";
        if (auto* fake = dynamic_cast<FakeScreen*>(app->currentView())) return fake->name;
        return app->viewClass().value_or("none");
    }
    WorldDomMenu* menu() const { return app ? dynamic_cast<WorldDomMenu*>(app->currentView()) : nullptr; }

    // --- the stores ---
    data::SettingsStore& settings() { return *stores->settingsStore; }
    double setting(std::string_view key) { return settings().retrieve(key); }
    void won(const std::string& id, int stars) { best(id, true, stars); }
    void best(const std::string& id, bool isWon, int stars, const std::string& score = "6-0") {
        data::BestScoreWorldDom b;
        b.matchId = id;
        b.scoreText = score;
        b.won = isWon;
        b.stars = stars;
        b.setDifference = isWon ? 1 : -1;
        b.setCount = 1;
        stores->progressStore->storeWorldDom(b);
    }
    // Every match of levels 1 to n won with three stars.
    void winLevels(int n) {
        for (int i = 1; i <= 2 * n; ++i)
            won("worldDom" + std::to_string(i), 3);
    }
    void welcomed() { settings().store(data::Id::tutorialWorldDomFirstMsg, 1); }
    void oldTutorialUser() {
        settings().store(data::Id::tutorialCompleted, 1);
        settings().store(data::Id::tutorial2017Completed, 0);
    }

    // Values of the configuration database, written into its live copy; NaN deletes one.
    void setConfig(const std::string& id, double value) {
        const auto live = dir / "config.db";
        ASSERT_TRUE(std::filesystem::exists(live));
        {
            data::Database db(live, data::OpenMode::ReadWrite);
            if (std::isnan(value)) {
                auto st = db.prepare("DELETE FROM config WHERE id = :id");
                st.bind(":id", id);
                st.run();
            } else {
                auto st = db.prepare("INSERT OR REPLACE INTO config (id, value) VALUES (:id, :value)");
                st.bind(":id", id).bind(":value", value);
                st.run();
            }
        }
        stores->configStore->primeCache();
    }

    // The world-domination rows of the players database replaced by these (id, opponent) pairs,
    // levels in order.
    void setMatches(const std::vector<std::pair<std::string, std::string>>& matches) {
        const auto live = dir / "players.db";
        ASSERT_TRUE(std::filesystem::exists(live));
        data::Database db(live, data::OpenMode::ReadWrite);
        db.exec("DELETE FROM matches WHERE gameMode = 'worldDom'");
        int level = 1;
        for (const auto& [id, opponent] : matches) {
            auto st = db.prepare(
                "INSERT INTO matches (id, gameMode, level, venueId, playerId, opponentId, numberOfSets,"
                " numberOfGames, endSetWhenWinMoreThanHalfGames) VALUES (:id, 'worldDom', :level, 'park',"
                " 'user', :opponent, 1, 6, 0)");
            st.bind(":id", id).bind(":level", level++).bind(":opponent", opponent);
            st.run();
        }
    }

    // --- what the ladder shows ---
    // The shown object of that name, depth first from the stage; null when none.
    static platform::DisplayObject* find(platform::DisplayObject& from, const std::string& name) {
        if (from.name() == name) return &from;
        if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(&from))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto* hit = find(*c->getChildAt(i), name)) return hit;
        return nullptr;
    }
    platform::DisplayObject* find(const std::string& name) { return find(host->stage(), name); }
    // Its path of names from the stage, for the host's tap.
    static std::string pathOf(const platform::DisplayObject& o) {
        std::string path = o.name();
        for (auto* p = o.parent(); p && p->parent(); p = p->parent())
            path = p->name() + "/" + path;
        return path;
    }
    bool tap(const std::string& name) {
        auto* o = find(name);
        if (!o) return false;
        const bool ok = host->tap(pathOf(*o));
        host->step(2);
        return ok;
    }

    // The renderer showing item i of the carousel.
    WorldDomItemRenderer* tile(int i) {
        auto* m = menu();
        if (!m || !m->menu() || i < 0 || i >= static_cast<int>(m->menu()->itemRenderers.size()))
            return nullptr;
        return dynamic_cast<WorldDomItemRenderer*>(m->menu()->itemRenderers[i].get());
    }
    // The kinds of the carousel's items: "H" the hint, "L" a locked level, "O" an open one.
    std::string kinds() {
        std::string out;
        if (!menu()) return out;
        for (const auto& t : menu()->tiles())
            out += t->isUnlockSlams ? 'H' : t->locked ? 'L' : 'O';
        return out;
    }

    std::unique_ptr<platform::HeadlessHost> host;
    std::unique_ptr<data::StoreManager> stores;
    std::unique_ptr<lobwick::test::ShippedStringsStore> strings;
    std::shared_ptr<platform::Sprite> root;
    std::unique_ptr<shell::App> app;
    std::vector<std::string> messages;
    std::vector<std::shared_ptr<engine::MatchConfig>> started;
    Journal journal;
    std::string savedPlatform;
};

}  // namespace lobwick::menus::test

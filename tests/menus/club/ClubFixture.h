#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/Database.h"
#include "data/services/StoreManager.h"
#include "engine/utils/ScreenSize.h"
#include "menus/club/ClubItemRenderer.h"
#include "menus/club/ClubMenu.h"
#include "platform/display/Sprite.h"
#include "platform/files/SqliteFiles.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"
#include "support/ShippedStrings.h"
#include "support/display/ScreenHost.h"
#include "widgets/BackButton.h"
#include "widgets/CentredHList.h"
#include "widgets/HostessOverlayView.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menus::test {

// Onboarding as the club asks it: completed or not, an old-tutorial user or not, and one
// message per state, each leading to its next state.
class TestOnboarding : public shell::TutorialManager {
  public:
    using TutorialManager::TutorialManager;
    bool completed = false;
    bool oldTutorial = false;
    std::string state;
    std::map<std::string, OverlayContent> messages;
    std::vector<std::string> dismissed;

    bool isTutorialCompleted() const override { return completed; }
    bool hasCompletedOldTutorial() const override { return oldTutorial; }
    std::optional<OverlayContent> getOverlayContent() const override {
        auto it = messages.find(state);
        if (it == messages.end()) return std::nullopt;
        return it->second;
    }
    void onDismissedGameOverlay(const std::optional<std::string>& next) override {
        dismissed.push_back(next.value_or("none"));
        if (next) state = *next;
    }
};

// The club over the shipped players and configuration (or an edited copy) in a temporary storage
// directory, on a headless stage, inside an App with the real hostess card and stand-in screens
// for where the club leads.
class ClubTest : public data::test::DataTest {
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

    static std::filesystem::path shippedPackage() {
        return std::filesystem::path(LOBWICK_BINARY_DIR) / "package";
    }

    // The stores over the shipped package, or over a copy edited by constant SQL first.
    void useStores(const std::string& playersEdit = "", const std::string& configEdit = "") {
        std::filesystem::path package = shippedPackage();
        if (!playersEdit.empty() || !configEdit.empty()) {
            package = dir / "package";
            std::filesystem::create_directories(package);
            for (const char* db : {"players.db", "config.db"})
                std::filesystem::copy_file(shippedPackage() / db, package / db,
                                           std::filesystem::copy_options::overwrite_existing);
            if (!playersEdit.empty())
                data::Database(package / "players.db", data::OpenMode::ReadWrite).exec(playersEdit);
            if (!configEdit.empty())
                data::Database(package / "config.db", data::OpenMode::ReadWrite).exec(configEdit);
        }
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        stores.progressStore = std::make_unique<data::ProgressStore>();
        stores.playersStore = std::make_unique<data::PlayersStore>(stores.settingsStore.get(), package);
        stores.configStore = std::make_unique<data::ConfigStore>(stores.settingsStore.get(), package);
    }

    // No stores and an empty storage directory: the next useStores starts from the package.
    void freshStorage() {
        stores.configStore.reset();
        stores.playersStore.reset();
        stores.progressStore.reset();
        stores.settingsStore.reset();
        for (const char* db : {"players.db", "config.db", "settings.db", "progress.db"})
            platform::files::removeDatabase(dir / db);
    }

    // A stored best of a club match: won when the difference is above 0.
    void best(const std::string& id, int gameDifference) {
        if (!stores.progressStore) useStores();
        stores.progressStore->storeClub({id, gameDifference > 0 ? "6-2" : "2-6", 0, gameDifference, 8});
    }
    void winUpTo(int level) {
        for (int i = 1; i <= level; ++i)
            best("club" + std::to_string(i), 4);
    }

    // A screen the club leads to: it counts how often it was made.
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
                messages.push_back(m.title);
                return factory(a, std::move(r), std::move(m));
            }});
        auto owned = std::make_unique<TestOnboarding>(*app);
        onboarding = owned.get();
        onboarding->completed = true;
        app->tutorialManager = std::move(owned);
        app->setScreenFactory("ClubMenu", [](shell::App& a, const shell::ScreenArgs&) {
            return std::make_shared<ClubMenu>(&a.uiTick(), &a, a.storeManager());
        });
        for (const char* cls : {"MainMenu", "TutorialView", "GameView"})
            app->setScreenFactory(cls, [this, cls](shell::App& a, const shell::ScreenArgs& args) {
                ++made[cls];
                if (args.config) matchesStarted.push_back(args.config);
                return std::make_shared<Stand>(&a.uiTick(), &a, a.storeManager());
            });
    }

    // Opens the club as the hub does and lets the screen change finish.
    ClubMenu& open() {
        if (!app) makeApp();
        app->showClub();
        stepMs(1500);
        auto* club = dynamic_cast<ClubMenu*>(app->currentView());
        EXPECT_TRUE(club) << "the club is shown";
        return *club;
    }
    ClubMenu* club() const { return app ? dynamic_cast<ClubMenu*>(app->currentView()) : nullptr; }

    void stepMs(double ms) { host->step(static_cast<int>(std::lround(ms / 1000 / kFrame))); }

    // Each tile as shown: the tutorial and hint tiles by name, a pair by its two halves, an open
    // one by the match id its button carries, a locked one as "locked" (its picture shown).
    std::vector<std::string> layout() const {
        std::vector<std::string> out;
        for (const auto& r : club()->menu()->itemRenderers) {
            auto* tile = dynamic_cast<ClubItemRenderer*>(r.get());
            if (!tile) continue;
            if (tile->name() == "tutorialTile" || tile->name() == "worldDomHint") {
                out.push_back(tile->name());
                continue;
            }
            const auto& t = *tile->tile();
            int lockedShown = 0;
            for (int i = 0; i < tile->numChildren(); ++i)
                lockedShown += tile->getChildAt(i)->name() == "locked";
            auto half = [&](const engine::MatchConfig& m, bool locked) {
                if (locked) return std::string("locked");
                return tile->getChildByName(m.id) ? m.id : m.id + "?";
            };
            std::string halves = half(*t.match1, t.match1Locked) + "," + half(*t.match2, t.match2Locked);
            if (lockedShown != int(t.match1Locked) + int(t.match2Locked))
                halves += " (locked pictures: " + std::to_string(lockedShown) + ")";
            out.push_back(halves);
        }
        return out;
    }

    static bool shownWithParents(const platform::DisplayObject* o) {
        for (; o; o = o->parent())
            if (!o->visible()) return false;
        return true;
    }

    platform::DisplayObject* find(const std::string& name) const {
        return lobwick::test::findShown(*host, name);
    }

    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }

    void closeAll() {
        if (app && app->currentView()) app->currentView()->stop();
        app.reset();
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
    }

    lobwick::test::ShippedStringsStore strings;
    data::StoreManager stores;
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<platform::Sprite> root;
    std::unique_ptr<shell::App> app;
    TestOnboarding* onboarding = nullptr;
    std::vector<std::string> messages;
    std::map<std::string, int> made;
    std::vector<std::shared_ptr<engine::MatchConfig>> matchesStarted;
};

}  // namespace lobwick::menus::test

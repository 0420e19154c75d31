#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/services/StoreManager.h"
#include "data/vo/BestScoreWorldDom.h"
#include "engine/utils/ScreenSize.h"
#include "menus/worldDom/WorldDomItemRenderer.h"
#include "menus/worldDom/WorldDomMenu.h"
#include "shell/ShellFakes.h"
#include "support/ShippedAppTest.h"
#include "widgets/CentredHList.h"

namespace lobwick::menus::test {

using shell::test::FakeScreen;
using shell::test::Journal;

// The application over the shipped content (see ShippedAppTest): the world-domination ladder is
// real, the hub and the match view are fakes.
class WorldDomTest : public lobwick::test::ShippedAppTest {
  protected:
    std::vector<const char*> fakeScreens() const override { return {"MainMenu", "GameView"}; }
    void registerScreens(shell::App& into) override {
        into.setScreenFactory("WorldDomMenu", [](shell::App& a, const shell::ScreenArgs&) {
            return std::make_shared<WorldDomMenu>(&a.uiTick(), &a, a.storeManager());
        });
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

    WorldDomMenu* menu() const { return app ? dynamic_cast<WorldDomMenu*>(app->currentView()) : nullptr; }

    // --- the stores ---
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
};

}  // namespace lobwick::menus::test

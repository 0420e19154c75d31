#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DailyFixture.h"
#include "data/vo/DailyMatchConfig.h"
#include "menus/daily/DailyChallengeHistory.h"
#include "menus/daily/DailyChallengeHistoryItemRenderer.h"
#include "widgets/CentredHList.h"

namespace lobwick::menus::test {

// The daily application with the history screen real; results go in through the daily store as a
// finished and ranked match puts them there.
class HistoryTest : public DailyTest {
  protected:
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("DailyChallengeHistory", [](shell::App& app, const shell::ScreenArgs&) {
            return std::make_shared<DailyChallengeHistory>(&app.uiTick(), &app, app.storeManager());
        });
    }

    DailyChallengeHistory& open() {
        if (!app) makeApp();
        app->showDailyChallengeHistory();
        settle();
        auto* history = screen<DailyChallengeHistory>();
        EXPECT_TRUE(history) << current();
        return *history;
    }

    struct Placed {
        int position = 1;
        int total = 250;
        std::string region = "Europe";
        bool provisional = false;
        std::vector<std::pair<int, int>> sets = {{6, 3}};
        std::string theme = "monday";
    };
    // The challenge of `dayOffset` days from today's, played and ranked.
    void place(std::int32_t id, int dayOffset, const Placed& p) {
        daily().storeMatch(challenge(id, dayOffset, p.theme));
        daily().storeResult(result(id, p.sets));
        daily().storePosition(position(id, p.position, p.total, p.region, p.provisional));
    }

    // The program closed, then started again over the same storage directory.
    void closeStores() {
        closeApp();
        strings.reset();
        stores.reset();
    }
    void openStores() {
        data::StoreManager::Options o;
        o.packageDir = std::filesystem::path(LOBWICK_BINARY_DIR) / "package";
        o.languages = [] { return std::vector<std::string>{"en"}; };
        o.refreshContent = false;
        stores = std::make_unique<data::StoreManager>(o);
        stores->init();
        strings = std::make_unique<lobwick::test::ShippedStringsStore>();
    }

    // The results the carousel was given, in its order.
    static std::vector<std::shared_ptr<data::DailyMatchConfig>> shown(const DailyChallengeHistory& h) {
        std::vector<std::shared_ptr<data::DailyMatchConfig>> out;
        for (const auto& item : h.menu()->data())
            if (auto* r = std::any_cast<std::shared_ptr<data::DailyMatchConfig>>(&item)) out.push_back(*r);
        return out;
    }
    static std::vector<std::string> shownIds(const DailyChallengeHistory& h) {
        std::vector<std::string> out;
        for (const auto& r : shown(h))
            out.push_back(r && r->match ? r->match->id : "?");
        return out;
    }
    // The baked tiles on the stage.
    int tilesDrawn() {
        int n = 0;
        std::function<void(platform::DisplayObject&)> walk = [&](platform::DisplayObject& o) {
            if (o.name() == "historyTile") ++n;
            if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(&o))
                for (int i = 0; i < c->numChildren(); ++i)
                    walk(*c->getChildAt(i));
        };
        walk(host->stage());
        return n;
    }
};

}  // namespace lobwick::menus::test

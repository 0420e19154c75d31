#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "DailyFixture.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "menus/daily/DailyChallengeMenu.h"
#include "menus/daily/DailyChallengeTileData.h"
#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"
#include "widgets/CentredHList.h"

namespace lobwick::menus::test {

// The daily challenge menu made real over DailyTest, with what a test reads of it: the tile data
// each tile was last given, the spinner, the sync button and the badge as shown.
class DailyMenuTest : public DailyTest {
  protected:
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("DailyChallengeMenu", [](shell::App& app, const shell::ScreenArgs&) {
            return std::make_shared<DailyChallengeMenu>(&app.uiTick(), &app, app.storeManager());
        });
    }
    // A user who has seen the first-visit message.
    void welcomed() { settings().store(data::Id::tutorialDCFirstMsg, 1); }

    DailyChallengeMenu& open() {
        if (!app) makeApp();
        app->showDailyChallenge();
        settle();
        auto* menu = screen<DailyChallengeMenu>();
        EXPECT_TRUE(menu) << current();
        return *menu;
    }
    DailyChallengeMenu* menu() const { return screen<DailyChallengeMenu>(); }

    // What tile `index` was last given.
    std::shared_ptr<DailyChallengeTileData> tile(int index) const {
        auto* m = menu();
        if (!m || index >= static_cast<int>(m->menu()->itemRenderers.size())) return nullptr;
        const std::any& d = m->menu()->itemRenderers[static_cast<std::size_t>(index)]->data();
        auto p = std::any_cast<std::shared_ptr<DailyChallengeTileData>>(&d);
        return p ? *p : nullptr;
    }
    // The id of the challenge tile `index` shows, 0 without one.
    int tileMatchId(int index) const {
        auto t = tile(index);
        if (!t || !t->match || !t->match->match) return 0;
        return std::stoi(t->match->match->id);
    }

    bool spinning() { return lobwick::test::findShown(*host, "syncSpinner") != nullptr; }
    bool syncShown() { return lobwick::test::findShown(*host, "syncBtn") != nullptr; }

    // The badge's art as it was last drawn; null when the badge is not shown.
    std::shared_ptr<platform::DisplayObjectContainer> badge() {
        auto* shown =
            dynamic_cast<engine::UpdateableBitmapSprite*>(lobwick::test::findShown(*host, "newTrophies"));
        return shown ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(shown->source) : nullptr;
    }

    // Ten days on, with the app closed: the rows stored before fall out of the next window. One
    // frame takes the jump, so the next screen's first tick is a plain one.
    void tenDaysLater(int times = 1) {
        host->clock().advance(10.0 * kDay * times);
        host->step();
    }

    // Frames (and a little real time, for a loopback server's thread) until `done`; false when it
    // never came.
    bool until(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            host->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // Leaves the app and comes back, as the host tells the application, at a moment whose wall
    // clock is a whole second; that second is handed to `beforeReturn` first, so a test can store
    // starts at exact distances from the now the return reads.
    template <class BeforeReturn>
    std::int64_t backgroundAndReturn(BeforeReturn&& beforeReturn) {
        app->enterBackground();
        host->step();
        // Frames of 0.02 s add up to a wall clock a few of its last digits off a whole second.
        host->clock().set(std::ceil(host->clock().monotonicSeconds()) + 1);
        const auto now = static_cast<std::int64_t>(host->clock().wallSeconds());
        EXPECT_EQ(static_cast<double>(now), host->clock().wallSeconds());
        beforeReturn(now);
        app->returnFromBackground();
        return now;
    }
};

}  // namespace lobwick::menus::test

// Draws the slam list (with the welcome, on the 2015 season and on the oldest editions), a 2019
// intro with a saved draw and a 2013 intro at a phone's and a tablet's size, and writes the frames
// to the build tree (screenshots/slams/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "SlamsFixture.h"
#include "data/vo/SlamStatus.h"
#include "menus/slams/SlamIntro2013.h"
#include "menus/slams/SlamIntro2014.h"
#include "menus/slams/SlamsMenu.h"
#include "widgets/CentredHList.h"

namespace lobwick::menus::test {
namespace {

class SlamsMenuShots : public SlamsTest {
  protected:
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("SlamsMenu", [](shell::App& app, const shell::ScreenArgs&) {
            return std::make_shared<SlamsMenu>(&app.uiTick(), &app, app.storeManager());
        });
        a.setScreenFactory("SlamIntro2014", [](shell::App& app, const shell::ScreenArgs& args) {
            return std::make_shared<SlamIntro2014>(&app.uiTick(), &app, app.storeManager(), args.slamId);
        });
        a.setScreenFactory("SlamIntro2013", [](shell::App& app, const shell::ScreenArgs& args) {
            return std::make_shared<SlamIntro2013>(&app.uiTick(), &app, app.storeManager(), args.slamId);
        });
    }
};

constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {2732, 2048}};

TEST_F(SlamsMenuShots, TheListAndTheIntros) {
    auto all = seeds("en2019", "male");
    ASSERT_EQ(all.size(), 16u);
    data::SlamStatus status(1, all, *all[4]);
    stores->progressStore->storeInProgressSlam(*all[4], status.toJson());

    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        settings().store(data::Id::tutorialSlamsFirstMsg, 0);
        makeApp();
        app->showSlams();
        settle();
        stepMs(1000);  // the welcome has faded in
        ASSERT_TRUE(app->isOverlayVisible());
        EXPECT_TRUE(host->screenshot(shot("slams", "welcome")));
        app->hideHostessOverlay();
        stepMs(800);
        EXPECT_TRUE(host->screenshot(shot("slams", "list")));
        auto* list = screen<SlamsMenu>();
        ASSERT_TRUE(list);
        list->menu()->scrollToIndexInstantly(14);
        host->step(2);
        EXPECT_TRUE(host->screenshot(shot("slams", "list-2014")));
        list->menu()->scrollToIndexInstantly(18);
        host->step(2);
        EXPECT_TRUE(host->screenshot(shot("slams", "list-2013")));
        list->menu()->scrollToIndexInstantly(22);
        host->step(2);
        EXPECT_TRUE(host->screenshot(shot("slams", "list-2012")));

        app->showSlamIntro2014("en2019");
        settle();
        EXPECT_TRUE(host->screenshot(shot("slams", "intro-en2019-saved")));
        app->showSlamIntro2013("fr2013");
        settle();
        EXPECT_TRUE(host->screenshot(shot("slams", "intro-fr2013")));
    }
}

}  // namespace
}  // namespace lobwick::menus::test

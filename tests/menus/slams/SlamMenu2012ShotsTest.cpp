// Draws a 2012 slam's player menu with a champion, a best round and players without a record, on a
// phone and on a tablet, and writes the frames to the build tree (screenshots/slams/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "SlamsFixture.h"
#include "menus/slams/SlamMenu2012.h"

namespace lobwick::menus::test {
namespace {

class SlamMenu2012Shots : public SlamsTest {
  protected:
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("SlamMenu2012", [](shell::App& app, const shell::ScreenArgs& args) {
            return std::make_shared<SlamMenu2012>(&app.uiTick(), &app, app.storeManager(), args.slamId);
        });
    }
};

TEST_F(SlamMenu2012Shots, AChampionABestRoundAndNoRecordAtBothSizes) {
    const auto women = seeds("en2012", "female"), men = seeds("en2012", "male");
    storeBest("en2012", women[1]->playerId, 4, 3);
    storeBest("en2012", men[1]->playerId, 2);
    storeBest("en2012", men[0]->playerId, 4, 1);
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        settings().store(data::Id::slamEng2012MenuPosition, 1);
        makeApp();
        app->showSlam2012("en2012");
        settle();
        ASSERT_EQ(current(), "SlamMenu2012");
        EXPECT_TRUE(host->screenshot(shot("slams", "menu2012")));
    }
}

}  // namespace
}  // namespace lobwick::menus::test

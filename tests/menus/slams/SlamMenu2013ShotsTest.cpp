// Draws a 2013 slam's player list on a champion and on a player with a best round, on a phone and on
// a tablet, and writes the frames to the build tree (screenshots/slams/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "SlamsFixture.h"
#include "menus/slams/SlamMenu2013.h"

namespace lobwick::menus::test {
namespace {

class SlamMenu2013Shots : public SlamsTest {
  protected:
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("SlamMenu2013", [](shell::App& app, const shell::ScreenArgs& args) {
            return std::make_shared<SlamMenu2013>(&app.uiTick(), &app, app.storeManager(), args.slamId,
                                                  args.gender);
        });
    }
};

TEST_F(SlamMenu2013Shots, AChampionAndABestRoundAtBothSizes) {
    const auto women = seeds("fr2013", "female"), men = seeds("fr2013", "male");
    storeBest("fr2013", women[2]->playerId, 4, 2);
    storeBest("fr2013", men[4]->playerId, 1);
    struct Shot {
        const char* gender;
        int row;
        const char* name;
    };
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{2732, 2048}}) {
        for (const Shot s : {Shot{"female", 2, "menu2013-champion"}, Shot{"male", 4, "menu2013"}}) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(w) + "x" + std::to_string(h));
            atSize(w, h);
            settings().store(s.gender == std::string("female") ? data::Id::slamFra2013WomenMenuPosition
                                                               : data::Id::slamFra2013MenMenuPosition,
                             s.row);
            makeApp();
            app->showSlam2013("fr2013", s.gender);
            settle();
            ASSERT_EQ(current(), "SlamMenu2013");
            EXPECT_TRUE(host->screenshot(shot("slams", s.name)));
        }
    }
}

}  // namespace
}  // namespace lobwick::menus::test

// Draws the 2014 to 2019 player menu for a new user and for one with a champion, a played and an
// unlocked tile, at 1334x750 and 2732x2048, and writes the frames to the build tree
// (screenshots/slams/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "SlamMenu2014Fixture.h"

namespace lobwick::menus::test {
namespace {

constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {2732, 2048}};

TEST_F(SlamMenu2014Test, ShotsOfANewUserAndOfEveryTileState) {
    const std::string slam = "au2019";
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        settings().store("slamAus2015WomenMenuPosition", -1);
        open(slam, "female");
        stepMs(1200);
        EXPECT_TRUE(host->screenshot(shot("slams", "menu2014-new-user")));
    }

    // Seed 16 won with, seed 15 played to the quarter-final, seed 14 unlocked.
    storeBest(slam, seedId(slam, "female", 16), 4, 1);
    storeBest(slam, seedId(slam, "female", 15), 1);
    storeBest(slam, seedId(slam, "female", 14), -1);
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        settings().store("slamAus2015WomenMenuPosition", 1);
        open(slam, "female");
        stepMs(200);
        EXPECT_TRUE(host->screenshot(shot("slams", "menu2014-states")));
        centre(0);
        EXPECT_TRUE(host->screenshot(shot("slams", "menu2014-champion")));
        centre(2);
        EXPECT_TRUE(host->screenshot(shot("slams", "menu2014-unlocked")));
        // A man's locked tile, with the men's message.
        open("us2014", "male");
        stepMs(1200);
        centre(5);
        EXPECT_TRUE(host->screenshot(shot("slams", "menu2014-locked-male")));
    }
}

}  // namespace
}  // namespace lobwick::menus::test

// Draws the opponent picker on its first and last tiles, and with no opponents, at a phone's and a
// tall phone's sizes, and writes the frames to the build tree (screenshots/friends/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "QuickChallengeSelectFixture.h"

namespace lobwick::menus::test {
namespace {

constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {2436, 1125}};

TEST_F(OpponentPickerTest, ShotsOfThePicker) {
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Every venue in view: grass and clay on the first tile, the hard courts on the second.
        ScriptedRandom venues({0.1, 0.3, 0.6, 0.9, 0.3, 0.1, 0.9, 0.6});
        platform::ScopedRandomSource scoped(venues);
        atSize(w, h);
        makeApp();
        auto* p = open(unsaved());
        ASSERT_TRUE(p);
        host->step(5);
        EXPECT_TRUE(host->screenshot(shot("opponents-first")));
        p->menu()->scrollToIndexInstantly(1);
        host->step(5);
        EXPECT_TRUE(host->screenshot(shot("opponents-second")));
        closeApp();
    }
    keepOpponents(5);
    for (auto [w, h] : kSizes) {
        atSize(w, h);
        makeApp();
        auto* p = open(unsaved());
        ASSERT_TRUE(p);
        p->menu()->scrollToIndexInstantly(2);
        host->step(5);
        EXPECT_TRUE(host->screenshot(shot("opponents-odd-last")));
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test

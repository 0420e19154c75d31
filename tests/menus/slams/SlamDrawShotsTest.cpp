// Draws a new 2019 draw before its first round and a 2012 draw offering its final, at the phone's
// and the large tablet's sizes, and writes the frames to the build tree (screenshots/slams/).
#include <gtest/gtest.h>

#include "SlamDrawFixture.h"
#include "platform/random/RandomSource.h"

namespace lobwick::menus::test {
namespace {

using SlamDrawShots = SlamDrawTest;

TEST_F(SlamDrawShots, BeforeTheFirstRoundAndAfterTheSemiFinals) {
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The same draws and results at every size and on every run.
        platform::SeededRandomSource random(33);
        platform::ScopedRandomSource scoped(random);
        atSize(w, h);
        openNew("en2019", "female", 6);
        stepMs(100);
        EXPECT_TRUE(host->screenshot(shot("slams", "draw-first-round")));
        // Mid-round, a computer match lit; then its panel.
        stepMs(1000);
        EXPECT_TRUE(host->screenshot(shot("slams", "draw-computer-match")));
        back();
        EXPECT_TRUE(host->screenshot(shot("slams", "draw-forfeit-panel")));

        closeApp();
        openStored(playedDraw("fr2012", "male", 3, 3));
        stepMs(700);
        ASSERT_TRUE(playEnabled());
        EXPECT_TRUE(host->screenshot(shot("slams", "draw-final")));
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test

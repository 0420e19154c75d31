// Draws the daily challenge menu over a week that holds every kind of tile (a placed result with
// its trophy, today's match, tomorrow's, a day announced by its theme, a day the server never sent)
// with the new-trophy badge, scrolled to show the tiles in turn, at a phone's sizes and a tablet's,
// and writes the frames to the build tree (screenshots/daily/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "DailyChallengeMenuFixture.h"
#include "data/config/Trophy.h"

namespace lobwick::menus::test {
namespace {

constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {640, 1136}, {2732, 2048}};

TEST_F(DailyMenuTest, ShotsOfAWeekWithEveryKindOfTile) {
    int round = 0;
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        // Each size's week lies ten days after the last: the rows stored before fall out of it.
        tenDaysLater(round++);
        // Two days back and yesterday placed with trophies; today open; tomorrow whole; one later
        // day announced by its theme only, the last one missing.
        const std::int32_t first = 7000 + w;
        daily().storeMatch(challenge(first - 1, -2, "friday"));
        daily().storeResult(result(first - 1, {{6, 3}}));
        daily().storePosition(position(first - 1, 2, 250));
        daily().storeMatch(challenge(first, -1, "tuesday"));
        daily().storeResult(result(first, {{6, 4}, {3, 6}, {7, 5}}));
        daily().storePosition(position(first, 1, 1250));
        daily().storeMatch(challenge(first + 1, 0, "monday"));
        daily().storeMatch(challenge(first + 2, 1, "wednesday"));
        daily().storeMatch(challenge(first + 3, 2, "thursday"));
        daily().storeMatch(challenge(first + 4, 3, "saturday", false));
        daily().storeMatch(challenge(first + 5, 4, "sunday"));
        settings().store(data::Id::tutorialDCFirstMsg, 1);
        settings().store(data::Id::dailyNewTrophyCount, 2);
        settings().store(data::Id::dailyNewTrophyBest, data::Trophy::gold);
        makeApp();
        auto& m = open();
        ASSERT_TRUE(until([&] { return !spinning(); }));
        stepMs(300);
        EXPECT_TRUE(host->screenshot(shot("menu-today")));
        for (int index : {0, 1, 3, 5, 7}) {
            m.menu()->scrollToIndexInstantly(index);
            host->step(2);
            EXPECT_TRUE(host->screenshot(shot("menu-tile" + std::to_string(index))));
        }
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test

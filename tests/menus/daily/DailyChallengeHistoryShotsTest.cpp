// Draws the history with twenty results of every kind (trophies, no trophy, the older tile, one
// and three sets, several courts and themes) and with none, at a wide phone's, a tall phone's and
// a tablet's size, and writes the frames to the build tree (screenshots/daily/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "DailyChallengeHistoryFixture.h"

namespace lobwick::menus::test {
namespace {

class DailyChallengeHistoryShots : public HistoryTest {
  protected:
    void storeTwenty() {
        const char* venues[] = {"wimbledon", "rolandGarros", "melbournePark", "flushingMeadows", "madrid"};
        const char* themes[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
        const int places[] = {1, 2, 3, 7, 18, 40, 120, 1, 5, 26, 3, 9, 60, 2, 11, 75, 140, 4, 33, 200};
        for (int k = 0; k < 20; ++k) {
            const std::int32_t id = 500 + k;
            auto c = challenge(id, -1 - k * 3, themes[k % 7]);
            c.venueId = venues[k % 5];
            daily().storeMatch(c);
            if (k % 4 == 1)
                daily().storeResult(result(id, {{6, 4}, {3, 6}, {7, 5}}));
            else
                daily().storeResult(result(id, {{6, k % 5}}));
            // Every fifth result is placed without a region: the older tile.
            daily().storePosition(position(id, places[k], 250, k % 5 == 4 ? "" : "Europe"));
        }
    }
};

TEST_F(DailyChallengeHistoryShots, TwentyResultsAndNone) {
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{640, 1136}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        makeApp();
        open();
        EXPECT_TRUE(host->screenshot(shot("history-empty")));
        closeApp();
    }
    storeTwenty();
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{640, 1136}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        makeApp();
        auto& history = open();
        EXPECT_EQ(shown(history).size(), 20u);
        EXPECT_TRUE(host->screenshot(shot("history-20")));
        // Further along: an older tile between two without a trophy.
        history.menu()->scrollToIndexInstantly(11);
        host->step(2);
        EXPECT_TRUE(host->screenshot(shot("history-20-older")));
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test

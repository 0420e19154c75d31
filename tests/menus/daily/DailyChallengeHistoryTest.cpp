// The history of best daily results as a user meets it: which results it shows and in what
// order, the page dots following a swipe, and the two ways back to the daily challenge menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DailyChallengeHistoryFixture.h"
#include "engine/utils/ScreenSize.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menus::test {
namespace {

class DailyChallengeHistoryTest : public HistoryTest {};

TEST_F(DailyChallengeHistoryTest, WithoutPlacedResultsThereAreNoTilesAndBothWaysLeadBackToTheMenu) {
    // Neither a challenge never played nor a result still waiting for its position is shown.
    daily().storeMatch(challenge(1, 0));
    daily().storeMatch(challenge(2, -1));
    daily().storeResult(result(2, {{6, 4}}));

    auto& h = open();
    EXPECT_TRUE(shown(h).empty());
    EXPECT_EQ(tilesDrawn(), 0);
    ASSERT_TRUE(h.pageIndicator());
    EXPECT_EQ(h.pageIndicator()->pageCount(), 0);
    EXPECT_EQ(sink->events("Daily Challenge - your best").size(), 1u);

    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "DailyChallengeMenu");

    open();
    EXPECT_EQ(current(), "DailyChallengeHistory");
    back();
    settle();
    EXPECT_EQ(current(), "DailyChallengeMenu");
    EXPECT_EQ(sink->events("Daily Challenge - your best").size(), 2u);
}

TEST_F(DailyChallengeHistoryTest, TheTwentyBestShowBestFirstAndTheNewerFirstAmongEqualPlaces) {
    // Stored oldest first, two results to each place from 13th up to 1st, with ids out of step
    // with both: the order can come from the place and the day only.
    std::vector<std::pair<int, std::string>> byPlaceThenNewer;  // (k, id), k newer when larger
    for (int k = 0; k < 25; ++k) {
        const int id = 300 + (k * 7) % 25;
        Placed p;
        p.position = 13 - k / 2;
        p.provisional = k == 21;  // a provisional place counts as well
        place(id, -(25 - k), p);
        byPlaceThenNewer.emplace_back(k, std::to_string(id));
    }
    // A result still waiting for its place stays out even with a better day.
    daily().storeMatch(challenge(400, -1));
    daily().storeResult(result(400, {{6, 0}}));

    std::vector<std::string> expected;
    for (int k = 24; k >= 5; --k)
        expected.push_back(byPlaceThenNewer[static_cast<std::size_t>(k)].second);

    auto& h = open();
    EXPECT_EQ(shownIds(h), expected);
    EXPECT_EQ(tilesDrawn(), 20);
    EXPECT_EQ(h.pageIndicator()->pageCount(), 20);
    EXPECT_EQ(h.pageIndicator()->currentPage(), 0);

    // The best result stands in the middle of the screen.
    auto* first = dynamic_cast<platform::DisplayObject*>(h.menu()->itemRenderers.front().get());
    ASSERT_TRUE(first);
    const auto b = first->getBounds(nullptr);
    EXPECT_NEAR(b.x + b.width / 2, host->stage().stageWidth() / 2.0, 2);

    // A swipe to the left brings the next tile, and the dots follow; a swipe back returns.
    const double y = host->stage().stageHeight() / 2.0;
    const double cx = host->stage().stageWidth() / 2.0;
    const double step = DailyChallengeHistoryItemRenderer::tileWidth * engine::ScreenSize::scale;
    for (auto [dx, page] : {std::pair{-1.0, 1}, std::pair{-1.0, 2}, std::pair{1.0, 1}}) {
        SCOPED_TRACE(page);
        host->drag({cx, y}, {cx + dx * step * 0.6, y}, 60);
        stepMs(2000);
        EXPECT_EQ(h.menu()->currentItem, page);
        EXPECT_EQ(h.pageIndicator()->currentPage(), page);
    }
}

TEST_F(DailyChallengeHistoryTest, TheBackButtonStaysWithinReachOverTheTilesOnEveryScreen) {
    Placed p;
    for (std::int32_t id = 1; id <= 3; ++id) {
        p.position = id;
        place(id, -id, p);
    }
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{640, 1136}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        makeApp();
        // A tile on each side of the middle one, the left one under the button's corner.
        open().menu()->scrollToIndexInstantly(1);
        host->step(2);
        // A tap near the top of the button, where the neighbour tile comes closest.
        auto* button = lobwick::test::findShown(*host, "backBtn");
        ASSERT_TRUE(button);
        const auto b = button->getBounds(nullptr);
        host->tap(b.x + b.width / 2, b.y + b.height * 0.15);
        host->step(2);
        settle();
        EXPECT_EQ(current(), "DailyChallengeMenu");
    }
}

TEST_F(DailyChallengeHistoryTest, TheListIsReadWhenTheScreenOpens) {
    Placed p;
    place(1, -2, p);
    auto& h = open();
    EXPECT_EQ(shownIds(h), std::vector<std::string>{"1"});
    // A result placed while away shows on the next visit.
    app->showDailyChallenge();
    settle();
    p.position = 7;
    place(2, -1, p);
    EXPECT_EQ(shownIds(open()), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(tilesDrawn(), 2);
}

}  // namespace
}  // namespace lobwick::menus::test

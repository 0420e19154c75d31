// What the daily tiles and the history's tiles fill alike: the rank needles, the position text, the
// score table, the logo and the graph frames.
#include <gtest/gtest.h>

#include "DailyTileFixture.h"
#include "menus/daily/DailyTileParts.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"

namespace lobwick::menus::test {
namespace {

using platform::ArtLibrary;
namespace tile = dailyTile;

// Checks the helpers that fill the parts of a tile, each called directly on numbers or on freshly
// made art, without a tile renderer. The needle tests are pure arithmetic and need no application.
// The rest run on the tile fixture, which supplies shipped players and art, and read the text
// fields, frame labels and positions that a helper leaves behind. Needle heights are negative
// upwards: 0 is the last place and the lowest value is the first.
TEST(DailyTileNeedle, KeepsTheBandsInPlaceWhateverTheTotal) {
    struct Case {
        int position, total;
        double y;
    };
    // Below bronze the needle moves evenly from -104, just after the bronze bound, to 0 at the
    // last place. For 138 of 250 that is (138 - 26) / (250 - 26), or one half, which gives -52.
    // The bounds of the bands keep their heights whatever the total, so 3 of 250 and 10 of 1000
    // both stand at -141.
    const Case cases[] = {
        // 250 players: silver to 3rd, bronze to 25th.
        {1, 250, -163},
        {2, 250, -152.5},
        {3, 250, -141},
        {4, 250, -133.25},
        {25, 250, -112},
        {26, 250, -104},
        {250, 250, 0},
        {138, 250, -52},
        // 20 players: the silver and bronze bounds fall to their least, 2 and 3.
        {2, 20, -152.5},
        {3, 20, -133.25},
        {4, 20, -104},
        {20, 20, 0},
        // 1000 players: silver to 10th, bronze to 100th.
        {10, 1000, -141},
        {11, 1000, -133.25},
        {100, 1000, -112},
        // A total of 4 leaves no room under bronze.
        {4, 4, -104},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.total));
        EXPECT_NEAR(tile::graphNeedleY(c.position, c.total), c.y, 1e-9);
    }
}

// A position past the total stays at 0 and one below 1 counts as first. A total of 0 must not lead
// to a division by zero: 7 of 0 stands at the top of the lowest band, and 1 of 0 at the very top.
TEST(DailyTileNeedle, StaysOnItsGraphForPositionsPastTheTotal) {
    EXPECT_DOUBLE_EQ(tile::graphNeedleY(300, 250), 0);
    EXPECT_DOUBLE_EQ(tile::graphNeedleY(7, 0), -104);
    EXPECT_DOUBLE_EQ(tile::graphNeedleY(1, 0), -163);
    EXPECT_DOUBLE_EQ(tile::graphNeedleY(-3, 250), -163);
    EXPECT_DOUBLE_EQ(tile::oldGraphNeedleY(12, 11), 0);
    EXPECT_DOUBLE_EQ(tile::oldGraphNeedleY(3, 0), -158.6);
}

// 6 of 11 is (6 - 1) / (11 - 1), half of the way, so half of -158.6. With a single player there is
// no span to divide by, and the needle stays at the top.
TEST(DailyTileNeedle, OlderGraphIsLinearFromFirstToLast) {
    EXPECT_DOUBLE_EQ(tile::oldGraphNeedleY(1, 1), -158.6);
    EXPECT_NEAR(tile::oldGraphNeedleY(6, 11), -79.3, 1e-9);
    EXPECT_DOUBLE_EQ(tile::oldGraphNeedleY(1, 11), -158.6);
    EXPECT_DOUBLE_EQ(tile::oldGraphNeedleY(11, 11), 0);
}

// Adds nothing to the fixture, but gives these tests a suite name of their own.
class DailyTileParts : public DailyTileTest {};

// 11, 12, 13 and 111 take "th" in spite of their last digit, while 21, 22 and 23 follow it. With
// an empty region the " in" is left out too.
TEST_F(DailyTileParts, PositionTextIsAnEnglishOrdinalWithTheRegion) {
    const std::pair<int, const char*> ordinals[] = {{11, "11th"}, {12, "12th"}, {13, "13th"},   {21, "21st"},
                                                    {22, "22nd"}, {23, "23rd"}, {111, "111th"}, {1, "1st"}};
    for (auto [n, want] : ordinals)
        EXPECT_EQ(tile::positionText(n, ""), want);
    EXPECT_EQ(tile::positionText(2, "Europe"), "2nd in Europe");
}

TEST_F(DailyTileParts, ScoreFillsOnlyTheSetsTheListHolds) {
    struct Case {
        std::vector<int> you, them;
        std::vector<std::string> row1, row2;
    };
    const Case cases[] = {
        {{6}, {3}, {"6", "", "", "", ""}, {"3", "", "", "", ""}},
        {{6, 4, 7}, {3, 6, 6}, {"6", "4", "7", "", ""}, {"3", "6", "6", "", ""}},
        {{6, 4, 7, 3, 10}, {3, 6, 6, 6, 8}, {"6", "4", "7", "3", "10"}, {"3", "6", "6", "6", "8"}},
        // No set stored: even the first set's cells stay empty.
        {{}, {}, {"", "", "", "", ""}, {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.you.size()) + " sets");
        auto m = played(config(), 1, 10, "Europe", c.you, c.them);
        auto score = ArtLibrary::createContainer("DCTileScore");
        tile::fillScore(*score, m);
        EXPECT_EQ(text(*score, "player1"), m.match->player->shortName);
        EXPECT_EQ(text(*score, "player2"), m.match->opponent->shortName);
        // All five columns are read, however short the list, so a cell left with other text after
        // the last set fails. The fields count from 1 and the lists from 0.
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(text(*score, "p1_s" + std::to_string(k + 1)), c.row1[k]) << k + 1;
            EXPECT_EQ(text(*score, "p2_s" + std::to_string(k + 1)), c.row2[k]) << k + 1;
        }
    }
    // No list at all reads as none.
    auto m = config();
    // Set by hand, because played() would also give the config its score lists.
    m.played = true;
    auto score = ArtLibrary::createContainer("DCTileScore");
    tile::fillScore(*score, m);
    EXPECT_EQ(text(*score, "p1_s1"), "");
}

TEST_F(DailyTileParts, LogoFallsBackToSpecialAndTheGraphFollows) {
    auto art = ArtLibrary::createContainer("DCTileTomorrow");
    auto logo = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("logo"));
    ASSERT_TRUE(logo);
    // Both calls act on the same art, so the second also shows that a new theme and hidden arrows
    // replace what the first call set.
    tile::showLogo(*art, "wednesday", tile::Arrows::Shown);
    EXPECT_EQ(logo->currentLabel(), "wednesday");
    EXPECT_TRUE(logo->getChildByName("arrows")->visible());
    tile::showLogo(*art, "leapDay", tile::Arrows::Hidden);
    EXPECT_EQ(logo->currentLabel(), "special");
    EXPECT_FALSE(logo->getChildByName("arrows")->visible());

    auto graph = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::create("DCTileGraph"));
    ASSERT_TRUE(graph);
    // The graph is given the same unlisted theme, and has to land on the same fallback frame as
    // the logo.
    tile::placeNeedle(*graph, "leapDay", -141);
    EXPECT_EQ(graph->currentLabel(), "special");
}

TEST_F(DailyTileParts, ArrowReachesUpToTheNeedle) {
    for (const char* cls : {"DCTileGraph", "DCTileGraphOld"})
        for (double y : {-163.0, -79.3, 0.0}) {
            SCOPED_TRACE(std::string(cls) + " " + std::to_string(y));
            auto graph = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::create(cls));
            ASSERT_TRUE(graph);
            tile::placeNeedle(*graph, "sunday", y);
            EXPECT_EQ(graph->currentLabel(), "sunday");
            auto needle = graph->getChildByName("needle");
            auto arrow = graph->getChildByName("arrow");
            EXPECT_DOUBLE_EQ(needle->y(), y);
            // Taken in the graph's coordinates, the same ones as the needle's y. The top edge must
            // meet the needle while the bottom edge stays at the arrow's own y, so the arrow is
            // stretched and not moved.
            const auto b = arrow->getBounds(graph.get());
            EXPECT_NEAR(b.y, y, 1e-6);
            EXPECT_NEAR(b.y + b.height, arrow->y(), 1e-6);
        }
}

TEST_F(DailyTileParts, TrophyByItsKind) {
    struct Case {
        int trophy;
        bool drawnShown;
        const char* placed;  // a class put in its place, or none
    };
    // Gold and silver put another class in place of the drawn trophy, and bronze, 3, keeps the
    // drawn one. 0 and the unlisted 9 show none.
    const Case cases[] = {{1, false, "DailyChallengeTrophyGold"},
                          {2, false, "DailyChallengeTrophySilver"},
                          {3, true, nullptr},
                          {0, false, nullptr},
                          {9, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trophy);
        auto art = ArtLibrary::createContainer("DCTileYesterdayPlayed");
        auto drawn = art->getChildByName("trophy");
        // Noted before the call, since the new cup has to take the same place in the drawing
        // order.
        const int at = art->getChildIndex(drawn.get());
        const int children = art->numChildren();
        tile::placeTrophy(*art, c.trophy);
        // `drawn` keeps the old trophy alive after it has left the art, so its parent, position
        // and scale can still be read below.
        const bool stillThere = drawn->parent() == art.get();
        EXPECT_EQ(stillThere && drawn->visible(), c.drawnShown);
        // Holds for every kind: a trophy is swapped one for one or hidden, and never just taken
        // out.
        EXPECT_EQ(art->numChildren(), children);
        if (c.placed) {
            EXPECT_FALSE(stillThere);
            auto cup = art->getChildAt(at);
            EXPECT_DOUBLE_EQ(cup->x(), drawn->x());
            EXPECT_DOUBLE_EQ(cup->scaleX(), drawn->scaleX());
        }
    }
}

}  // namespace
}  // namespace lobwick::menus::test

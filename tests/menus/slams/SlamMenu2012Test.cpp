// The player menu of a 2012 slam as a user meets it through the application: a tile per seed
// number with the woman on top, the best results and champions' halves, the stored position, the
// taps on either half and what a drag does, Back, and broken seed rows.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "SlamsFixture.h"
#include "engine/display/BitmapButton.h"
#include "engine/utils/StringsStore.h"
#include "menus/slams/Slam2012ItemRenderer.h"
#include "menus/slams/SlamMenu2012.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "widgets/CentredHList.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menus::test {
namespace {

// Drives the menu through the application: a test may first store settings or change data rows,
// then opens the screen, taps or drags at stage points, and reads the carousel, the page indicator
// and the screen that follows. In the full list, tile index k stands for seed number k + 1, with
// player1 the woman and player2 the man. Settings and rows are prepared before open(), which
// starts the application when none is running. Texts are read from art made by halfArt(), not from
// the baked tiles.
constexpr const char* kSlam = "au2012";

class SlamMenu2012Test : public SlamsTest {
  protected:
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("SlamMenu2012", [](shell::App& app, const shell::ScreenArgs& args) {
            return std::make_shared<SlamMenu2012>(&app.uiTick(), &app, app.storeManager(), args.slamId);
        });
    }
    // Starts an application when none is running and otherwise goes on in the current one. A test
    // that needs a fresh start therefore calls closeApp() first, while open("fr2012") can follow
    // directly from the slam list.
    SlamMenu2012& open(const std::string& slamId = kSlam) {
        if (!app) makeApp();
        app->showSlam2012(slamId);
        settle();
        auto* menu = screen<SlamMenu2012>();
        EXPECT_TRUE(menu) << current();
        return *menu;
    }
    // Null for an index outside the carousel, so callers may ask for the neighbours of the first
    // and last tile without checking the ends themselves.
    Slam2012ItemRenderer* tile(int i) {
        auto* m = screen<SlamMenu2012>();
        if (!m || i < 0 || i >= static_cast<int>(m->menu()->itemRenderers.size())) return nullptr;
        return dynamic_cast<Slam2012ItemRenderer*>(
            m->menu()->itemRenderers[static_cast<std::size_t>(i)].get());
    }
    // The stage point at (x, y) art units from the centred tile's top-left corner.
    platform::Point onCentredTile(double x, double y) {
        auto* m = screen<SlamMenu2012>();
        const auto b = tile(m->menu()->currentItem)->getBounds(nullptr);
        // Positions inside a tile are in art units and the bounds are in stage units, so offsets
        // are multiplied by the scale: at scale 2, x = 290 lies 580 to the right of the tile's
        // left edge.
        const double s = engine::ScreenSize::scale;
        return {b.x + x * s, b.y + y * s};
    }
    std::string text(platform::DisplayObjectContainer& art, const std::string& field) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(art.getChildByName(field));
        return tf ? tf->text() : "<none>";
    }
    // The seed handed to the draw screen, or null while another screen is current. Null therefore
    // means that nobody was chosen.
    const data::SeedConfig* chosen() const {
        return lastShown() && current() == "SlamDraw" ? lastShown()->seed.get() : nullptr;
    }
};

TEST_F(SlamMenu2012Test, EachTileShowsTheWomanAndTheManOfOneSeedNumber) {
    auto& m = open();
    // The tiles out of view bake one a frame once the carousel rests.
    stepMs(1000);
    const auto women = seeds(kSlam, "female"), men = seeds(kSlam, "male");
    // Asserted, not just expected, because the loop below indexes the women and the tiles up to
    // 15.
    ASSERT_EQ(women.size(), 16u);
    ASSERT_EQ(m.tiles().size(), 16u);
    EXPECT_EQ(m.pageIndicator()->pageCount(), 16);
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        const auto& t = *m.tiles()[static_cast<std::size_t>(k)];
        EXPECT_EQ(t.player1.playerId, women[static_cast<std::size_t>(k)]->playerId);
        EXPECT_EQ(t.player2.playerId, men[static_cast<std::size_t>(k)]->playerId);
        EXPECT_EQ(t.trophy, "melbournePark");
        // Each half is a button named by its player.
        ASSERT_TRUE(tile(k));
        EXPECT_EQ(tile(k)->topHalf()->name(), t.player1.playerId);
        EXPECT_EQ(tile(k)->bottomHalf()->name(), t.player2.playerId);
    }
    // halfArt() returns the art before it is baked, so its fields can still be found by name. Tile
    // index 2 holds seed 3, hence the "3. " in front of the name.
    auto art =
        Slam2012ItemRenderer::halfArt(true, m.tiles()[2]->player1, std::nullopt, "melbournePark", nullptr);
    EXPECT_EQ(text(*art, "fullName"), "3. " + women[2]->player->fullName);
    // The character took the placeholder's place.
    EXPECT_FALSE(art->getChildByName("character"));
}

TEST_F(SlamMenu2012Test, AHalfShowsTheRoundReachedTheTitlesOfAChampionOrADash) {
    const auto women = seeds(kSlam, "female"), men = seeds(kSlam, "male");
    struct Case {
        std::optional<int> roundsWon;
        int timesWon;
        const char* message;
        bool champion;
    };
    // No record and a stored -1 both read as a dash. From 0 on, the message names the round
    // reached by winning that many: 0 gives LAST 16, 1 QUARTER-FINAL and 3 FINAL. With 4 the title
    // is won, and the number shown comes from timesWon.
    const Case cases[] = {
        {std::nullopt, 0, "Best: -", false}, {-1, 0, "Best: -", false},
        {0, 0, "Best: LAST 16", false},      {1, 0, "Best: QUARTER-FINAL", false},
        {3, 0, "Best: FINAL", false},        {4, 1, "Titles: 1", true},
        {4, 7, "Titles: 7", true},
    };
    // Case i goes to seed i + 1, to the woman for an even i and to the man for an odd one: case 5
    // is the man seeded 6, case 6 the woman seeded 7. The checks below pick the half by the same
    // parity, so the two must change together. The first case stores nothing, to test a player
    // without a record.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].roundsWon)
            storeBest(kSlam, (i % 2 ? men : women)[i]->playerId, *cases[i].roundsWon, cases[i].timesWon);
    auto& m = open();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.message);
        const auto& t = *m.tiles()[i];
        const bool top = i % 2 == 0;
        const auto& seed = top ? t.player1 : t.player2;
        const auto& best = top ? t.best1 : t.best2;
        // A stored -1 still counts as a record here, although its message is the same dash as for
        // none.
        EXPECT_EQ(best.has_value(), c.roundsWon.has_value());
        auto art = Slam2012ItemRenderer::halfArt(top, seed, best, t.trophy, nullptr);
        EXPECT_EQ(text(*art, "message"), c.message);
        auto trophy = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("trophy"));
        // A plain half yields no trophy clip, so the pointer is null for it and the label may be
        // read for champions alone.
        EXPECT_EQ(static_cast<bool>(trophy), c.champion);
        if (c.champion) {
            EXPECT_EQ(trophy->currentLabel(), "melbournePark");
            EXPECT_EQ(text(*art, "champion1"), "CHAMPION");
            EXPECT_EQ(text(*art, "champion2"), "CHAMPION");
        }
    }
}

TEST_F(SlamMenu2012Test, TheStoredPositionOpensItsTileOnlyWhenItIsOneOfThem) {
    struct Case {
        double stored;
        int opens;
    };
    // With 16 tiles the valid positions are 0 to 15. The cases take both ends, the values just
    // outside them (-1 and 16) and one far off (40); those outside open the first tile.
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{16, 0}, Case{40, 0}, Case{3, 3}, Case{15, 15}}) {
        SCOPED_TRACE(c.stored);
        // The running application has to be closed before the store, or open() would go on in it
        // instead of starting anew with the new position.
        closeApp();
        settings().store(data::Id::slamAus2012MenuPosition, c.stored);
        auto& m = open();
        EXPECT_EQ(m.menu()->currentItem, c.opens);
        EXPECT_EQ(m.pageIndicator()->currentPage(), c.opens);
    }
    // Leaving by the back button remembers the centred tile; the other slams keep their own.
    closeApp();
    settings().store(data::Id::slamAus2012MenuPosition, 5);
    open();
    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "SlamsMenu");
    EXPECT_EQ(setting(data::Id::slamAus2012MenuPosition), 5);
    EXPECT_EQ(setting(data::Id::slamFra2012MenuPosition), 0);
    open("fr2012");
    EXPECT_EQ(screen<SlamMenu2012>()->menu()->currentItem, 0);
}

TEST_F(SlamMenu2012Test, EachHalfChoosesItsPlayerAndTheTileEndsAtItsBottom) {
    const auto women = seeds(kSlam, "female"), men = seeds(kSlam, "male");
    const double s = engine::ScreenSize::scale;
    struct Case {
        double y;             // art units below the tile's top
        const char* chooses;  // "top", "bottom" or nobody
    };
    // The halves meet at 220 art units: 218 still belongs to the woman and 222 to the man. 438
    // lies just inside the lower edge at 440.
    for (const Case c : {Case{20, "top"}, Case{218, "top"}, Case{222, "bottom"}, Case{438, "bottom"}}) {
        SCOPED_TRACE(c.y);
        closeApp();
        // Clears the screens recorded for the previous case, so chosen() can't answer with an old
        // seed.
        shown.clear();
        settings().store(data::Id::slamAus2012MenuPosition, 4);
        open();
        const auto at = onCentredTile(290, c.y);
        host->tap(at.x, at.y);
        host->step(2);
        settle();
        ASSERT_TRUE(chosen());
        const auto& expected = std::string(c.chooses) == "top" ? women[4] : men[4];
        EXPECT_EQ(chosen()->playerId, expected->playerId);
        // Tile index 4 holds seed 5, since indexes start at 0 and seed numbers at 1.
        EXPECT_EQ(chosen()->seed, 5);
        EXPECT_EQ(chosen()->slamId, kSlam);
        EXPECT_EQ(chosen()->gender, expected->gender);
        // Choosing writes no record (the draw's matches do) and remembers the tile.
        EXPECT_TRUE(stores->progressStore->retrieveAllSlam(kSlam).empty());
        EXPECT_EQ(setting(data::Id::slamAus2012MenuPosition), 4);
    }
    // Below 440 the tile takes no tap.
    closeApp();
    settings().store(data::Id::slamAus2012MenuPosition, 0);
    open();
    auto* bottom = tile(0)->bottomHalf().get();
    for (double y : {436.0, 444.0}) {
        const auto at = onCentredTile(290, y);
        bool hits = false;
        // The hit may be something inside the button, so the walk goes up through the parents to
        // see whether the button is among them.
        for (const platform::DisplayObject* o = host->stage().hitTest(at.x, at.y); o; o = o->parent())
            hits = hits || o == bottom;
        // 436 must land on the bottom half and 444 must miss it, which puts the edge between the
        // two.
        EXPECT_EQ(hits, y < 440) << y << " at scale " << s;
    }
}

// Only the tiles in view are baked when the menu shows; a quick long drag never brings an empty
// tile into view, and the rest are baked once the carousel rests.
TEST_F(SlamMenu2012Test, TheTilesInViewAreAlwaysBaked) {
    auto& m = open();
    // Looks at the middle tile and its neighbour on either side. At the ends tile() returns null
    // and that side is skipped: with tile 0 in the middle, 0 and 1 are checked.
    auto inViewBaked = [&] {
        const int middle = m.menu()->middleItem();
        for (int i = middle - 1; i <= middle + 1; ++i)
            if (tile(i) && !tile(i)->built()) return false;
        return true;
    };
    EXPECT_TRUE(inViewBaked());
    const double s = engine::ScreenSize::scale;
    const auto from = onCentredTile(500, 100);
    // With 580 art units from tile to tile, 1500 is about 2.6 tiles, so tiles that were out of
    // view at the start come in. This is why the middle tile must be 2 or more afterwards.
    host->drag(from, {from.x - 1500 * s, from.y}, 2);
    // The check runs after each step, as a tile that is empty for a single frame would not show in
    // the end state.
    for (int frame = 0; frame < 120; ++frame) {
        host->step();
        ASSERT_TRUE(inViewBaked()) << "frame " << frame << ", tile " << m.menu()->middleItem();
    }
    EXPECT_GE(m.menu()->middleItem(), 2);
    stepMs(1000);
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(tile(i) && tile(i)->built()) << i;
}

TEST_F(SlamMenu2012Test, ADragScrollsTheCarouselAndChoosesNobody) {
    auto& m = open();
    const double s = engine::ScreenSize::scale;
    const auto from = onCentredTile(400, 100);
    // 700 art units are more than the 580 of one tile, so the carousel must leave tile 0. The
    // press begins on a player's half, which must not count as a tap on it.
    host->drag(from, {from.x - 700 * s, from.y}, 12);
    // Leaves time for the carousel to come to rest before its position is compared with that of a
    // whole tile.
    stepMs(6000);
    EXPECT_EQ(current(), "SlamMenu2012");
    EXPECT_FALSE(chosen());
    EXPECT_GE(m.menu()->currentItem, 1);
    EXPECT_EQ(m.pageIndicator()->currentPage(), m.menu()->currentItem);
    // It rests on a tile.
    EXPECT_NEAR(m.menu()->scrollPos(), m.menu()->currentItem * 580 * s, 0.5);
}

TEST_F(SlamMenu2012Test, BackLeadsToTheSlamList) {
    open();
    back();
    settle();
    EXPECT_EQ(current(), "SlamsMenu");
}

// One way to break the data and what is left of it. A tile needs both players, so losing one of
// them costs the whole tile: 16 becomes 15.
struct BrokenRows {
    const char* what;
    const char* sql;
    std::size_t tiles;
    int missingSeed;  // the seed number without a tile, 0 for none
};

class SlamMenu2012BrokenRows : public SlamMenu2012Test, public ::testing::WithParamInterface<BrokenRows> {};

TEST_P(SlamMenu2012BrokenRows, TheUnpairedAreLeftOutAndTheMenuStillWorks) {
    const BrokenRows& c = GetParam();
    // Has to run before open(), because the menu builds its tiles from these rows.
    onLive("players.db", c.sql);
    auto& m = open();
    ASSERT_EQ(m.tiles().size(), c.tiles);
    for (const auto& t : m.tiles()) {
        EXPECT_EQ(t->player1.seed, t->player2.seed);
        EXPECT_EQ(t->player1.gender, "female");
        EXPECT_EQ(t->player2.gender, "male");
        EXPECT_NE(t->player1.seed, c.missingSeed);
    }
    // Without tiles there is nothing to page through and the indicator is hidden, yet the back
    // button below must still work.
    EXPECT_EQ(m.pageIndicator()->visible(), c.tiles > 0);
    ASSERT_TRUE(tap("backBtn"));
    settle();
    EXPECT_EQ(current(), "SlamsMenu");
}

// The first set removes a man's seed row. The second leaves the seed row of a woman in place but
// removes the player it points to. Both cost one pair, while the third leaves no tiles. The names
// end up in the test names, so googletest needs them unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, SlamMenu2012BrokenRows,
    ::testing::Values(
        BrokenRows{"OddRows", "DELETE FROM slams WHERE slamId='au2012' AND seed=16 AND gender='male'", 15,
                   16},
        BrokenRows{
            "SeedWithoutPlayer",
            "DELETE FROM players WHERE id=(SELECT playerId FROM slams WHERE slamId='au2012' AND seed=7 "
            "AND gender='female')",
            15, 7},
        BrokenRows{"NoRows", "DELETE FROM slams WHERE slamId='au2012'", 0, 0}),
    [](const auto& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace lobwick::menus::test

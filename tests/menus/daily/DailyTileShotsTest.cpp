// Draws every daily tile state, at a phone's landscape and portrait sizes, as a sheet and in pairs
// at their own size, and the rank graphs close up, into the build tree (screenshots/daily/).
#include <gtest/gtest.h>

#include <filesystem>

#include "DailyTileFixture.h"
#include "data/config/Trophy.h"
#include "engine/display/BitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "menus/daily/DailyTileParts.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Shape.h"

namespace lobwick::menus::test {
namespace {

using engine::ScreenSize;

// Renders tiles and rank graphs to image files for a person to look at; the tests themselves fail
// only if a picture cannot be taken or art cannot be made. For every stage size, atSize() comes
// first, since the backdrop and the layout read the stage and the screen scale. Then each picture
// follows the same round: backdrop, content, a few host steps, screenshot and clear(). The stage
// and the `tiles` list are shared between pictures, so clear() has to run before the next one.
class DailyTileShots : public DailyTileTest {
  protected:
    // The order decides the place on the sheet and the number of the pair picture. The 20 states
    // make ten pairs, and a state put in the middle renumbers the pairs after it.
    std::vector<std::shared_ptr<Tile>> everyState() {
        auto f = config("thursday");
        f.forfeited = f.played = true;
        auto gold = played(config("sunday"), 1, 250, "Europe");
        gold.trophy = data::Trophy::gold;
        // A full five sets, won 6-3, 4-6, 7-6, 3-6, 6-2, to fill every score column. 14th of 250
        // lies in the graph's bronze band, between 4th and 25th.
        auto bronze = played(config("friday", 5), 14, 250, "North America", {6, 4, 7, 3, 6}, {3, 6, 6, 6, 2});
        bronze.trophy = data::Trophy::bronze;
        // Only the theme is set, with no match, so the tile for tomorrow has no players to name.
        data::DailyMatchConfig theme;
        theme.theme = "wednesday";
        auto cabinet = tileData(Tile::history);
        cabinet->goldTrophyCount = 2;
        cabinet->bronzeTrophyCount = 17;
        return {cabinet,
                tileData(Tile::history),
                tileData(Tile::yesterday, {}, true),
                tileData(Tile::tomorrow, theme),
                tileData(Tile::future, themeOnlyOf("")),
                tileData(Tile::yesterday, f),
                tileData(Tile::yesterday, played(config("monday", 1), 0, 0, "", {6}, {4})),
                tileData(Tile::yesterday, config("saturday")),
                tileData(Tile::yesterday, gold),
                tileData(Tile::yesterday, bronze),
                tileData(Tile::yesterday, played(config("special"), 40, 120, "")),
                tileData(Tile::today, config("tuesday")),
                tileData(Tile::today, config("monday", 3)),
                tileData(Tile::today, played(config("wednesday"), 3, 250, "Europe")),
                tileData(Tile::today, f),
                tileData(Tile::today, played(config("friday"), 0, 0, "")),
                tileData(Tile::tomorrow, config("tuesday")),
                tileData(Tile::tomorrow, config("sunday", 5)),
                tileData(Tile::future, config("tuesday")),
                tileData(Tile::future, themeOnlyOf("saturday"))};
    }
    // A config that carries no match. An empty theme is allowed, and everyState() uses one to draw
    // a day with no theme known.
    static data::DailyMatchConfig themeOnlyOf(const std::string& theme) {
        data::DailyMatchConfig c;
        c.theme = theme;
        return c;
    }
    // Has to be called before the tiles are added, as later children are drawn on top, and after
    // atSize(), as it takes the stage's current size.
    void backdrop() {
        auto bg = std::make_shared<platform::Shape>();
        bg->graphics().beginFill(0x2b3a55, 1);
        bg->graphics().drawRect(0, 0, host->stage().stageWidth(), host->stage().stageHeight());
        host->stage().addChild(bg);
    }
    // Disposes the tiles before they leave the stage, and empties the list so that TearDown does
    // not dispose them again. Children are taken from index 0 until none is left, which also
    // removes the backdrop and the sheet.
    void clear() {
        for (auto& t : tiles)
            t->dispose();
        tiles.clear();
        while (host->stage().numChildren() > 0)
            host->stage().removeChildAt(0);
    }
};

// Two wide stages and one tall one, so both layouts below are drawn. The stage size is part of the
// picture's file name, which keeps the sizes apart.
constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {640, 1136}, {2732, 2048}};

TEST_F(DailyTileShots, EveryState) {
    for (auto [sw, sh] : kSizes) {
        atSize(sw, sh);
        const double w = host->stage().stageWidth(), h = host->stage().stageHeight();
        const double s = ScreenSize::scale;
        const double tw = DailyChallengeItemRenderer::tileWidth * s,
                     th = DailyChallengeItemRenderer::tileHeight * s;
        // Built anew for each size, because the end times count from the current moment. The sheet
        // and the pairs then share the same data objects.
        auto states = everyState();

        // The sheet: every state at once, scaled to the stage.
        backdrop();
        const int cols = w > h ? 5 : 4;
        // Rounds up, so a last row that is not full still counts. The 20 states give (20 + 4) / 5
        // = 4 rows on a wide stage and (20 + 3) / 4 = 5 on a tall one.
        const int rows = (static_cast<int>(states.size()) + cols - 1) / cols;
        auto sheet = std::make_shared<platform::Sprite>();
        host->stage().addChild(sheet);
        for (std::size_t i = 0; i < states.size(); ++i) {
            // Not made with tile(), which would add it straight to the stage: here the sheet is
            // the parent, so that one scale fits them all. It still goes into `tiles`, so clear()
            // disposes it.
            auto r = std::make_shared<DailyChallengeItemRenderer>();
            // The remainder gives the column and the whole quotient the row: with 5 columns, state
            // 7 stands in column 2 of row 1, both counted from 0.
            r->setX(static_cast<double>(i % cols) * tw);
            r->setY(static_cast<double>(i / cols) * th);
            r->setTick(host->loop().uiClock().listenable());
            sheet->addChild(r);
            tiles.push_back(r);
            r->setData(states[i]);
        }
        // The smaller of the two ratios, so the grid fits both ways. The space left over is split
        // evenly on both sides below.
        const double k = std::min(w / (cols * tw), h / (rows * th));
        sheet->setScaleX(k);
        sheet->setScaleY(k);
        sheet->setX((w - cols * tw * k) / 2);
        sheet->setY((h - rows * th * k) / 2);
        host->step(3);
        EXPECT_TRUE(host->screenshot(shot("tiles-sheet")));
        clear();

        // At their own size, two at a time.
        for (std::size_t i = 0; i < states.size(); i += 2) {
            backdrop();
            for (std::size_t j = 0; j < 2 && i + j < states.size(); ++j) {
                const bool across = w > h;
                // Side by side on a wide stage and one above the other on a tall one. The pair is
                // centred as a block, so a lone last tile would stand in the first place and not
                // in the middle.
                auto r = tile(across ? (w - 2 * tw) / 2 + j * tw : (w - tw) / 2,
                              across ? (h - th) / 2 : (h - 2 * th) / 2 + j * th);
                r->setData(states[i + j]);
            }
            host->step(3);
            // The number counts pairs from 1: states 0 and 1 go into "tiles-1", 18 and 19 into
            // "tiles-10".
            EXPECT_TRUE(host->screenshot(shot("tiles-" + std::to_string(i / 2 + 1))));
            clear();
        }
    }
}

TEST_F(DailyTileShots, RankGraphsCloseUp) {
    for (auto [sw, sh] : kSizes) {
        atSize(sw, sh);
        const double w = host->stage().stageWidth(), h = host->stage().stageHeight();
        backdrop();
        const double s = ScreenSize::scale;
        // The current graph at 1st, 3rd, 25th, 26th and 250th of 250, then the older one at 1st, 6th, 11th
        // of 11.
        struct G {
            const char* cls;
            const char* theme;
            double y;
        };
        const G graphs[] = {{"DCTileGraph", "monday", dailyTile::graphNeedleY(1, 250)},
                            {"DCTileGraph", "tuesday", dailyTile::graphNeedleY(3, 250)},
                            {"DCTileGraph", "wednesday", dailyTile::graphNeedleY(25, 250)},
                            {"DCTileGraph", "thursday", dailyTile::graphNeedleY(26, 250)},
                            {"DCTileGraph", "friday", dailyTile::graphNeedleY(250, 250)},
                            {"DCTileGraphOld", "saturday", dailyTile::oldGraphNeedleY(1, 11)},
                            {"DCTileGraphOld", "sunday", dailyTile::oldGraphNeedleY(6, 11)},
                            {"DCTileGraphOld", "special", dailyTile::oldGraphNeedleY(11, 11)}};
        const int n = static_cast<int>(std::size(graphs));
        // Each graph gets a slot of 110 by 220 art units, so the eight need 880 by 220. The
        // tighter direction sets the scale, and 0.95 leaves a small margin.
        const double k = std::min(w / (n * 110.0 * s), h / (220.0 * s)) * 0.95;
        for (int i = 0; i < n; ++i) {
            auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                platform::ArtLibrary::create(graphs[i].cls));
            ASSERT_TRUE(art);
            dailyTile::placeNeedle(*art, graphs[i].theme, graphs[i].y);
            auto b = std::make_shared<engine::BitmapSprite>(art, k);
            // Spreads the slots evenly about the middle: with eight graphs the offsets run from
            // -3.5 to 3.5 slots, or -385 to 385 units before scaling.
            b->setX(w / 2.0 + (i - (n - 1) / 2.0) * 110 * s * k);
            // The needle moves up from the graph's origin, so the origin goes 90 units below the
            // middle. A needle at -163 then stands 73 units above it, which keeps the graph
            // roughly centred.
            b->setY(h / 2.0 + 90 * s * k);
            host->stage().addChild(b);
        }
        host->step(2);
        EXPECT_TRUE(host->screenshot(shot("tiles-graphs")));
        clear();
    }
}

}  // namespace
}  // namespace lobwick::menus::test

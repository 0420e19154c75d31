#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/components/match/Scoreboard.h"
#include "engine/core/EntityCreator.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"
#include "support/engine/MatchWorldFixture.h"
#include "support/engine/ScoringTestMatch.h"

namespace lobwick::engine::testing {
namespace {

// In stage pixels, for the board's picture over the columns from `left` to `right`: the lowest
// row down to which it is opaque in every column (what lies behind it above cannot be seen), and
// the lowest row it draws anything on, its shadow included.
struct Cover {
    double opaque;
    double drawn;
};

Cover coverOf(const UpdateableBitmapSprite& image, double left, double right) {
    const auto& data = *image.bitmapData();
    // The picture's own top-left, whatever its registration point.
    const double originX = image.platform::DisplayObject::x();
    const double originY = image.platform::DisplayObject::y();
    int opaque = data.height(), drawn = 0;
    const int from = std::max(0, static_cast<int>(std::floor(left - originX)));
    const int to = std::min(data.width(), static_cast<int>(std::ceil(right - originX)));
    for (int px = from; px < to; ++px) {
        int py = 0;
        while (py < data.height() && (data.getPixel32(px, py) >> 24) < 255)
            ++py;
        while (py < data.height() && (data.getPixel32(px, py) >> 24) == 255)
            ++py;
        opaque = std::min(opaque, py);
        for (int below = data.height() - 1; below >= 0; --below)
            if ((data.getPixel32(px, below) >> 24) > 0) {
                drawn = std::max(drawn, below + 1);
                break;
            }
    }
    return {originY + opaque, originY + drawn};
}

// A drawer slides 27 art units between its place under the board and its place behind it. At
// rest its words lie clear of the board's picture, shadow included, so no band of them is
// dimmed or cut; raised, they are wholly behind the opaque board, so no strip of glyphs peeks
// out below it. Every drawer, every device profile, with tall capitals and descenders.
TEST(ScoreboardDrawerLook, NoStripOfGlyphsAtRestOrBehindTheBoard) {
    const std::pair<int, int> profiles[] = {
        {1334, 750}, {640, 1136}, {2732, 2048}, {2436, 1125}, {1024, 768}};
    for (auto [w, h] : profiles) {
        ScopedScreen screen(w, h);
        IdStringsStore strings;
        ScoringTestMatch m;
        EntityCreator creator{m.bus};
        auto entity = creator.createScoreboard(*m.matchEntity, *m.config);
        Scoreboard& board = *entity->get<Scoreboard>();
        const std::pair<const char*, std::shared_ptr<UpdateableBitmapSprite>> drawers[] = {
            {"break", board.breakPoint},
            {"set", board.setPoint},
            {"match", board.matchPoint},
            {"speed", board.speedDrawer},
            {"deuce", board.deuceDrawer}};
        for (const auto& [name, drawer] : drawers) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " " + name);
            auto* art = dynamic_cast<platform::DisplayObjectContainer*>(drawer->source.get());
            ASSERT_TRUE(art);
            auto field = platform::ArtLibrary::textField(*art, "message");
            field->setText("ÉQUIPÉ 128.8 mph (2)");
            const platform::Rectangle ink = field->layout().inkBox();
            ASSERT_FALSE(ink.isEmpty());
            const double scale = ScreenSize::scale;
            const double rest = board.image->y();
            const double raised = rest - 27 * scale;
            const double left = board.image->x() + (field->x() + ink.left()) * scale;
            const double right =
                board.image->x() + (field->x() + std::min(ink.right(), field->boxWidth())) * scale;
            const Cover cover = coverOf(*board.image, left, right);
            EXPECT_GE(rest + (field->y() + ink.top()) * scale, cover.drawn);
            EXPECT_LE(raised + (field->y() + ink.bottom()) * scale, cover.opaque);
            // The words fit their box at rest: the box clips them otherwise.
            EXPECT_LE(ink.bottom(), field->boxHeight());
        }
        creator.disposeAll();
    }
}

}  // namespace
}  // namespace lobwick::engine::testing

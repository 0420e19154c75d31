#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/components/match/Scoreboard.h"
#include "engine/core/EntityCreator.h"
#include "engine/display/UpdateableBitmapSprite.h"
#include "engine/systems/ScoreboardSystem.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/engine/MatchWorldFixture.h"
#include "support/engine/ScoringTestMatch.h"

namespace lobwick::engine::testing {
namespace {

struct Profile {
    int width, height;
};
const Profile kProfiles[] = {{1334, 750}, {640, 1136}, {2732, 2048}, {2436, 1125}, {1024, 768}};

// The lowest row, in stage pixels, down to which the board's picture is opaque in every column
// from `left` to `right`: what lies behind it above that row cannot be seen.
double opaqueBottom(const UpdateableBitmapSprite& image, double left, double right) {
    const auto& data = *image.bitmapData();
    const double originX = image.platform::DisplayObject::x();
    const double originY = image.platform::DisplayObject::y();
    int lowest = data.height();
    for (int px = std::max(0, int(std::floor(left - originX)));
         px < std::min(data.width(), int(std::ceil(right - originX))); ++px) {
        int py = 0;
        while (py < data.height() && (data.getPixel32(px, py) >> 24) < 255)
            ++py;
        while (py < data.height() && (data.getPixel32(px, py) >> 24) == 255)
            ++py;
        lowest = std::min(lowest, py);
    }
    return originY + lowest;
}

TEST(ScoreboardDrawerLook, TheSpeedDrawerHiddenBehindTheBoardShowsNoGlyph) {
    for (const Profile& p : kProfiles) {
        SCOPED_TRACE(std::to_string(p.width) + "x" + std::to_string(p.height));
        ScopedScreen screen(p.width, p.height);
        IdStringsStore strings;
        ScoringTestMatch m;
        EntityCreator creator{m.bus};
        auto entity = creator.createScoreboard(*m.matchEntity, *m.config);
        Scoreboard& board = *entity->get<Scoreboard>();
        auto root = std::make_shared<platform::Sprite>();
        root->addChild(board.image);
        m.engine.addSystem(std::make_shared<ScoreboardSystem>(m.bus), 7);
        m.engine.addEntity(entity);
        m.participants->server->state()->serveSpeed = 128.8;
        m.engine.update(1.0 / 60);
        ASSERT_EQ(board.drawer, board.speedDrawer);

        auto* art = dynamic_cast<platform::DisplayObjectContainer*>(board.speedDrawer->source.get());
        ASSERT_TRUE(art);
        auto field = platform::ArtLibrary::textField(*art, "message");
        const platform::Rectangle ink = field->layout().inkBox();
        const double scale = ScreenSize::scale;
        // Raised by the slide distance, as when it comes out and just before it goes.
        const double hiddenY = board.image->y() - 27 * scale;
        const double inkTop = hiddenY + (field->y() + ink.y) * scale;
        const double inkBottom = hiddenY + (field->y() + ink.bottom()) * scale;
        const double left = board.speedDrawer->x() + (field->x() + ink.x) * scale;
        const double right = board.speedDrawer->x() + (field->x() + ink.right()) * scale;
        const double covered = opaqueBottom(*board.image, left, right);
        std::printf("%dx%d scale %.3f ink %.1f..%.1f covered to %.1f\n", p.width, p.height, scale, inkTop,
                    inkBottom, covered);
        EXPECT_LE(inkBottom, covered);
        creator.disposeAll();
    }
}

}  // namespace
}  // namespace lobwick::engine::testing

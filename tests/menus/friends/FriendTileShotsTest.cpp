// Draws every kind of friend-challenge tile, at a phone's landscape and portrait sizes, as a sheet
// and in pairs at their own size, into the build tree (screenshots/friends/).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "FriendTileFixture.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/Shape.h"
#include "support/display/PictureBytes.h"
#include "support/net/LoopbackServer.h"

namespace lobwick::menus::test {
namespace {

using engine::ScreenSize;

// Adds pictures served from this machine, a model for each look a tile can have, and the means to
// fill, draw and empty the stage several times within one test.
class FriendTileShots : public FriendTileTest {
  protected:
    void SetUp() override {
        FriendTileTest::SetUp();
        for (auto [path, colour] :
             {std::pair{"/you.png", 0xFF3D7DD8u}, std::pair{"/friend.png", 0xFFD8823Du}})
            server.get(path, [png = lobwick::test::pngOf(96, 96, colour)](const httplib::Request&,
                                                                          httplib::Response& res) {
                res.set_content(png, "image/png");
            });
    }

    std::vector<std::shared_ptr<Tile>> everyKind() {
        // Changes the challenge it is given and hands the same one back. Challenges that do not
        // pass through here keep the pictures they were made with.
        auto pictured = [this](std::shared_ptr<data::QuickChallenge> c) {
            c->you->imageUrl = server.url("/you.png");
            c->friend_->imageUrl = server.url("/friend.png");
            return c;
        };
        // The three words are the state of the challenge, then that of the user and of the friend;
        // together they decide which kind of tile is drawn.
        auto active = pictured(challenge("inprogress", "challenged", "played"));
        played(*active->friend_, 6, 4, 0xe53935, 0x212121);
        active->difficulty = 7;
        active->venue = "rolandGarros";
        auto plain = challenge("inprogress", "challenging", "challenged");
        plain->difficulty = 1;
        plain->venue = "melbournePark";
        auto pending = pictured(challenge("inprogress", "played", "challenged"));
        played(*pending->you, 6, 3, 0x7e57c2, 0xffca28);
        pending->venue = "flushingMeadows";
        // A result of 0 and 0 in the standard colours, to be seen beside the pending tile above,
        // which has a real score and colours of its own.
        auto nil = challenge("inprogress", "played", "challenged");
        played(*nil->you, 0, 0, kStandardHigh, kStandardLow);
        nil->difficulty = 4;
        auto done = pictured(challenge("complete", "winner", "loser"));
        played(*done->you, 6, 2);
        played(*done->friend_, 6, 4);
        done->difficulty = 8;
        auto cancelled = challenge("cancelled", "played", "cancelled");
        // Names far longer than a tile has room for, so that the picture shows how they are
        // shortened.
        cancelled->you->name = "Maximiliana Wolkenstein-Overbeck";
        cancelled->friend_->name = "Bartholomew Featherstonehaugh";
        return {history(0, 1, 0), history(27, 14, 3), tileOf(Tile::newChallenge),
                tileOf(active),   tileOf(plain),      tileOf(pending),
                tileOf(nil),      tileOf(done),       tileOf(cancelled)};
    }
    // Has to be called before the tiles are added, since later children are drawn on top. It
    // covers the stage at its current size, and clear() removes it with the rest.
    void backdrop() {
        auto bg = std::make_shared<platform::Shape>();
        bg->graphics().beginFill(0x2b3a55, 1);
        bg->graphics().drawRect(0, 0, host->stage().stageWidth(), host->stage().stageHeight());
        host->stage().addChild(bg);
    }
    void clear() {
        // Tiles are disposed of while still on the stage; after that everything else goes too, the
        // sheet and backdrop included. Index 0 is removed each time because the remaining children
        // move down.
        for (auto& t : tiles)
            t->dispose();
        tiles.clear();
        while (host->stage().numChildren() > 0)
            host->stage().removeChildAt(0);
    }
    // Frames until the pictures have come.
    void loadPictures() {
        // The pictures come over a real connection, which stepping the app's clock does not wait
        // for. 100 rounds with a sleep of 2 ms give them at least 200 ms of real time, with a
        // frame after each pause to take them in.
        for (int i = 0; i < 100; ++i) {
            host->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::filesystem::path shot(const std::string& name) const {
        const auto dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "friends";
        std::filesystem::create_directories(dir);
        // The size goes into the name, so the second size does not overwrite the first:
        // "tiles-sheet" on a stage of 1334 by 750 becomes tiles-sheet-1334x750.png.
        const auto w = static_cast<int>(host->stage().stageWidth());
        const auto h = static_cast<int>(host->stage().stageHeight());
        return dir / (name + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }

    lobwick::test::LoopbackServer server;
};

constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {640, 1136}};

TEST_F(FriendTileShots, EveryKind) {
    for (auto [sw, sh] : kSizes) {
        atSize(sw, sh);
        const double w = host->stage().stageWidth(), h = host->stage().stageHeight();
        // Read again for each size, after atSize(), so that the tile measures below belong to the
        // stage now in use.
        const double s = ScreenSize::scale;
        const double tw = FriendChallengeItemRenderer::tileWidth * s,
                     th = FriendChallengeItemRenderer::tileHeight * s;
        auto kinds = everyKind();

        // The sheet: every kind at once, scaled to the stage.
        backdrop();
        const int cols = 3;
        // Rounds up, so that a last row that is only partly filled still counts: 9 kinds in 3
        // columns give (9 + 2) / 3 = 3 rows, and 10 would give 4.
        const int rows = (static_cast<int>(kinds.size()) + cols - 1) / cols;
        auto sheet = std::make_shared<platform::Sprite>();
        host->stage().addChild(sheet);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // Made by hand because tile() would put the renderer on the stage itself, and here it
            // must be a child of the sheet to be scaled with it. Adding it to "tiles" lets clear()
            // dispose of it.
            auto r = std::make_shared<FriendChallengeItemRenderer>();
            // Tile 5 goes to column 5 % 3 = 2 and row 5 / 3 = 1.
            r->setX(static_cast<double>(i % cols) * tw);
            r->setY(static_cast<double>(i / cols) * th);
            r->setTick(host->loop().uiClock().listenable());
            sheet->addChild(r);
            tiles.push_back(r);
            r->setData(kinds[i]);
        }
        // The smaller ratio makes the sheet fit both ways, and the space left over is split
        // evenly. A sheet of 1500 by 1000 on a stage of 1334 by 750 would get min(0.889, 0.75) =
        // 0.75, so it would be 1125 wide and start at x = 104.5 and y = 0.
        const double k = std::min(w / (cols * tw), h / (rows * th));
        sheet->setScaleX(k);
        sheet->setScaleY(k);
        sheet->setX((w - cols * tw * k) / 2);
        sheet->setY((h - rows * th * k) / 2);
        loadPictures();
        EXPECT_TRUE(host->screenshot(shot("tiles-sheet")));
        clear();

        // At their own size, two at a time.
        for (std::size_t i = 0; i < kinds.size(); i += 2) {
            backdrop();
            // The second condition covers an odd number of kinds: with 9, the last round has i = 8
            // and draws one tile, in the left place. The pictures are numbered i / 2 + 1, so that
            // one is tiles-5.
            for (std::size_t j = 0; j < 2 && i + j < kinds.size(); ++j) {
                auto r = tile((w - 2 * tw) / 2 + static_cast<double>(j) * tw, (h - th) / 2);
                r->setData(kinds[i + j]);
            }
            loadPictures();
            EXPECT_TRUE(host->screenshot(shot("tiles-" + std::to_string(i / 2 + 1))));
            clear();
        }
    }
}

}  // namespace
}  // namespace lobwick::menus::test

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "support/RunTool.h"

namespace fs = std::filesystem;
using lobwick::platform::BitmapData;

namespace {

lobwick::test::ToolRun run(const std::string& args) {
    return lobwick::test::runTool(LOBWICK_MENUVIEW, args);
}

}  // namespace

// Headless, the carousel demo draws the stage; after a scripted fling it rests on a tile further on.
TEST(MenuView, DrawsTheCarouselAndAFlingComesToRestOnATile) {
    const fs::path dir = fs::path(LOBWICK_BINARY_DIR) / "test-output" / "menuview";
    fs::create_directories(dir);
    // The UI scale of a 1334x750 stage at 326 dpi: 750 / 640.
    const double pitch = 580 * 750.0 / 640.0;
    struct Case {
        std::string args;
        int width, height;
        bool flung;
    };
    for (const Case& c : {Case{"", 1334, 750, false}, Case{"--drag", 1334, 750, true},
                          Case{"--screen 2732x2048 --dpi 264", 2732, 2048, false}}) {
        const std::string out = (dir / "carousel.png").string();
        fs::remove(out);
        const auto r = run("--demo carousel " + c.args + " --out '" + out + "'");
        ASSERT_EQ(r.status, 0) << c.args << r.output;
        EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
        int item = -1;
        double offset = -1;
        ASSERT_EQ(std::sscanf(r.output.substr(r.output.find(" item ")).c_str(), " item %d offset %lf", &item,
                              &offset),
                  2)
            << r.output;
        auto frame = BitmapData::decodePng(out);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->width(), c.width);
        EXPECT_EQ(frame->height(), c.height);
        // The middle tile is drawn at the stage's centre, opaque.
        EXPECT_EQ(frame->getPixel32(c.width / 2, c.height / 2) >> 24, 0xFFu);
        if (c.flung) {
            EXPECT_GE(item, 1) << r.output;
            EXPECT_NEAR(offset, item * pitch, 0.06) << r.output;
        } else if (c.width == 1334) {
            EXPECT_EQ(item, 0);
            EXPECT_EQ(offset, 0);
        }
    }
}

TEST(MenuView, RefusesAnUnknownDemoOrScreen) {
    EXPECT_NE(run("--demo nothing --out /dev/null").status, 0);
    EXPECT_EQ(run("--demo carousel --screen huge --out /dev/null").status, 2);
}

// The sample tile's art: the face clip with a frame per sample, and the two texts the tile fills.
TEST(MenuView, TheSampleTileArtHasItsFacesAndTexts) {
    auto art = lobwick::platform::ArtLibrary::createContainer("SampleTile");
    auto face = std::dynamic_pointer_cast<lobwick::platform::MovieClip>(art->getChildByName("face"));
    ASSERT_TRUE(face);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(face->frameOfLabel("tile" + std::to_string(i)), i);
    EXPECT_TRUE(art->getChildByName("title"));
    EXPECT_TRUE(art->getChildByName("caption"));
    EXPECT_NEAR(art->getBounds(art.get()).width, 580, 1);
}

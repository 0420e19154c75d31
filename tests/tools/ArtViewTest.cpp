/*
 * Tests a command-line art renderer from outside, by its exit status and the PNG files it writes.
 * Each test builds an argument string, runs the tool through run() and, where the picture matters,
 * decodes the file again to check its size and pixels. Both tests write to the same output
 * directory under the build tree, with different file names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/display/BitmapData.h"
#include "support/RunTool.h"

namespace fs = std::filesystem;
using lobwick::platform::BitmapData;

namespace {

// The tool's exit status.
int run(const std::string& args) {
    return lobwick::test::runTool(LOBWICK_ARTVIEW, args).status;
}

}  // namespace

TEST(ArtView, RendersClassesToAPngAtTheRequestedScale) {
    const fs::path dir = fs::path(LOBWICK_BINARY_DIR) / "test-output" / "artview";
    fs::create_directories(dir);
    const std::string one = (dir / "one.png").string(), two = (dir / "two.png").string();
    ASSERT_EQ(run("StandardButtonUp --out '" + one + "'"), 0);
    ASSERT_EQ(run("StandardButtonUp --scale 2 --out '" + two + "'"), 0);
    auto a = BitmapData::decodePng(one), b = BitmapData::decodePng(two);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Two pixels of slack leave room for rounding to whole pixels: if the first picture is 101
    // wide, 200 to 204 pass.
    EXPECT_NEAR(b->width(), 2 * a->width(), 2);
    EXPECT_NEAR(b->height(), 2 * a->height(), 2);
    // Alpha is the top byte of the pixel, so the shift by 24 leaves 0 for clear and 0xFF for
    // opaque.
    EXPECT_EQ(a->getPixel32(0, 0) >> 24, 0u);                                // transparent around the art
    EXPECT_EQ(a->getPixel32(a->width() / 2, a->height() / 2) >> 24, 0xFFu);  // opaque button face

    const std::string row = (dir / "row.png").string();
    ASSERT_EQ(run("StandardButtonUp StandardButtonDown StandardButtonGrey --out '" + row + "'"), 0);
    auto r = BitmapData::decodePng(row);
    ASSERT_NE(r, nullptr);
    // Strictly more than three single widths, so the row must hold more than one button.
    EXPECT_GT(r->width(), 3 * a->width());
}

TEST(ArtView, ReportsMissingArtAndBadOptionsButNeverCrashes) {
    const fs::path dir = fs::path(LOBWICK_BINARY_DIR) / "test-output" / "artview";
    fs::create_directories(dir);
    const std::string png = (dir / "missing.png").string();
    // A file left by an earlier run would let the exists check below pass without anything being
    // drawn.
    fs::remove(png);
    // The status is 1 even though a picture is written, so a script can't mistake the placeholder
    // for success.
    EXPECT_EQ(run("NoSuchClass --out '" + png + "'"), 1);
    EXPECT_TRUE(fs::exists(png));                                         // the placeholder is still drawn
    EXPECT_EQ(run("StandardButtonUp --frame 3 --out '" + png + "'"), 1);  // not a timeline
    // The last two checks accept any non-zero status, while the art problems above must give
    // exactly 1.
    EXPECT_NE(run("StandardButtonUp"), 0);                                // --out is required
    EXPECT_NE(run("StandardButtonUp --scale 0 --out '" + png + "'"), 0);
}

/*
 * Runs the match viewer as a separate program and judges it by its exit status and the PNG it
 * writes. The drawing tests delete the old picture, run the tool, then decode the new file and
 * check its size, and for the first frame a few pixels too.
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
    return lobwick::test::runTool(LOBWICK_MATCHVIEW, args).status;
}

}  // namespace

TEST(MatchView, WritesTheFirstFrameAtTheDeviceSize) {
    const fs::path dir = fs::path(LOBWICK_BINARY_DIR) / "test-output" / "matchview";
    fs::create_directories(dir);
    struct Case {
        std::string args;
        // The size expected of the PNG, which is landscape even where the arguments give portrait.
        int width, height;
    };
    for (const Case& c :
         {Case{"--venue park", 1334, 750}, Case{"--venue queens --screen 2436x1125 --dpi 458", 2436, 1125},
          // A resolution given in portrait is the same landscape stage.
          Case{"--venue park --screen 640x1136", 1136, 640}}) {
        const std::string out = (dir / "first.png").string();
        // Without this a picture left by an earlier run could satisfy the checks below.
        fs::remove(out);
        ASSERT_EQ(run(c.args + " --out '" + out + "'"), 0) << c.args;
        auto frame = BitmapData::decodePng(out);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->width(), c.width);
        EXPECT_EQ(frame->height(), c.height);
        // The top byte of a pixel is its alpha, so 0xFF means fully opaque.
        EXPECT_EQ(frame->getPixel32(c.width / 2, c.height / 2) >> 24, 0xFFu) << "the court fills the frame";
        // Samples the middle of the lower part, row 656 of 750, which must not be plain opaque
        // white.
        EXPECT_NE(frame->getPixel32(c.width / 2, c.height * 7 / 8), 0xFFFFFFFFu) << c.args << ": blank below";
    }
}

// A scripted user plays the tutorial up to each card; the card is drawn over the court.
TEST(MatchView, PlaysTheTutorialUpToEachCard) {
    const fs::path dir = fs::path(LOBWICK_BINARY_DIR) / "test-output" / "matchview";
    fs::create_directories(dir);
    for (int step : {1, 5}) {
        const std::string out = (dir / ("tutorial" + std::to_string(step) + ".png")).string();
        fs::remove(out);
        ASSERT_EQ(run("--tutorial --step " + std::to_string(step) + " --out '" + out + "'"), 0) << step;
        auto frame = BitmapData::decodePng(out);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->width(), 1334);
    }
    // A step past the last card must fail; any status but zero will do here.
    EXPECT_NE(run("--tutorial --step 6 --out /dev/null"), 0);
}

// Bad values must give status 2 exactly, not just any failure.
TEST(MatchView, RefusesAnUnknownVenueOrScreen) {
    EXPECT_EQ(run("--venue nowhere --out /dev/null"), 2);
    EXPECT_EQ(run("--screen wide --out /dev/null"), 2);
}

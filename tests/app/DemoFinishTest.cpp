/*
 * Checks the --demo-finish option at two levels: the text alone through FinishDemo::parse, then
 * whole command lines run in this process by runProgram. The table settles which mode, result and
 * count go together, and the run that follows expects one picture for each moment. CommandLine
 * lets a malformed value through, so the refusal shows only in runProgram's status and error
 * output.
 */
#include "app/DemoFinish.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/Program.h"
#include "platform/display/BitmapData.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

// A count left out reads as 0, so slam:lost and quick:lost:0 both give n 0. The upper bound
// depends on the mode: worldDom takes 3 but not 4, tutorial takes 1 but not 2.
TEST(DemoFinish, ParsesModeResultAndCount) {
    struct Case {
        const char* text;
        bool ok;
        const char* mode;
        bool won;
        int n;
    } cases[] = {
        {"worldDom:won:3", true, "worldDom", true, 3},
        {"slam:lost", true, "slam", false, 0},
        {"tutorial:won:1", true, "tutorial", true, 1},
        {"quick:lost:0", true, "quick", false, 0},
        {"club", false, "", false, 0},
        {"club:draw", false, "", false, 0},
        {"tennis:won", false, "", false, 0},
        {"slam:won:5", false, "", false, 0},
        {"worldDom:won:4", false, "", false, 0},
        {"club:won:1", false, "", false, 0},
        {"tutorial:won:2", false, "", false, 0},
        {"slam:won:", false, "", false, 0},
        {"slam:won:2x", false, "", false, 0},
        {"slam:won:-1", false, "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = lobwick::FinishDemo::parse(c.text);
        ASSERT_EQ(d.has_value(), c.ok);
        // The assertion above has matched d with ok, so an empty d is an expected refusal with no
        // fields to compare.
        if (!d) continue;
        EXPECT_EQ(d->mode, c.mode);
        EXPECT_EQ(d->won, c.won);
        EXPECT_EQ(d->n, c.n);
    }
}

TEST(DemoFinish, WritesAScreenshotOfEachMomentAndRefusesABadMode) {
    const lobwick::test::TempDir dir("demo-finish");
    const std::string base = (dir / "slam").string();
    lobwick::CommandLine cl;
    const char* argv[] = {"lobwick",    "--headless",   "--demo-finish",
                          "slam:won:2", "--screenshot", base.c_str()};
    ASSERT_FALSE(cl.parse(6, argv));
    testing::internal::CaptureStdout();
    EXPECT_EQ(lobwick::runProgram(cl), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("slam-card.png"), std::string::npos) << out;
    for (const char* moment : {"card", "end", "post"}) {
        // With base ending in slam, the first name is slam-card.png.
        auto picture = lobwick::platform::BitmapData::decodePng(base + "-" + moment + ".png");
        ASSERT_TRUE(picture) << moment;
        EXPECT_EQ(picture->width(), 1334);
        EXPECT_EQ(picture->height(), 750);
    }

    lobwick::CommandLine bad;
    const char* argv2[] = {"lobwick", "--headless", "--demo-finish", "slam:maybe"};
    ASSERT_FALSE(bad.parse(4, argv2));
    testing::internal::CaptureStderr();
    EXPECT_EQ(lobwick::runProgram(bad), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("MODE:won|lost"), std::string::npos);
}

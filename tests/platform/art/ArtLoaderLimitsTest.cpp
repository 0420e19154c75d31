/*
 * Feeds the art loader files with extreme nesting, frame counts, numbers and error counts, and
 * checks that it refuses them with a precise reason. Small builders generate the SVG text, and a
 * table pairs each text with the expected message and line number. The loop writes a case to a
 * temporary package root, creates and draws it, jumps to the last frame of a clip, then reads the
 * captured log. Line numbers in the table depend on the exact line breaks that the builders emit.
 */
#include "platform/art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/files/Paths.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace lobwick::platform;

namespace {

// Joins n pieces, and passes the index from 0 so that a piece can number itself.
std::string repeat(int n, const std::function<std::string(int)>& piece) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += piece(i);
    return s;
}

std::string svg(const std::string& body, const std::string& rootAttrs = "") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\"" + rootAttrs + ">\n" + body +
           "</svg>\n";
}

// A timeline of `frames` frames, each held `hold` ticks, one per line.
std::string timeline(int frames, const std::string& hold) {
    return svg(repeat(frames,
                      [&](int i) {
                          // Frames follow each other without gaps: with a hold of 100000 they
                          // start at 1, 100001 and 200001. The hold is text so that it can also be
                          // malformed. For "1e300" stoll reads just the 1, giving frames 1 and 2,
                          // while the attribute keeps the full text.
                          return "<g data-frame=\"" + std::to_string(1 + i * std::stoll(hold)) +
                                 "\" data-hold=\"" + hold + "\"><rect width=\"4\" height=\"4\"/></g>\n";
                      }),
               " data-timeline=\"true\"");
}

// Files that would crash or stall a loader that trusted them: each loads with a logged reason that
// names the file and the line, the rest of the art still draws, and nothing is left unbounded.
TEST(ArtLoaderLimits, RefusesWhatWouldCrashOrStallItWithAReasonNamingTheFileAndLine) {
    const lobwick::test::TempDir root("art-limits");
    fs::create_directories(root / "assets" / "art");
    paths::clearPackageRoots();
    paths::addPackageRoot(root.path());
    ArtLibrary::clearCache();

    struct Case {
        std::string name, text, reason, line;
    };
    const std::string good = "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/>\n";
    const Case cases[] = {
        {"DeepNesting",
         svg(good + repeat(3000, [](int) { return "<g>\n"; }) + good +
             repeat(3000, [](int) { return "</g>"; }) + "\n"),
         "nested deeper than 100 levels", "line 102:"},
        {"HoldsOverflowAnInt", timeline(21480, "100000"), "the file's timelines pass 10000 frames",
         "line 2:"},
        {"HoldsThatStall", timeline(300, "100000"), "the file's timelines pass 10000 frames", "line 2:"},
        {"ManyHeldTimelines",
         svg(repeat(30,
                    [](int i) {
                        return "<g data-name=\"c" + std::to_string(i) +
                               "\" data-timeline=\"true\"><g data-frame=\"1\" data-hold=\"1000\"/></g>\n";
                    })),
         "the file's timelines pass 10000 frames", "line 12:"},
        {"HugeHold", timeline(2, "1e300"), "data-hold must be a whole number", "line 2:"},
        {"HugeFrameNumber", svg("<g data-frame=\"1e300\">" + good + "</g>\n", " data-timeline=\"true\""),
         "frame number 1e300 where 1 was expected", "line 2:"},
        {"HugeRect", svg(good + "<rect width=\"1e308\" height=\"1e308\"/>\n"),
         "bad number in width=\"1e308\"", "line 3:"},
        {"InfiniteCoordinate", svg(good + "<circle cx=\"inf\" r=\"nan\"/>\n"), "bad number in cx=\"inf\"",
         "line 3:"},
        {"HugePath", svg(good + "<path d=\"M0 0 L1e308 1e308 Z\"/>\n"), "bad numbers for path command 'L'",
         "line 3:"},
        {"GrowingPath",
         svg(good + "<path d=\"M0 0" + repeat(200, [](int) { return " l900000 0"; }) + "\"/>\n"),
         "geometry out of range", "line 3:"},
        {"HugeScale", svg(good + "<g transform=\"scale(1e300)\">" + good + "</g>\n"), "bad transform",
         "line 3:"},
        {"ScalesThatMultiply",
         svg(good + repeat(20, [](int) { return "<g transform=\"scale(1000)\">\n"; }) + good +
             repeat(20, [](int) { return "</g>"; }) + "\n"),
         "transform out of range", "line 5:"},
        {"ErrorFlood", svg(good + repeat(40000, [](int) { return "<blink/>\n"; })),
         "more than 100 errors; the rest of the file is not read", "line 103:"},
    };
    for (const Case& c : cases) {
        std::ofstream(root / "assets" / "art" / (c.name + ".svg"), std::ios::binary) << c.text;
        LogCapture logs;
        // Times creation, drawing and the jump together. The figure is only printed, so a slow
        // machine does not fail the test.
        const auto start = std::chrono::steady_clock::now();
        DisplayObjectPtr art = ArtLibrary::create(c.name);
        ASSERT_NE(art, nullptr) << c.name;
        BitmapData picture(100, 100);
        picture.draw(*art);
        // Seeks to the far end of the timeline, where an unlimited frame count would cost the
        // most.
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(art)) clip->gotoAndStop(clip->totalFrames());
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("[ art limits ] %-20s %8.1f ms  %zu log lines\n", c.name.c_str(), ms,
                    logs.lines().size());

        const std::string where = (root / "assets" / "art" / (c.name + ".svg")).string() + ": " + c.line;
        EXPECT_TRUE(logs.contains(c.reason, LogLevel::Error)) << c.name;
        EXPECT_TRUE(logs.contains(where, LogLevel::Error)) << c.name << ": expected " << where;
        // A full flood gives 100 errors and one closing message, 101 lines, so the bound leaves
        // room for one more.
        EXPECT_LE(logs.lines().size(), 102u) << c.name;
        EXPECT_TRUE(ArtLibrary::has(c.name)) << c.name << ": the rest of the file is still drawn";
    }
    // Roots and cache belong to the process, so later tests must not find this temporary directory
    // in them.
    paths::clearPackageRoots();
    ArtLibrary::clearCache();
}

}  // namespace

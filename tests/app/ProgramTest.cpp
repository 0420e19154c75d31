/*
 * Tests the program at two levels: by calling runProgram in this process on a parsed command line,
 * and by starting the built executable and reading its exit status and output. The in-process
 * tests read what a run leaves behind: stdout, a JSON trace, a PNG, the global random source. The
 * bench test compares the printed figure names, in order, with a full expected list. Exit status
 * is 0 for success, 1 for a run that failed and 2 for a refused command line.
 */
#include "app/Program.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "support/RunTool.h"
#include "support/TempDir.h"

#include <string>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/display/BitmapData.h"
#include "platform/random/RandomSource.h"

namespace fs = std::filesystem;

// Virtual time makes the end of the run exact enough to check: the trace's last time follows from
// the frame count and frame time, not from how long the run took.
TEST(Program, PrintsTheVersionAndRunsTheHeadlessFramesOnVirtualTime) {
    const lobwick::test::TempDir dir("program");
    lobwick::CommandLine cl;
    // The two null slots, 9 and 11, take paths known only at run time. They must be filled before
    // parse reads the array.
    const char* argv[] = {"lobwick", "--headless", "--frames", "30",    "--frame-time",  "0.02",
                          "--seed",  "7",          "--trace",  nullptr, "--storage-dir", nullptr};
    std::string trace = (dir / "trace.jsonl").string(), storage = (dir / "data").string();
    argv[9] = trace.c_str();
    argv[11] = storage.c_str();
    ASSERT_FALSE(cl.parse(12, argv));

    testing::internal::CaptureStdout();
    EXPECT_EQ(lobwick::runProgram(cl), 0);
    // The whole of stdout is compared, so any further line printed by a plain headless run fails
    // here.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), lobwick::versionString() + "\n");

    std::ifstream in(trace);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    // The application's records lie between the run's first and last.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front()["type"], "start");
    EXPECT_EQ(lines.front()["seed"], 7);
    EXPECT_EQ(lines.back()["type"], "end");
    EXPECT_EQ(lines.back()["frames"], 30);
    // 30 frames of 0.02 s make 0.6 s; the tolerance allows for rounding in binary fractions.
    EXPECT_NEAR(lines.back()["t"].get<double>(), 0.6, 1e-9);

    // --seed selects the seeded engine.
    lobwick::platform::SeededRandomSource reference(7);
    // Matches only if the global source stands at the start of seed 7's sequence after the run, so
    // a draw taken from it during the 30 frames would shift this value.
    EXPECT_EQ(lobwick::platform::random(), reference.next());
}

TEST(Program, DeviceProfileSetsTheStageAndTheScreenshotShowsIt) {
    const lobwick::test::TempDir dir("program-shot");
    const fs::path shot = dir / "shot.png";
    lobwick::CommandLine cl;
    // Named strings, because argv keeps only their c_str pointers and a temporary would be gone
    // before parse runs.
    const std::string out = shot.string(), storage = (dir / "data").string();
    const char* argv[] = {"lobwick",      "--headless", "--frames",      "2",
                          "--screen",     "320x200",    "--dpi",         "160",
                          "--screenshot", out.c_str(),  "--storage-dir", storage.c_str()};
    ASSERT_FALSE(cl.parse(12, argv));
    testing::internal::CaptureStdout();
    EXPECT_EQ(lobwick::runProgram(cl), 0);
    testing::internal::GetCapturedStdout();
    // Reading the file back through the decoder checks that it is a valid PNG as well as its size.
    auto picture = lobwick::platform::BitmapData::decodePng(out);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 320);
    EXPECT_EQ(picture->height(), 200);

    // A screenshot that cannot be written fails the run.
    lobwick::CommandLine bad;
    // The directory does not exist, so the frame is run but its picture has nowhere to go. The run
    // then returns 1 instead of 0.
    const char* argv2[] = {
        "lobwick",       "--headless",   "--frames", "1", "--screenshot", "/nonexistent/dir/x.png",
        "--storage-dir", storage.c_str()};
    ASSERT_FALSE(bad.parse(8, argv2));
    testing::internal::CaptureStdout();
    EXPECT_EQ(lobwick::runProgram(bad), 1);
    testing::internal::GetCapturedStdout();
}

// Only the names, their order and the form of each value are checked. The times themselves vary
// with the machine and are not compared.
TEST(Program, BenchPrintsEachHeadlineFigureInMillisecondsAndSucceeds) {
    lobwick::CommandLine cl;
    const char* argv[] = {"lobwick", "--headless", "--bench", "--screen", "640x360"};
    ASSERT_FALSE(cl.parse(5, argv));
    // These fields are set directly after parsing, and the low counts keep the bench short. The
    // two bench screens come back below as the prefixes 480x320 and 512x384, while 640x360 comes
    // from --screen.
    cl.benchTicks = 3;
    cl.benchFrames = 2;
    cl.benchMatchGames = 1;
    cl.benchSaves = 2;
    cl.benchScreens = {{480, 320, 163}, {512, 384, 132}};
    // The bench starts this executable for the figures that need a process of their own.
    cl.benchProgram = LOBWICK_PROGRAM;
    testing::internal::CaptureStdout();
    EXPECT_EQ(lobwick::runProgram(cl), 0);
    std::istringstream out(testing::internal::GetCapturedStdout());

    std::string line;
    ASSERT_TRUE(std::getline(out, line));
    EXPECT_EQ(line, lobwick::versionString());
    std::vector<std::string> names;
    // Each bench screen's figures are led by its size; match start's phases are indented under it.
    static const std::regex figure("^([0-9x]* ?[a-z ',()-]+): [0-9]+\\.[0-9]{3} ms$");
    // Ratios have two decimals and an x, as in 1.25x.
    static const std::regex ratio("^([0-9x]+ [a-z ]+): [0-9]+\\.[0-9]{2}x$");
    // Memory figures have one decimal and end in MiB; the size in front is required here, unlike
    // in the pattern for times.
    static const std::regex memory("^([0-9x]+ [a-z ]+): [0-9]+\\.[0-9] MiB$");
    for (std::smatch m; std::getline(out, line);) {
        // Evaluation stops at the first pattern that matches, so m holds that pattern's groups.
        // From "480x320 match tick: 1.234 ms" the first group is "480x320 match tick", which is
        // the name kept.
        ASSERT_TRUE(std::regex_match(line, m, figure) || std::regex_match(line, m, ratio) ||
                    std::regex_match(line, m, memory))
            << line;
        names.push_back(m[1]);
    }
    // The expected names are built in print order, since the comparison at the end is by position.
    // These first four carry no size.
    std::vector<std::string> expected = {
        "start-up to the match's first frame, art from the cache", "start-up to the splash's first frame",
        "splash's first frame to the first screen, its frames' work", "longest frame to the first screen"};
    // The menus, each opened and the carousels dragged, in the order the probe visits them.
    for (const char* name : {"dragged hub, mean frame",
                             "dragged hub, longest frame",
                             "opening the credits, its frames' work to its first frame",
                             "opening the credits, its longest frame",
                             "opening world domination, its frames' work to its first frame",
                             "opening world domination, its longest frame",
                             "dragged world domination, mean frame",
                             "dragged world domination, longest frame",
                             "opening the slam draw, its frames' work to its first frame",
                             "opening the slam draw, its longest frame",
                             "opening the hub, its frames' work to its first frame",
                             "opening the hub, its longest frame",
                             "opening the club, its frames' work to its first frame",
                             "opening the club, its longest frame",
                             "dragged club, mean frame",
                             "dragged club, longest frame",
                             "play to the match's first frame, the club's first match, its frames' work",
                             "match start within it, its longest frame (the world begun behind the card)",
                             "the ladder's tap to the card's play button, its longest frame",
                             "peak memory of the application after every screen and a match"})
        expected.push_back(std::string("640x360 ") + name);
    // Every screen change the tour makes, on a fresh install, in the tour's order.
    for (const char* screen : {"a fresh install's first screen",
                               "the club",
                               "the swipe tutorial",
                               "the club",
                               "the hub",
                               "world domination",
                               "the hub",
                               "the daily challenge",
                               "the daily challenge history",
                               "the daily challenge",
                               "the hub",
                               "the slams",
                               "a first edition slam menu",
                               "the slams",
                               "a second edition slam intro",
                               "a second edition slam menu",
                               "a second edition slam intro",
                               "a later edition slam intro",
                               "a later edition slam menu",
                               "the slam draw",
                               "a later edition slam menu",
                               "the slams",
                               "the hub",
                               "the friend challenge login",
                               "the friend challenge login failure",
                               "the friend challenge hub",
                               "the friend challenge history",
                               "the friend challenge hub",
                               "the friend picker",
                               "the opponent picker",
                               "the friend challenge hub",
                               "the hub",
                               "the credits",
                               "the hub"})
        expected.push_back(std::string("640x360 screen change to ") + screen + ", its longest frame");
    // The two leading spaces are part of the printed name. With the space added after the size, a
    // phase line has three: "480x320   systems".
    const char* phases[] = {"  courts and clips queued", "  systems", "  court pictures waited for",
                            "  entities, players' clips waited for"};
    // The loop variable is a string, not a character pointer, so that plus joins text.
    for (const std::string size : {"480x320", "512x384"}) {
        // A first start in a process of its own, then the match probe's start from its cache.
        expected.push_back(size + " match start, empty cache (bakes the art)");
        // The phases are listed twice for each size, once under the start that bakes the art and
        // once under the start from the cache.
        for (const char* phase : phases)
            expected.push_back(size + " " + phase);
        expected.push_back(size + " peak memory of a first start");
        expected.push_back(size + " match start, from the cache");
        for (const char* phase : phases)
            expected.push_back(size + " " + phase);
        for (const char* name : {"match tick", "frame render", "match tick and frame render", "frame copy",
                                 "match tick and frame render to frame copy", "peak memory of a match"})
            expected.push_back(size + " " + name);
    }
    expected.insert(expected.end(), {"saved match write", "saved match write cpu time", "saved match restore",
                                     "auto-play match, art from the cache"});
    // Comparing whole lists makes a missing, extra, repeated or moved figure fail. A new bench
    // figure therefore needs its name added above at the place where it is printed.
    EXPECT_EQ(names, expected);
}

// Starts the real executable, since the exit status and the message are what a caller of the
// program sees.
TEST(Program, RefusesABadCommandLineWithStatusTwoAndSaysWhy) {
    struct Case {
        std::string args, message;
    };
    // Several cases sit just past a limit: 18446744073709551616 is 2^64, one more than 64 bits
    // hold, and 16385 is one over the largest side. The twenty-digit side must give the range
    // message too, not wrap round to some accepted number. In "--frames 0 --seed" the last option
    // lacks its value.
    for (const Case& c : {
             Case{"--bogus", "The following argument was not expected: --bogus"},
             Case{"stray", "The following argument was not expected: stray"},
             Case{"--frames 0 --seed", "--seed: 1 required"},
             Case{"--dpi abc", "--dpi: abc is not a whole number"},
             Case{"--dpi 5000", "--dpi: 5000 is not from 50 to 1000"},
             Case{"--frame-time fast", "--frame-time: fast is not a number"},
             Case{"--frames 1.5", "--frames: 1.5 is not a whole number"},
             Case{"--seed -1", "--seed: -1 is negative"},
             Case{"--seed 18446744073709551616", "--seed: 18446744073709551616 is beyond 64 bits"},
             Case{"--screen 16385x100", "--screen: 16385x100: each side is from 10 to 16384"},
             Case{"--screen 99999999999999999999x100", "each side is from 10 to 16384"},
             Case{"--screen wide", "--screen: wide is not WxH"},
         }) {
        const auto run = lobwick::test::runTool(LOBWICK_PROGRAM, "--headless " + c.args);
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        // A substring search, so the program may print other text around the message.
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
        // A run prints the version, as the first test shows, so its absence tells that the program
        // stopped before running.
        EXPECT_EQ(run.output.find(lobwick::versionString()), std::string::npos) << c.args << ": ran anyway";
    }
    // The edges themselves are accepted.
    for (const char* args : {"--seed 0", "--seed 18446744073709551615", "--screen 16384x10", "--dpi 50"}) {
        // With no frames to run, the exit status reflects whether the value was accepted.
        // 18446744073709551615 is 2^64 - 1, the largest seed, and 16384x10 has one side at each
        // limit.
        const auto run =
            lobwick::test::runTool(LOBWICK_PROGRAM, std::string("--headless --frames 0 ") + args);
        EXPECT_EQ(run.status, 0) << args << "\n" << run.output;
    }
    // Asking for help also ends without a run, but it is no error, so the status is 0 and not 2.
    EXPECT_EQ(lobwick::test::runTool(LOBWICK_PROGRAM, "--help").status, 0);
}

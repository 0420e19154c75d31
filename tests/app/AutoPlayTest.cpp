/*
 * Plays seeded matches in this process through the command line parser and runProgram, then checks
 * the statistics printed to standard output. The tallies are read back by name and must add up to
 * the points asked for. Bad combinations of options are checked on the parser alone.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "support/TempDir.h"

namespace {

std::string autoplay(const char* points, const char* seed, const std::string& storage) {
    lobwick::CommandLine cl;
    const char* argv[] = {"lobwick", "--headless", "--autoplay",    "--points",     points,
                          "--seed",  seed,         "--storage-dir", storage.c_str()};
    EXPECT_FALSE(cl.parse(9, argv));
    testing::internal::CaptureStdout();
    EXPECT_EQ(lobwick::runProgram(cl), 0);
    return testing::internal::GetCapturedStdout();
}

// The newline before the name keeps "faults" from matching the "double faults" line. A missing
// figure gives -1, so the later checks for at least 0 prove that the line was printed.
int figure(const std::string& out, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex("\n" + name + ": ([0-9]+)\n"))) return -1;
    return std::stoi(m[1]);
}

TEST(AutoPlay, PlaysTheAskedPointsAndTellsEveryOutcomeTheSameWayForASeed) {
    const lobwick::test::TempDir dir("autoplay");
    const std::string storage = (dir / "data").string();
    const std::string out = autoplay("40", "11", storage);
    // Both runs share one storage directory, so what the first leaves there must not change the
    // second.
    EXPECT_EQ(out, autoplay("40", "11", storage));
    EXPECT_NE(out, autoplay("40", "12", storage));
    EXPECT_EQ(figure(out, "points"), 40);
    // A point ends in exactly one of these five ways, so their sum is the number of points.
    int decided = 0;
    for (const char* kind : {"aces", "winners", "outs", "nets", "double faults"})
        decided += figure(out, kind);
    EXPECT_EQ(decided, 40);
    for (const char* kind : {"faults", "lets", "re-tosses", "server won"})
        EXPECT_GE(figure(out, kind), 0) << kind;
    // The histogram's counts add up to the points.
    std::regex row("\n +([0-9]+) +([0-9]+) #*");
    // The second column is the count: a row "3 5 #####" adds 5. The pattern stops before the
    // line's end, leaving that newline to start the next row's match.
    int histogram = 0;
    for (std::sregex_iterator it(out.begin(), out.end(), row), end; it != end; ++it)
        histogram += std::stoi((*it)[2]);
    EXPECT_EQ(histogram, 40);
}

TEST(AutoPlay, IsAHeadlessRunAndCountsPointsFromOne) {
    // Refused in turn: automatic play without headless, points without automatic play, and zero
    // points.
    for (auto argv : {std::vector<const char*>{"lobwick", "--autoplay"},
                      std::vector<const char*>{"lobwick", "--headless", "--points", "5"},
                      std::vector<const char*>{"lobwick", "--headless", "--autoplay", "--points", "0"}}) {
        lobwick::CommandLine cl;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(cl.parse(static_cast<int>(argv.size()), argv.data()), 2) << argv.back();
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
    }
}

}  // namespace

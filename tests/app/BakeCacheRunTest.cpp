#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "support/RunTool.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using lobwick::test::runTool;
using lobwick::test::shellQuoted;

namespace {

std::size_t entries(const fs::path& dir) {
    std::size_t n = 0;
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            n += e.path().extension() == ".bake";
    return n;
}

std::size_t occurrences(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

// What the program printed, without the leak checker's summary of a sanitized build.
std::string programLines(const std::string& output) {
    const auto summary = output.find("\n-----");
    return summary == std::string::npos ? output : output.substr(0, summary + 1);
}

// A point of a seeded match, its art baked or read from the cache at `cacheDir`.
lobwick::test::ToolRun playPoint(const fs::path& storage, const fs::path& cacheDir) {
    return runTool(LOBWICK_PROGRAM, "--headless --mute --seed 11 --autoplay --points 1 --storage-dir " +
                                        shellQuoted(storage.string()) + " --cache-dir " +
                                        shellQuoted(cacheDir.string()));
}

TEST(BakeCacheRun, ASecondStartReadsTheArtFromTheCacheAndPlaysTheSame) {
    const lobwick::test::TempDir dir("bake-cache-run");
    const fs::path cache = dir / "cache";
    const auto first = playPoint(dir / "data", cache);
    ASSERT_EQ(first.status, 0) << first.output;
    // The two court pictures (their blurred copies are made after the start), both players' 13
    // clips of the start and the rally, and the two clips the point's end showed (the winner's won, the
    // loser's lost), which the main thread waits for; the other late clips may still be queued when the run
    // ends.
    const std::size_t stored = entries(cache);
    EXPECT_GE(stored, 30u);
    EXPECT_LE(stored, 36u);
    const auto second = playPoint(dir / "data", cache);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(programLines(second.output), programLines(first.output));
    EXPECT_GE(entries(cache), stored);
}

// One of the bench's probes, its art baked into or read from `cacheDir`.
lobwick::test::ToolRun benchProbe(const char* probe, const fs::path& storage, const fs::path& cacheDir) {
    const std::string name(probe, std::string_view(probe).find('='));
    ::setenv(name.c_str(), probe + name.size() + 1, 1);
    auto run = runTool(LOBWICK_PROGRAM, "--headless --mute --screen 480x320 --seed 11 --storage-dir " +
                                            shellQuoted(storage.string()) + " --cache-dir " +
                                            shellQuoted(cacheDir.string()));
    ::unsetenv(name.c_str());
    return run;
}

// The bench's first start leaves in the cache all a user's first match does, the rally clips and the
// clips shown after a point (both baked after the start) included, so its match probe, which reports
// a start from the cache, bakes nothing.
TEST(BakeCacheRun, TheBenchsFirstStartStoresEveryPictureItsMatchFromTheCacheReads) {
    const lobwick::test::TempDir dir("bake-cache-run");
    const fs::path cache = dir / "cache";
    const auto first = benchProbe("LOBWICK_BENCH_FIRST_START=1", dir / "data", cache);
    ASSERT_EQ(first.status, 0) << first.output;
    // The two court pictures and both players' 17 clips.
    EXPECT_EQ(entries(cache), 36u) << first.output;
    const auto match = benchProbe("LOBWICK_BENCH_MATCH=600,2", dir / "data", cache);
    ASSERT_EQ(match.status, 0) << match.output;
    EXPECT_NE(match.output.find("480x320 peak memory of a match"), std::string::npos) << match.output;
    EXPECT_EQ(entries(cache), 36u);
}

TEST(BakeCacheRun, ACacheDirectoryThatCannotBeMadeIsLoggedOnceAndTheMatchPlaysTheSame) {
    const lobwick::test::TempDir dir("bake-cache-run");
    std::ofstream(dir / "file") << "x";
    const auto baked = playPoint(dir / "data", "");
    ASSERT_EQ(baked.status, 0) << baked.output;
    const auto fallback = playPoint(dir / "data", dir / "file" / "cache");
    ASSERT_EQ(fallback.status, 0) << fallback.output;
    EXPECT_EQ(occurrences(fallback.output, "baking without a disk cache"), 1u) << fallback.output;
    // Apart from that one line, the run is the run without a cache.
    std::istringstream lines(programLines(fallback.output));
    std::string rest;
    for (std::string line; std::getline(lines, line);)
        if (line.find("baking without a disk cache") == std::string::npos) rest += line + "\n";
    EXPECT_EQ(rest, programLines(baked.output));
}

}  // namespace

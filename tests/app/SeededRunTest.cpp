// The same seed and script played twice on fresh storage give the same run, frame for frame: the
// swipe tutorial and the guided match the application builds draw from the seeded source, whether
// their art is baked afresh or read from the cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using lobwick::test::runTool;
using lobwick::test::shellQuoted;

// Through the tutorial into the first guided match, and a few of its points.
constexpr const char* kScript =
    "wait-screen TutorialView 600\n"
    "wait-shown yesButton 300\n"
    "tap yesButton\n"
    "frames 60\n"
    "wait-shown yesButton 6000\n"
    "tap yesButton\n"
    "frames 60\n"
    "wait-screen GameView\n"
    "wait-shown playBtn 300\n"
    "tap playBtn\n"
    "frames 1500\n";

// The run's trace without what identifies one play rather than its content (a fresh id each
// match), nor the leak checker's summary of a sanitized build.
std::string trace(const std::string& output) {
    static const std::regex playId("(^|\n)play: [^\n]*");
    std::string lines = output.substr(0, output.find("\n-----"));
    return std::regex_replace(lines, playId, "$1play: <id>");
}

lobwick::test::ToolRun play(const fs::path& storage, const fs::path& cache, const fs::path& script) {
    return runTool(LOBWICK_PROGRAM,
                   "--headless --mute --autoplay --seed 3 --trace screens,analytics --storage-dir " +
                       shellQuoted(storage.string()) + " --cache-dir " + shellQuoted(cache.string()) +
                       " --script " + shellQuoted(script.string()));
}

TEST(SeededRun, TheSameSeedAndScriptGiveTheSameTraceWithAColdOrAWarmArtCache) {
    const lobwick::test::TempDir dir("seeded-run");
    const fs::path script = dir / "session.txt", cache = dir / "cache";
    std::ofstream(script) << kScript;
    const auto cold = play(dir / "first", cache, script);
    ASSERT_EQ(cold.status, 0) << cold.output;
    ASSERT_TRUE(fs::is_directory(cache));
    const auto warm = play(dir / "second", cache, script);
    ASSERT_EQ(warm.status, 0) << warm.output;
    // The run reached the match and played points in it.
    EXPECT_NE(cold.output.find("new match: tutorial"), std::string::npos) << cold.output;
    EXPECT_NE(cold.output.find("saved: points"), std::string::npos) << cold.output;
    EXPECT_EQ(trace(warm.output), trace(cold.output));
}

}  // namespace

#include "Program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/random/RandomSource.h"

namespace fs = std::filesystem;

TEST(Program, PrintsTheVersionAndRunsTheHeadlessFramesOnVirtualTime) {
    fs::path dir = fs::temp_directory_path() / "lobwick-program-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    lobwick::CommandLine cl;
    const char* argv[] = {"lobwick", "--headless", "--frames", "30",    "--frame-time",  "0.02",
                          "--seed",  "7",          "--trace",  nullptr, "--storage-dir", nullptr};
    std::string trace = (dir / "trace.jsonl").string(), storage = (dir / "data").string();
    argv[9] = trace.c_str();
    argv[11] = storage.c_str();
    ASSERT_FALSE(cl.parse(12, argv));

    testing::internal::CaptureStdout();
    EXPECT_EQ(lobwick::runProgram(cl), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), lobwick::versionString() + "\n");

    std::ifstream in(trace);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["type"], "start");
    EXPECT_EQ(lines[0]["seed"], 7);
    EXPECT_EQ(lines[1]["type"], "end");
    EXPECT_EQ(lines[1]["frames"], 30);
    EXPECT_NEAR(lines[1]["t"].get<double>(), 0.6, 1e-9);

    // --seed selects the seeded engine.
    lobwick::platform::SeededRandomSource reference(7);
    EXPECT_EQ(lobwick::platform::random(), reference.next());
    fs::remove_all(dir);
}

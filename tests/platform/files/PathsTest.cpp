#include "platform/files/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using namespace lobwick::platform;

namespace {

bool has(const std::vector<fs::path>& roots, const fs::path& root) {
    return std::find(roots.begin(), roots.end(), root) != roots.end();
}

TEST(Paths, OnlyAProgramOfTheBuildTreeReadsTheBuildsAndTheSourceTreesFiles) {
    const fs::path buildPackage = LOBWICK_PACKAGE_DIR;
    const fs::path sourceRoot = fs::path(LOBWICK_SOURCE_ASSETS).parent_path();

    auto inBuild = paths::packageRootsOf(fs::path(LOBWICK_BINARY_DIR) / "lobwick");
    EXPECT_TRUE(has(inBuild, buildPackage));
    EXPECT_TRUE(has(inBuild, sourceRoot));

    auto installed = paths::packageRootsOf("/opt/lobwick/bin/lobwick");
    EXPECT_EQ(installed, (std::vector<fs::path>{"/opt/lobwick/bin/package", "/opt/lobwick/share/lobwick"}));

    // A folder that only begins with the build tree's name is not inside it.
    auto beside = paths::packageRootsOf(fs::path(std::string(LOBWICK_BINARY_DIR) + "-copy") / "lobwick");
    EXPECT_FALSE(has(beside, buildPackage));
    EXPECT_FALSE(has(beside, sourceRoot));

    EXPECT_TRUE(has(paths::packageRoots(), buildPackage)) << "the test program runs in its build tree";
}

}  // namespace

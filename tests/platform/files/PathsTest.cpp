/*
 * Checks where a program looks for its package files and how private directories are made. The
 * first part passes program paths to packageRootsOf and inspects the roots it returns. The rest
 * creates directories under a scratch directory and reads their modes back, with the process umask
 * and the program-wide storage directory as shared state that the tests put back or replace when
 * done.
 */
#include "platform/files/Paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "support/TempDir.h"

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
    // The whole list is compared, so the order counts too: the folder beside the program comes
    // before the shared one.
    EXPECT_EQ(installed, (std::vector<fs::path>{"/opt/lobwick/bin/package", "/opt/lobwick/share/lobwick"}));

    // A folder that only begins with the build tree's name is not inside it.
    auto beside = paths::packageRootsOf(fs::path(std::string(LOBWICK_BINARY_DIR) + "-copy") / "lobwick");
    EXPECT_FALSE(has(beside, buildPackage));
    EXPECT_FALSE(has(beside, sourceRoot));

    EXPECT_TRUE(has(paths::packageRoots(), buildPackage)) << "the test program runs in its build tree";
}

// The mask keeps the nine rwx bits and drops set-id and sticky bits, which a directory can inherit
// from its parent.
fs::perms modeOf(const fs::path& p) {
    return fs::status(p).permissions() & fs::perms::all;
}

TEST(Paths, TheStorageDirectoryIsMadeForTheUserOnlyAndAnExistingOneKeepsItsMode) {
    const lobwick::test::TempDir dir("paths-private");
    const fs::perms userOnly = fs::perms::owner_all;
    // Whatever the umask, what the program makes is 0700.
    for (const mode_t mask : {mode_t{022}, mode_t{0}, mode_t{0277}}) {
        SCOPED_TRACE(mask);
        // The umask belongs to the whole process, so it is restored before anything else is
        // created. Under 0277 a plain mkdir with 0777 gives 0500, in which an ordinary user could
        // not create the next level.
        const mode_t saved = ::umask(mask);
        // A new branch for each mask, named in decimal (022 gives "made18"), so the directories
        // are really created and not found from the previous round.
        const fs::path storage = dir / ("made" + std::to_string(mask)) / "deep" / "lobwick";
        paths::setStorageDir(storage);
        EXPECT_EQ(paths::storageDir(), storage);
        ::umask(saved);
        EXPECT_EQ(modeOf(storage), userOnly);
        EXPECT_EQ(modeOf(storage.parent_path()), userOnly) << "the parents it made too";
        EXPECT_TRUE(paths::createPrivateDirectories(storage / "outbox"));
        EXPECT_EQ(modeOf(storage / "outbox"), userOnly);
    }

    // The user's own directory is left as it is, and so is the parent that existed.
    const fs::path own = dir / "own";
    fs::create_directory(own);
    // Mode 0750, wider than what the program gives its own directories, so any tightening would
    // show.
    fs::permissions(own, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    paths::setStorageDir(own);
    EXPECT_EQ(paths::storageDir(), own);
    EXPECT_EQ(modeOf(own), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_TRUE(paths::createPrivateDirectories(own / "keychain"));
    EXPECT_EQ(modeOf(own / "keychain"), userOnly);
    EXPECT_EQ(modeOf(own), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // The setting outlives this test, so it should not go on naming a path under the scratch
    // directory.
    paths::setStorageDir({});
}

TEST(Paths, AStorageDirectoryThatCannotBeMadeIsLogged) {
    const lobwick::test::TempDir dir("paths-blocked");
    std::ofstream(dir / "file") << "x";
    lobwick::platform::LogCapture logs;
    // Three ways to fail: the path is a regular file, a parent is a regular file, and the path is
    // empty.
    EXPECT_FALSE(paths::createPrivateDirectories(dir / "file"));
    EXPECT_FALSE(paths::createPrivateDirectories(dir / "file" / "below"));
    EXPECT_FALSE(paths::createPrivateDirectories({}));
    EXPECT_TRUE(logs.contains((dir / "file").string(), lobwick::platform::LogLevel::Error));
    EXPECT_TRUE(fs::is_regular_file(dir / "file")) << "nothing is replaced";
}

}  // namespace

/*
 * Runs the file and database helpers against real files in a scratch directory, then reads the
 * directory back to see what is left. Every test gets its own fixture, so the entry counts start
 * from zero. Counting entries reveals leftover temporary files that a check of the target's
 * content would miss.
 */
#include "platform/files/AtomicFile.h"
#include "platform/files/SqliteFiles.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace lobwick::platform::files;

namespace {

class FilesTest : public ::testing::Test {
  protected:
    // The unnamed stream is destroyed at the end of the statement, so the text is on disk before
    // the call under test looks for it.
    static void write(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Counts direct children only; the default-made iterator is the end marker.
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
    }

    lobwick::test::TempDir tmp{"files"};
    // Initialised from tmp, so it has to stay declared after it.
    fs::path dir = tmp.path();
};

TEST_F(FilesTest, AtomicWriteReplacesContentAndLeavesNoTempFile) {
    fs::path target = dir / "a.json";
    write(target, "old");
    writeFileAtomically(target, "new content");
    EXPECT_EQ(read(target), "new content");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FilesTest, AtomicWriteIntoMissingDirectoryThrowsAndKeepsNothing) {
    EXPECT_THROW(writeFileAtomically(dir / "missing" / "a.json", "x"), std::system_error);
    // Zero entries also means that the missing parent was not created on the way.
    EXPECT_EQ(entries(), 0u);
}

TEST_F(FilesTest, ReplaceMovesTempOverTarget) {
    write(dir / "t.tmp", "fresh");
    write(dir / "live", "stale");
    replaceFileAtomically(dir / "t.tmp", dir / "live");
    EXPECT_EQ(read(dir / "live"), "fresh");
    EXPECT_FALSE(fs::exists(dir / "t.tmp"));
}

TEST_F(FilesTest, DatabaseMoveCarriesSideFilesAndDropsTargetsStaleOnes) {
    write(dir / "daily.db", "main");
    write(dir / "daily.db-journal", "journal");
    write(dir / "130_daily.db", "older");
    write(dir / "130_daily.db-wal", "stale wal");  // would be replayed into the moved file
    moveDatabase(dir / "daily.db", dir / "130_daily.db");
    EXPECT_EQ(read(dir / "130_daily.db"), "main");
    EXPECT_EQ(read(dir / "130_daily.db-journal"), "journal");
    // The source has no -wal file to overwrite this one, so the move has to delete it.
    EXPECT_FALSE(fs::exists(dir / "130_daily.db-wal"));
    EXPECT_FALSE(fs::exists(dir / "daily.db"));
    EXPECT_FALSE(fs::exists(dir / "daily.db-journal"));
}

TEST_F(FilesTest, DatabaseMoveOfMissingFileThrowsAndKeepsTarget) {
    write(dir / "130_daily.db", "kept");
    EXPECT_THROW(moveDatabase(dir / "daily.db", dir / "130_daily.db"), std::system_error);
    // The target may not be cleared away before the source is known to exist.
    EXPECT_EQ(read(dir / "130_daily.db"), "kept");
}

TEST_F(FilesTest, RemoveDatabaseTakesSideFiles) {
    write(dir / "players.db", "x");
    write(dir / "players.db-shm", "x");
    EXPECT_TRUE(removeDatabase(dir / "players.db"));
    EXPECT_EQ(entries(), 0u);
    // Nothing is left to remove, which is reported as false and not as an error.
    EXPECT_FALSE(removeDatabase(dir / "players.db"));
}

}  // namespace

/*
 * Treats a SQLite database and its side files as one unit when moving or removing it, with the
 * side names formed by appending to the full file name.
 */
#include "platform/files/SqliteFiles.h"

#include <array>
#include <string>
#include <system_error>

namespace lobwick::platform::files {

namespace fs = std::filesystem;

namespace {
constexpr std::array<const char*, 3> kSideSuffixes{"-journal", "-wal", "-shm"};

fs::path side(const fs::path& db, const char* suffix) {
    return fs::path(db.string() + suffix);
}
}  // namespace

void moveDatabase(const fs::path& from, const fs::path& to) {
    // Checked before anything is deleted, so a missing source leaves the target and its side files
    // untouched.
    if (!fs::exists(from))
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                "move database " + from.string());
    for (const char* s : kSideSuffixes)
        fs::remove(side(to, s));
    fs::rename(from, to);
    for (const char* s : kSideSuffixes) {
        fs::path src = side(from, s);
        if (fs::exists(src)) fs::rename(src, side(to, s));
    }
}

bool removeDatabase(const fs::path& file) {
    // Removing a missing file returns false without throwing, so leftover side files are still
    // cleared.
    bool existed = fs::remove(file);
    for (const char* s : kSideSuffixes)
        fs::remove(side(file, s));
    return existed;
}

bool databaseExists(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

}  // namespace lobwick::platform::files

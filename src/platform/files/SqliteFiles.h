#pragma once

#include <filesystem>

namespace lobwick::platform::files {

// Moves a closed SQLite database with its -journal, -wal and -shm files. The target's own
// leftover side files are removed first: a stale hot journal would otherwise be rolled into the
// moved database when it is next opened. Replaces an existing target. Throws std::system_error.
void moveDatabase(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a database with its side files; true when the main file existed.
bool removeDatabase(const std::filesystem::path& file);

// True when the main file of a database exists.
bool databaseExists(const std::filesystem::path& file);

}  // namespace lobwick::platform::files

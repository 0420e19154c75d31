#pragma once

#include <filesystem>
#include <string_view>

namespace lobwick::platform::files {

// Writes bytes to a temp file beside target, flushes it to disk and renames it over target, so a
// crash leaves either the old file or the new one, never a torn mix. Throws std::system_error.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Moves a finished temp file over target the same way (fsync, rename, fsync of the directory).
// Both must be on one file system, so make the temp file in target's directory.
void replaceFileAtomically(const std::filesystem::path& temp, const std::filesystem::path& target);

// Flushes a file's data to disk. Throws std::system_error.
void syncFile(const std::filesystem::path& file);

}  // namespace lobwick::platform::files

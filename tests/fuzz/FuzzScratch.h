#pragma once

#include "data/utils/ErrorLog.h"
#include "platform/core/Log.h"
#include "platform/files/Paths.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace lobwick::fuzz {

// One scratch storage directory per fuzzing process, removed at exit: the targets write nothing
// anywhere else. Logs below errors are kept off stderr, which libFuzzer's own report needs.
inline const std::filesystem::path& scratchDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lobwick-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        platform::paths::setStorageDir(pattern);
        platform::log::setStderrLevel(platform::LogLevel::Error);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(platform::paths::storageDir(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// Empties the scratch directory and the error log's per-session memory, so no input sees what an
// earlier one left.
inline void resetScratch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scratchDir(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    data::ErrorLog::resetSession();
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// With LOBWICK_FUZZ_SEEDS=<dir> set, a target writes its seed inputs there (made by the program's
// own writers) and exits: how tests/fuzz/corpus/<name>/ was made.
inline void writeSeedsIfAsked(const std::vector<std::pair<std::string, std::string>>& seeds) {
    const char* dir = std::getenv("LOBWICK_FUZZ_SEEDS");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    for (const auto& [name, bytes] : seeds)
        writeFile(std::filesystem::path(dir) / name, bytes);
    std::printf("%zu seeds written to %s\n", seeds.size(), dir);
    std::exit(0);
}

}  // namespace lobwick::fuzz

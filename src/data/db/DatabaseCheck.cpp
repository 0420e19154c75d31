/*
 * Decides whether a database file is usable and moves a damaged one out of the way.
 * setAsideIfDamaged calls inspect, which looks at the file system first and only then opens the
 * file for SQLite's own check, and hands a Damaged verdict to moveAside. A file that merely could
 * not be read stays in place. The connection used for the check is closed when inspect returns,
 * before the move.
 */
#include "data/db/DatabaseCheck.h"

#include "data/db/SqlError.h"
#include "data/utils/TimeUtils.h"
#include "platform/core/Log.h"
#include "platform/files/SqliteFiles.h"

#include <sqlite3.h>

#include <array>
#include <system_error>

namespace lobwick::data {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLog = "Database";

// The low byte holds the primary code, so extended codes count too: 267 & 0xff is 11,
// SQLITE_CORRUPT.
bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// True when the name or any of its side files is taken.
bool taken(const fs::path& file) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as taken.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        if (fs::exists(fs::symlink_status(fs::path(file.string() + suffix), ec))) return true;
    return false;
}

}  // namespace

fs::path DatabaseCheck::damagedName(const fs::path& file, std::int64_t seconds) {
    const fs::path name = file.filename();
    // Only a .db ending is dropped: at 1700 seconds, daily.db becomes daily.damaged-1700.db, but
    // notes.txt becomes notes.txt.damaged-1700.db.
    const std::string stem = name.extension() == ".db" ? name.stem().string() : name.string();
    return file.parent_path() / (stem + ".damaged-" + std::to_string(seconds) + ".db");
}

DatabaseCheck::Result DatabaseCheck::inspect(const fs::path& file, const Opener& open) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        if (ec && ec != std::errc::no_such_file_or_directory) return {State::Unreadable, ec.message()};
        return {State::Missing, ""};
    }
    if (fs::is_directory(status)) return {State::Damaged, "a directory is in its place"};
    if (!fs::is_regular_file(status)) return {State::Damaged, "not a regular file"};
    // With a log beside an empty file, the rows are in the log.
    const auto size = fs::file_size(file, ec);
    if (!ec && size == 0) {
        const auto walSize = fs::file_size(fs::path(file.string() + "-wal"), ec);
        // A missing log sets ec and counts as empty; a log with bytes in it leads on to the SQLite
        // check.
        if (ec || walSize == 0) return {State::Empty, ""};
    }
    try {
        Database db = open ? open(file) : Database(file, OpenMode::ReadWrite);
        auto check = db.prepare("PRAGMA quick_check");
        if (!check.step()) return {State::Damaged, "the integrity check answered nothing"};
        // A sound file answers with the single row ok; otherwise the first row describes a problem
        // and serves as the reason.
        const std::string answer = check.getText(0).value_or("");
        if (answer != "ok") return {State::Damaged, "the integrity check failed: " + answer};
        return {State::Sound, ""};
    } catch (const SqlError& e) {
        // A lock held elsewhere says nothing about the content, so such codes become Unreadable
        // and the file is not moved.
        return {isDamage(e.code()) ? State::Damaged : State::Unreadable, e.what()};
    } catch (const std::exception& e) {
        // The opener's own failure (a sealed file that does not open) is the file's.
        return {State::Damaged, e.what()};
    }
}

bool DatabaseCheck::moveAside(const fs::path& file, const std::string& reason) {
    try {
        std::int64_t seconds = timestamp(Date::now());
        // Counts up until the name is free: if 1700 is taken, 1701 is tried.
        while (taken(damagedName(file, seconds)))
            ++seconds;
        const fs::path aside = damagedName(file, seconds);
        platform::files::moveDatabase(file, aside);
        platform::log::warning(kLog, file.string() + " is damaged (" + reason + "); kept as " +
                                         aside.filename().string() + ", a fresh one replaces it");
        return true;
    } catch (const std::exception& e) {
        platform::log::error(
            kLog, file.string() + " is damaged (" + reason + ") and could not be moved aside: " + e.what());
        return false;
    }
}

DatabaseCheck::State DatabaseCheck::setAsideIfDamaged(const fs::path& file, const Opener& open) {
    const Result r = inspect(file, open);
    switch (r.state) {
        case State::Missing:
        case State::Empty:
        case State::Sound:
            return r.state;
        case State::Unreadable:
            platform::log::warning(kLog,
                                   file.string() + " could not be checked (" + r.reason + "); left as it is");
            return r.state;
        case State::Damaged:
            break;
    }
    // After a successful move the path is free, so the answer is Missing; Damaged means the bad
    // file is still there.
    return moveAside(file, r.reason) ? State::Missing : State::Damaged;
}

}  // namespace lobwick::data

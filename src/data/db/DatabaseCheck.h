#pragma once

#include "data/db/Database.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace lobwick::data {

// Looks at a database file before its store opens it. A file that cannot be a sound SQLite
// database (random bytes, cut short, a directory in its place) is moved aside as
// NAME.damaged-<seconds>.db beside it, logged once, so the store starts from a fresh file and
// later writes are kept again. A sound file is never moved, and nor is one that could not be
// read for another reason (busy, no permission): it may hold rows that are still good.
class DatabaseCheck {
  public:
    enum class State {
        Missing,  // nothing there (or the damaged file was moved aside): a fresh file can go there
        // Zero bytes and no log beside: nothing to keep (a first start killed before its first
        // commit leaves this). SQLite opens it as an empty database.
        Empty,
        Sound,       // a database that passes its integrity check
        Damaged,     // damaged and still in place (it could not be moved, or was only inspected)
        Unreadable,  // could not be checked; left as it is
    };
    struct Result {
        State state = State::Missing;
        std::string reason;  // why it is damaged or unreadable
    };
    // Opens a file for the check; the encrypted store opens it its own way.
    using Opener = std::function<Database(const std::filesystem::path&)>;

    // Inspects without changing anything but what SQLite itself recovers (a hot journal).
    static Result inspect(const std::filesystem::path& file, const Opener& open = {});
    // Inspects and moves a damaged file aside; Missing when it went (or was never there).
    static State setAsideIfDamaged(const std::filesystem::path& file, const Opener& open = {});
    // Moves a file aside as damaged, with its side files, under the first free name from now on;
    // logs the reason. False (logged) when it cannot be moved.
    static bool moveAside(const std::filesystem::path& file, const std::string& reason);

    // The name a damaged NAME.db is kept under, in the same directory.
    static std::filesystem::path damagedName(const std::filesystem::path& file, std::int64_t seconds);
};

}  // namespace lobwick::data

/*
 * Holds the bare file names of the databases; they carry no directory, so a user joins one to a
 * path first, as the configuration stores do when configDb or configEncDb names their live,
 * shipped and server file alike.
 */
#pragma once

#include <string_view>

namespace lobwick::data {

// File names of the local databases.
struct StoreConfig {
    static constexpr std::string_view creditsDb = "credits.db";
    static constexpr std::string_view playersDb = "players.db";
    static constexpr std::string_view stringsDb = "strings.db";
    static constexpr std::string_view configDb = "config.db";
    static constexpr std::string_view configEncDb = "config.enc.db";
    static constexpr std::string_view settingsDb = "settings.db";
    static constexpr std::string_view statsDb = "stats.db";
    static constexpr std::string_view progressDb = "progress.db";
    static constexpr std::string_view dailyDb = "daily.db";
};

}  // namespace lobwick::data

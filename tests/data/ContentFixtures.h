/*
 * Makes the database files that the content tests put in the package or serve over HTTP, and moves
 * whole files to and from strings for comparing. Each SQL helper returns the CREATE statements of
 * one kind of database followed by the caller's rows, and makeDb runs such text into a new file.
 * The rows are appended unchecked, so they must be complete statements.
 */
#pragma once

#include "data/db/Database.h"
#include "platform/files/SqliteFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lobwick::data::test {

// A database file made from constant SQL, replacing any file there.
inline void makeDb(const std::filesystem::path& file, const std::string& sql) {
    std::filesystem::create_directories(file.parent_path());
    // An old file would make the CREATE TABLE statements fail on tables that already exist.
    platform::files::removeDatabase(file);
    Database db(file, OpenMode::Create);
    db.exec(sql);
}

// A missing file reads as an empty string, so two missing files compare equal.
inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole file and creates its directory first, since a stream does not.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes can be read
    // back at once.
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string stringsSql(const std::string& rows) {
    return "CREATE TABLE strings (id TEXT PRIMARY KEY, value TEXT);" + rows;
}

// A players database with one character per id in `players` and the given extra SQL.
inline std::string playersSql(const std::string& rows) {
    // Column names matter here: rows may name just some columns, as in (id, fullName), and the
    // rest stay null.
    return "CREATE TABLE players (id TEXT PRIMARY KEY, shortName TEXT, fullName TEXT, female BOOLEAN,"
           " leftHanded BOOLEAN, twoHandedBackhand BOOLEAN, runSpeed REAL, serveSpeed REAL, smashSpeed REAL,"
           " forehandSpeed REAL, backhandSpeed REAL, followThroughTime REAL, reactionTime REAL, accuracy "
           "INTEGER,"
           " netApproachProbability REAL, shotPlacement REAL, timingAccuracy INTEGER, hairStyle TEXT,"
           " headGear TEXT, skinColour INTEGER, hairColour INTEGER, hatColour INTEGER, kitColour INTEGER,"
           " kitSecondaryColour INTEGER, grunt TEXT);"
           "CREATE TABLE matches (id TEXT PRIMARY KEY, gameMode TEXT, level INTEGER, venueId TEXT, playerId "
           "TEXT,"
           " opponentId TEXT, numberOfSets INTEGER, numberOfGames INTEGER, endSetWhenWinMoreThanHalfGames "
           "BOOLEAN);"
           "CREATE TABLE slams (slamId TEXT, playerId TEXT, seed INTEGER, gender TEXT);"
           "CREATE TABLE friends (playerId TEXT, pack TEXT, difficulty INTEGER);" +
           rows;
}

inline std::string configSql(const std::string& rows) {
    return "CREATE TABLE config (id TEXT PRIMARY KEY, value NUMERIC);"
           "CREATE TABLE racquets (id TEXT PRIMARY KEY, name TEXT, description TEXT, highlightColour INTEGER,"
           " lowlightColour INTEGER, serveOptimalReach REAL, optimalReach REAL, maximumReach REAL,"
           " optimalWindow REAL, maximumWindow REAL, powerFactor REAL, accuracyFactor REAL, displayPower "
           "REAL,"
           " displayAccuracy REAL, level INTEGER);" +
           rows;
}

}  // namespace lobwick::data::test

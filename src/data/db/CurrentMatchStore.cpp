/*
 * Saves a CurrentMatchData as id/value rows and builds it again from them. Writes go through
 * inSavepoint, which logs a failure and answers false; markFinished and finishedPlay stay outside
 * it and let errors reach the caller. The row ids tie the parts together: matchRows and slamRows
 * write them, retrieve recognises them, and the "match" prefix decides what clearMatch removes.
 */
#include "data/db/CurrentMatchStore.h"

#include "data/db/Savepoint.h"
#include "data/db/SqlError.h"
#include "data/utils/ErrorLog.h"
#include "data/utils/StringUtils.h"
#include "platform/math/Numbers.h"

#include <string>
#include <utility>
#include <vector>

namespace lobwick::data {

namespace {
using Row = std::pair<std::string_view, std::optional<std::string>>;

// Each id here needs a branch in retrieve, which rejects a row it doesn't know. The id must also
// begin with "match", or deleteMatchRows would leave the row behind. matchResult is absent because
// only markFinished writes it.
std::vector<Row> matchRows(const CurrentMatchData& d) {
    std::vector<Row> rows{{"matchId", d.matchId},
                          {"matchGameMode", d.matchGameMode},
                          {"matchGameLevel", std::to_string(d.matchGameLevel)},
                          {"matchPlayerId", d.matchPlayerId},
                          {"matchOpponentId", d.matchOpponentId},
                          {"matchEngineState", d.matchEngineState}};
    if (d.matchPlayId) rows.emplace_back("matchPlayId", d.matchPlayId);
    return rows;
}

// The "slam" prefix keeps these rows out of deleteMatchRows, so the slam outlives the clearing of
// one of its matches.
std::vector<Row> slamRows(const CurrentMatchData& d) {
    return {{"slamId", d.slamId},
            {"slamGender", d.slamGender},
            {"slamSeed", std::to_string(d.slamSeed)},
            {"slamPlayerId", d.slamPlayerId},
            {"slamStatus", d.slamStatus}};
}

// Reads back the numbers that matchRows and slamRows write with std::to_string; a NULL value
// becomes 0.
std::int32_t decimal(const std::optional<std::string>& text) {
    return text ? platform::toInt32(StringUtils::toNumber(*text)) : 0;
}

void writeRows(Database& db, const std::vector<Row>& rows) {
    Statement& st = db.prepared("REPLACE INTO current (id,value) VALUES (:id,:value)");
    for (const auto& [id, value] : rows) {
        // SQLite refuses new bindings on a statement that has been stepped, so the reset comes
        // before each row's values.
        st.reset();
        st.bind(":id", id).bind(":value", value).run();
    }
}

// The pattern also takes matchPlayId and matchResult, so no finished mark outlives its match.
constexpr std::string_view deleteMatchRows = "DELETE FROM current WHERE id LIKE 'match%'";
constexpr std::string_view deleteRows = "DELETE FROM current";
constexpr std::string_view deleteBackup = "DELETE FROM currentBackup";
}  // namespace

CurrentMatchStore::CurrentMatchStore(std::shared_ptr<Database> connection)
    : _connection(std::move(connection)) {}

Database& CurrentMatchStore::db() {
    if (!_connection || !_connection->isOpen()) throw SqlError(21, "settings database is not open");
    return *_connection;
}

template <class Write>
bool CurrentMatchStore::inSavepoint(const char* title, Write&& write) {
    try {
        // Fetched inside the try, so a closed connection is logged and answered with false like a
        // failed write.
        Database& d = db();
        Savepoint sp(d, "currentMatch");
        write(d);
        // Reached only when write returned normally; an exception skips it, and the savepoint is
        // undone as sp goes out of scope.
        sp.release();
        return true;
    } catch (const Error& e) {
        ErrorLog::log(title, e);
        return false;
    }
}

bool CurrentMatchStore::storeMatch(const CurrentMatchData& data) {
    return inSavepoint("CurrentMatchStore.storeMatch", [&](Database& d) {
        // A match being saved is not finished, whatever an earlier one left.
        d.run("DELETE FROM current WHERE id = 'matchResult'");
        writeRows(d, matchRows(data));
    });
}

bool CurrentMatchStore::markFinished(std::string_view playId, std::string_view resultJson) {
    // The SELECT yields one row if the saved play id equals playId and no row otherwise. Test and
    // write are thus a single statement, and the count of changed rows gives the answer.
    auto st = db().prepare(
        "REPLACE INTO current (id,value) SELECT 'matchResult', :value WHERE EXISTS "
        "(SELECT 1 FROM current WHERE id = 'matchPlayId' AND value = :playId)");
    return st.bind(":value", resultJson).bind(":playId", playId).run() > 0;
}

std::optional<std::string> CurrentMatchStore::finishedPlay() {
    // Both ids are primary keys, so the join yields at most one row, and none if either the result
    // or the play id is missing.
    auto st = db().prepare(
        "SELECT p.value FROM current p JOIN current r ON r.id = 'matchResult' WHERE p.id = 'matchPlayId'");
    if (!st.step()) return std::nullopt;
    return st.getText(0);
}

bool CurrentMatchStore::storeSlam(const CurrentMatchData& data) {
    return inSavepoint("CurrentMatchStore.storeSlam", [&](Database& d) { writeRows(d, slamRows(data)); });
}

std::optional<CurrentMatchData> CurrentMatchStore::retrieve() {
    try {
        auto st = db().prepare("SELECT id, value FROM current");
        // Tells an empty table, which is no saved match, from rows that all hold NULL.
        bool any = false;
        CurrentMatchData d;
        while (st.step()) {
            any = true;
            std::string id = st.getText(0).value_or("");
            // A NULL value is a missing field, not a text.
            std::optional<std::string> value = st.getText(1);
            // An id that matches no branch throws, and the whole record is dropped rather than
            // returned in part. A new saved field therefore needs its branch here.
            if (id == "matchId")
                d.matchId = value;
            else if (id == "matchGameMode")
                d.matchGameMode = value;
            else if (id == "matchGameLevel")
                d.matchGameLevel = decimal(value);
            else if (id == "matchEngineState")
                d.matchEngineState = value;
            else if (id == "matchPlayerId")
                d.matchPlayerId = value;
            else if (id == "matchOpponentId")
                d.matchOpponentId = value;
            else if (id == "matchPlayId")
                d.matchPlayId = value;
            else if (id == "matchResult")
                d.matchResult = value;
            else if (id == "slamId")
                d.slamId = value;
            else if (id == "slamGender")
                d.slamGender = value;
            else if (id == "slamSeed")
                d.slamSeed = decimal(value);
            else if (id == "slamPlayerId")
                d.slamPlayerId = value;
            else if (id == "slamStatus")
                d.slamStatus = value;
            else
                throw Error(0, "Error", "unknown saved-match row " + id);
        }
        if (!any) return std::nullopt;
        return d;
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.retrieve", e);
        return std::nullopt;
    }
}

bool CurrentMatchStore::clearMatch() {
    return inSavepoint("CurrentMatchStore.clearMatch", [](Database& d) { d.run(deleteMatchRows); });
}

bool CurrentMatchStore::clear() {
    return inSavepoint("CurrentMatchStore.clear", [](Database& d) { d.run(deleteRows); });
}

bool CurrentMatchStore::clearMatchAndBackup() {
    // One savepoint covers both deletes, so the backup can't survive without the match rows or the
    // other way round.
    return inSavepoint("CurrentMatchStore.clearMatch", [](Database& d) {
        d.run(deleteMatchRows);
        d.run(deleteBackup);
    });
}

bool CurrentMatchStore::clearAndBackup() {
    return inSavepoint("CurrentMatchStore.clear", [](Database& d) {
        d.run(deleteRows);
        d.run(deleteBackup);
    });
}

bool CurrentMatchStore::createBackup() {
    return inSavepoint("CurrentMatchStore.createBackup", [](Database& d) {
        // The old backup goes first: its ids are primary keys and would clash with the plain
        // INSERT.
        d.run(deleteBackup);
        d.run("INSERT INTO currentBackup (id,value) SELECT id, value FROM current");
    });
}

bool CurrentMatchStore::copyBackupToCurrent() {
    // All or nothing: a failed copy leaves both the saved rows and the backup as they were.
    return inSavepoint("CurrentMatchStore.copyBackupToCurrent", [](Database& d) {
        d.run(deleteRows);
        d.run("INSERT INTO current (id,value) SELECT id, value FROM currentBackup");
        // The backup is used up by the copy, so isBackupEnabled answers false afterwards.
        d.run(deleteBackup);
    });
}

bool CurrentMatchStore::isBackupEnabled() {
    try {
        // One row is enough to answer true. A backup made from an empty table has no rows and so
        // counts as no backup.
        return db().prepare("SELECT 1 FROM currentBackup").step();
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.isBackupEnabled", e);
        return false;
    }
}

bool CurrentMatchStore::clearBackup() {
    return inSavepoint("CurrentMatchStore.clearBackup", [](Database& d) { d.run(deleteBackup); });
}

}  // namespace lobwick::data

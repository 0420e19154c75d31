/*
 * Stores best results for club, world domination and slams, plus slams still being played, in one
 * SQLite file. The constructor prepares the file and its tables, and later operations expect those
 * to exist. Writes go through write(), which joins the transaction of recordResult() while _batch
 * is set and otherwise uses a connection of its own. Reads turn rows into records by column name.
 * Most of them log a failure and answer nothing, while the lookup variants also report it, so that
 * a caller does not overwrite a record it merely failed to read.
 */
#include "data/db/ProgressStore.h"

#include "data/config/AppConfig.h"
#include "data/config/StoreConfig.h"
#include "data/db/DatabaseCheck.h"
#include "data/db/ResultLedger.h"
#include "data/db/StoreWrite.h"
#include "data/db/Transaction.h"
#include "data/utils/ErrorLog.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace lobwick::data {

namespace {

// The key is the match alone, so a REPLACE keeps one row for each match.
constexpr std::string_view kCreateClub =
    "CREATE TABLE IF NOT EXISTS club ( matchId TEXT PRIMARY KEY, scoreText TEXT, gameDifference INTEGER, "
    "gameCount INTEGER )";
constexpr std::string_view kCreateWorldDom =
    "CREATE TABLE IF NOT EXISTS worldDom ( matchId TEXT PRIMARY KEY, scoreText TEXT, gameDifference INTEGER, "
    "gameCount INTEGER, setDifference INTEGER, setCount INTEGER, won BOOLEAN, stars INTEGER )";
// The key is the pair, so a player has a separate record in each slam.
constexpr std::string_view kCreateSlam =
    "CREATE TABLE IF NOT EXISTS slam ( slamId TEXT, playerId TEXT, roundsWon INTEGER, timesWon INTEGER, "
    "unlocked BOOLEAN DEFAULT true, newUnlock BOOLEAN DEFAULT true, PRIMARY KEY (slamId, playerId) )";
// The player is not in the key: a slam and gender hold one draw, and starting again with another
// player replaces the earlier one.
constexpr std::string_view kCreateSlamProgress =
    "CREATE TABLE IF NOT EXISTS slamProgress ( slamId TEXT, gender TEXT, playerId TEXT, seed INTEGER, "
    "status TEXT, PRIMARY KEY (slamId, gender) )";

// Reads by column name; a field without a column keeps its default.
std::string text(const Statement& st, std::string_view col) {
    return st.hasColumn(col) ? st.getText(col).value_or("") : std::string();
}
int integer(const Statement& st, std::string_view col) {
    return st.hasColumn(col) ? st.getInt32(col) : 0;
}
// An absent column reads as false here, although the slam table's own defaults for its flags are
// true.
bool flag(const Statement& st, std::string_view col) {
    return st.hasColumn(col) && st.getBool(col);
}

// The columns that the club's and world domination's best scores share.
template <class BestScore>
BestScore readBestScore(const Statement& st) {
    // Works for any record type with these four field names; readWorldDom() fills the remaining
    // fields afterwards.
    BestScore r;
    r.matchId = text(st, "matchId");
    r.scoreText = text(st, "scoreText");
    r.gameDifference = integer(st, "gameDifference");
    r.gameCount = integer(st, "gameCount");
    return r;
}

BestScoreClub readClub(const Statement& st) {
    return readBestScore<BestScoreClub>(st);
}

BestScoreWorldDom readWorldDom(const Statement& st) {
    auto r = readBestScore<BestScoreWorldDom>(st);
    r.setDifference = integer(st, "setDifference");
    r.setCount = integer(st, "setCount");
    r.won = flag(st, "won");
    r.stars = integer(st, "stars");
    return r;
}

BestResultSlam readSlamRow(const Statement& st) {
    BestResultSlam r;
    r.slamId = text(st, "slamId");
    r.playerId = text(st, "playerId");
    r.roundsWon = integer(st, "roundsWon");
    r.timesWon = integer(st, "timesWon");
    r.unlocked = flag(st, "unlocked");
    r.newUnlock = flag(st, "newUnlock");
    return r;
}

// The one row that the query finds, or none; a failed read is logged and answers none.
template <class Record>
std::optional<Record> readOne(const std::filesystem::path& file, const char* sql, std::string_view key,
                              std::string_view value, Record (*read)(const Statement&),
                              bool* failed = nullptr) {
    // Cleared first, so the caller can tell three outcomes apart: a record, no record with failed
    // false (no such row), and no record with failed true (the read broke).
    if (failed) *failed = false;
    try {
        Database db(file, OpenMode::ReadWrite);
        auto st = db.prepare(sql);
        st.bind(key, value);
        if (st.step()) return read(st);
    } catch (const Error& e) {
        ErrorLog::logError(e);
        if (failed) *failed = true;
    }
    return std::nullopt;
}

// Every row of the query by its key field (a key of "" binds nothing); a failed read is logged and
// answers nothing at all.
template <class Record>
std::map<std::string, Record> readAll(const std::filesystem::path& file, const char* sql,
                                      std::string_view key, std::string_view value,
                                      Record (*read)(const Statement&), std::string Record::*keyField) {
    // The map sorts its keys as text, so a match "10" comes before a match "9".
    std::map<std::string, Record> all;
    try {
        Database db(file, OpenMode::ReadWrite);
        auto st = db.prepare(sql);
        if (!key.empty()) st.bind(key, value);
        while (st.step()) {
            Record r = read(st);
            // Moving from r here does not spoil the key: std::move is only a cast, and the key is
            // copied into the map before the assignment takes the contents.
            all[r.*keyField] = std::move(r);
        }
    } catch (const Error& e) {
        ErrorLog::logError(e);
        // Drops the rows read before the failure, so callers do not get a partial set that looks
        // complete.
        all.clear();
    }
    return all;
}

}  // namespace

ProgressStore::ProgressStore() : _file(AppConfig::storageDirectory() / StoreConfig::progressDb) {
    // Must come before the open below: once a damaged file is out of the way, the Create mode can
    // start a fresh one under the same name.
    DatabaseCheck::setAsideIfDamaged(_file);
    try {
        Database db(_file, OpenMode::Create);
        // Tables and added columns share one transaction, so an error halfway does not leave a
        // file with only part of the layout.
        Transaction tx(db);
        db.exec(kCreateClub);
        db.exec(kCreateWorldDom);
        db.exec(kCreateSlam);
        db.exec(kCreateSlamProgress);
        // Files from before the unlocks: existing rows count as unlocked and newly unlocked.
        auto columns = db.columnNames("slam");
        auto has = [&](const char* c) {
            return std::find(columns.begin(), columns.end(), c) != columns.end();
        };
        // CREATE TABLE IF NOT EXISTS leaves an older slam table as it was, so the columns are
        // added separately. Each has its own test, because adding a column that exists is an
        // error, which would undo the whole setup.
        if (!has("unlocked")) db.exec("ALTER TABLE slam ADD COLUMN unlocked BOOLEAN DEFAULT true");
        if (!has("newUnlock")) db.exec("ALTER TABLE slam ADD COLUMN newUnlock BOOLEAN DEFAULT true");
        tx.commit();
    } catch (const Error& e) {
        // A failed setup does not stop construction. Later operations try to open the file again
        // and report their own failures.
        ErrorLog::logError(e);
    }
}

Database ProgressStore::open() {
    return Database(_file, OpenMode::ReadWrite);
}

bool ProgressStore::write(std::string_view sql, SqlParams params) {
    // Inside recordResult a failure throws, so the whole part rolls back with its ledger row.
    if (_batch) return runWrite(*_batch, sql, params) >= 0;
    return storeWrite([this] { return open(); }, sql, params);
}

bool ProgressStore::recordResult(std::string_view playId, const std::function<void()>& part) {
    try {
        Database db = open();
        Transaction tx(db);
        // A play already in the ledger counts as done: the part does not run again and the answer
        // is true, so repeating a call after a success changes nothing.
        if (ResultLedger::holds(db, playId)) return true;
        // From here on write() and readSlam() use this connection. The part must not call
        // recordResult() itself, since the inner call would clear the pointer while the outer part
        // still needs it.
        _batch = &db;
        // Clears the pointer on every way out, exceptions included; otherwise later writes would
        // use a connection that no longer exists. Being declared after the connection and the
        // transaction, it is destroyed before them.
        struct Reset {
            Database*& batch;
            ~Reset() { batch = nullptr; }
        } reset{_batch};
        part();
        // Recorded in the same transaction as the part's writes, so both are kept or neither is. A
        // play whose part failed has no ledger row and can be tried again.
        ResultLedger::record(db, playId);
        tx.commit();
        return true;
    } catch (const Error& e) {
        // Only Error becomes false. Another kind of exception from the part passes to the caller,
        // with the pointer cleared and nothing committed.
        ErrorLog::logError(e);
        return false;
    }
}

void ProgressStore::storeClub(const BestScoreClub& s) {
    // Replaces the stored row without comparing scores, so the caller must decide beforehand
    // whether the new one is better.
    write(
        "REPLACE INTO club (matchId, scoreText, gameDifference, gameCount) "
        "VALUES (:matchId, :scoreText, :gameDifference, :gameCount)",
        {{":matchId", s.matchId},
         {":scoreText", s.scoreText},
         {":gameDifference", s.gameDifference},
         {":gameCount", s.gameCount}});
}

std::optional<BestScoreClub> ProgressStore::retrieveClub(std::string_view matchId) {
    return readOne(_file, "SELECT * FROM club WHERE matchId = :matchId", ":matchId", matchId, readClub);
}

ProgressStore::Lookup<BestScoreClub> ProgressStore::lookupClub(std::string_view matchId) {
    Lookup<BestScoreClub> r;
    // Same query as retrieveClub(), but passes the flag on, so an empty record with failed set
    // means unknown and not unplayed.
    r.record = readOne(_file, "SELECT * FROM club WHERE matchId = :matchId", ":matchId", matchId, readClub,
                       &r.failed);
    return r;
}

std::map<std::string, BestScoreClub> ProgressStore::retrieveAllClub() {
    // The query has no parameter, hence the empty key, which makes readAll() skip the bind.
    return readAll(_file, "SELECT * FROM club", "", "", readClub, &BestScoreClub::matchId);
}

void ProgressStore::storeWorldDom(const BestScoreWorldDom& s) {
    // Also overwrites unconditionally, and covers every column, so a field the caller left at its
    // default replaces the stored value.
    write(
        "REPLACE INTO worldDom (matchId, scoreText, gameDifference, gameCount, setDifference, "
        "setCount, won, stars) VALUES (:matchId, :scoreText, :gameDifference, :gameCount, "
        ":setDifference, :setCount, :won, :stars)",
        {{":matchId", s.matchId},
         {":scoreText", s.scoreText},
         {":gameDifference", s.gameDifference},
         {":gameCount", s.gameCount},
         {":setDifference", s.setDifference},
         {":setCount", s.setCount},
         {":won", s.won},
         {":stars", s.stars}});
}

std::optional<BestScoreWorldDom> ProgressStore::retrieveWorldDom(std::string_view matchId) {
    return readOne(_file, "SELECT * FROM worldDom WHERE matchId = :matchId", ":matchId", matchId,
                   readWorldDom);
}

ProgressStore::Lookup<BestScoreWorldDom> ProgressStore::lookupWorldDom(std::string_view matchId) {
    Lookup<BestScoreWorldDom> r;
    r.record = readOne(_file, "SELECT * FROM worldDom WHERE matchId = :matchId", ":matchId", matchId,
                       readWorldDom, &r.failed);
    return r;
}

std::map<std::string, BestScoreWorldDom> ProgressStore::retrieveAllWorldDom() {
    return readAll(_file, "SELECT * FROM worldDom", "", "", readWorldDom, &BestScoreWorldDom::matchId);
}

// REPLACE swaps the whole row, so the record must be complete. To change one field, read the
// record first and alter it, as unlockSlamPlayer() does; otherwise the wins or flags already
// stored would be lost.
bool ProgressStore::writeSlam(const BestResultSlam& s) {
    return write(
        "REPLACE INTO slam (slamId, playerId, roundsWon, timesWon, unlocked, newUnlock) "
        "VALUES (:slamId, :playerId, :roundsWon, :timesWon, :unlocked, :newUnlock)",
        {{":slamId", s.slamId},
         {":playerId", s.playerId},
         {":roundsWon", s.roundsWon},
         {":timesWon", s.timesWon},
         {":unlocked", s.unlocked},
         {":newUnlock", s.newUnlock}});
}

void ProgressStore::storeSlam(const BestResultSlam& s) {
    // Drops the success flag; a caller that needs the outcome can store through recordResult().
    writeSlam(s);
}

std::optional<BestResultSlam> ProgressStore::readSlam(std::string_view slamId, std::string_view playerId) {
    // Opened only outside a result, and declared before the statement so that it outlives it.
    // Inside one, the shared connection lets a read see slam rows written earlier in the same
    // transaction, which a second connection would not see before the commit.
    Database own;
    if (!_batch) own = open();
    Database& db = _batch ? *_batch : own;
    auto st = db.prepare("SELECT * FROM slam WHERE slamId = :slamId AND playerId = :playerId");
    st.bind(":slamId", slamId).bind(":playerId", playerId);
    if (st.step()) return readSlamRow(st);
    return std::nullopt;
}

std::optional<BestResultSlam> ProgressStore::retrieveSlam(std::string_view slamId,
                                                          std::string_view playerId) {
    try {
        // Answers none for a failure and for a missing row alike; lookupSlam() keeps the two
        // apart.
        return readSlam(slamId, playerId);
    } catch (const Error& e) {
        ErrorLog::logError(e);
        return std::nullopt;
    }
}

ProgressStore::Lookup<BestResultSlam> ProgressStore::lookupSlam(std::string_view slamId,
                                                                std::string_view playerId) {
    Lookup<BestResultSlam> r;
    try {
        r.record = readSlam(slamId, playerId);
    } catch (const Error& e) {
        ErrorLog::logError(e);
        r.failed = true;
    }
    return r;
}

std::map<std::string, BestResultSlam> ProgressStore::retrieveAllSlam(std::string_view slamId) {
    // The slam is fixed by the query, so the player id alone is a unique key for the map.
    return readAll(_file, "SELECT * FROM slam WHERE slamId = :slamId", ":slamId", slamId, readSlamRow,
                   &BestResultSlam::playerId);
}

bool ProgressStore::unlockSlamPlayer(std::string_view slamId, std::string_view playerId) {
    std::optional<BestResultSlam> record;
    try {
        record = readSlam(slamId, playerId);
    } catch (const Error& e) {
        // Unreadable is not missing: a fresh row must not replace a stored record.
        ErrorLog::logError(e);
        return false;
    }
    if (record) {
        // False here means that nothing changed, not that something failed. It also keeps
        // newUnlock from being raised again for a player unlocked earlier.
        if (record->unlocked) return false;
        // Changes only the two flags; the rounds and wins just read are written back as they were.
        record->unlocked = true;
        record->newUnlock = true;
        return writeSlam(*record);
    }
    BestResultSlam fresh;
    fresh.slamId = std::string(slamId);
    fresh.playerId = std::string(playerId);
    // A player without a row starts at -1 rounds, which stays distinct from a record with 0 rounds
    // won.
    fresh.roundsWon = -1;
    fresh.timesWon = 0;
    fresh.unlocked = true;
    fresh.newUnlock = true;
    return writeSlam(fresh);
}

void ProgressStore::storeInProgressSlam(const SeedConfig& player, std::string_view statusJson) {
    // The status text is stored as given, without parsing, and any earlier draw for the same slam
    // and gender is replaced.
    write(
        "REPLACE INTO slamProgress (slamId, gender, playerId, seed, status) "
        "VALUES (:slamId, :gender, :playerId, :seed, :status)",
        {{":slamId", player.slamId},
         {":gender", player.gender},
         {":playerId", player.playerId},
         {":seed", player.seed},
         {":status", statusJson}});
}

std::optional<SlamProgress> ProgressStore::retrieveInProgressSlam(std::string_view slamId,
                                                                  std::string_view gender) {
    try {
        Database db = open();
        auto st = db.prepare("SELECT * FROM slamProgress WHERE slamId = :slamId AND gender = :gender");
        st.bind(":slamId", slamId).bind(":gender", gender);
        // The key allows one row at most, so a single step is enough. No row and a failed read
        // both end in none, but only the failure is logged.
        if (st.step()) {
            SlamProgress p;
            p.slamId = text(st, "slamId");
            p.gender = text(st, "gender");
            p.seed = integer(st, "seed");
            p.playerId = text(st, "playerId");
            p.status = text(st, "status");
            return p;
        }
    } catch (const Error& e) {
        ErrorLog::logError(e);
    }
    return std::nullopt;
}

void ProgressStore::deleteInProgressSlam(std::string_view slamId, std::string_view gender) {
    // Removes the draw for this slam and gender whichever player it belongs to. Inside
    // recordResult() the removal is undone if the result fails.
    write("DELETE FROM slamProgress WHERE slamId = :slamId AND gender = :gender",
          {{":slamId", slamId}, {":gender", gender}});
}

}  // namespace lobwick::data

/*
 * Keeps the daily challenges, their player profiles, the results and the rankings in one SQLite
 * file. A match row moves through states: storeMatch writes the challenge, storeResult marks it
 * played with position 0, and storePosition replaces that 0 with a rank and works out the trophy.
 * The queries for unsubmitted, provisional and best matches select on those same columns. The
 * constructor creates the tables, ports older files and then prepares the statements that the
 * methods share. Public methods log their errors and return an empty or cautious answer instead of
 * throwing.
 */
#include "data/db/DailyStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "data/config/AppConfig.h"
#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/config/StoreConfig.h"
#include "data/config/Trophy.h"
#include "data/config/Venues.h"
#include "data/db/DailyMatch.h"
#include "data/db/Database.h"
#include "data/db/DatabaseCheck.h"
#include "data/db/SettingsStore.h"
#include "data/db/Transaction.h"
#include "data/utils/ErrorLog.h"

namespace lobwick::data {

using engine::PlayerConfig;

namespace {

namespace fs = std::filesystem;

// Chooses the getter copyValue uses to move a value between files. Booleans are Integer, as SQLite
// stores them as numbers.
enum class Kind { Integer, Real, Text };

// The name serves as the column name and, with a colon in front, as the parameter name. The SQL
// type is used only by createTable.
struct Column {
    const char* name;
    const char* sqlType;
    Kind kind;
};

// Both tables in column order; the schema, the profile writes and the ports are all built from
// these lists so they cannot drift apart.
constexpr Column kMatchColumns[] = {
    {"id", "INTEGER PRIMARY KEY", Kind::Integer},
    {"theme", "TEXT", Kind::Text},
    {"title", "TEXT", Kind::Text},
    {"description", "TEXT", Kind::Text},
    {"playerId", "TEXT", Kind::Text},
    {"opponentId", "TEXT", Kind::Text},
    {"venueId", "TEXT", Kind::Text},
    {"numberOfSets", "INTEGER", Kind::Integer},
    {"startTimeInt", "INTEGER", Kind::Integer},
    {"endTimeInt", "INTEGER", Kind::Integer},
    {"played", "BOOLEAN", Kind::Integer},
    {"latitude", "REAL", Kind::Real},
    {"longitude", "REAL", Kind::Real},
    {"playerScore", "TEXT", Kind::Text},
    {"playerSets", "INTEGER", Kind::Integer},
    {"playerGames", "INTEGER", Kind::Integer},
    {"playerPoints", "INTEGER", Kind::Integer},
    {"opponentScore", "TEXT", Kind::Text},
    {"opponentSets", "INTEGER", Kind::Integer},
    {"opponentGames", "INTEGER", Kind::Integer},
    {"opponentPoints", "INTEGER", Kind::Integer},
    {"position", "INTEGER DEFAULT 0", Kind::Integer},
    {"total", "INTEGER", Kind::Integer},
    {"region", "TEXT", Kind::Text},
    {"trophy", "INTEGER", Kind::Integer},
    {"provisional", "BOOLEAN", Kind::Integer},
    {"forfeited", "BOOLEAN", Kind::Integer},
};

// A column added here also needs a line in readPlayer and in bindPlayer. The order matters only
// for the schema, since values are bound and read by name.
constexpr Column kPlayerColumns[] = {
    {"id", "TEXT PRIMARY KEY", Kind::Text},
    {"shortName", "TEXT", Kind::Text},
    {"fullName", "TEXT", Kind::Text},
    {"female", "BOOLEAN", Kind::Integer},
    {"leftHanded", "BOOLEAN", Kind::Integer},
    {"twoHandedBackhand", "BOOLEAN", Kind::Integer},
    {"runSpeed", "REAL", Kind::Real},
    {"serveSpeed", "REAL", Kind::Real},
    {"smashSpeed", "REAL", Kind::Real},
    {"forehandSpeed", "REAL", Kind::Real},
    {"backhandSpeed", "REAL", Kind::Real},
    {"followThroughTime", "REAL", Kind::Real},
    {"reactionTime", "REAL", Kind::Real},
    {"accuracy", "INTEGER", Kind::Integer},
    {"netApproachProbability", "REAL", Kind::Real},
    {"shotPlacement", "REAL", Kind::Real},
    {"timingAccuracy", "INTEGER", Kind::Integer},
    {"hairStyle", "TEXT", Kind::Text},
    {"headGear", "TEXT", Kind::Text},
    {"skinColour", "INTEGER", Kind::Integer},
    {"hairColour", "INTEGER", Kind::Integer},
    {"hatColour", "INTEGER", Kind::Integer},
    {"kitColour", "INTEGER", Kind::Integer},
    {"kitSecondaryColour", "INTEGER", Kind::Integer},
    {"grunt", "TEXT", Kind::Text},
};

// Builds the statement from the list, for example "CREATE TABLE IF NOT EXISTS players ( id TEXT
// PRIMARY KEY, shortName TEXT, ... )". N is deduced from the array, so a longer list needs no
// change here.
template <std::size_t N>
std::string createTable(const char* table, const Column (&columns)[N]) {
    // IF NOT EXISTS leaves a table that is already there as it is: a column added to the list
    // doesn't appear in an existing file by itself.
    std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + table + " ( ";
    for (std::size_t i = 0; i < N; ++i)
        sql += std::string(i ? ", " : "") + columns[i].name + " " + columns[i].sqlType;
    return sql + " )";
}

// Builds, for example, "REPLACE INTO players (id, shortName, ...) VALUES (:id, :shortName, ...)".
// The verb carries the conflict rule: REPLACE overwrites a profile, INSERT OR IGNORE keeps the row
// that is there.
template <std::size_t N>
std::string insertAll(const char* verb, const char* table, const Column (&columns)[N]) {
    std::string names, params;
    for (std::size_t i = 0; i < N; ++i) {
        names += std::string(i ? ", " : "") + columns[i].name;
        params += std::string(i ? ", :" : ":") + columns[i].name;
    }
    return std::string(verb) + " INTO " + table + " (" + names + ") VALUES (" + params + ")";
}

// Four statements in one string, which is why it goes through exec. They cover the filters of the
// queries below: best for played and position, time for the range of retrieveMatches, toUpdate for
// retrieveProvisional.
constexpr std::string_view kIndexes =
    "CREATE INDEX IF NOT EXISTS best ON matches (played, position);"
    "CREATE INDEX IF NOT EXISTS time ON matches (startTimeInt);"
    "CREATE INDEX IF NOT EXISTS toUpdate ON matches (provisional);"
    "CREATE INDEX IF NOT EXISTS history ON matches (position, startTimeInt)";

// A challenge never overwrites a row that holds a result or a forfeit.
constexpr std::string_view kKeepResults = " WHERE matches.played IS NOT 1 AND matches.forfeited IS NOT 1";

// The row's other challenge columns are cleared, so a theme-only announcement is never playable.
const std::string kInsertMinimal =
    "INSERT INTO matches (id, theme, startTimeInt, endTimeInt) VALUES (:id, :theme, :startTimeInt, "
    ":endTimeInt) ON CONFLICT(id) DO UPDATE SET theme = excluded.theme, title = NULL, description = NULL, "
    "playerId = NULL, opponentId = NULL, venueId = NULL, numberOfSets = NULL, startTimeInt = "
    "excluded.startTimeInt, endTimeInt = excluded.endTimeInt" +
    std::string(kKeepResults);

// On a known id only the challenge columns are updated, and only if kKeepResults allows it. Its IS
// NOT 1 also holds for the NULL of a row never played, where <> 1 would give NULL and block the
// update. kKeepResults is constexpr, so it is ready before this string is built at start-up.
const std::string kInsertMatch =
    "INSERT INTO matches (id, theme, title, description, playerId, opponentId, venueId, numberOfSets, "
    "startTimeInt, endTimeInt) VALUES (:id, :theme, :title, :description, :playerId, :opponentId, :venueId, "
    ":numberOfSets, :startTimeInt, :endTimeInt) ON CONFLICT(id) DO UPDATE SET theme = excluded.theme, title "
    "= "
    "excluded.title, description = excluded.description, playerId = excluded.playerId, opponentId = "
    "excluded.opponentId, venueId = excluded.venueId, numberOfSets = excluded.numberOfSets, startTimeInt = "
    "excluded.startTimeInt, endTimeInt = excluded.endTimeInt" +
    std::string(kKeepResults);

// Being an UPDATE, it needs the challenge row to exist and creates none. It also sets forfeited
// back to 0, so a result replaces an earlier forfeit.
constexpr std::string_view kInsertResult =
    "UPDATE matches SET played = 1, playerScore = :playerScore, playerSets = :playerSets, playerGames = "
    ":playerGames, playerPoints = :playerPoints, opponentScore = :opponentScore, opponentSets = "
    ":opponentSets, opponentGames = :opponentGames, opponentPoints = :opponentPoints, latitude = :latitude, "
    "longitude = :longitude, forfeited = 0, position = :position, total = :total, region = :region, trophy = "
    ":trophy, provisional = :provisional WHERE id = :id";

// Touches the ranking columns only, so the score of the match stays. The number of changed rows
// tells storePosition whether the match is known.
constexpr std::string_view kInsertPosition =
    "UPDATE matches SET position = :position, total = :total, region = :region, trophy = :trophy, "
    "provisional = :provisional WHERE id = :id";

// Resets a kept statement before use and again after, so no read stays open between calls.
class Fresh {
  public:
    explicit Fresh(Statement& st) : _st(st) { _st.reset(); }
    ~Fresh() { _st.reset(); }
    // A copy would reset the statement when destroyed, while the first holder may still be
    // stepping through its rows.
    Fresh(const Fresh&) = delete;
    Fresh& operator=(const Fresh&) = delete;
    Statement* operator->() { return &_st; }
    Statement& operator*() { return _st; }

  private:
    // A reference only: the Statements object owns the statement and must outlive this guard.
    Statement& _st;
};

// A decimal 32-bit integer and nothing else.
std::optional<std::int32_t> parseId(std::string_view text) {
    // from_chars takes a minus sign but no plus sign and no leading space. "-3" gives -3, while
    // "+3", "3 ", "3a" and a number beyond 32 bits give none, the trailing text being caught by
    // ptr != end.
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Turns a bad id into an Error, so the calling method's catch logs it and no statement runs.
std::int32_t requireId(const std::string& text) {
    auto id = parseId(text);
    if (!id) throw Error(0, "Error", "not a match id: \"" + text + "\"");
    return *id;
}

// Splits a comma-separated list: "6,4,7" gives 6, 4, 7. A missing or empty text is no score and
// isn't logged.
std::optional<std::vector<int>> parseScore(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::vector<int> games;
    std::size_t from = 0;
    while (true) {
        // For "6,4" the first round finds the comma at 1, takes "6" and moves to 2; the second
        // finds none, takes "4" and ends. An empty part, as in "6,,4" or after a trailing comma,
        // is no number and rejects the whole text.
        auto comma = text->find(',', from);
        auto part = text->substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        auto value = parseId(part);
        if (!value) {
            // One bad text must not hide the rest of the row, nor the other rows of a list.
            ErrorLog::logErrorMsg("DailyStore.score", "not a list of whole numbers: \"" + *text + "\"");
            return std::nullopt;
        }
        games.push_back(*value);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return games;
}

std::int64_t wholeSeconds(Date d) {
    // Date counts milliseconds. floor rounds down on both sides of zero, where a plain cast would
    // round towards it: 1999 gives 1 and -1500 gives -2, not -1.
    return static_cast<std::int64_t>(std::floor(d.time / 1000.0));
}

// Dates are optional in the record; a missing one is stored as NULL.
void bindSeconds(Statement& st, std::string_view name, const std::optional<Date>& d) {
    if (d)
        st.bind(name, wholeSeconds(*d));
    else
        st.bindNull(name);
}

void bindText(Statement& st, std::string_view name, const std::optional<std::string>& text) {
    st.bind(name, text);
}

// Reads by column name, so the column order of the file doesn't matter, but the query must return
// every column. Only the current row is copied; the caller does the stepping.
DailyMatch readRow(const Statement& st) {
    DailyMatch m;
    m.id = st.getInt32("id");
    m.theme = st.getText("theme");
    m.title = st.getText("title");
    m.description = st.getText("description");
    m.playerId = st.getText("playerId");
    m.opponentId = st.getText("opponentId");
    m.venueId = st.getText("venueId");
    m.numberOfSets = st.getInt32("numberOfSets");
    m.startTimeInt = st.getInt32("startTimeInt");
    m.endTimeInt = st.getInt32("endTimeInt");
    m.played = st.getBool("played");
    m.latitude = st.getDouble("latitude");
    m.longitude = st.getDouble("longitude");
    m.playerScore = st.getText("playerScore");
    m.playerSets = st.getInt32("playerSets");
    m.playerGames = st.getInt32("playerGames");
    m.playerPoints = st.getInt32("playerPoints");
    m.opponentScore = st.getText("opponentScore");
    m.opponentSets = st.getInt32("opponentSets");
    m.opponentGames = st.getInt32("opponentGames");
    m.opponentPoints = st.getInt32("opponentPoints");
    m.position = st.getInt32("position");
    m.total = st.getInt32("total");
    m.region = st.getText("region");
    m.trophy = st.getInt32("trophy");
    m.provisional = st.getBool("provisional");
    m.forfeited = st.getBool("forfeited");
    return m;
}

// Expects a full players row. Unlike the optional texts of DailyMatch, a NULL text becomes an
// empty string here.
PlayerConfig readPlayer(const Statement& st) {
    PlayerConfig p;
    auto text = [&](const char* c) { return st.getText(c).value_or(""); };
    p.id = text("id");
    p.shortName = text("shortName");
    p.fullName = text("fullName");
    p.female = st.getBool("female");
    p.leftHanded = st.getBool("leftHanded");
    p.twoHandedBackhand = st.getBool("twoHandedBackhand");
    p.runSpeed = st.getDouble("runSpeed");
    p.serveSpeed = st.getDouble("serveSpeed");
    p.smashSpeed = st.getDouble("smashSpeed");
    p.forehandSpeed = st.getDouble("forehandSpeed");
    p.backhandSpeed = st.getDouble("backhandSpeed");
    p.followThroughTime = st.getDouble("followThroughTime");
    p.reactionTime = st.getDouble("reactionTime");
    p.accuracy = st.getInt32("accuracy");
    p.netApproachProbability = st.getDouble("netApproachProbability");
    p.shotPlacement = st.getDouble("shotPlacement");
    p.timingAccuracy = st.getInt32("timingAccuracy");
    p.hairStyle = text("hairStyle");
    p.headGear = text("headGear");
    p.skinColour = st.getUint32("skinColour");
    p.hairColour = st.getUint32("hairColour");
    p.hatColour = st.getUint32("hatColour");
    p.kitColour = st.getUint32("kitColour");
    p.kitSecondaryColour = st.getUint32("kitSecondaryColour");
    p.grunt = text("grunt");
    return p;
}

// Binds one parameter for each entry of kPlayerColumns, as the REPLACE statement built from that
// list expects. The caller resets the statement first and runs it afterwards.
void bindPlayer(Statement& st, const PlayerConfig& p) {
    st.bind(":id", p.id)
        .bind(":shortName", p.shortName)
        .bind(":fullName", p.fullName)
        .bind(":female", p.female)
        .bind(":leftHanded", p.leftHanded)
        .bind(":twoHandedBackhand", p.twoHandedBackhand)
        .bind(":runSpeed", p.runSpeed)
        .bind(":serveSpeed", p.serveSpeed)
        .bind(":smashSpeed", p.smashSpeed)
        .bind(":forehandSpeed", p.forehandSpeed)
        .bind(":backhandSpeed", p.backhandSpeed)
        .bind(":followThroughTime", p.followThroughTime)
        .bind(":reactionTime", p.reactionTime)
        .bind(":accuracy", p.accuracy)
        .bind(":netApproachProbability", p.netApproachProbability)
        .bind(":shotPlacement", p.shotPlacement)
        .bind(":timingAccuracy", p.timingAccuracy)
        .bind(":hairStyle", p.hairStyle)
        .bind(":headGear", p.headGear)
        .bind(":skinColour", p.skinColour)
        .bind(":hairColour", p.hairColour)
        .bind(":hatColour", p.hatColour)
        .bind(":kitColour", p.kitColour)
        .bind(":kitSecondaryColour", p.kitSecondaryColour)
        .bind(":grunt", p.grunt);
}

// Silver and bronze reach the best 1% and 10% of the ranked players (halves rounded up), never
// fewer than positions 2 and 3.
int trophyFor(int position, int total, const std::string& region, bool provisional) {
    // A provisional rank can still change, so it earns nothing until storePosition is called with
    // the confirmed one.
    if (provisional || region.empty()) return Trophy::none;
    // 64-bit, so adding the rounding terms can't overflow for a total near the int limit. A
    // negative total counts as 0.
    const std::int64_t players = std::max(total, 0);
    // For 1250 players silver reaches (1250 + 50) / 100 = 13 and bronze (1250 + 5) / 10 = 125. For
    // 40 players silver would be 0 and is raised to 2, while bronze is 4.
    const std::int64_t silver = std::max<std::int64_t>((players + 50) / 100, 2);
    const std::int64_t bronze = std::max<std::int64_t>((players + 5) / 10, 3);
    // Tested from best to worst, because position 1 also lies within the silver and bronze limits.
    // Positions are at least 1 here; storePosition rejects lower ones.
    if (position == 1) return Trophy::gold;
    if (position <= silver) return Trophy::silver;
    if (position <= bronze) return Trophy::bronze;
    return Trophy::none;
}

// Copies one value of an older file's row, by column name; a column the old table lacks is NULL.
void copyValue(const Statement& from, Statement& to, const Column& c) {
    const std::string param = std::string(":") + c.name;
    // hasColumn comes first, so isNull is only asked about a column the old table has.
    if (!from.hasColumn(c.name) || from.isNull(c.name)) {
        to.bindNull(param);
        return;
    }
    // The getter follows the kind in the list, not the type the old table declares, so the value
    // arrives in the form the new column expects.
    switch (c.kind) {
        case Kind::Integer:
            to.bind(param, from.getInt64(c.name));
            break;
        case Kind::Real:
            to.bind(param, from.getDouble(c.name));
            break;
        case Kind::Text:
            to.bind(param, from.getText(c.name));
            break;
    }
}

// Days from 1970-01-01 to a civil date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year. The leap day is then the last
    // day of a year and shifts no later month.
    y -= m <= 2;
    // Eras are blocks of 400 years. The - 399 makes the division round down for negative years as
    // well.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March. The -3 wraps when it becomes unsigned, but the sum
    // wraps back to m - 3. For 1 January the month term is 10, which gives (1530 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 moves day 0 to 1970-01-01. That date traces as era 4, yoe
    // 369 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The day an older id names as yyyymmdd: the Unix seconds of its 00:00 UTC; none for any other id.
std::optional<std::int64_t> dayOfId(std::int64_t id) {
    // Leaves only eight-digit ids, so the divisions below split off a four-digit year and two
    // digits each for month and day.
    if (id < 10000101 || id > 99991231) return std::nullopt;
    const std::int64_t year = id / 10000;
    const unsigned month = static_cast<unsigned>(id / 100 % 100);
    const unsigned day = static_cast<unsigned>(id % 100);
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup, which month 0 or 13 would take out of bounds.
    if (month < 1 || month > 12) return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // 20230229 is refused because February 2023 ends at 28, while 20240229 passes. 1900 is no leap
    // year, 2000 is one.
    const unsigned last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day < 1 || day > last) return std::nullopt;
    // 19700102 gives day 1 and so 86400.
    return daysFromCivil(year, month, day) * 86400;
}

// Tells portFile where a row's start and end come from: From102 works them out from the date in
// the id, From130 copies the stored columns.
enum class PortRule { From102, From130 };

// The older file read from a copy of its bytes: a read-only connection on the file itself would
// leave -wal and -shm files beside a file kept after a failed port. The version upgrade leaves the
// file whole, with no side files, so its bytes hold every committed row.
Database openImage(const fs::path& file) {
    // This overload throws a filesystem error of its own when the query fails, which portFile
    // catches along with Error.
    if (!fs::is_regular_file(file)) throw Error(0, "Error", file.filename().string() + " is not a file");
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that couldn't be opened has failbit set without eofbit and throws here, instead of
    // passing on an empty image.
    if (!in.good() && !in.eof()) throw Error(0, "Error", "cannot read " + file.filename().string());
    // A file in WAL mode opens in memory only as a rollback-journal file.
    if (bytes.size() >= 100 && bytes[18] == 2 && bytes[19] == 2) bytes[18] = bytes[19] = 1;
    return Database::fromImage(bytes, file.filename().string());
}

// Copies an older file's rows into daily.db in one transaction, then deletes the file. A row
// already in daily.db is kept, so a port stopped by a failure can run again at the next start.
void portFile(Database& db, const fs::path& oldFile, PortRule rule) {
    const std::string title =
        rule == PortRule::From102 ? "DailyStore.portDataFrom102" : "DailyStore.portDataFrom130";
    std::error_code ec;
    // No older file is the normal case after a finished port, so it returns without logging. A
    // failed query is treated the same way.
    if (!fs::exists(oldFile, ec)) return;
    try {
        int skipped = 0;
        {
            // This block ends before the file is deleted, so the statements, the transaction and
            // the in-memory copy are gone by then.
            Database from = openImage(oldFile);
            // An exception before the commit leaves daily.db without any of the ported rows, and
            // the old file is still there for another try.
            Transaction tx(db);
            auto insert = db.prepare(insertAll("INSERT OR IGNORE", "matches", kMatchColumns));
            auto rows = from.prepare("SELECT * FROM matches");
            while (rows.step()) {
                // The parameters are all bound again for each row that is inserted, so nothing
                // carries over from the row before.
                insert.reset();
                const std::int64_t id = rows.getInt64("id");
                if (rule == PortRule::From102) {
                    // An id that names no day gives no start time, so the row is counted and left
                    // out while the rest of the port goes on.
                    auto start = dayOfId(id);
                    if (!start) {
                        ++skipped;
                        continue;
                    }
                    // The match runs for one whole UTC day: id 19700102 gives start 86400 and end
                    // 172800.
                    insert.bind(":startTimeInt", *start).bind(":endTimeInt", *start + 86400);
                } else {
                    // copyValue looks only at the name and the kind, so this column entry needs no
                    // SQL type.
                    copyValue(rows, insert, {"startTimeInt", "", Kind::Integer});
                    copyValue(rows, insert, {"endTimeInt", "", Kind::Integer});
                }
                insert.bind(":id", id);
                for (const auto& c : kMatchColumns) {
                    const std::string_view name = c.name;
                    // These columns are bound outside the loop. A name added to this list needs
                    // its own bind, or the insert would lack its value.
                    if (name == "id" || name == "startTimeInt" || name == "endTimeInt" ||
                        name == "latitude" || name == "longitude" || name == "region" || name == "trophy")
                        continue;
                    copyValue(rows, insert, c);
                }
                // Set to the same values for each ported row under both rules, whatever the old
                // row held.
                insert.bindNull(":latitude").bindNull(":longitude");
                insert.bind(":region", "").bind(":trophy", Trophy::none);
                insert.run();
            }
            // Profiles are ported in the same transaction, so the matches never arrive without the
            // players they refer to. A profile already in daily.db is kept.
            auto insertPlayer = db.prepare(insertAll("INSERT OR IGNORE", "players", kPlayerColumns));
            auto players = from.prepare("SELECT * FROM players");
            while (players.step()) {
                insertPlayer.reset();
                for (const auto& c : kPlayerColumns)
                    copyValue(players, insertPlayer, c);
                insertPlayer.run();
            }
            // Commits before the file is deleted. If the program stops in between, the next start
            // reads the file again and INSERT OR IGNORE passes over the rows already copied.
            tx.commit();
        }
        if (skipped > 0)
            ErrorLog::logErrorMsg(title,
                                  std::to_string(skipped) + " rows skipped: id is not a date (yyyymmdd)");
        // The side files go first, and errors on them are ignored: they are usually absent. Only
        // the main file decides whether the port runs again.
        for (const char* side : {"-journal", "-wal", "-shm"})
            fs::remove(oldFile.string() + side, ec);
        // Thrown so that the catch below logs it under the port's title. The rows are already
        // committed, and the next start tries the deletion again.
        if (!fs::remove(oldFile, ec) || ec)
            throw Error(ec.value(), "Error", "ported but not deleted: " + ec.message());
    } catch (const std::exception& e) {
        ErrorLog::log(title, asError(e));
    }
}

}  // namespace

// Prepared once on the shared connection; every call binds its parameters afresh.
struct DailyStore::Statements {
    // Needs both tables, so it is built only after the constructor has created them. If one
    // prepare throws, no object exists and statements() reports that.
    explicit Statements(Database& db)
        : insertMinimal(db.prepare(kInsertMinimal)),
          insertMatch(db.prepare(kInsertMatch)),
          insertPlayer(db.prepare(insertAll("REPLACE", "players", kPlayerColumns))),
          insertResult(db.prepare(kInsertResult)),
          insertPosition(db.prepare(kInsertPosition)),
          forfeit(db.prepare("UPDATE matches SET forfeited=1 WHERE id=:id")),
          selectMatch(db.prepare("SELECT * FROM matches WHERE id=:id")),
          selectPlayer(db.prepare("SELECT * FROM players WHERE id=:id")),
          selectMatches(db.prepare("SELECT * FROM matches WHERE startTimeInt<=:maxStart AND "
                                   "startTimeInt>=:minStart ORDER BY startTimeInt")),
          selectBest(db.prepare("SELECT * FROM matches WHERE played=1 AND position>0 ORDER BY position, "
                                "startTimeInt DESC LIMIT 20")),
          selectNotSubmitted(db.prepare(
              "SELECT id, latitude, longitude, playerScore, playerSets, playerGames, playerPoints, "
              "opponentScore, opponentSets, opponentGames, opponentPoints FROM matches WHERE played=1 AND "
              "position=0")),
          selectProvisional(db.prepare("SELECT id FROM matches WHERE provisional=1")),
          countTrophy(db.prepare("SELECT count(id) as count FROM matches WHERE trophy=:trophy")),
          testPlayed(db.prepare("SELECT played, forfeited, trophy FROM matches WHERE id=:id")) {}

    // Each statement exists once, so it can serve one use at a time. Code that is stepping through
    // one must not call a method that resets the same one.
    Statement insertMinimal, insertMatch, insertPlayer, insertResult, insertPosition, forfeit;
    // selectMatches includes both of its bounds. selectBest takes ranked matches only, at most 20,
    // with the later match first among equal positions. selectNotSubmitted depends on the position
    // 0 that storeResult writes; a NULL there wouldn't match.
    Statement selectMatch, selectPlayer, selectMatches, selectBest, selectNotSubmitted, selectProvisional;
    // testPlayed serves storeMatch, storePosition and isMatchPlayed, each of which reads a single
    // row.
    Statement countTrophy, testPlayed;
};

// The steps depend on their order: check the file, create the tables, open the shared connection,
// port the older files, prepare the statements. A failure is logged and not thrown, so the object
// exists even without a database. settingsStore may be null; trophies are then not counted.
DailyStore::DailyStore(SettingsStore* settingsStore) : _settings(settingsStore) {
    const auto dir = AppConfig::storageDirectory();
    const auto file = dir / StoreConfig::dailyDb;
    // Comes before the first connection, so the check works on a file this store doesn't hold
    // open.
    DatabaseCheck::setAsideIfDamaged(file);
    try {
        {
            // The tables are made on a connection of their own, which closes at the end of the
            // block. The shared one then opens an existing file without needing OpenMode::Create.
            Database setup(file, OpenMode::Create);
            setup.exec(createTable("matches", kMatchColumns));
            setup.exec(createTable("players", kPlayerColumns));
            setup.exec(kIndexes);
        }
        connection = std::make_shared<Database>(file, OpenMode::ReadWrite);
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.init", e);
        // Without a connection statements() throws, so the public methods log the failure and
        // return their fallback answers.
        connection.reset();
        return;
    }
    // Each older file is ported whenever it is still there: a port that failed runs again.
    portFile(*connection, dir / "102_daily.db", PortRule::From102);
    // Runs after the 102 file, and a row already present is kept. For an id found in both files,
    // the row from 102_daily.db stays.
    portFile(*connection, dir / "130_daily.db", PortRule::From130);
    try {
        _st = std::make_unique<Statements>(*connection);
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.init", e);
    }
}

// Defaulted here, where Statements is a complete type, so that the deletion of _st can see it.
DailyStore::~DailyStore() = default;

// The way to the statements for the methods below. It throws when the database or the statements
// are unavailable, so it is called inside their try blocks.
DailyStore::Statements& DailyStore::statements() {
    if (!connection) throw Error(0, "Error", "daily.db is not open");
    if (!_st) throw Error(0, "Error", "daily.db statements are not prepared");
    return *_st;
}

// Returns null for no id, an empty id or an unknown one. Errors pass through to the caller, which
// logs them under its own name.
std::shared_ptr<PlayerConfig> DailyStore::findPlayer(const std::optional<std::string>& id) {
    if (!id || id->empty()) return nullptr;
    Fresh st(statements().selectPlayer);
    st->bind(":id", *id);
    if (!st->step()) return nullptr;
    // A new object on each call, so the caller may change it without touching another match's
    // player.
    return std::make_shared<PlayerConfig>(readPlayer(*st));
}

// Turns a row into the form the game uses and looks up both profiles on the way. A profile that
// isn't stored leaves a null player or opponent, so callers must check them. Missing times read as
// 0 seconds and missing texts as empty.
DailyMatchConfig DailyStore::toConfig(const DailyMatch& row) {
    DailyMatchConfig m;
    m.match = std::make_shared<engine::MatchConfig>();
    m.match->id = std::to_string(row.id);
    m.match->gameMode = std::string(GameModes::daily);
    m.match->gameLevel = row.id;
    m.match->venue = Venues::byId(row.venueId.value_or(""));
    m.match->setNumberOfSets(row.numberOfSets);
    m.match->title = row.title.value_or("");
    m.match->description = row.description.value_or("");
    m.match->player = findPlayer(row.playerId);
    // Only the player's object is marked. Even if the opponent has the same id, findPlayer makes a
    // separate object for it.
    if (m.match->player) m.match->player->userControlled = true;
    m.match->opponent = findPlayer(row.opponentId);
    m.theme = row.theme.value_or("");
    m.startTime = Date::fromSeconds(row.startTimeInt);
    m.endTime = Date::fromSeconds(row.endTimeInt);
    m.played = row.played;
    m.position = row.position;
    m.total = row.total;
    m.region = row.region.value_or("");
    m.trophy = row.trophy;
    m.provisional = row.provisional;
    m.forfeited = row.forfeited;
    m.playerScore = parseScore(row.playerScore);
    m.playerSets = row.playerSets;
    m.playerGames = row.playerGames;
    m.playerPoints = row.playerPoints;
    m.opponentScore = parseScore(row.opponentScore);
    m.opponentSets = row.opponentSets;
    m.opponentGames = row.opponentGames;
    m.opponentPoints = row.opponentPoints;
    return m;
}

// Writes both profiles and then the match row, or just an announcement when the challenge has no
// player. The steps aren't one transaction: a profile may be stored even if the match row fails.
void DailyStore::storeMatch(const DailyMatchChallenge& match) {
    try {
        auto& s = statements();
        {
            // A result or a forfeit keeps its challenge and both profiles as they were played.
            Fresh test(s.testPlayed);
            test->bind(":id", match.id);
            // kKeepResults guards the match row alone; this return also keeps the profiles from
            // being replaced. The block ends before the writes, so the test statement is reset by
            // then.
            if (test->step() && (test->getBool("played") || test->getBool("forfeited"))) return;
        }
        if (match.player) {
            for (const auto& p : {match.player, match.opponent}) {
                if (!p) continue;
                // Each profile has its own try, so a failed one is logged and the match row is
                // still written.
                try {
                    Fresh st(s.insertPlayer);
                    bindPlayer(*st, *p);
                    st->run();
                } catch (const Error& e) {
                    ErrorLog::log("DailyStore.storePlayer", e);
                }
            }
            Fresh st(s.insertMatch);
            st->bind(":id", match.id)
                .bind(":theme", match.theme)
                .bind(":title", match.title)
                .bind(":description", match.description)
                .bind(":playerId", match.player->id)
                .bind(":venueId", match.venueId)
                .bind(":numberOfSets", match.numberOfSets);
            // The conversion gives both branches of the ?: one type; a challenge without an
            // opponent passes no id.
            bindText(*st, ":opponentId",
                     match.opponent ? std::optional<std::string>(match.opponent->id) : std::nullopt);
            bindSeconds(*st, ":startTimeInt", match.startTime);
            bindSeconds(*st, ":endTimeInt", match.endTime);
            st->run();
        } else {
            Fresh st(s.insertMinimal);
            st->bind(":id", match.id).bind(":theme", match.theme);
            bindSeconds(*st, ":startTimeInt", match.startTime);
            bindSeconds(*st, ":endTimeInt", match.endTime);
            st->run();
        }
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.storeMatch", e);
    }
}

// Records the score of a match whose challenge is already stored. An id without a row changes
// nothing.
void DailyStore::storeResult(const DailyMatchStats& s) {
    try {
        // Checked before the statement is touched, so a text that is no id can't update another
        // match.
        const std::int32_t id = requireId(s.id);
        Fresh st(statements().insertResult);
        // Position 0 puts the match among those retrieveNotSubmitted returns. Total, region,
        // trophy and provisional become NULL, so no earlier ranking stays beside the new score.
        st->bind(":id", id)
            .bind(":playerScore", s.playerScore)
            .bind(":playerSets", s.playerSets)
            .bind(":playerGames", s.playerGames)
            .bind(":playerPoints", s.playerPoints)
            .bind(":opponentScore", s.opponentScore)
            .bind(":opponentSets", s.opponentSets)
            .bind(":opponentGames", s.opponentGames)
            .bind(":opponentPoints", s.opponentPoints)
            .bind(":latitude", s.latitude)
            .bind(":longitude", s.longitude)
            .bind(":position", 0)
            .bindNull(":total")
            .bindNull(":region")
            .bindNull(":trophy")
            .bindNull(":provisional");
        st->run();
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.storeResult", e);
    }
}

void DailyStore::storePosition(const DailyMatchPosition& position) {
    try {
        const std::int32_t id = requireId(position.id);
        // 0 marks a result not yet ranked, so storing it would put the match back among the
        // unsubmitted ones.
        if (position.position < 1)
            throw Error(0, "Error",
                        "match " + position.id + ": position " + std::to_string(position.position));
        auto& s = statements();
        // Read before the update, which overwrites the trophy that the award test below compares
        // with.
        bool played = false;
        int before = Trophy::none;
        {
            Fresh test(s.testPlayed);
            test->bind(":id", id);
            if (test->step()) {
                played = test->getBool("played");
                before = test->getInt32("trophy");
            }
        }
        // Position 3 of 40, confirmed and with a region, gives bronze. While provisional the same
        // answer stores no trophy, so the award is counted when the confirmed one arrives.
        const int trophy =
            trophyFor(position.position, position.total, position.region, position.provisional);
        // Ends up as 1 for a known match and 0 for an unknown id; the primary key allows no more.
        int changed = 0;
        {
            Fresh st(s.insertPosition);
            st->bind(":id", id)
                .bind(":position", position.position)
                .bind(":total", position.total)
                .bind(":region", position.region)
                .bind(":trophy", trophy)
                .bind(":provisional", position.provisional);
            changed = st->run();
        }
        // One award per match: a second confirmed answer finds the trophy already there.
        if (changed == 1 && played && before == Trophy::none && trophy != Trophy::none) countTrophy(trophy);
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.storePosition", e);
    }
}

// Keeps a running count and the best trophy in the settings, apart from the match rows. Called
// from storePosition, whose catch also covers an Error thrown here.
void DailyStore::countTrophy(int trophy) {
    if (!_settings) return;
    const double count = _settings->retrieve(Id::dailyNewTrophyCount);
    // NaN stands for a count not stored yet. It has to be replaced by 0, since NaN + 1 would stay
    // NaN.
    _settings->store(Id::dailyNewTrophyCount, (std::isnan(count) ? 0 : count) + 1);
    const double best = _settings->retrieve(Id::dailyNewTrophyBest);
    // NaN equals nothing, so a best not stored yet fails all three tests and the new trophy is
    // taken.
    const bool hasBest = best == Trophy::gold || best == Trophy::silver || best == Trophy::bronze;
    // The smaller value counts as the better trophy, so the stored best is only ever replaced by a
    // smaller one.
    if (!hasBest || trophy < best) _settings->store(Id::dailyNewTrophyBest, trophy);
}

// Sets the flag and leaves the other columns alone. From then on storeMatch keeps the row and
// isMatchPlayed answers true, until a stored result clears the flag.
void DailyStore::forfeitMatch(std::int32_t id) {
    try {
        Fresh st(statements().forfeit);
        st->bind(":id", id);
        st->run();
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.forfeitMatch", e);
    }
}

// A text that is no id is logged and gives none; an id without a row gives none without logging.
std::optional<DailyMatchConfig> DailyStore::retrieveMatch(const std::string& text) {
    try {
        const std::int32_t id = requireId(text);
        std::optional<DailyMatch> row;
        {
            // The row is copied out and the statement reset before toConfig starts its own
            // queries.
            Fresh st(statements().selectMatch);
            st->bind(":id", id);
            if (st->step()) row = readRow(*st);
        }
        if (row) return toConfig(*row);
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.retrieveMatch", e);
    }
    return std::nullopt;
}

// The logging counterpart of findPlayer: null may mean an empty id, an unknown one or an error.
std::shared_ptr<PlayerConfig> DailyStore::retrievePlayer(const std::string& id) {
    try {
        return findPlayer(id);
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.retrievePlayer", e);
        return nullptr;
    }
}

// Returns the matches that start between the two dates, both included, in order of start time.
std::vector<DailyMatchConfig> DailyStore::retrieveMatches(Date start, Date end) {
    std::vector<DailyMatchConfig> all;
    try {
        Fresh st(statements().selectMatches);
        // Both bounds are rounded down to whole seconds, the unit of the column: an end of 10999
        // ms still finds a match starting at second 10.
        st->bind(":minStart", wholeSeconds(start)).bind(":maxStart", wholeSeconds(end));
        // toConfig runs selectPlayer between two steps. That is a separate statement, so this one
        // keeps its place. After an error the matches gathered so far are returned.
        while (st->step())
            all.push_back(toConfig(readRow(*st)));
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.retrieveMatches", e);
    }
    return all;
}

bool DailyStore::isMatchPlayed(std::int32_t id) {
    try {
        Fresh st(statements().testPlayed);
        st->bind(":id", id);
        // A forfeit counts as played. An id without a row isn't played.
        return st->step() && (st->getBool("played") || st->getBool("forfeited"));
    } catch (const Error& e) {
        // Counting an unknown match as played keeps a result from being overwritten.
        ErrorLog::log("DailyStore.isMatchPlayed", e);
        return true;
    }
}

// Collects the results that have no rank yet. No order is asked for, so callers shouldn't rely on
// one.
std::vector<DailyMatchStats> DailyStore::retrieveNotSubmitted() {
    std::vector<DailyMatchStats> all;
    try {
        Fresh st(statements().selectNotSubmitted);
        while (st->step()) {
            DailyMatchStats s;
            // As text, the form in which storeResult and storePosition take it back.
            s.id = std::to_string(st->getInt64("id"));
            // NaN when no place was stored, as for ported matches.
            s.latitude = st->getDouble("latitude");
            s.longitude = st->getDouble("longitude");
            s.playerScore = st->getText("playerScore").value_or("");
            s.playerSets = st->getInt32("playerSets");
            s.playerGames = st->getInt32("playerGames");
            s.playerPoints = st->getInt32("playerPoints");
            s.opponentScore = st->getText("opponentScore").value_or("");
            s.opponentSets = st->getInt32("opponentSets");
            s.opponentGames = st->getInt32("opponentGames");
            s.opponentPoints = st->getInt32("opponentPoints");
            all.push_back(std::move(s));
        }
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.retrieveNotSubmitted", e);
    }
    return all;
}

// Gives the ids whose stored rank may still change. A match leaves the list once storePosition
// receives a confirmed rank, or when storeResult clears the flag.
std::vector<std::int32_t> DailyStore::retrieveProvisional() {
    std::vector<std::int32_t> ids;
    try {
        Fresh st(statements().selectProvisional);
        while (st->step())
            ids.push_back(st->getInt32("id"));
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.retrieveProvisional", e);
    }
    return ids;
}

std::vector<DailyMatchConfig> DailyStore::retrieveBest() {
    std::vector<DailyMatchConfig> all;
    try {
        Fresh st(statements().selectBest);
        // The players are looked up for each row while this query stays open, as in
        // retrieveMatches.
        while (st->step())
            all.push_back(toConfig(readRow(*st)));
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.retrieveBest", e);
    }
    return all;
}

// Counts match rows holding this trophy, unlike the separate tally countTrophy keeps in the
// settings. A row whose trophy is NULL matches no value.
int DailyStore::retrieveTrophyCount(int trophy) {
    try {
        Fresh st(statements().countTrophy);
        st->bind(":trophy", trophy);
        // count gives one row even when nothing matches, so the 0 below is left for errors.
        if (st->step()) return st->getInt32("count");
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.retrieveTrophyCount", e);
    }
    return 0;
}

}  // namespace lobwick::data

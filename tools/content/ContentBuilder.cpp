/*
 * Turns tab-separated source files into SQLite databases, one content set per build() call. Rows
 * are read with their line and column positions, checked against fixed lists and each other, and
 * inserted into a database created under a temporary name. Problems are gathered in _errors, and
 * that shared list is the gate: rows are committed and targets replaced only while it is empty.
 * Each temporary database is reopened and verified before it replaces its target, so the order of
 * write, verify and replace must be kept. Strings take their own path, which yields one database
 * per language.
 */
#include "ContentBuilder.h"

#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/config/StoreConfig.h"
#include "data/config/Venues.h"
#include "data/db/Database.h"
#include "data/db/Transaction.h"
#include "data/io/ConfigCipher.h"
#include "data/utils/Error.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/SqliteFiles.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace lobwick::tools {

namespace fs = std::filesystem;
using data::Database;
using data::OpenMode;

namespace {

// The sets here list the accepted cell values. They are matched exactly, including case, so a new
// value in a source table needs an entry here first.
const std::set<std::string> kHairStyles{"ponytail", "short", "medium", "mullet", "spiky",
                                        "curly",    "bald",  "bun",    "plait",  "big"};
const std::set<std::string> kHeadGear{"cap", "visor", "band", "none"};
// Each code serves twice: as a column name in strings.tsv and as the output folder of that
// language's database.
const std::vector<std::string> kLanguages{"en", "fr", "es"};
const std::set<std::string> kMatchModes{"test", "tutorial", "club", "worldDom"};
const std::set<std::string> kPacks{"opponents", "male", "female"};
const std::set<std::string> kGrunts{"none", "short", "long"};

// The table name must equal the stem of strings.tsv, because writeTables derives the table from
// the file name. The columns must match the header that buildStrings puts together.
const std::string kStringsSchema =
    "CREATE TABLE strings (id TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

// Binary mode keeps the bytes unchanged, which matters for sealed data and database images. A file
// that cannot be opened gives an empty string, just as an empty file does.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Accepts decimal or 0x-prefixed hexadecimal, and only if the whole cell is used up: "0x1F" gives
// 31, "12a" fails. Overflow fails as well, and so do a leading plus sign and surrounding spaces.
bool parseInteger(const std::string& text, long long& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    int base = 10;
    // A bare "0x" is too short for this branch. It is read as decimal, stops at the x and is
    // refused.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        b += 2;
        base = 16;
    }
    auto [p, ec] = std::from_chars(b, e, out, base);
    return ec == std::errc() && p == e && b != e;
}

// from_chars ignores the locale, so the decimal separator is a point on each build machine.
bool parseReal(const std::string& text, double& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

// One column as the schema declares it. The type is held in upper case because writeTables
// compares it with upper-case names.
struct Column {
    std::string name;
    std::string type;
    bool notNull = false;
    bool hasDefault = false;
};

// A table that does not exist gives no rows and so an empty list, which writeTables takes to mean
// that the schema lacks the table.
std::vector<Column> schemaColumns(Database& db, const std::string& table) {
    auto st = db.prepare(
        "SELECT name, upper(type), \"notnull\", dflt_value IS NOT NULL FROM pragma_table_info(:t) ORDER BY "
        "cid");
    st.bind(":t", table);
    std::vector<Column> cols;
    while (st.step())
        cols.push_back({*st.getText(0), st.getText(1).value_or(""), st.getBool(2), st.getBool(3)});
    return cols;
}

std::vector<std::string> schemaTables(Database& db) {
    auto st = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    std::vector<std::string> out;
    while (st.step())
        out.push_back(*st.getText(0));
    return out;
}

// Text cells may hold "\n" for a line break and "\t" for a tab.
std::string unescape(const std::string& s) {
    // Walks the text once and skips the second character of each recognised pair. That is why two
    // backslashes followed by n become one backslash and an n, not a line break.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash before any other character, or at the very end of the cell, is kept as it
        // is.
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == 't' || s[i + 1] == '\\')) {
            out += s[i + 1] == 'n' ? '\n' : s[i + 1] == 't' ? '\t' : '\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Removes the outputs' temp files unless the build got as far as moving them.
struct TempFiles {
    std::vector<fs::path> files;
    // Runs on each way out of a build, including exceptions. Errors are swallowed because an
    // exception leaving a destructor would end the program, and one file that cannot be removed
    // must not keep the rest from being tried.
    ~TempFiles() {
        for (const auto& f : files) {
            try {
                platform::files::removeDatabase(f);
            } catch (...) {
            }
        }
    }
};

// Turns credits.db into .credits.db.building in the same directory. Staying in that directory
// keeps both names on one file system, which an atomic rename needs.
fs::path tempFor(const fs::path& target) {
    return target.parent_path() / ("." + target.filename().string() + ".building");
}

}  // namespace

// Gives -1 for an absent column. Callers must test for that before they use the result as a
// subscript.
int SourceTable::index(const std::string& column) const {
    auto it = std::find(header.begin(), header.end(), column);
    return it == header.end() ? -1 : static_cast<int>(it - header.begin());
}

// An absent column reads like an empty cell, so checks can name optional columns freely. The
// static string gives the returned reference something lasting to point to; otherwise it is valid
// as long as the row is.
const std::string& SourceTable::cell(const Row& row, const std::string& column) const {
    static const std::string empty;
    int i = index(column);
    return i < 0 || i >= static_cast<int>(row.cells.size()) ? empty : row.cells[static_cast<std::size_t>(i)];
}

// Gives file:line:column, the position counted from 1 in bytes, so an editor can jump to the cell.
// Column 1 stands in when the column is unknown.
std::string SourceTable::where(const Row& row, const std::string& column) const {
    int i = index(column);
    int col =
        i < 0 || i >= static_cast<int>(row.columns.size()) ? 1 : row.columns[static_cast<std::size_t>(i)];
    return file.string() + ":" + std::to_string(row.line) + ":" + std::to_string(col);
}

std::string SourceTable::whereHeader(const std::string& column) const {
    int i = index(column);
    int col =
        i < 0 || i >= static_cast<int>(headerColumns.size()) ? 1 : headerColumns[static_cast<std::size_t>(i)];
    return file.string() + ":" + std::to_string(headerLine) + ":" + std::to_string(col);
}

// The pass phrase is used only for the sealed copy of the config set.
ContentBuilder::ContentBuilder(fs::path contentDir, fs::path outDir, std::string passPhrase)
    : _contentDir(std::move(contentDir)), _outDir(std::move(outDir)), _passPhrase(std::move(passPhrase)) {}

const std::vector<std::string>& ContentBuilder::names() {
    static const std::vector<std::string> n{"credits", "players", "config", "strings"};
    return n;
}

// Only records the problem. Callers decide whether to go on, and most checks do, so that one run
// reports as many mistakes as possible.
void ContentBuilder::error(const std::string& where, const std::string& what) {
    _errors.push_back(where + ": " + what);
}

// Returns true once a header was found, even if rows were refused or none exist. Callers must
// therefore look at _errors as well before they trust the table.
bool ContentBuilder::readTable(const fs::path& file, SourceTable& out) {
    out = SourceTable{};
    out.file = file;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error(file.string(), "cannot be read");
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // getline leaves the carriage return of a CRLF file in place, where it would become part
        // of the last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;  // blank lines and comments
        SourceTable::Row row{lineNo, {}, {}};
        std::size_t start = 0;
        // Splits at tabs and notes where each cell starts. The line "a", tab, "bc", tab, "d" gives
        // start columns 1, 3 and 6. A tab at the end of the line yields one more, empty cell.
        while (true) {
            std::size_t tab = line.find('\t', start);
            row.columns.push_back(static_cast<int>(start) + 1);
            row.cells.push_back(
                line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        // The first line that is neither blank nor a comment is the header. It has at least one
        // cell, so this branch is taken just once per file.
        if (out.header.empty()) {
            out.header = row.cells;
            out.headerLine = lineNo;
            out.headerColumns = row.columns;
            for (std::size_t i = 0; i < out.header.size(); ++i) {
                if (out.header[i].empty())
                    error(file.string() + ":" + std::to_string(lineNo) + ":" + std::to_string(row.columns[i]),
                          "empty column name");
                for (std::size_t j = 0; j < i; ++j)
                    if (out.header[j] == out.header[i])
                        error(file.string() + ":" + std::to_string(lineNo) + ":" +
                                  std::to_string(row.columns[i]),
                              "column " + out.header[i] + " appears twice");
            }
            continue;
        }
        // Rows of the wrong width are reported and dropped, so each row that is kept has exactly
        // one cell per header column. Later code indexes cells by header position and relies on
        // this.
        if (row.cells.size() != out.header.size()) {
            error(file.string() + ":" + std::to_string(lineNo) + ":1",
                  std::to_string(row.cells.size()) + " cells for " + std::to_string(out.header.size()) +
                      " columns");
            continue;
        }
        out.rows.push_back(std::move(row));
    }
    if (out.header.empty()) error(file.string(), "no header line");
    if (out.rows.empty()) error(file.string(), "no rows");
    return !out.header.empty();
}

// Fills a fresh database from the given tables, taking each table's name from the stem of its
// source file. Returns nothing: the outcome shows in _errors, and a caller must check it before
// using the file.
void ContentBuilder::writeTables(const fs::path& file, const std::string& schemaSql,
                                 const std::vector<const SourceTable*>& tables, int pageSize) {
    platform::files::removeDatabase(file);
    Database db(file, OpenMode::Create);
    // SQLite settles the page size and the auto-vacuum mode when the first table is created, so
    // this has to come before the schema. A size of 0 leaves the defaults.
    if (pageSize) db.exec("PRAGMA page_size = " + std::to_string(pageSize) + "; PRAGMA auto_vacuum = NONE;");
    // Runs before the transaction opens, so the tables exist in the file even when the rows are
    // never committed. buildTables depends on that when it lists the schema's tables afterwards.
    db.exec(schemaSql);
    data::Transaction tx(db);
    for (const SourceTable* table : tables) {
        const std::string name = table->file.stem().string();
        const auto columns = schemaColumns(db, name);
        if (columns.empty()) {
            error(table->file.string(), "no table " + name + " in the schema");
            continue;
        }
        std::vector<const Column*> header;
        std::string cols, params;
        bool headerOk = true;
        // Matches each source column to a schema column and builds the two halves of the INSERT
        // side by side. A header of id and value gives the columns "id", "value" and the
        // parameters :c0, :c1.
        for (std::size_t i = 0; i < table->header.size(); ++i) {
            auto it = std::find_if(columns.begin(), columns.end(),
                                   [&](const Column& c) { return c.name == table->header[i]; });
            if (it == columns.end()) {
                error(table->whereHeader(table->header[i]),
                      "no column " + table->header[i] + " in table " + name);
                // The header list now lacks an entry and no longer lines up with the cells, so the
                // table must not reach the insert loop. The scan still goes on, to report further
                // unknown columns.
                headerOk = false;
                continue;
            }
            header.push_back(&*it);
            // Column names come from the schema just created, never from a cell.
            cols += (i ? ", \"" : "\"") + it->name + "\"";
            params += (i ? ", :c" : ":c") + std::to_string(i);
        }
        // A source may leave out a column that is nullable or has a default. Only a NOT NULL
        // column without a default has to be present.
        for (const auto& c : columns)
            if (c.notNull && !c.hasDefault && table->index(c.name) < 0) {
                error(table->whereHeader(""), "missing column " + c.name);
                headerOk = false;
            }
        if (!headerOk) continue;
        auto insert = db.prepare("INSERT INTO \"" + name + "\" (" + cols + ") VALUES (" + params + ")");
        for (const auto& row : table->rows) {
            // The statement is prepared once and reused. Old bindings cannot leak into a row,
            // since each parameter is bound again or the row is skipped.
            insert.reset();
            bool ok = true;
            for (std::size_t i = 0; i < row.cells.size(); ++i) {
                const Column& col = *header[i];
                const std::string param = ":c" + std::to_string(i);
                const std::string& cell = row.cells[i];
                const std::string at = table->where(row, col.name);
                // An empty cell means NULL for types other than TEXT. NULL is bound explicitly, so
                // a nullable column that is listed with an empty cell does not receive its schema
                // default.
                if (cell.empty() && col.type != "TEXT") {
                    if (col.notNull) {
                        error(at, col.name + " is empty");
                        ok = false;
                    } else {
                        insert.bindNull(param);
                    }
                } else if (col.type == "INTEGER") {
                    long long v = 0;
                    if (!parseInteger(cell, v)) {
                        error(at, col.name + " is not an integer: '" + cell + "'");
                        ok = false;
                    } else {
                        insert.bind(param, static_cast<std::int64_t>(v));
                    }
                } else if (col.type == "BOOLEAN") {
                    // Only these two lower-case words are accepted; 1, 0, yes or True are refused.
                    if (cell != "true" && cell != "false") {
                        error(at, col.name + " must be true or false: '" + cell + "'");
                        ok = false;
                    } else {
                        insert.bind(param, cell == "true");
                    }
                } else if (col.type == "REAL" || col.type == "NUMERIC") {
                    double v = 0;
                    if (!parseReal(cell, v)) {
                        error(at, col.name + " is not a number: '" + cell + "'");
                        ok = false;
                    } else {
                        insert.bind(param, v);
                    }
                } else {
                    // TEXT and all types not named above are stored as text. An empty cell in a
                    // nullable TEXT column becomes an empty string, not NULL.
                    if (col.notNull && cell.empty()) {
                        error(at, col.name + " is empty");
                        ok = false;
                    }
                    insert.bind(param, unescape(cell));
                }
            }
            // Tested only after the last cell, so all bad cells of a row are reported together.
            if (!ok) continue;
            try {
                insert.run();
            } catch (const data::Error& e) {
                // A refused insert is charged to the row's first column, and the loop goes on with
                // the next row.
                error(table->where(row, table->header.front()), e.what());
            }
        }
    }
    // The list also holds errors from the checks that ran earlier, so a table that inserted
    // without trouble is still not committed if another check failed.
    if (_errors.empty()) tx.commit();
}

// Reopens the finished file and compares it with the expected row counts, which shows that the
// commit reached the disk. Each false result comes with a recorded error, exceptions included.
bool ContentBuilder::verify(const fs::path& file, const std::map<std::string, std::size_t>& rowCounts) {
    try {
        Database db(file, OpenMode::ReadOnly);
        auto qc = db.prepare("PRAGMA quick_check");
        if (!qc.step() || qc.getText(0) != "ok") {
            error(file.string(), "fails quick_check");
            return false;
        }
        for (const auto& [table, count] : rowCounts) {
            // Table names are those of our own schema.
            auto st = db.prepare("SELECT count(*) FROM \"" + table + "\"");
            if (!st.step() || static_cast<std::size_t>(st.getInt64(0)) != count) {
                error(file.string(),
                      "table " + table + " does not hold its " + std::to_string(count) + " rows");
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        error(file.string(), e.what());
        return false;
    }
}

// hairStyle and headGear are required in effect, since an absent column reads as an empty value
// that is in neither set. The title is checked only if the column exists.
void ContentBuilder::checkCredits(const SourceTable& t) {
    for (const auto& row : t.rows) {
        if (!kHairStyles.count(t.cell(row, "hairStyle")))
            error(t.where(row, "hairStyle"), "unknown hairStyle '" + t.cell(row, "hairStyle") + "'");
        if (!kHeadGear.count(t.cell(row, "headGear")))
            error(t.where(row, "headGear"), "unknown headGear '" + t.cell(row, "headGear") + "'");
        if (t.index("title") >= 0 && t.cell(row, "title").rfind("creditsTitle", 0) != 0)
            error(t.where(row, "title"), "title must be a creditsTitle... string id");
        for (const char* c : {"skinColour", "hairColour", "hatColour", "kitColour", "kitSecondaryColour"}) {
            long long v = 0;
            // Colours must lie between 0 and 0xFFFFFF, so 0x1000000 is refused. A cell that does
            // not parse is passed over here, because writeTables judges cells by their column
            // type.
            if (parseInteger(t.cell(row, c), v) && (v < 0 || v > 0xFFFFFF))
                error(t.where(row, c), std::string(c) + " is not 0xRRGGBB");
        }
    }
}

// These checks are what lets buildStrings index cells directly: id sits at position 0 and each
// language has a column.
void ContentBuilder::checkStrings(const SourceTable& t) {
    if (t.index("id") != 0) error(t.whereHeader(""), "the first column must be id");
    for (const auto& lang : kLanguages)
        if (t.index(lang) < 0) error(t.whereHeader(""), "no column for language " + lang);
    std::set<std::string> seen;
    for (const auto& row : t.rows) {
        const std::string& id = t.cell(row, "id");
        // The cast to unsigned char is needed because isalnum is undefined for negative values,
        // which bytes beyond ASCII can be.
        if (id.empty() || !std::all_of(id.begin(), id.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
            }))
            error(t.where(row, "id"), "bad string id '" + id + "'");
        if (!seen.insert(id).second) error(t.where(row, "id"), "string id " + id + " appears twice");
        // A missing language column was already reported once at the header, so it is not repeated
        // for each row.
        for (const auto& lang : kLanguages)
            if (t.index(lang) >= 0 && t.cell(row, lang).empty())
                error(t.where(row, lang), "no " + lang + " text for " + id);
    }
}

// Supplies the ids that checkConfig looks names up in. If strings.tsv cannot be read the set is
// empty, and each string key used by a racquet is then reported as missing.
std::set<std::string> ContentBuilder::stringIds() {
    SourceTable t;
    std::set<std::string> ids;
    const auto before = _errors.size();
    if (readTable(_contentDir / "strings" / "strings.tsv", t))
        for (const auto& row : t.rows)
            ids.insert(t.cell(row, "id"));
    // Cuts the list back to its earlier length, which drops only what readTable added and keeps
    // the errors found before.
    _errors.resize(before);  // the strings build reports its own errors
    return ids;
}

// Checks the players set across its tables. The players table goes first because matches, slams
// and friends look up ids and genders in the map it fills; without it each reference counts as
// unknown.
void ContentBuilder::checkPlayers(const std::map<std::string, SourceTable>& tables) {
    std::map<std::string, bool> female;  // player id -> female
    if (auto it = tables.find("players"); it != tables.end()) {
        const auto& t = it->second;
        for (const auto& row : t.rows) {
            female[t.cell(row, "id")] = t.cell(row, "female") == "true";
            if (!kHairStyles.count(t.cell(row, "hairStyle")))
                error(t.where(row, "hairStyle"), "unknown hairStyle '" + t.cell(row, "hairStyle") + "'");
            if (!kHeadGear.count(t.cell(row, "headGear")))
                error(t.where(row, "headGear"), "unknown headGear '" + t.cell(row, "headGear") + "'");
            if (!kGrunts.count(t.cell(row, "grunt")))
                error(t.where(row, "grunt"), "unknown grunt '" + t.cell(row, "grunt") + "'");
            for (const char* c :
                 {"skinColour", "hairColour", "hatColour", "kitColour", "kitSecondaryColour"}) {
                long long v = 0;
                if (parseInteger(t.cell(row, c), v) && (v < 0 || v > 0xFFFFFF))
                    error(t.where(row, c), std::string(c) + " is not 0xRRGGBB");
            }
        }
    }
    auto knownPlayer = [&](const SourceTable& t, const SourceTable::Row& row, const char* column) {
        if (!female.count(t.cell(row, column)))
            error(t.where(row, column), "no player '" + t.cell(row, column) + "'");
    };
    if (auto it = tables.find("matches"); it != tables.end()) {
        const auto& t = it->second;
        // Levels are grouped by mode and sorted by number, so the order of rows in the file does
        // not matter. The pointers refer to rows of a table that is not changed here.
        std::map<std::string, std::map<long long, const SourceTable::Row*>> levels;
        for (const auto& row : t.rows) {
            const std::string& mode = t.cell(row, "gameMode");
            if (!kMatchModes.count(mode)) error(t.where(row, "gameMode"), "unknown gameMode '" + mode + "'");
            if (!data::Venues::byId(t.cell(row, "venueId")))
                error(t.where(row, "venueId"), "unknown venue '" + t.cell(row, "venueId") + "'");
            knownPlayer(t, row, "playerId");
            knownPlayer(t, row, "opponentId");
            long long level = 0;
            if (parseInteger(t.cell(row, "level"), level)) {
                // A repeated level keeps its first row and is reported here, so it does not show
                // up again as a gap.
                if (!levels[mode].emplace(level, &row).second)
                    error(t.where(row, "level"),
                          "level " + std::to_string(level) + " of " + mode + " appears twice");
            }
        }
        // Levels of a mode must run 1, 2, 3 and so on. With 1, 2 and 4 the walk expects 3 when it
        // meets 4 and reports that 3 is missing.
        for (const auto& [mode, byLevel] : levels) {
            long long expected = 1;
            for (const auto& [level, row] : byLevel) {
                if (level != expected) {
                    error(t.where(*row, "level"), "level gap in " + mode + ": level " +
                                                      std::to_string(expected) + " is missing before " +
                                                      std::to_string(level));
                    // After one gap each later level would be off as well, so only the first is
                    // reported.
                    break;
                }
                ++expected;
            }
        }
    }
    if (auto it = tables.find("slams"); it != tables.end()) {
        const auto& t = it->second;
        // Seeds are collected per slam and gender, since the numbers 1 to 16 start anew in each
        // such group.
        std::map<std::pair<std::string, std::string>, std::set<long long>> seeds;
        for (const auto& row : t.rows) {
            const std::string& slam = t.cell(row, "slamId");
            const std::string& gender = t.cell(row, "gender");
            if (!data::GameModes::isSlam(slam)) error(t.where(row, "slamId"), "unknown slam '" + slam + "'");
            if (gender != "male" && gender != "female")
                error(t.where(row, "gender"), "gender must be male or female: '" + gender + "'");
            knownPlayer(t, row, "playerId");
            auto f = female.find(t.cell(row, "playerId"));
            // Skipped for unknown players, which knownPlayer has just reported.
            if (f != female.end() && (gender == "female") != f->second)
                error(t.where(row, "playerId"), "player " + f->first + " is not " + gender);
            long long seed = 0;
            if (parseInteger(t.cell(row, "seed"), seed)) {
                if (seed < 1 || seed > 16) error(t.where(row, "seed"), "seed must be 1 to 16");
                if (!seeds[{slam, gender}].insert(seed).second)
                    error(t.where(row, "seed"),
                          slam + " " + gender + " seed " + std::to_string(seed) + " appears twice");
            }
        }
        // Repeated seeds are stored once, so a group of 16 rows with one duplicate has 15 seeds
        // and is reported here too.
        for (const auto& [key, set] : seeds)
            if (set.size() != 16)
                error(t.file.string(),
                      key.first + " " + key.second + " has " + std::to_string(set.size()) + " seeds, not 16");
    }
    if (auto it = tables.find("friends"); it != tables.end()) {
        const auto& t = it->second;
        for (const auto& row : t.rows) {
            knownPlayer(t, row, "playerId");
            const std::string& pack = t.cell(row, "pack");
            if (!kPacks.count(pack)) error(t.where(row, "pack"), "unknown pack '" + pack + "'");
            auto f = female.find(t.cell(row, "playerId"));
            // The opponents pack may mix genders. The other two packs are named after a gender,
            // and their players must match it.
            if (f != female.end() && pack != "opponents" && (pack == "female") != f->second)
                error(t.where(row, "playerId"), "player " + f->first + " is not " + pack);
        }
    }
}

// Compares the tables with the ids compiled into the program in both directions: an unknown id is
// an error, and so is a known id without a row. Adding or removing a key means changing both the
// source and this list.
void ContentBuilder::checkConfig(const std::map<std::string, SourceTable>& tables,
                                 const std::set<std::string>& strings) {
    using data::Id;
    if (auto it = tables.find("config"); it != tables.end()) {
        const std::set<std::string> keys{std::string(Id::configVersion),
                                         std::string(Id::ratingDisabled),
                                         std::string(Id::ratingMaxTimesToAsk),
                                         std::string(Id::ratingMatchesInterval),
                                         std::string(Id::matchesToStartShowMenuBanner),
                                         std::string(Id::matchesToAlwaysShowMenuBanner),
                                         std::string(Id::matchesToStartShowMatchBanner),
                                         std::string(Id::matchesToAlwaysShowMatchBanner),
                                         std::string(Id::isInterstitialTriggerAtMatchEnd),
                                         std::string(Id::isInterstitialAllowedLate),
                                         std::string(Id::isInterstitialDisabled),
                                         std::string(Id::isMulliganDisabled),
                                         std::string(Id::isMulliganAllowedOnDailyChallenge),
                                         std::string(Id::casualSetLevelToUnlockWorldDom),
                                         std::string(Id::tutorialFinalMatchLevel),
                                         std::string(Id::worldDomLevelToUnlockSlams)};
        const auto& t = it->second;
        std::set<std::string> seen;
        for (const auto& row : t.rows) {
            const std::string& id = t.cell(row, "id");
            if (!keys.count(id)) error(t.where(row, "id"), "unknown configuration key '" + id + "'");
            seen.insert(id);
        }
        for (const auto& k : keys)
            if (!seen.count(k)) error(t.file.string(), "missing configuration key " + k);
    }
    if (auto it = tables.find("racquets"); it != tables.end()) {
        const std::set<std::string> ids{
            std::string(Id::racquetStandard),   std::string(Id::racquetSI135),
            std::string(Id::racquetCheetah),    std::string(Id::racquetProPower),
            std::string(Id::racquetProAccura),  std::string(Id::racquetUltimaGS5),
            std::string(Id::racquetUltimaX900), std::string(Id::racquetUltimaX900R)};
        const auto& t = it->second;
        std::set<std::string> seen;
        for (const auto& row : t.rows) {
            const std::string& id = t.cell(row, "id");
            if (!ids.count(id)) error(t.where(row, "id"), "unknown racquet '" + id + "'");
            seen.insert(id);
            for (const char* c : {"name", "description"}) {
                const std::string& key = t.cell(row, c);
                // An empty key is let through here; whether the column may be empty is for the
                // schema to say.
                if (!key.empty() && !strings.count(key)) error(t.where(row, c), "no string " + key);
            }
        }
        for (const auto& id : ids)
            if (!seen.count(id)) error(t.file.string(), "missing racquet " + id);
    }
}

// Builds a set from schema.sql and the .tsv files next to it. Each stage adds to _errors, and the
// early returns come before any target has been touched.
bool ContentBuilder::buildTables(const std::string& name) {
    const fs::path src = _contentDir / name;
    const fs::path schema = src / "schema.sql";
    if (!fs::is_regular_file(schema)) {
        error(schema.string(), "missing");
        return false;
    }
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(src))
        if (entry.path().extension() == ".tsv") sources.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the order of reading errors the same on
    // each machine.
    std::sort(sources.begin(), sources.end());
    std::map<std::string, SourceTable> tables;
    for (const auto& file : sources)
        readTable(file, tables[file.stem().string()]);

    // Holds pointers into the map, which stays unchanged from here on. This is also why the
    // credits check asks count() first: operator[] would add an empty table.
    std::vector<const SourceTable*> list;
    std::map<std::string, std::size_t> counts;
    for (const auto& [table, t] : tables) {
        list.push_back(&t);
        counts[table] = t.rows.size();
    }
    // The results of these checks do not stop the build yet. The write below runs anyway, so its
    // errors appear in the same report.
    if (name == "credits" && tables.count("credits")) checkCredits(tables["credits"]);
    if (name == "players") checkPlayers(tables);
    if (name == "config") checkConfig(tables, stringIds());

    // Each temporary path is registered before its file is written, so a failure midway through
    // writing still cleans up.
    TempFiles temps;
    const std::string schemaSql = readFile(schema);
    std::vector<Output> outputs{{_outDir / (name + ".db"), tempFor(_outDir / (name + ".db"))}};
    temps.files.push_back(outputs[0].temp);
    writeTables(outputs[0].temp, schemaSql, list);
    {
        // Every schema table must have its source.
        Database db(outputs[0].temp, OpenMode::ReadOnly);
        // The reverse case, a source without a schema table, is reported by writeTables.
        for (const auto& table : schemaTables(db))
            if (!tables.count(table)) error((src / (table + ".tsv")).string(), "missing");
    }
    if (!_errors.empty()) return false;
    if (!verify(outputs[0].temp, counts)) return false;

    if (name == "config") {
        // The encrypted copy: the same tables in 1024-byte pages, sealed with the build's key.
        const fs::path plain = tempFor(_outDir / "config.enc.plain.db");
        const fs::path enc = _outDir / std::string(data::StoreConfig::configEncDb);
        // The unsealed database is registered for removal but never added to outputs, so it is not
        // moved into place.
        temps.files.push_back(plain);
        temps.files.push_back(tempFor(enc));
        writeTables(plain, schemaSql, list, 1024);
        if (!_errors.empty() || !verify(plain, counts)) return false;
        const auto key = data::configCipher::encryptionKey(_passPhrase);
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // read below depends on that; a named stream would have to be closed first.
        std::ofstream(tempFor(enc), std::ios::binary) << data::configCipher::seal(readFile(plain), key);
        try {
            // Reads the sealed file back from disk and opens it with the same key, so the test
            // covers the file that will be moved and not just the data in memory.
            Database opened =
                Database::fromImage(data::configCipher::open(readFile(tempFor(enc)), key), enc.string());
            auto qc = opened.prepare("PRAGMA quick_check");
            if (!qc.step() || qc.getText(0) != "ok") error(enc.string(), "fails quick_check");
        } catch (const std::exception& e) {
            error(enc.string(), e.what());
        }
        if (!_errors.empty()) return false;
        outputs.push_back({enc, tempFor(enc)});
    }
    // Reached only when all outputs of the set have passed, so a failed check leaves the existing
    // targets as they were.
    for (const auto& o : outputs)
        platform::files::replaceFileAtomically(o.temp, o.target);
    return true;
}

// Splits one source table into a database per language. All languages are built and verified
// before the first is moved into place.
bool ContentBuilder::buildStrings() {
    SourceTable t;
    if (!readTable(_contentDir / "strings" / "strings.tsv", t)) return false;
    checkStrings(t);
    // Must stay ahead of the loop: an absent language would have index -1, which the cast below
    // would turn into a huge subscript.
    if (!_errors.empty()) return false;
    TempFiles temps;
    std::vector<Output> outputs;
    for (const auto& lang : kLanguages) {
        const fs::path target = _outDir / lang / "strings.db";
        fs::create_directories(target.parent_path());
        outputs.push_back({target, tempFor(target)});
        temps.files.push_back(outputs.back().temp);
        // One language's table: the id and that language's column, read as "value". The table
        // is named after the file's stem, "strings".
        SourceTable one;
        one.file = t.file;
        one.header = {"id", "value"};
        one.headerLine = t.headerLine;
        const auto langIndex = static_cast<std::size_t>(t.index(lang));
        // The original positions are carried over, so errors point into strings.tsv itself. For
        // the header id, en, fr, es the language fr has index 2 and starts at column 7.
        one.headerColumns = {t.headerColumns[0], t.headerColumns[langIndex]};
        for (const auto& row : t.rows)
            one.rows.push_back(
                {row.line, {row.cells[0], row.cells[langIndex]}, {row.columns[0], row.columns[langIndex]}});
        writeTables(outputs.back().temp, kStringsSchema, {&one});
        if (!_errors.empty() || !verify(outputs.back().temp, {{"strings", t.rows.size()}})) return false;
    }
    for (const auto& o : outputs)
        platform::files::replaceFileAtomically(o.temp, o.target);
    return true;
}

// The entry point. Returns true only after the targets have been replaced; otherwise the reasons
// are in _errors, which is cleared first so that it describes this build alone.
bool ContentBuilder::build(const std::string& name) {
    _errors.clear();
    try {
        fs::create_directories(_outDir);
        // Strings have no schema.sql of their own and several targets, so they do not go through
        // buildTables.
        if (name == "strings") return buildStrings();
        // The name becomes part of source and output paths, so it is compared with the known sets
        // before it is used.
        if (std::find(names().begin(), names().end(), name) == names().end()) {
            error(name, "not a content set (credits, players, config, strings)");
            return false;
        }
        return buildTables(name);
    } catch (const std::exception& e) {
        // File system and database exceptions that nothing caught further down become ordinary
        // errors here, charged to the set's source directory.
        error((_contentDir / name).string(), e.what());
        return false;
    }
}

}  // namespace lobwick::tools

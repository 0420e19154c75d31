#include "ContentBuilder.h"

#include "data/db/Database.h"
#include "data/db/Transaction.h"
#include "data/utils/Error.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/SqliteFiles.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace lobwick::tools {

namespace fs = std::filesystem;
using data::Database;
using data::OpenMode;

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool parseInteger(const std::string& text, long long& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        b += 2;
        base = 16;
    }
    auto [p, ec] = std::from_chars(b, e, out, base);
    return ec == std::errc() && p == e && b != e;
}

struct Column {
    std::string name;
    std::string type;
    bool notNull = false;
};

std::vector<Column> schemaColumns(Database& db, const std::string& table) {
    auto st = db.prepare("SELECT name, upper(type), \"notnull\" FROM pragma_table_info(:t) ORDER BY cid");
    st.bind(":t", table);
    std::vector<Column> cols;
    while (st.step())
        cols.push_back({*st.getText(0), st.getText(1).value_or(""), st.getBool(2)});
    return cols;
}

// Checks of one database's rows beyond its schema; each returns an error text or "".
using RowCheck = std::function<std::string(const std::map<std::string, std::string>& row)>;

const std::set<std::string> kHairStyles{"ponytail", "short", "medium", "mullet", "spiky",
                                        "curly",    "bald",  "bun",    "plait",  "big"};
const std::set<std::string> kHeadGear{"cap", "visor", "band", "none"};

std::map<std::string, RowCheck> checksFor(const std::string& db) {
    std::map<std::string, RowCheck> checks;
    if (db == "credits") {
        checks["credits"] = [](const std::map<std::string, std::string>& row) -> std::string {
            if (!kHairStyles.count(row.at("hairStyle")))
                return "unknown hairStyle '" + row.at("hairStyle") + "'";
            if (!kHeadGear.count(row.at("headGear"))) return "unknown headGear '" + row.at("headGear") + "'";
            if (row.at("fullName").empty()) return "empty fullName";
            if (row.at("title").rfind("creditsTitle", 0) != 0)
                return "title must be a creditsTitle... string id";
            for (const char* c :
                 {"skinColour", "hairColour", "hatColour", "kitColour", "kitSecondaryColour"}) {
                long long v = 0;
                if (parseInteger(row.at(c), v) && (v < 0 || v > 0xFFFFFF))
                    return std::string(c) + " is not 0xRRGGBB";
            }
            return {};
        };
    }
    return checks;
}

}  // namespace

ContentBuilder::ContentBuilder(fs::path contentDir, fs::path outDir)
    : _contentDir(std::move(contentDir)), _outDir(std::move(outDir)) {}

void ContentBuilder::error(const std::string& where, const std::string& what) {
    _errors.push_back(where + ": " + what);
}

bool ContentBuilder::build(const std::string& name) {
    _errors.clear();
    const fs::path src = _contentDir / name;
    const fs::path schema = src / "schema.sql";
    if (!fs::is_regular_file(schema)) {
        error(schema.string(), "missing");
        return false;
    }
    const fs::path target = _outDir / (name + ".db");
    const fs::path temp = _outDir / ("." + name + ".db.building");
    platform::files::removeDatabase(temp);
    try {
        {
            Database db(temp, OpenMode::Create);
            db.exec(readFile(schema));
            auto checks = checksFor(name);
            std::vector<fs::path> sources;
            for (const auto& entry : fs::directory_iterator(src))
                if (entry.path().extension() == ".tsv") sources.push_back(entry.path());
            std::sort(sources.begin(), sources.end());

            data::Transaction tx(db);
            for (const auto& file : sources) {
                const std::string table = file.stem().string();
                const auto columns = schemaColumns(db, table);
                if (columns.empty()) {
                    error(file.string(), "no table " + table + " in schema.sql");
                    continue;
                }
                std::ifstream in(file);
                std::string line;
                int lineNo = 0;
                std::vector<const Column*> header;
                std::optional<data::Statement> insert;
                int rows = 0;
                while (std::getline(in, line)) {
                    ++lineNo;
                    if (!line.empty() && line.back() == '\r') line.pop_back();
                    const std::string where = file.string() + ":" + std::to_string(lineNo);
                    if (line.empty()) continue;
                    auto cells = splitTabs(line);
                    if (header.empty()) {
                        std::string cols, params;
                        for (std::size_t i = 0; i < cells.size(); ++i) {
                            auto it = std::find_if(columns.begin(), columns.end(),
                                                   [&](const Column& c) { return c.name == cells[i]; });
                            if (it == columns.end()) {
                                error(where, "no column " + cells[i] + " in table " + table);
                                return false;
                            }
                            header.push_back(&*it);
                            // Column names come from the schema just read, never from a cell value.
                            cols += (i ? ", \"" : "\"") + it->name + "\"";
                            params += (i ? ", :c" : ":c") + std::to_string(i);
                        }
                        insert = db.prepare("INSERT INTO \"" + table + "\" (" + cols + ") VALUES (" + params +
                                            ")");
                        continue;
                    }
                    if (cells.size() != header.size()) {
                        error(where, std::to_string(cells.size()) + " cells for " +
                                         std::to_string(header.size()) + " columns");
                        continue;
                    }
                    std::map<std::string, std::string> row;
                    insert->reset();
                    bool ok = true;
                    for (std::size_t i = 0; i < cells.size(); ++i) {
                        const Column& col = *header[i];
                        const std::string param = ":c" + std::to_string(i);
                        const std::string& cell = cells[i];
                        row[col.name] = cell;
                        if (cell.empty() && col.type != "TEXT") {
                            if (col.notNull) {
                                error(where, col.name + " is empty");
                                ok = false;
                            } else {
                                insert->bindNull(param);
                            }
                        } else if (col.type == "INTEGER") {
                            long long v = 0;
                            if (!parseInteger(cell, v)) {
                                error(where, col.name + " is not an integer: '" + cell + "'");
                                ok = false;
                            } else {
                                insert->bind(param, static_cast<std::int64_t>(v));
                            }
                        } else if (col.type == "BOOLEAN") {
                            if (cell != "true" && cell != "false") {
                                error(where, col.name + " must be true or false: '" + cell + "'");
                                ok = false;
                            } else {
                                insert->bind(param, cell == "true");
                            }
                        } else if (col.type == "REAL" || col.type == "NUMERIC") {
                            double v = 0;
                            auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
                            if (ec != std::errc() || p != cell.data() + cell.size()) {
                                error(where, col.name + " is not a number: '" + cell + "'");
                                ok = false;
                            } else {
                                insert->bind(param, v);
                            }
                        } else {
                            insert->bind(param, cell);
                        }
                    }
                    if (!ok) continue;
                    if (auto it = checks.find(table); it != checks.end()) {
                        if (std::string msg = it->second(row); !msg.empty()) {
                            error(where, msg);
                            continue;
                        }
                    }
                    try {
                        insert->run();
                        ++rows;
                    } catch (const data::Error& e) {
                        error(where, e.what());
                    }
                }
                if (header.empty() || rows == 0) error(file.string(), "no rows");
            }
            if (!_errors.empty()) return false;
            tx.commit();
            auto qc = db.prepare("PRAGMA quick_check");
            if (!qc.step() || qc.getText(0) != "ok") error(target.string(), "quick_check failed");
        }
        if (!_errors.empty()) {
            platform::files::removeDatabase(temp);
            return false;
        }
        platform::files::replaceFileAtomically(temp, target);
        return true;
    } catch (const std::exception& e) {
        error(src.string(), e.what());
        platform::files::removeDatabase(temp);
        return false;
    }
}

}  // namespace lobwick::tools

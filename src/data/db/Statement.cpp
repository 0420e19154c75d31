/*
 * Wraps one SQLite prepared statement from preparation to finalising. Values are bound by name,
 * step or run refuses to start until every parameter has been bound, and columns are then read by
 * index from the current row. The flags in _bound mirror SQLite's own bindings, so the two are set
 * and cleared together. Failures of preparing, binding and stepping leave as SqlError, while a
 * getter given an index makes no check of its own and needs a row from step.
 */
#include "data/db/Statement.h"

#include "data/db/SqlError.h"
#include "platform/math/Numbers.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace lobwick::data {

Statement::Statement(sqlite3* db, std::string_view sql) {
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_stmt, &tail);
    if (rc != SQLITE_OK) throw SqlError(rc & 0xff, std::string("prepare: ") + sqlite3_errmsg(db));
    // SQLite reports success but gives no statement for text that holds only blanks or comments.
    if (!_stmt) throw SqlError(SQLITE_MISUSE, "prepare: empty statement");
    if (tail && std::string_view(tail).find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        // Finalised by hand, because the destructor does not run for an object whose constructor
        // throws.
        sqlite3_finalize(_stmt);
        _stmt = nullptr;
        throw SqlError(SQLITE_MISUSE, "prepare: more than one statement");
    }
    int n = sqlite3_bind_parameter_count(_stmt);
    for (int i = 1; i <= n; ++i) {
        const char* name = sqlite3_bind_parameter_name(_stmt, i);
        // A plain "?" has no name and "?5" is named with its question mark; neither could be bound
        // by a meaningful name.
        if (!name || name[0] == '?') {
            sqlite3_finalize(_stmt);
            _stmt = nullptr;
            throw SqlError(SQLITE_MISUSE, "prepare: positional parameters are not allowed");
        }
    }
    // SQLite numbers parameters from 1, so parameter i has its flag at i - 1. A name used twice in
    // the SQL is one parameter with one flag.
    _bound.assign(static_cast<std::size_t>(n), false);
}

Statement::~Statement() {
    // Finalising null does nothing, so default-built and moved-from objects need no check.
    sqlite3_finalize(_stmt);
}

Statement::Statement(Statement&& other) noexcept : _stmt(other._stmt), _bound(std::move(other._bound)) {
    other._stmt = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    // Without this test, assigning an object to itself would finalise the statement it is about to
    // keep.
    if (this != &other) {
        sqlite3_finalize(_stmt);
        _stmt = other._stmt;
        _bound = std::move(other._bound);
        other._stmt = nullptr;
    }
    return *this;
}

void Statement::fail(std::string_view what) const {
    // The error is read from the connection, so this must be called before another SQLite call
    // replaces it.
    sqlite3* db = _stmt ? sqlite3_db_handle(_stmt) : nullptr;
    int rc = db ? sqlite3_errcode(db) : SQLITE_MISUSE;
    // The low byte of an extended code is its primary code: 2067, a unique constraint, becomes 19,
    // a constraint.
    throw SqlError(rc & 0xff, std::string(what) + (db ? std::string(": ") + sqlite3_errmsg(db) : ""));
}

// The name must carry its prefix, ":id" and not "id". It is copied because SQLite needs a
// terminated string, which a string_view does not promise.
int Statement::paramIndex(std::string_view name) {
    if (!_stmt) throw SqlError(SQLITE_MISUSE, "statement is not prepared");
    std::string n(name);
    int i = sqlite3_bind_parameter_index(_stmt, n.c_str());
    if (i == 0) throw SqlError(SQLITE_RANGE, "no parameter " + n);
    return i;
}

void Statement::checkBind(int rc, std::string_view name) {
    if (rc != SQLITE_OK) fail("bind " + std::string(name));
}

Statement& Statement::bind(std::string_view name, double value) {
    int i = paramIndex(name);
    // SQLite stores a NaN as NULL; saying so keeps the intent visible.
    checkBind(std::isnan(value) ? sqlite3_bind_null(_stmt, i) : sqlite3_bind_double(_stmt, i, value), name);
    _bound[static_cast<std::size_t>(i - 1)] = true;
    return *this;
}

Statement& Statement::bind(std::string_view name, std::int64_t value) {
    int i = paramIndex(name);
    checkBind(sqlite3_bind_int64(_stmt, i, value), name);
    _bound[static_cast<std::size_t>(i - 1)] = true;
    return *this;
}

Statement& Statement::bind(std::string_view name, std::string_view value) {
    int i = paramIndex(name);
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go away
    // before step. A view with a null data pointer binds NULL, while "" binds an empty text.
    checkBind(sqlite3_bind_text64(_stmt, i, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8), name);
    _bound[static_cast<std::size_t>(i - 1)] = true;
    return *this;
}

Statement& Statement::bind(std::string_view name, const std::optional<std::string>& value) {
    // An absent value still counts as bound, so step accepts it.
    return value ? bind(name, std::string_view(*value)) : bindNull(name);
}

Statement& Statement::bindNull(std::string_view name) {
    int i = paramIndex(name);
    checkBind(sqlite3_bind_null(_stmt, i), name);
    _bound[static_cast<std::size_t>(i - 1)] = true;
    return *this;
}

// After false, another step without a reset would start the statement over with the same bindings.
bool Statement::step() {
    if (!_stmt) throw SqlError(SQLITE_MISUSE, "statement is not prepared");
    for (std::size_t i = 0; i < _bound.size(); ++i) {
        // An unbound parameter would silently read as NULL.
        if (!_bound[i])
            throw SqlError(SQLITE_RANGE, std::string("unbound parameter ") +
                                             sqlite3_bind_parameter_name(_stmt, static_cast<int>(i + 1)));
    }
    int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Ends the failed run so it holds nothing open; the connection still has the step's error for
    // fail to report.
    sqlite3_reset(_stmt);
    fail("step");
}

int Statement::run() {
    while (step()) {
    }
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE, so after a statement of
    // another kind this is an older count.
    return sqlite3_changes(sqlite3_db_handle(_stmt));
}

void Statement::reset() {
    if (!_stmt) return;
    sqlite3_reset(_stmt);
    // A reset alone keeps the old bindings. Clearing them along with the flags forces the next run
    // to bind every parameter afresh.
    sqlite3_clear_bindings(_stmt);
    _bound.assign(_bound.size(), false);
}

int Statement::columnCount() const {
    return _stmt ? sqlite3_column_count(_stmt) : 0;
}

std::string Statement::columnName(int i) const {
    const char* n = _stmt ? sqlite3_column_name(_stmt, i) : nullptr;
    return n ? n : "";
}

bool Statement::hasColumn(std::string_view name) const {
    for (int i = 0, n = columnCount(); i < n; ++i)
        if (columnName(i) == name) return true;
    return false;
}

// The match is case-sensitive and the first of several equal names wins. The scan runs on each
// call, so a loop over many rows can look the index up once.
int Statement::column(std::string_view name) const {
    for (int i = 0, n = columnCount(); i < n; ++i)
        if (columnName(i) == name) return i;
    throw SqlError(SQLITE_RANGE, "no column " + std::string(name));
}

bool Statement::isNull(int i) const {
    return sqlite3_column_type(_stmt, i) == SQLITE_NULL;
}

// The type is checked first because SQLite would read NULL as 0, not NaN. Text gives its leading
// number, "12abc" reading as 12, and integers beyond 2^53 may be rounded.
double Statement::getDouble(int i) const {
    switch (sqlite3_column_type(_stmt, i)) {
        case SQLITE_NULL:
            return std::numeric_limits<double>::quiet_NaN();
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_column_int64(_stmt, i));
        default:
            return sqlite3_column_double(_stmt, i);
    }
}

// Read directly and not through getDouble, so large integers stay exact; NULL gives 0.
std::int64_t Statement::getInt64(int i) const {
    return sqlite3_column_int64(_stmt, i);
}
// A stored 3000000000 does not fit and comes back as 3000000000 - 4294967296 = -1294967296.
std::int32_t Statement::getInt32(int i) const {
    // Stored integers keep their wrapping rule; the saved match's fields are held at the ends instead.
    return static_cast<std::int32_t>(platform::toUint32(getDouble(i)));
}
std::uint32_t Statement::getUint32(int i) const {
    return platform::toUint32(getDouble(i));
}
// NULL arrives as NaN, which equals nothing, so it reads as false; so does 2.
bool Statement::getBool(int i) const {
    return getDouble(i) == 1.0;
}

std::optional<std::string> Statement::getText(int i) const {
    if (isNull(i)) return std::nullopt;
    // The text is fetched before its length, since fetching may convert the value: a stored 42
    // becomes "42" with 2 bytes. SQLite owns the buffer and may free it at the next step or reset,
    // hence the copy.
    const unsigned char* t = sqlite3_column_text(_stmt, i);
    int n = sqlite3_column_bytes(_stmt, i);
    return std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(n));
}

}  // namespace lobwick::data

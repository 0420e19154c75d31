/*
 * Wraps one SQLite connection, opened on a file, in memory or from a byte image, and turns failed
 * SQLite calls into SqlError. The raw handle is the central state: null means closed, and the
 * methods that run SQL refuse to work without it. Statements are either handed to the caller or
 * kept in a map keyed by their text, which close() empties before it releases the handle. A move
 * passes handle and kept statements on together and leaves the source closed.
 */
#include "data/db/Database.h"

#include "data/db/SqlError.h"

#include <sqlite3.h>

#include <cstring>

namespace lobwick::data {

namespace {
constexpr int kBusyTimeoutMs = 2000;
}

Database::Database(const std::filesystem::path& file, OpenMode mode) : _file(file) {
    // SQLite takes no lock of its own on this connection, so two threads must not use it at the
    // same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
        case OpenMode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case OpenMode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case OpenMode::Create:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
    }
    int rc = sqlite3_open_v2(file.c_str(), &_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle. Its message must be read before the close,
        // and the close must happen here, since the destructor does not run when a constructor
        // throws.
        std::string msg = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        sqlite3_close_v2(_db);
        _db = nullptr;
        throw SqlError(rc & 0xff, "open " + file.filename().string() + ": " + msg);
    }
    sqlite3_extended_result_codes(_db, 0);
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
}

Database Database::memory() {
    return Database(":memory:", OpenMode::Create);
}

Database Database::fromImage(std::string_view image, const std::string& label) {
    Database db(":memory:", OpenMode::Create);
    db._file = label;
    // At least one byte is asked for, because sqlite3_malloc64(0) returns null and an empty image
    // would pass for a lack of memory.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size() ? image.size() : 1));
    if (!copy) throw SqlError(SQLITE_NOMEM, "open " + label + ": out of memory");
    if (!image.empty()) std::memcpy(copy, image.data(), image.size());
    const auto size = static_cast<sqlite3_int64>(image.size());
    // SQLite owns and frees the copy from here on, also when the call fails.
    const int rc = sqlite3_deserialize(db._db, "main", copy, size, size,
                                       SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    db.check(rc, "open " + label);
    return db;
}

std::string Database::image() {
    if (!_db) throw SqlError(SQLITE_MISUSE, "database is not open");
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(_db, "main", &size, 0);
    if (!bytes) throw SqlError(SQLITE_NOMEM, "serialize: no image");
    std::string out(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    return out;
}

Database::~Database() {
    close();
}

Database::Database(Database&& other) noexcept
    : _db(other._db), _file(std::move(other._file)), _prepared(std::move(other._prepared)) {
    other._db = nullptr;
    other._prepared.clear();
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        _db = other._db;
        _file = std::move(other._file);
        _prepared = std::move(other._prepared);
        other._db = nullptr;
        other._prepared.clear();
    }
    return *this;
}

void Database::close() {
    if (!_db) return;
    // An open transaction is rolled back by the close; statements are finalised by their owners,
    // the kept ones here first.
    _prepared.clear();
    sqlite3_close_v2(_db);
    _db = nullptr;
}

void Database::check(int rc, std::string_view what) const {
    if (rc == SQLITE_OK) return;
    // Keeps the primary code in the low byte: 267 becomes 11, SQLITE_CORRUPT. The message is the
    // connection's latest, so the check must directly follow the failing call.
    throw SqlError(rc & 0xff, std::string(what) + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc)));
}

void Database::exec(std::string_view sql) {
    if (!_db) throw SqlError(SQLITE_MISUSE, "database is not open");
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    std::string text(sql);
    check(sqlite3_exec(_db, text.c_str(), nullptr, nullptr, nullptr), "exec");
}

Statement Database::prepare(std::string_view sql) {
    if (!_db) throw SqlError(SQLITE_MISUSE, "database is not open");
    return Statement(_db, sql);
}

Statement& Database::prepared(std::string_view sql) {
    if (!_db) throw SqlError(SQLITE_MISUSE, "database is not open");
    auto it = _prepared.find(sql);
    // Map nodes stay put when others are added, so references returned earlier remain valid until
    // the close.
    if (it == _prepared.end()) it = _prepared.emplace(std::string(sql), Statement(_db, sql)).first;
    it->second.reset();
    return it->second;
}

int Database::run(std::string_view sql) {
    return prepare(sql).run();
}

bool Database::inTransaction() const {
    return _db && sqlite3_get_autocommit(_db) == 0;
}

bool Database::tableExists(std::string_view table) {
    auto st = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :name");
    st.bind(":name", table);
    return st.step();
}

std::vector<std::string> Database::columnNames(std::string_view table) {
    auto st = prepare("SELECT name FROM pragma_table_info(:table) ORDER BY cid");
    st.bind(":table", table);
    std::vector<std::string> names;
    // An unknown table gives no rows, hence an empty list rather than an error.
    while (st.step())
        names.push_back(st.getText(0).value_or(""));
    return names;
}

}  // namespace lobwick::data

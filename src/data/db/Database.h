#pragma once

#include "data/db/Statement.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace lobwick::data {

enum class OpenMode {
    ReadOnly,   // the file must exist; no writes
    ReadWrite,  // the file must exist
    Create,     // read and write; the file is created when missing
};

// One SQLite connection, closed when the object dies. Statements take named parameters only, so
// no value is ever spliced into SQL text. Every failure throws SqlError.
class Database {
  public:
    Database() = default;
    Database(const std::filesystem::path& file, OpenMode mode);
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A private in-memory database (tests, scratch work).
    static Database memory();
    // A read-only in-memory database holding a copy of a database file's bytes.
    static Database fromImage(std::string_view image, const std::string& label);
    // The bytes of the main database as a file would hold them.
    std::string image();

    bool isOpen() const { return _db != nullptr; }
    void close();
    const std::filesystem::path& file() const { return _file; }

    // Runs constant SQL (one or more statements, no parameters).
    void exec(std::string_view sql);
    Statement prepare(std::string_view sql);
    // The statement of this SQL text kept prepared on this connection until it closes, rewound
    // with its bindings cleared: for statements run again and again (a save after every point).
    // Run it to its end before the next use of the same text.
    Statement& prepared(std::string_view sql);
    // Prepares, binds nothing and runs one statement to its end; the number of rows changed.
    int run(std::string_view sql);

    // True while a transaction is open on this connection.
    bool inTransaction() const;

    // Schema introspection.
    bool tableExists(std::string_view table);
    std::vector<std::string> columnNames(std::string_view table);

    sqlite3* handle() const { return _db; }

  private:
    void check(int rc, std::string_view what) const;

    sqlite3* _db = nullptr;
    std::filesystem::path _file;
    std::map<std::string, Statement, std::less<>> _prepared;
};

}  // namespace lobwick::data

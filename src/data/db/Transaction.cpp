/*
 * Scoped guards that undo database work unless it is explicitly kept. Transaction starts a real
 * transaction, or a savepoint when one is already open, and Savepoint does the same under a name
 * given by its caller. In both, _done stops the destructor from acting after the end.
 */
#include "data/db/Transaction.h"

#include "data/db/Savepoint.h"
#include "data/db/SqlError.h"

#include <sqlite3.h>

#include <cctype>

namespace lobwick::data {

namespace {
// Deeper levels can share this name, as SQLite picks the most recent savepoint that matches.
constexpr const char* kNestedName = "lobwick_nested";

// The name is joined into the SQL text, so only letters, digits and underscores pass: "save_1"
// does, "1save" and "" do not.
void checkIdentifier(const std::string& name) {
    bool ok = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
    for (char c : name)
        ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!ok) throw SqlError(SQLITE_MISUSE, "bad savepoint name");
}
}  // namespace

Transaction::Transaction(Database& db) : _db(db) {
    _nested = db.inTransaction();
    // IMMEDIATE takes the write lock now, so a busy database fails here and not at a later write.
    db.exec(_nested ? std::string("SAVEPOINT ") + kNestedName : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (_done || !_db.isOpen()) return;
    try {
        // ROLLBACK TO leaves the savepoint open, so RELEASE must follow. The outer case asks again
        // because SQLite may already have rolled back after an error.
        if (_nested)
            _db.exec(std::string("ROLLBACK TO ") + kNestedName + "; RELEASE " + kNestedName);
        else if (_db.inTransaction())
            _db.exec("ROLLBACK");
    } catch (...) {
        // A failed rollback leaves SQLite to undo the transaction when the connection closes.
    }
}

void Transaction::commit() {
    if (_done) return;
    _db.exec(_nested ? std::string("RELEASE ") + kNestedName : "COMMIT");
    // Set after the command, so a commit that throws is still rolled back by the destructor.
    _done = true;
}

Savepoint::Savepoint(Database& db, std::string name) : _db(db), _name(std::move(name)) {
    checkIdentifier(_name);
    // Kept prepared: a save opens one after every point.
    db.prepared("SAVEPOINT " + _name).run();
}

Savepoint::~Savepoint() {
    if (_done || !_db.isOpen()) return;
    try {
        rollback();
    } catch (...) {
    }
}

void Savepoint::release() {
    if (_done) return;
    _db.prepared("RELEASE " + _name).run();
    _done = true;
}

void Savepoint::rollback() {
    if (_done) return;
    // Set before the command, so the destructor does not repeat a rollback that failed.
    _done = true;
    _db.exec("ROLLBACK TO " + _name + "; RELEASE " + _name);
}

}  // namespace lobwick::data

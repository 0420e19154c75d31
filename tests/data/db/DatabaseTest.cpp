/*
 * Pins down the behaviour of the SQLite wrapper that the stores rely on: binding, typed reads,
 * transactions, savepoints, kept statements and open modes. Most tests take a fresh in-memory
 * database from scratch() and look at its rows through count() or a prepared SELECT. The open mode
 * test needs a real file, because it checks which modes may create one.
 */
#include "data/db/Database.h"
#include "data/db/Savepoint.h"
#include "data/db/SqlError.h"
#include "data/db/Transaction.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

using namespace lobwick::data;

namespace {

// Has a column for each kind of typed read, and a primary key on id so that a duplicate insert can
// be made to fail.
Database scratch() {
    Database db = Database::memory();
    db.exec("CREATE TABLE t ( id TEXT PRIMARY KEY, n NUMERIC, i INTEGER, b BOOLEAN, s TEXT )");
    return db;
}

// Runs on the caller's own connection, so it also sees rows of a transaction that is still open.
int count(Database& db) {
    auto st = db.prepare("SELECT COUNT(*) FROM t");
    st.step();
    return st.getInt32(0);
}

TEST(Database, TakesNamedParametersOnly) {
    Database db = scratch();
    EXPECT_THROW(db.prepare("SELECT * FROM t WHERE id = ?"), SqlError);
    EXPECT_THROW(db.prepare("SELECT * FROM t WHERE id = ?1"), SqlError);
    auto st = db.prepare("INSERT INTO t (id, n) VALUES (:id, :n)");
    EXPECT_THROW(st.bind(":nope", 1), SqlError);
    st.bind(":id", "a");
    EXPECT_THROW(st.run(), SqlError) << "an unbound parameter must not silently read as NULL";
    st.bind(":n", 2.5);
    // run() returns the number of changed rows. The refused run before it did no harm: the same
    // statement goes through once :n is bound.
    EXPECT_EQ(st.run(), 1);
}

TEST(Database, ValuesWithQuotesStayValues) {
    Database db = scratch();
    // Spliced into the SQL, this text would close the literal and drop the table. Bound, it has to
    // come back unchanged, both as a key and as a value.
    const std::string hostile = "x'); DROP TABLE t; --";
    db.prepare("INSERT INTO t (id, s) VALUES (:id, :s)").bind(":id", hostile).bind(":s", hostile).run();
    auto st = db.prepare("SELECT s FROM t WHERE id = :id");
    st.bind(":id", hostile);
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.getText("s"), hostile);
    EXPECT_TRUE(db.tableExists("t"));
}

TEST(Database, RejectsMoreThanOneStatementInPrepare) {
    Database db = scratch();
    EXPECT_THROW(db.prepare("DELETE FROM t; DROP TABLE t"), SqlError);
    // The refusal must come before anything runs; a surviving table shows that the second
    // statement didn't.
    EXPECT_TRUE(db.tableExists("t"));
}

TEST(Database, TypedReadsFollowTheNumberRules) {
    Database db = scratch();
    db.exec("INSERT INTO t VALUES ('null', NULL, NULL, NULL, NULL)");
    db.exec("INSERT INTO t VALUES ('big', 4294967297.7, -1, 1, '')");
    db.exec("INSERT INTO t VALUES ('two', 2, 2147483648, 2, 'x')");
    auto st = db.prepare("SELECT * FROM t WHERE id = :id");

    st.bind(":id", "null");
    ASSERT_TRUE(st.step());
    EXPECT_TRUE(std::isnan(st.getDouble("n")));
    EXPECT_EQ(st.getInt32("n"), 0);
    EXPECT_FALSE(st.getBool("b"));
    EXPECT_EQ(st.getText("s"), std::nullopt);

    // SQLite refuses new bindings on a statement that is still in the middle of a run, so it is
    // reset before the next id is bound.
    st.reset();
    st.bind(":id", "big");
    ASSERT_TRUE(st.step());
    // 4294967297.7 is cut to 4294967297, which is 2^32 + 1, and wraps to 1.
    EXPECT_EQ(st.getInt32("n"), 1) << "cut toward zero and wrapped modulo 2^32";
    EXPECT_EQ(st.getUint32("i"), 4294967295u);
    EXPECT_TRUE(st.getBool("b"));
    EXPECT_EQ(st.getText("s"), std::string());

    st.reset();
    st.bind(":id", "two");
    ASSERT_TRUE(st.step());
    // 2147483648 is one past the largest int32 and wraps to the smallest. That value is written as
    // a subtraction because 2147483648 doesn't fit an int literal.
    EXPECT_EQ(st.getInt32("i"), -2147483647 - 1);
    EXPECT_FALSE(st.getBool("b")) << "a flag is on only at 1";
    EXPECT_THROW(st.getDouble("missing"), SqlError);
}

TEST(Database, NanIsStoredAsNull) {
    Database db = scratch();
    db.prepare("INSERT INTO t (id, n) VALUES (:id, :n)").bind(":id", "a").bind(":n", std::nan("")).run();
    // Asks SQLite itself whether the value is NULL. getDouble would prove nothing here, since it
    // turns a NULL into NaN.
    auto st = db.prepare("SELECT n IS NULL FROM t");
    ASSERT_TRUE(st.step());
    EXPECT_TRUE(st.getBool(0));
}

// The first block ends without commit(), so the destructor rolls back and the row is gone; the
// second commits and its row stays.
TEST(Database, TransactionRollsBackUnlessCommitted) {
    Database db = scratch();
    {
        Transaction tx(db);
        db.exec("INSERT INTO t (id) VALUES ('a')");
        EXPECT_TRUE(db.inTransaction());
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count(db), 0);
    {
        Transaction tx(db);
        db.exec("INSERT INTO t (id) VALUES ('a')");
        tx.commit();
    }
    EXPECT_EQ(count(db), 1);
}

// SQLite has no nested BEGIN, so a Transaction opened inside another can undo its own rows alone.
// After the inner rollback 1 row is left; after the inner commit there are 2, and the outer
// transaction is still open until its own commit.
TEST(Database, NestedTransactionIsASavepointOfTheOuterOne) {
    Database db = scratch();
    Transaction outer(db);
    db.exec("INSERT INTO t (id) VALUES ('outer')");
    {
        Transaction inner(db);
        db.exec("INSERT INTO t (id) VALUES ('inner')");
    }
    EXPECT_EQ(count(db), 1) << "the inner rollback keeps the outer transaction's rows";
    {
        Transaction inner(db);
        db.exec("INSERT INTO t (id) VALUES ('inner2')");
        inner.commit();
    }
    EXPECT_TRUE(db.inTransaction());
    outer.commit();
    EXPECT_EQ(count(db), 2);
}

TEST(Database, SavepointReleaseAndRollback) {
    Database db = scratch();
    {
        Savepoint sp(db, "sp1");
        db.exec("INSERT INTO t (id) VALUES ('a')");
        sp.release();
    }
    {
        Savepoint sp(db, "sp2");
        db.exec("INSERT INTO t (id) VALUES ('b')");
        sp.rollback();
    }
    EXPECT_EQ(count(db), 1);
    // A savepoint name can't be a bound parameter in SQL, so a name that carries a second
    // statement has to be refused.
    EXPECT_THROW(Savepoint(db, "x; DROP TABLE t"), SqlError);
}

TEST(Database, AKeptStatementIsPreparedOnceAndComesBackRewoundWithoutBindings) {
    Database db = scratch();
    const char* insert = "INSERT INTO t (id, n) VALUES (:id, :n)";
    Statement& first = db.prepared(insert);
    first.bind(":id", "a").bind(":n", 1).run();
    Statement& again = db.prepared(insert);
    // The same SQL text yields the same Statement object. Both references therefore share one
    // state, and using one affects the other.
    EXPECT_EQ(&again, &first);
    again.bind(":id", "b");
    EXPECT_THROW(again.run(), SqlError) << "the last use's bindings must not carry over";
    // A run that failed in SQLite (a duplicate key) leaves the kept statement usable.
    EXPECT_THROW(db.prepared(insert).bind(":id", "a").bind(":n", 2).run(), SqlError);
    EXPECT_EQ(db.prepared(insert).bind(":id", "c").bind(":n", 3).run(), 1);
    EXPECT_THROW(db.prepared("SELECT * FROM t WHERE id = ?"), SqlError);
    // Rows "a" and "c" are there. "b" was refused for its unbound :n, and the second "a" for its
    // duplicate key.
    EXPECT_EQ(count(db), 2);

    // Kept statements move with the connection and go when it closes.
    Database moved = std::move(db);
    EXPECT_EQ(moved.prepared(insert).bind(":id", "d").bind(":n", 4).run(), 1);
    EXPECT_EQ(count(moved), 3);
    moved.close();
    // A closed connection must throw here, not hand out a statement that belonged to it.
    EXPECT_THROW(moved.prepared(insert), SqlError);
}

TEST(Database, SchemaIntrospection) {
    Database db = scratch();
    EXPECT_TRUE(db.tableExists("t"));
    EXPECT_FALSE(db.tableExists("missing"));
    EXPECT_EQ(db.columnNames("t"), (std::vector<std::string>{"id", "n", "i", "b", "s"}));
    EXPECT_TRUE(db.columnNames("missing").empty());
}

TEST(Database, OpenModes) {
    const lobwick::test::TempDir dir("open");
    const auto path = dir / "open.db";
    EXPECT_THROW(Database(path, OpenMode::ReadWrite), SqlError);
    EXPECT_THROW(Database(path, OpenMode::ReadOnly), SqlError);
    // Neither failed open may leave an empty file behind, as that would hide the fact that the
    // database was missing.
    EXPECT_FALSE(std::filesystem::exists(path));
    {
        // The block closes the writing connection before the file is opened again read-only.
        Database db(path, OpenMode::Create);
        db.exec("CREATE TABLE x (a)");
    }
    Database ro(path, OpenMode::ReadOnly);
    EXPECT_TRUE(ro.tableExists("x"));
    EXPECT_THROW(ro.exec("INSERT INTO x VALUES (1)"), SqlError);
    ro.close();
}

}  // namespace

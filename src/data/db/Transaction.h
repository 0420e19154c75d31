#pragma once

#include "data/db/Database.h"

#include <string>

namespace lobwick::data {

// A write transaction that rolls back unless committed. Inside an open transaction it becomes a
// savepoint, so stores can nest their writes in a caller's transaction.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

  private:
    Database& _db;
    bool _nested = false;
    bool _done = false;
};

}  // namespace lobwick::data

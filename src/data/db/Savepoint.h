#pragma once

#include "data/db/Database.h"

#include <string>

namespace lobwick::data {

// A named savepoint: release keeps its changes, destruction without release undoes them.
// The name is an SQL identifier chosen in code, never outside input.
class Savepoint {
  public:
    Savepoint(Database& db, std::string name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release();
    // Undoes the changes since the savepoint and ends it.
    void rollback();

  private:
    Database& _db;
    std::string _name;
    bool _done = false;
};

}  // namespace lobwick::data

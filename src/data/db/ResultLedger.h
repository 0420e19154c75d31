#pragma once

#include "data/db/Database.h"

#include <string_view>

namespace lobwick::data {

// The plays whose result a database holds already: written in the same transaction as that
// database's part of a result, so the part is applied once however often the end of a match is
// run again after a kill. Only the latest play is kept; an older one can never be run again.
class ResultLedger {
  public:
    static constexpr std::string_view createScript =
        "CREATE TABLE IF NOT EXISTS recordedResults ( playId TEXT PRIMARY KEY )";

    // Each throws on failure, so the caller's transaction rolls back whole.
    static void ensureTable(Database& db);
    static bool holds(Database& db, std::string_view playId);
    static void record(Database& db, std::string_view playId);
};

}  // namespace lobwick::data

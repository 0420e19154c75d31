/*
 * Looks up and records play ids in a table that both paths first create if missing, so neither
 * needs an earlier setup call.
 */
#include "data/db/ResultLedger.h"

namespace lobwick::data {

void ResultLedger::ensureTable(Database& db) {
    db.exec(createScript);
}

bool ResultLedger::holds(Database& db, std::string_view playId) {
    ensureTable(db);
    auto st = db.prepare("SELECT 1 FROM recordedResults WHERE playId = :playId");
    st.bind(":playId", playId);
    return st.step();
}

void ResultLedger::record(Database& db, std::string_view playId) {
    ensureTable(db);
    // With A stored, recording B removes A and then adds B; recording A again removes nothing, and
    // REPLACE avoids a key conflict.
    auto prune = db.prepare("DELETE FROM recordedResults WHERE playId <> :playId");
    prune.bind(":playId", playId).run();
    auto st = db.prepare("REPLACE INTO recordedResults (playId) VALUES (:playId)");
    st.bind(":playId", playId).run();
}

}  // namespace lobwick::data

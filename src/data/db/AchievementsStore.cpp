/*
 * Keeps one number per achievement id in memory and writes changes through to the settings
 * database. Construction fills the cache, reads are answered from it alone, and a database error
 * is logged rather than thrown, so the store works on in memory when the database is closed.
 */
#include "data/db/AchievementsStore.h"

#include "data/db/SqlError.h"
#include "data/utils/ErrorLog.h"

#include <cmath>

namespace lobwick::data {

AchievementsStore::AchievementsStore(std::shared_ptr<Database> connection)
    : _connection(std::move(connection)) {
    primeCache();
}

void AchievementsStore::primeCache() {
    try {
        if (!_connection || !_connection->isOpen()) throw SqlError(21, "settings database is not open");
        auto st = _connection->prepare("SELECT id, value FROM achievements");
        while (st.step()) {
            // Rows with a NULL id or value are left out, so they read as 0 like an unknown id.
            auto id = st.getText(0);
            if (id && !st.isNull(1)) _cache[*id] = st.getDouble(1);
        }
    } catch (const Error& e) {
        ErrorLog::log("AchievementsStore.primeCache", e);
    }
}

double AchievementsStore::retrieve(std::string_view id) const {
    auto it = _cache.find(id);
    if (it == _cache.end() || std::isnan(it->second) || it->second == 0) return 0;
    return it->second;
}

void AchievementsStore::store(std::string_view id, double value) {
    auto it = _cache.find(id);
    // Only a repeated non-zero value skips the write; a 0 is written each time.
    if (it != _cache.end() && it->second != 0 && it->second == value) return;
    _cache[std::string(id)] = value;
    try {
        if (!_connection || !_connection->isOpen()) throw SqlError(21, "settings database is not open");
        _connection->prepare("REPLACE INTO achievements (id, value) VALUES (:id, :value)")
            .bind(":id", id)
            .bind(":value", value)
            .run();
    } catch (const Error& e) {
        ErrorLog::log("AchievementsStore.store", e);
    }
}

}  // namespace lobwick::data

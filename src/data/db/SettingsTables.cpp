/*
 * Runs the table scripts of four stores over one shared connection. Each store has its own try
 * block, and the connection is checked again inside each of them, so a failure is reported under
 * the store it belongs to.
 */
#include "data/db/SettingsTables.h"

#include "data/db/AchievementsStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/ImageCache.h"
#include "data/db/PromoStore.h"
#include "data/db/SqlError.h"
#include "data/utils/ErrorLog.h"

namespace lobwick::data {

namespace {
Database& open(const std::shared_ptr<Database>& connection) {
    // Throwing here, within the caller's guard, turns a null or closed connection into that
    // store's own report instead of a null dereference.
    if (!connection || !connection->isOpen()) throw SqlError(21, "settings database is not open");
    return *connection;
}
}  // namespace

void SettingsTables::create(const std::shared_ptr<Database>& connection) {
    try {
        open(connection).exec(AchievementsStore::createScript);
    } catch (const Error& e) {
        ErrorLog::log("AchievementsStore.init", e);
    }
    try {
        // The match and its backup share one guard: if the first script fails, the second is not
        // tried.
        Database& db = open(connection);
        db.exec(CurrentMatchStore::createScript);
        db.exec(CurrentMatchStore::createBackupScript);
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.init", e);
    }
    try {
        open(connection).exec(ImageCache::createScript);
    } catch (const std::exception& e) {
        ErrorLog::logError(asError(e));
    }
    try {
        open(connection).exec(PromoStore::createScript);
    } catch (const std::exception& e) {
        ErrorLog::logError(asError(e));
    }
}

}  // namespace lobwick::data

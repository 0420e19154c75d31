#include "data/db/CurrentMatchStore.h"

#include "data/config/AppConfig.h"
#include "data/config/StoreConfig.h"
#include "data/db/SqlError.h"
#include "data/db/Transaction.h"
#include "data/utils/ErrorLog.h"
#include "data/utils/StringUtils.h"
#include "platform/math/Numbers.h"

#include <string>
#include <utility>
#include <vector>

namespace lobwick::data {

namespace {
using Row = std::pair<std::string_view, std::optional<std::string>>;

std::vector<Row> matchRows(const CurrentMatchData& d) {
    return {{"matchId", d.matchId},
            {"matchGameMode", d.matchGameMode},
            {"matchGameLevel", std::to_string(d.matchGameLevel)},
            {"matchPlayerId", d.matchPlayerId},
            {"matchOpponentId", d.matchOpponentId},
            {"matchEngineState", d.matchEngineState}};
}

std::vector<Row> slamRows(const CurrentMatchData& d) {
    return {{"slamId", d.slamId},
            {"slamGender", d.slamGender},
            {"slamSeed", std::to_string(d.slamSeed)},
            {"slamPlayerId", d.slamPlayerId},
            {"slamStatus", d.slamStatus}};
}

std::int32_t decimal(const std::optional<std::string>& text) {
    return text ? platform::toInt32(StringUtils::toNumber(*text)) : 0;
}

void writeRows(Database& db, const std::vector<Row>& rows) {
    Transaction tx(db);
    auto st = db.prepare("REPLACE INTO current (id,value) VALUES (:id,:value)");
    for (const auto& [id, value] : rows) {
        st.reset();
        st.bind(":id", id).bind(":value", value).run();
    }
    tx.commit();
}
}  // namespace

CurrentMatchStore::CurrentMatchStore(std::shared_ptr<Database> connection)
    : _connection(std::move(connection)) {
    try {
        Database own(AppConfig::storageDirectory() / StoreConfig::settingsDb, OpenMode::Create);
        own.exec(createScript);
        own.exec(createBackupScript);
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.init", e);
    }
}

Database& CurrentMatchStore::db() {
    if (!_connection || !_connection->isOpen()) throw SqlError(21, "settings database is not open");
    return *_connection;
}

void CurrentMatchStore::storeMatch(const CurrentMatchData& data) {
    try {
        writeRows(db(), matchRows(data));
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.storeMatch", e);
    }
}

void CurrentMatchStore::storeSlam(const CurrentMatchData& data) {
    try {
        writeRows(db(), slamRows(data));
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.storeSlam", e);
    }
}

std::optional<CurrentMatchData> CurrentMatchStore::retrieve() {
    try {
        auto st = db().prepare("SELECT id, value FROM current");
        bool any = false;
        CurrentMatchData d;
        while (st.step()) {
            any = true;
            std::string id = st.getText(0).value_or("");
            // A NULL value is a missing field, not a text.
            std::optional<std::string> value = st.getText(1);
            if (id == "matchId")
                d.matchId = value;
            else if (id == "matchGameMode")
                d.matchGameMode = value;
            else if (id == "matchGameLevel")
                d.matchGameLevel = decimal(value);
            else if (id == "matchEngineState")
                d.matchEngineState = value;
            else if (id == "matchPlayerId")
                d.matchPlayerId = value;
            else if (id == "matchOpponentId")
                d.matchOpponentId = value;
            else if (id == "slamId")
                d.slamId = value;
            else if (id == "slamGender")
                d.slamGender = value;
            else if (id == "slamSeed")
                d.slamSeed = decimal(value);
            else if (id == "slamPlayerId")
                d.slamPlayerId = value;
            else if (id == "slamStatus")
                d.slamStatus = value;
            else
                throw Error(0, "Error", "unknown saved-match row " + id);
        }
        if (!any) return std::nullopt;
        return d;
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.retrieve", e);
        return std::nullopt;
    }
}

void CurrentMatchStore::clearMatch() {
    try {
        db().run("DELETE FROM current WHERE id LIKE 'match%'");
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.clearMatch", e);
    }
}

void CurrentMatchStore::clear() {
    try {
        db().run("DELETE FROM current");
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.clear", e);
    }
}

void CurrentMatchStore::createBackup() {
    try {
        Database& d = db();
        Transaction tx(d);
        d.run("DELETE FROM currentBackup");
        d.run("INSERT INTO currentBackup (id,value) SELECT id, value FROM current");
        tx.commit();
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.createBackup", e);
    }
}

void CurrentMatchStore::copyBackupToCurrent() {
    try {
        Database& d = db();
        // All or nothing: a failed copy leaves both the saved rows and the backup as they were.
        Transaction tx(d);
        d.run("DELETE FROM current");
        d.run("INSERT INTO current (id,value) SELECT id, value FROM currentBackup");
        d.run("DELETE FROM currentBackup");
        tx.commit();
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.copyBackupToCurrent", e);
    }
}

bool CurrentMatchStore::isBackupEnabled() {
    try {
        return db().prepare("SELECT 1 FROM currentBackup").step();
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.isBackupEnabled", e);
        return false;
    }
}

void CurrentMatchStore::clearBackup() {
    try {
        db().run("DELETE FROM currentBackup");
    } catch (const Error& e) {
        ErrorLog::log("CurrentMatchStore.clearBackup", e);
    }
}

}  // namespace lobwick::data

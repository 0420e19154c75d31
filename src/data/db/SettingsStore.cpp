#include "data/db/SettingsStore.h"

#include "data/config/AppConfig.h"
#include "data/config/Defaults.h"
#include "data/config/Id.h"
#include "data/config/StoreConfig.h"
#include "data/db/DatabaseCheck.h"
#include "data/db/SettingsTables.h"
#include "data/db/SqlError.h"
#include "data/db/StoreWrite.h"
#include "data/db/Transaction.h"
#include "data/utils/ErrorLog.h"
#include "data/utils/StringUtils.h"

#include <uuid/uuid.h>

#include <cmath>
#include <limits>

namespace lobwick::data {

namespace {
constexpr std::string_view kNullDeviceId = "00000000-0000-0000-0000-000000000000";
constexpr std::string_view kReplaceNumber = "REPLACE INTO settings (id, value) VALUES (:id, :value)";
constexpr std::string_view kReplaceText = "REPLACE INTO textSettings (id, value) VALUES (:id, :value)";
// A plain insert, except over a row whose value is NULL (no value to keep).
constexpr std::string_view kFillText =
    "INSERT INTO textSettings (id, value) VALUES (:id, :value) "
    "ON CONFLICT(id) DO UPDATE SET value = excluded.value WHERE value IS NULL";

std::string generateUuid() {
    uuid_t id;
    uuid_generate_random(id);
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

Database& open(const std::shared_ptr<Database>& db) {
    if (!db) throw SqlError(21, "settings database is not open");
    return *db;
}
}  // namespace

SettingsStore::SettingsStore(DeviceIdSource deviceIdSource) {
    const auto file = AppConfig::storageDirectory() / StoreConfig::settingsDb;
    // A damaged file would fail every write of the run, silently: it goes aside for a fresh one.
    DatabaseCheck::setAsideIfDamaged(file);
    try {
        // Create mode and idempotent create scripts: a file of an older version that lacks a
        // table gets it instead of failing every later write.
        connection = std::make_shared<Database>(file, OpenMode::Create);
        // The match in progress is saved after every point, inside a frame: a write-ahead log
        // commits without waiting for the disk, and still survives the process being killed.
        connection->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    } catch (const Error& e) {
        ErrorLog::logError(e);
    }
    startUp(deviceIdSource);
    SettingsTables::create(connection);
}

void SettingsStore::startUp(const DeviceIdSource& deviceIdSource) {
    std::optional<std::map<std::string, Value, std::less<>>> committed;  // what the file holds
    try {
        Database& db = open(connection);
        // One transaction for the tables, defaults, version stamp and device id: a crash leaves
        // either the old file or the whole new start-up state, never a file without its stamp.
        Transaction tx(db);
        db.exec(createScript);
        db.exec(createScript2);
        primeInto(_cache);
        committed = _cache;

        // A plain insert, except over a row whose value is NULL (no value to keep).
        auto insertNumber = db.prepare(
            "INSERT INTO settings (id, value) VALUES (:id, :value) "
            "ON CONFLICT(id) DO UPDATE SET value = excluded.value WHERE value IS NULL");
        for (const auto& [key, value] : Defaults::settings()) {
            if (_cache.count(key)) continue;
            insertNumber.reset();
            insertNumber.bind(":id", key).bind(":value", value).run();
            _cache[key] = value;
        }
        for (const auto& [key, value] : Defaults::textSettings()) {
            if (_cache.count(key)) continue;
            writeText(key, value, false);
            _cache[key] = value;
        }

        double version = StringUtils::versionAsInt(AppConfig::version, AppConfig::build);
        double cached = retrieve(Id::settingsVersion);
        if (!(cached == version)) {
            _cache[std::string(Id::settingsVersion)] = version;
            writeNumber(Id::settingsVersion, version);
        }

        if (!retrieveString(Id::deviceId)) {
            std::string id = makeDeviceId(deviceIdSource);
            writeText(Id::deviceId, id, false);
            _cache[std::string(Id::deviceId)] = id;
        }
        tx.commit();
        AppConfig::deviceId = *retrieveString(Id::deviceId);
    } catch (const Error& e) {
        // The transaction rolled back: the cache drops what never reached the file.
        if (committed) _cache = std::move(*committed);
        ErrorLog::logError(e);
        fillForThisRun(deviceIdSource);
    }
}

void SettingsStore::fillForThisRun(const DeviceIdSource& deviceIdSource) {
    // Whatever the file did, the run goes on with every default and a device id, so no reader
    // sees a missing volume and no score goes out without a device id.
    for (const auto& [key, value] : Defaults::settings())
        if (!_cache.count(key)) _cache[key] = value;
    for (const auto& [key, value] : Defaults::textSettings())
        if (!_cache.count(key)) _cache[key] = value;
    _cache[std::string(Id::settingsVersion)] =
        static_cast<double>(StringUtils::versionAsInt(AppConfig::version, AppConfig::build));
    if (!retrieveString(Id::deviceId)) _cache[std::string(Id::deviceId)] = makeDeviceId(deviceIdSource);
    AppConfig::deviceId = *retrieveString(Id::deviceId);
}

std::string SettingsStore::makeDeviceId(const DeviceIdSource& deviceIdSource) {
    std::optional<std::string> answer;
    if (deviceIdSource) {
        try {
            answer = deviceIdSource();
        } catch (const Error& e) {
            ErrorLog::logError(e);
        } catch (const std::exception& e) {
            ErrorLog::logError(Error(0, "Error", e.what()));
        }
    }
    if (!answer || answer->empty() || *answer == kNullDeviceId) return generateUuid();
    return *answer;
}

void SettingsStore::primeCache() {
    _cache.clear();
    try {
        primeInto(_cache);
    } catch (const Error& e) {
        ErrorLog::logError(e);
    }
}

void SettingsStore::primeInto(std::map<std::string, Value, std::less<>>& cache) {
    Database& db = open(connection);
    auto numbers = db.prepare("SELECT id, value FROM settings");
    while (numbers.step()) {
        auto id = numbers.getText(0);
        // A NULL value is no value: the key reads as missing and its default may fill it.
        if (id && !numbers.isNull(1)) cache[*id] = numbers.getDouble(1);
    }
    auto texts = db.prepare("SELECT id, value FROM textSettings");
    while (texts.step()) {
        auto id = texts.getText(0);
        if (!id) continue;
        // A NULL text is no value; it must not hide a number of the same key.
        if (auto value = texts.getText(1)) cache[*id] = *value;
    }
}

double SettingsStore::retrieve(std::string_view key) const {
    auto it = _cache.find(key);
    if (it == _cache.end()) return std::numeric_limits<double>::quiet_NaN();
    if (auto* n = std::get_if<double>(&it->second)) return *n;
    return StringUtils::toNumber(std::get<std::string>(it->second));
}

std::optional<std::string> SettingsStore::retrieveString(std::string_view key) const {
    auto it = _cache.find(key);
    if (it == _cache.end()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

void SettingsStore::store(std::string_view key, double value) {
    auto it = _cache.find(key);
    if (it != _cache.end()) {
        auto* n = std::get_if<double>(&it->second);
        if (n && *n == value) return;  // NaN never compares equal, so it is always written
        it->second = value;
    } else {
        _cache.emplace(std::string(key), value);
    }
    storeWrite([this]() -> Database& { return open(connection); }, kReplaceNumber,
               {{":id", key}, {":value", value}});
}

void SettingsStore::storeString(std::string_view key, std::string_view value) {
    auto it = _cache.find(key);
    if (it != _cache.end()) {
        auto* s = std::get_if<std::string>(&it->second);
        if (s && *s == value) return;
        it->second = std::string(value);
    } else {
        _cache.emplace(std::string(key), std::string(value));
    }
    storeWrite([this]() -> Database& { return open(connection); }, kReplaceText,
               {{":id", key}, {":value", value}});
}

bool SettingsStore::writeNumber(std::string_view key, double value) {
    return runWrite(open(connection), kReplaceNumber, {{":id", key}, {":value", value}}) > 0;
}

void SettingsStore::writeText(std::string_view key, std::string_view value, bool replace) {
    runWrite(open(connection), replace ? kReplaceText : kFillText, {{":id", key}, {":value", value}});
}

}  // namespace lobwick::data

/*
 * Serves configuration numbers from a memory cache and racquets straight from the database file.
 * Construction resolves the file through the base class's install and then primes the cache; a
 * finished download comes back through afterLanding, which primes it again. Each read of the file
 * goes through the virtual connection(), so a subclass can change how the file is opened without
 * touching the queries.
 */
#include "data/db/ConfigStore.h"

#include "data/config/Id.h"
#include "data/config/StoreConfig.h"
#include "data/utils/ErrorLog.h"
#include "engine/utils/StringsStore.h"

#include <limits>

namespace lobwick::data {

using engine::Racquet;

namespace {

// Builds a racquet from whichever of the known columns the row has, so a file with fewer columns
// still loads and the record's defaults fill the gaps.
std::shared_ptr<Racquet> racquetFromRow(const Statement& st) {
    auto r = std::make_shared<Racquet>();
    // Unlike the numbers below, a NULL text cell overwrites the default with an empty string; only
    // a missing column keeps it.
    auto text = [&](const char* c, std::string& out) {
        if (st.hasColumn(c)) out = st.getText(c).value_or("");
    };
    // A NULL cell keeps the record's own value, like a missing column.
    auto real = [&](const char* c, double& out) {
        if (st.hasColumn(c) && !st.isNull(c)) out = st.getDouble(c);
    };
    auto colour = [&](const char* c, std::uint32_t& out) {
        if (st.hasColumn(c) && !st.isNull(c)) out = st.getUint32(c);
    };
    text("id", r->id);
    text("name", r->name);
    text("description", r->description);
    colour("highlightColour", r->highlightColour);
    colour("lowlightColour", r->lowlightColour);
    real("serveOptimalReach", r->serveOptimalReach);
    real("optimalReach", r->optimalReach);
    real("maximumReach", r->maximumReach);
    real("optimalWindow", r->optimalWindow);
    real("maximumWindow", r->maximumWindow);
    real("powerFactor", r->powerFactor);
    real("accuracyFactor", r->accuracyFactor);
    real("displayPower", r->displayPower);
    real("displayAccuracy", r->displayAccuracy);
    if (st.hasColumn("level")) r->level = st.getInt32("level");
    // The name and description cells serve as keys into the strings store, so the strings must be
    // available before racquets are read; an empty key is not looked up.
    if (!r->name.empty()) r->nameLocalised = engine::StringsStore::get(r->name);
    if (!r->description.empty()) r->descriptionLocalised = engine::StringsStore::get(r->description);
    return r;
}

}  // namespace

ConfigStore::ConfigStore(SettingsStore* settingsStore, std::filesystem::path packageDir)
    : ContentStore(settingsStore, std::move(packageDir), "Config database download", maxDownloadBytes) {
    init();
}

// Leaves the store without a file or values until init() runs. A virtual call made in this
// constructor would reach this class's files() and connection(), not the subclass's.
ConfigStore::ConfigStore(SettingsStore* settingsStore, std::filesystem::path packageDir, Deferred)
    : ContentStore(settingsStore, std::move(packageDir), "Config database download", maxDownloadBytes) {}

// Install must come first, since primeCache opens the path it yields. With no path, connection()
// throws, primeCache logs that, and the store goes on with an empty cache.
void ConfigStore::init() {
    _database = install(files(), {"ConfigStore.init !exists", "Config source file not found",
                                  "ConfigStore.init source.copyTo", ""});
    primeCache();
}

ContentStore::Files ConfigStore::files() const {
    const std::string name(StoreConfig::configDb);
    return {name, name, name, "temp." + name};
}

// Opens a new connection for each use instead of keeping one, so no handle of this store is left
// on the live file when a download is moved over it.
Database ConfigStore::connection() {
    if (!_database) throw Error(0, "Error", "no configuration database");
    return Database(*_database, OpenMode::ReadOnly);
}

ContentStore::Schema ConfigStore::requiredSchema() const {
    return {{"config", {"id", "value"}}, {"racquets", {"id", "name", "description", "level"}}};
}

void ConfigStore::primeCache() {
    // Clearing first drops keys that a newly landed file no longer has; after a failed read only
    // the rows read so far remain.
    _cache.clear();
    try {
        Database db = connection();
        auto st = db.prepare("SELECT id, value FROM config");
        while (st.step())
            if (auto id = st.getText(0)) _cache[*id] = st.getDouble(1);
    } catch (const Error& e) {
        ErrorLog::log("ConfigStore.primeCache", e);
    }
}

double ConfigStore::retrieve(std::string_view id) const {
    auto it = _cache.find(id);
    return it == _cache.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
}

std::vector<std::shared_ptr<Racquet>> ConfigStore::retrieveAllRacquets() {
    try {
        Database db = connection();
        auto st = db.prepare("SELECT * FROM racquets ORDER BY level");
        std::vector<std::shared_ptr<Racquet>> out;
        while (st.step())
            out.push_back(racquetFromRow(st));
        return out;
    } catch (const Error& e) {
        ErrorLog::log("ConfigStore.retrieveAllRacquets", e);
        return {};
    }
}

// Null means either that no racquet has this id or that the read failed; only the failure is
// logged.
std::shared_ptr<Racquet> ConfigStore::retrieveRacquet(const std::string& id) {
    try {
        Database db = connection();
        auto st = db.prepare("SELECT * FROM racquets WHERE id = :id");
        st.bind(":id", id);
        if (!st.step()) return nullptr;
        return racquetFromRow(st);
    } catch (const Error& e) {
        ErrorLog::log("ConfigStore.retrieveRacquet", e);
        return nullptr;
    }
}

void ConfigStore::downloadConfigIfDue() {
    downloadIfDue(files(), std::string(Id::configDownloaded));
}

// After a completed download the base class calls afterLanding before it logs, so configVersion is
// that of the file now live: the new one if it landed, else the old one.
platform::AnalyticsParams ConfigStore::eventParams(const std::string& success) const {
    return {{"success", success}, {"configVersion", retrieve(Id::configVersion)}};
}

}  // namespace lobwick::data

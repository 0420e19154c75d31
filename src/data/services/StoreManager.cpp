/*
 * Brings the database files of an older installation up to date, then builds the stores and
 * services on top of them and refreshes their content. The upgrade works on closed files, so init
 * runs it before the first store is created. The version stamp in settings.db decides which steps
 * run; a file that is missing, damaged or unreadable ends the pass early. Most stores share the
 * settings store or its connection, which fixes the order of both creation and destruction. Later
 * returns to the foreground repeat only the refresh.
 */
#include "data/services/StoreManager.h"

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/config/StoreConfig.h"
#include "data/db/ConfigStoreEncrypted.h"
#include "data/db/DailyStore.h"
#include "data/db/DatabaseCheck.h"
#include "data/db/QuickStore.h"
#include "data/db/SqlError.h"
#include "data/db/Transaction.h"
#include "data/services/AchievementService.h"
#include "data/services/DailyService.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/QuickService.h"
#include "data/utils/ErrorLog.h"
#include "data/utils/StringUtils.h"
#include "data/utils/TimeUtils.h"
#include "platform/core/Log.h"
#include "platform/files/SqliteFiles.h"
#include "platform/time/TimeSource.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace lobwick::data {

namespace fs = std::filesystem;

namespace {

// Each step of the upgrade runs under its own guard: one that fails is reported and the
// others still run.
void guarded(const std::string& title, const std::function<void()>& step) {
    // Error is caught first so that its own code, name and stack trace reach the log; other
    // standard exceptions are wrapped with code 0.
    try {
        step();
    } catch (const Error& e) {
        ErrorLog::log(title, e);
    } catch (const std::exception& e) {
        ErrorLog::log(title, Error(0, "Error", e.what()));
    }
}

// What the upgrade pass finds in settings.db.
struct SettingsState {
    // NoTables is an empty database and NoVersion one that has tables but no version row.
    // Unreadable covers SQLite errors that do not prove damage. The version is meaningful only for
    // Healthy.
    enum Kind { Healthy, NoTables, NoVersion, Damaged, Unreadable } kind = Healthy;
    double version = 0;
};

// Extended SQLite codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff gives 11, SQLITE_CORRUPT.
bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SettingsState inspectSettings(const fs::path& file) {
    SettingsState state;
    try {
        Database db(file, OpenMode::ReadWrite);
        auto check = db.prepare("PRAGMA quick_check");
        // A sound database answers with the single row "ok"; other text describes a problem, and
        // no row or NULL counts as damage too.
        if (!check.step() || check.getText(0).value_or("") != "ok") {
            state.kind = SettingsState::Damaged;
            return state;
        }
        check = Statement();
        if (!db.tableExists("settings")) {
            auto tables = db.prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
            tables.step();
            // With no settings table, the table count decides: 0 means nothing was ever stored,
            // while even one other table means an installation whose version is unknown.
            state.kind = tables.getInt64(0) == 0 ? SettingsState::NoTables : SettingsState::NoVersion;
            return state;
        }
        auto row = db.prepare("SELECT value FROM settings WHERE id='version'");
        if (!row.step()) {
            state.kind = SettingsState::NoVersion;
            return state;
        }
        // NULL, empty or not a number all count as 0.
        const double v = row.isNull(0) ? 0 : row.getDouble(0);
        // An infinite or NaN value also becomes 0, which later makes the upgrade drop the file.
        state.version = std::isfinite(v) ? v : 0;
    } catch (const SqlError& e) {
        // Only an unreadable file is logged here; damage is passed on for the caller to deal with.
        state.kind = isDamage(e.code()) ? SettingsState::Damaged : SettingsState::Unreadable;
        if (state.kind == SettingsState::Unreadable) ErrorLog::log("StoreManager.updateDbsIfOldVersion", e);
    }
    return state;
}

// Moves a database aside. One open and close first lets SQLite roll back a hot journal or fold
// its WAL into the file, so a start killed between the renames cannot part committed rows from
// the file. A file SQLite cannot open is moved as it stands.
void setAside(const fs::path& from, const fs::path& to) {
    try {
        Database db(from, OpenMode::ReadWrite);
        // SQLite opens files lazily, so a query is needed to make it really read the file and
        // recover its journal.
        db.prepare("SELECT count(*) FROM sqlite_master").step();
    } catch (const Error&) {
    }
    // The connection was closed at the end of the try block, so the file is no longer open here
    // when it is renamed.
    platform::files::moveDatabase(from, to);
}

}  // namespace

StoreManager::StoreManager() = default;
StoreManager::StoreManager(Options options) : _options(std::move(options)) {}

// The explicit order matters because the header declares settingsStore after stringsStore and
// playersStore. Default destruction would free it before those two, which were given a pointer to
// it. For the shared_ptr members, reset gives up only this object's share.
StoreManager::~StoreManager() {
    // In reverse order of creation: later stores hold the settings store and its connection.
    matchConfigurator.reset();
    userService.reset();
    achievementService.reset();
    quickService.reset();
    dailyService.reset();
    promoStore.reset();
    imageCache.reset();
    currentMatchStore.reset();
    achievementsStore.reset();
    quickStore.reset();
    dailyStore.reset();
    configStore.reset();
    progressStore.reset();
    playersStore.reset();
    stringsStore.reset();
    settingsStore.reset();
}

fs::path StoreManager::damagedSettingsName(std::int64_t seconds) {
    return DatabaseCheck::damagedName(std::string(StoreConfig::settingsDb), seconds);
}

// Covers the players, config and statistics databases and one file per language, so the code "en"
// gives "en.db". Settings and daily databases are left out of the list. Each removal has its own
// guard, so one failure does not keep the other files.
void StoreManager::updateDatabases() {
    const fs::path dir = AppConfig::storageDirectory();
    std::vector<std::string> names{std::string(StoreConfig::playersDb), std::string(StoreConfig::configDb)};
    for (auto code : AppConfig::availableLanguages)
        names.push_back(std::string(code) + ".db");
    names.emplace_back(StoreConfig::statsDb);
    for (const auto& name : names)
        guarded("StoreManager.updateDatabases", [&] { platform::files::removeDatabase(dir / name); });
}

// Sorts out the state of settings.db first, and only a healthy file with an older stamp reaches
// the version steps. Those run from the oldest version to the newest, then the content databases
// are deleted, and the settings file is changed or removed last.
void StoreManager::updateDbsIfOldVersion() {
    const fs::path dir = AppConfig::storageDirectory();
    const fs::path settings = dir / StoreConfig::settingsDb;
    // A damaged file goes aside (kept, logged) and the start goes on as a fresh install.
    const DatabaseCheck::State check = DatabaseCheck::setAsideIfDamaged(settings);
    if (check == DatabaseCheck::State::Missing || check == DatabaseCheck::State::Damaged) return;
    // Stays false if the check itself throws, so the pass then ends without touching a file.
    bool exists = false;
    guarded("StoreManager.updateDbsIfOldVersion",
            [&] { exists = platform::files::databaseExists(settings); });
    if (!exists) return;

    const SettingsState state = inspectSettings(settings);
    switch (state.kind) {
        case SettingsState::Unreadable:
            // An error such as a locked file says nothing about the contents, so every database is
            // left as it is.
            return;
        case SettingsState::Damaged:
            // Damage the first look missed (a page the schema reads): kept aside all the same.
            DatabaseCheck::moveAside(settings, "its tables cannot be read");
            return;
        case SettingsState::NoTables:
            // A first start killed before its first commit: a fresh install.
            guarded("StoreManager.updateDbsIfOldVersion", [&] { platform::files::removeDatabase(settings); });
            return;
        case SettingsState::NoVersion:
            // The content goes before the settings file: a start killed in between still finds
            // settings without a version and repeats both removals.
            updateDatabases();
            guarded("StoreManager.updateDbsIfOldVersion", [&] { platform::files::removeDatabase(settings); });
            return;
        case SettingsState::Healthy:
            break;
    }

    const double v = state.version;
    const double current = StringUtils::versionAsInt(AppConfig::version, AppConfig::build);
    // An equal or newer stamp needs no upgrade, so the content databases survive an ordinary
    // start.
    if (v >= current) return;
    // A stamp of 0 drops the file; it goes last, so a start killed on the way finds it again
    // and repeats the same steps.
    const bool dropSettings = v == 0;

    // Has to precede the 1.3.0 step, whose condition also holds for these versions. On iOS a stamp
    // of 1.0.1 moves the daily database to 102_daily.db, and the next step then finds nothing to
    // move; on other platforms the same stamp leads to 130_daily.db.
    if (AppConfig::platform == "ios" && v < StringUtils::versionAsInt("1.0.2")) {
        guarded("StoreManager.updateDatabases102", [&] {
            if (platform::files::databaseExists(dir / StoreConfig::dailyDb))
                setAside(dir / StoreConfig::dailyDb, dir / "102_daily.db");
        });
    }
    if (v < StringUtils::versionAsInt("1.3.0")) {
        guarded("StoreManager.updateDatabases130", [&] {
            if (platform::files::databaseExists(dir / StoreConfig::dailyDb))
                setAside(dir / StoreConfig::dailyDb, dir / "130_daily.db");
        });
    }
    // Moves the chosen racquet from a number in settings to a name in textSettings: a stored 2
    // becomes "proPower". Skipped when the settings file is about to be removed anyway.
    if (!dropSettings && v < StringUtils::versionAsIntWithBuild("1.6.0", 12)) {
        guarded("StoreManager.updateRacquet", [&] {
            static constexpr std::array<std::string_view, 4> racquets{"standard", "proAccura", "proPower",
                                                                      "ultimaGS5"};
            Database db(settings, OpenMode::ReadWrite);
            // The new row and the removal of the old one are committed together, so the choice is
            // not left in both tables or in neither.
            Transaction tx(db);
            auto row = db.prepare("SELECT value FROM settings WHERE id='currentRacquet'");
            if (row.step()) {
                std::int32_t index = row.getInt32(0);
                // An index outside 0 to 3 falls back to "standard", which also keeps the array
                // access below in bounds.
                if (index < 0 || index > 3) index = 0;
                // The value has been copied to index, so the read statement can be released before
                // the tables are changed.
                row = Statement();
                db.exec(SettingsStore::createScript2);
                db.prepare("REPLACE INTO textSettings (id, value) VALUES (:id, :value)")
                    .bind(":id", Id::currentRacquet)
                    .bind(":value", racquets[static_cast<std::size_t>(index)])
                    .run();
                db.prepare("DELETE FROM settings WHERE id = :id").bind(":id", Id::currentRacquet).run();
            }
            row = Statement();
            tx.commit();
        });
    }
    updateDatabases();
    // The players database has just been deleted, so its download mark is set to the build's date.
    // The other branch needs no mark, since the whole settings file goes.
    if (!dropSettings) {
        guarded("StoreManager.updateDbsIfOldVersion", [&] {
            Database db(settings, OpenMode::ReadWrite);
            db.prepare("REPLACE INTO settings (id, value) VALUES (:id, :value)")
                .bind(":id", Id::playersDownloaded)
                .bind(":value", static_cast<std::int64_t>(timestamp(AppConfig::buildDate)))
                .run();
        });
    } else {
        guarded("StoreManager.updateDbsIfOldVersion", [&] { platform::files::removeDatabase(settings); });
    }
}

// The settings store comes first because the others take its raw pointer or its connection.
// Services follow the stores they are given, and DailyService receives the whole manager. The
// refresh is last, when all of its targets exist.
void StoreManager::init() {
    updateDbsIfOldVersion();

    settingsStore = std::make_unique<SettingsStore>(_options.deviceIdSource);
    SettingsStore* settings = settingsStore.get();
    stringsStore = std::make_unique<StringsStoreSqlite>(settings, _options.languages, _options.packageDir);
    playersStore = std::make_unique<PlayersStore>(settings, _options.packageDir);
    progressStore = std::make_unique<ProgressStore>();
    // ConfigStoreEncrypted is used on the remaining platforms; the rest of the code sees either
    // one through the same ConfigStore pointer.
    if (AppConfig::platform == "ios" || AppConfig::platform == "desktop")
        configStore = std::make_unique<ConfigStore>(settings, _options.packageDir);
    else
        configStore = std::make_unique<ConfigStoreEncrypted>(settings, _options.packageDir);
    // The friend-challenge store keeps its tables in the daily store's file.
    dailyStore = std::make_shared<DailyStore>(settings);
    quickStore = std::make_shared<QuickStore>(dailyStore->connection, settings);
    // This store and the next three work on the settings store's connection, so their data lives
    // in settings.db and is lost when the upgrade drops that file.
    achievementsStore = std::make_unique<AchievementsStore>(settings->connection);
    currentMatchStore = std::make_unique<CurrentMatchStore>(settings->connection);
    imageCache = std::make_unique<ImageCache>(settings->connection, settings);
    promoStore = std::make_unique<PromoStore>(settings->connection, settings);
    dailyService = std::make_shared<DailyService>(this);
    quickService = std::make_shared<QuickService>(quickStore.get(), settings);
    achievementService = std::make_shared<AchievementService>(*achievementsStore, _options.playGames);
    userService = std::make_unique<UserService>();
    matchConfigurator = std::make_shared<MatchConfigurator>(settings, configStore.get(),
                                                            currentMatchStore.get(), quickStore.get());
    matchConfigurator->setStoreManager(this);

    returnFromBackground();
}

void StoreManager::returnFromBackground() {
    // These two run at every return, also within the content throttle.
    if (achievementService) achievementService->returnFromBackground();
    if (quickService) quickService->syncChallenges();
    // Returns before updateTime is touched, so runs without content refresh never start the
    // throttle.
    if (!_options.refreshContent) return;
    const auto now = static_cast<std::int64_t>(platform::monotonicMs());
    // After a refresh at 1,000,000 ms, a return at 1,299,999 is skipped and one at 1,300,000 goes
    // through. The very low starting value lets the first call pass.
    if (now - updateTime < static_cast<std::int64_t>(refreshPeriodMs)) return;
    // Set before the downloads are asked for, so a failed download also waits for the next period.
    updateTime = now;
    if (stringsStore) {
        stringsStore->checkLanguage();
        stringsStore->downloadLanguageIfDue();
    }
    if (configStore) configStore->downloadConfigIfDue();
    if (playersStore) playersStore->downloadPlayersIfDue();
    if (promoStore) promoStore->downloadPromosIfDue();
}

}  // namespace lobwick::data

/*
 * Answers text lookups from the database of one chosen language. The device's preferences select
 * the language, open installs its file through ContentStore and prepares a single lookup, and
 * retrieve reuses that lookup for each id. The landing hooks drop the connection and open it again
 * around a file replacement. The statement depends on the connection, so it is released first.
 */
#include "data/db/StringsStoreSqlite.h"

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/config/StoreConfig.h"
#include "data/utils/ErrorLog.h"
#include "data/utils/TimeUtils.h"
#include "platform/core/DeviceLanguages.h"

#include <algorithm>
#include <cctype>

namespace lobwick::data {

StringsStoreSqlite::StringsStoreSqlite(SettingsStore* settingsStore, LanguageSource languages,
                                       std::filesystem::path packageDir)
    : ContentStore(settingsStore, std::move(packageDir), "Language database download", maxDownloadBytes),
      _languages(languages ? std::move(languages) : LanguageSource(&platform::deviceLanguages)) {
    // Called from this constructor's body because _languages is set by now and virtual calls reach
    // this class's overrides, which they would not from the base constructor.
    initialise();
}

// Members are destroyed in reverse order of declaration, so _lookup is finalised before
// _connection closes.
StringsStoreSqlite::~StringsStoreSqlite() = default;

std::string StringsStoreSqlite::chooseLanguage(const std::vector<std::string>& preferred) {
    for (const auto& entry : preferred) {
        // "fr-CA" and "FR" both become "fr". An entry shorter than two letters is taken whole.
        std::string code = entry.substr(0, 2);
        for (char& c : code)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto& langs = AppConfig::availableLanguages;
        if (std::find(langs.begin(), langs.end(), code) != langs.end()) return code;
    }
    // The fallback is the first configured language; "en" is used only when that list is empty.
    return AppConfig::availableLanguages.empty() ? "en" : std::string(AppConfig::availableLanguages.front());
}

ContentStore::Files StringsStoreSqlite::filesFor(const std::string& language) const {
    return {language + ".db",
            language + std::string(AppConfig::languageSuffix) + std::string(StoreConfig::stringsDb),
            language + ".db", "temp." + std::string(StoreConfig::stringsDb)};
}

ContentStore::Schema StringsStoreSqlite::requiredSchema() const {
    return {{"strings", {"id", "value"}}};
}

void StringsStoreSqlite::initialise() {
    _currentLanguage = chooseLanguage(_languages());
    open();
}

void StringsStoreSqlite::open() {
    _lookup.reset();
    _connection.reset();
    auto file =
        install(filesFor(_currentLanguage),
                {"StringStoreSqlite.init", "Language source file not found", "StringsStoreSqlite.init", ""});
    // A shipped copy is as old as the build, so it is stamped with the build date.
    // downloadLanguageIfDue passes the same key, which is separate for each language.
    if (installedShipped())
        setStamp(std::string(Id::languageDownloaded) + _currentLanguage, timestamp(AppConfig::buildDate));
    // With no file both pointers stay null, and retrieve logs an error and answers "".
    if (!file) return;
    try {
        auto db = std::make_unique<Database>(*file, OpenMode::ReadOnly);
        _lookup = std::make_unique<Statement>(db->prepare("SELECT value FROM strings WHERE id = :id"));
        // Stored only once the lookup is prepared, so connected() stays false if opening or
        // preparing fails. Moving the pointer leaves the Database where it is, and the statement
        // stays valid.
        _connection = std::move(db);
    } catch (const Error& e) {
        _lookup.reset();
        ErrorLog::logError(e);
    }
}

void StringsStoreSqlite::checkLanguage() {
    // Compares the choices and not the raw lists: going from "fr-CA" to "fr-FR" reopens nothing.
    if (chooseLanguage(_languages()) != _currentLanguage) initialise();
}

void StringsStoreSqlite::downloadLanguageIfDue() {
    downloadIfDue(filesFor(_currentLanguage), std::string(Id::languageDownloaded) + _currentLanguage);
}

std::string StringsStoreSqlite::retrieve(const std::string& id) {
    try {
        if (!_lookup) throw Error(0, "Error", "no strings database is open");
        // Clears what an earlier call may have left behind by throwing before its own last reset.
        _lookup->reset();
        _lookup->bind(":id", id);
        std::string value = _lookup->step() ? _lookup->getText(0).value_or("") : std::string();
        // The value is already copied, so the read ends here and is not held open until the next
        // lookup.
        _lookup->reset();
        return value;
    } catch (const Error& e) {
        ErrorLog::log("StringsStoreSqlite.retrieve", e);
        return "";
    }
}

void StringsStoreSqlite::beforeLanding() {
    _lookup.reset();
    _connection.reset();
}

void StringsStoreSqlite::afterLanding() {
    // Uses open and not initialise, so the language is not chosen again.
    open();
}

}  // namespace lobwick::data

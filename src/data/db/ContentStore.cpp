/*
 * Installs a usable database file at start and later replaces it with a verified download. A
 * subclass calls install for the path to open, then downloadIfDue, which starts a fetch only if
 * the stamp is old enough and no back-off is running. The downloader's signals lead to one of
 * three endings, which differ in what they do to the stamp and the back-off. Both are kept in the
 * settings store under keys derived from the stamp key, so they outlast a restart. A landing file
 * is verified before it touches the live one.
 */
#include "data/db/ContentStore.h"

#include "data/config/AppConfig.h"
#include "data/db/DatabaseCheck.h"
#include "data/db/SettingsStore.h"
#include "data/utils/ErrorLog.h"
#include "data/utils/TimeUtils.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/files/Paths.h"
#include "platform/files/SqliteFiles.h"

#include <algorithm>
#include <cmath>

namespace lobwick::data {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDueSeconds = 86400;

// The suffixes are part of the stored settings keys; changing one would make a running back-off
// unreadable.
std::string refusedKey(const std::string& stampKey) {
    return stampKey + "RefusedAt";
}
std::string backOffKey(const std::string& stampKey) {
    return stampKey + "BackOff";
}

}  // namespace

ContentStore::ContentStore(SettingsStore* settings, fs::path packageDir, std::string eventName,
                           std::size_t maxDownloadBytes)
    : _settings(settings),
      _packageDir(std::move(packageDir)),
      _eventName(std::move(eventName)),
      _maxDownloadBytes(maxDownloadBytes) {}

ContentStore::~ContentStore() = default;

// Tries the live file first, then a copy of the shipped one, then the shipped file in place. The
// caller must open the path returned, which need not be the live path. The virtual
// openForVerification is used for the checks, so a subclass must be ready to open files before
// calling this.
std::optional<fs::path> ContentStore::install(const Files& files, const Titles& titles) {
    _copiedShipped = false;
    const fs::path live = AppConfig::storageDirectory() / files.live;
    const auto open = [this](const fs::path& f) { return openForVerification(f); };
    // A damaged live copy is kept aside and the shipped one installed in its place (over an
    // empty one too); one that cannot be checked is used as it is.
    const DatabaseCheck::State state = DatabaseCheck::setAsideIfDamaged(live, open);
    std::error_code ec;
    if (state == DatabaseCheck::State::Sound) return live;
    // A file that merely could not be checked is not replaced, since it may be a good download
    // newer than the shipped copy. Without a regular file there, the shipped copy is tried.
    if (state == DatabaseCheck::State::Unreadable && fs::is_regular_file(live, ec)) return live;
    const fs::path shipped =
        _packageDir.empty() ? platform::paths::findPackageFile(files.shipped) : _packageDir / files.shipped;
    if (shipped.empty() || !fs::is_regular_file(shipped, ec)) {
        ErrorLog::logErrorMsg(titles.missing, titles.missingMessage);
        return std::nullopt;
    }
    // The shipped file is the installation's own: never moved, and a damaged one is not copied
    // (its copy would be set aside again at every start).
    if (const auto check = DatabaseCheck::inspect(shipped, open);
        check.state == DatabaseCheck::State::Damaged) {
        ErrorLog::logErrorMsg(titles.missing, shipped.filename().string() + " is damaged: " + check.reason);
        return std::nullopt;
    }
    // Set before the copy is tried, so it also holds when the shipped file ends up being used in
    // place.
    _copiedShipped = true;
    // A damaged file that could not be moved stays where it is; the shipped file serves in place.
    if (state == DatabaseCheck::State::Damaged) return shipped;
    try {
        platform::files::removeDatabase(live);
        // Copied beside the live file and renamed, so a cut-off copy never looks installed.
        const fs::path temp = live.parent_path() / (files.live + ".installing");
        fs::copy_file(shipped, temp, fs::copy_options::overwrite_existing);
        // The temporary file lies in the live file's own directory, which lets the move be a
        // rename within one file system.
        platform::files::moveDatabase(temp, live);
        return live;
    } catch (const std::exception& e) {
        ErrorLog::log(titles.copy, asError(e));
        return shipped;
    }
}

// Reads a time or a wait in seconds; no settings store or a value that is not finite gives 0,
// which isDue takes as long ago and backingOff as no wait.
std::uint32_t ContentStore::stamp(const std::string& key) const {
    if (!_settings) return 0;
    const double v = _settings->retrieve(key);
    if (!std::isfinite(v)) return 0;
    // Reduces the value modulo 2^32 before narrowing, since converting an out-of-range double
    // straight to an integer is undefined: 4294967301 becomes 5, and -1 becomes 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(std::fmod(v, 4294967296.0))));
}

void ContentStore::setStamp(const std::string& key, std::uint32_t seconds) {
    if (_settings) _settings->store(key, seconds);
}

bool ContentStore::isDue(const std::string& stampKey, const std::vector<std::uint32_t>& extraDates) const {
    if (networkReachable) {
        // Only a definite "not reachable" stops the download; an answer of none lets it go on.
        if (auto reachable = networkReachable(); reachable && !*reachable) return false;
    }
    const std::int64_t last = stamp(stampKey);
    const std::int64_t now = timestamp(Date::now());
    // The sum is 64-bit, so a large stamp cannot wrap. With a stamp of 1000000 the refresh is due
    // from 1086401, one second past the full day.
    if (now > last + kDueSeconds) return true;
    // An extra date forces a refresh within the day: with a stamp of 500000, a date of 520000 and
    // a clock of 530000 it is due after 30000 s. Once the stamp reaches the date, that date no
    // longer counts.
    for (std::uint32_t date : extraDates)
        if (last < date && date <= now) return true;
    return false;
}

void ContentStore::downloadIfDue(const Files& files, const std::string& stampKey,
                                 const std::vector<std::uint32_t>& extraDates) {
    if (!isDue(stampKey, extraDates) || backingOff(stampKey)) return;
    _finished.reset();
    _downloader = std::make_unique<Downloader>(_maxDownloadBytes);
    // The handlers copy files and stampKey because the caller's references may be gone when the
    // download ends. They hold a plain this, and the store owns the downloader.
    _downloader->complete.add([this, files, stampKey] { onComplete(files, stampKey); });
    _downloader->notChanged.add([this, stampKey] { onNotChanged(stampKey); });
    _downloader->failed.add([this] { onFailed(); });
    _downloader->download(AppConfig::contentURL() + files.server,
                          AppConfig::storageDirectory() / files.landing, Date::fromSeconds(stamp(stampKey)));
}

Database ContentStore::openForVerification(const fs::path& file) {
    return Database(file, OpenMode::ReadOnly);
}

// The database is a local, so it is closed again on return, before onComplete moves or removes the
// file. Tables and columns beyond the required ones are accepted; the names are compared with
// case.
bool ContentStore::verifyDatabase(const fs::path& file) {
    try {
        Database db = openForVerification(file);
        if (!db.isOpen()) throw Error(0, "Error", "not connected");
        auto check = db.prepare("PRAGMA quick_check");
        if (!check.step() || check.getText(0).value_or("") != "ok")
            throw Error(0, "Error", "the downloaded file fails its integrity check");
        for (const auto& [table, columns] : requiredSchema()) {
            if (!db.tableExists(table)) throw Error(0, "Error", "the downloaded file has no table " + table);
            const auto have = db.columnNames(table);
            for (const auto& c : columns)
                if (std::find(have.begin(), have.end(), c) == have.end())
                    throw Error(0, "Error", "the downloaded file's table " + table + " has no column " + c);
        }
        return true;
    } catch (const std::exception& e) {
        ErrorLog::log(verifyTitle(), asError(e));
        return false;
    }
}

platform::AnalyticsParams ContentStore::eventParams(const std::string& success) const {
    return {{"success", success}};
}

void ContentStore::logEvent(const std::string& success) {
    platform::Analytics::main().logEvent(_eventName, eventParams(success));
}

// The order matters: the file is verified, moved, or removed if refused, and only then does
// afterLanding let the subclass reopen the live file. Logging comes last, so eventParams can read
// values from the reopened file.
void ContentStore::onComplete(const Files& files, const std::string& stampKey) {
    // From here downloader() returns null, so the landing hooks see no download in flight.
    _finished = std::move(_downloader);
    const fs::path landing = AppConfig::storageDirectory() / files.landing;
    const fs::path live = AppConfig::storageDirectory() / files.live;
    beforeLanding();
    bool landed = false;
    if (verifyDatabase(landing)) {
        try {
            platform::files::moveDatabase(landing, live);
            landed = true;
        } catch (const std::exception& e) {
            // The live file is untouched; the store reopens it below.
            ErrorLog::log(verifyTitle(), asError(e));
        }
    }
    if (!landed) {
        try {
            platform::files::removeDatabase(landing);
        } catch (const std::exception& e) {
            ErrorLog::log(verifyTitle(), asError(e));
        }
    }
    afterLanding();
    if (landed) {
        // Stamped a minute back, so the next daily refresh is due 86341 s from now. The stamp is
        // also the date handed to the next download.
        setStamp(stampKey, timestamp(Date::now()) - 60);
        endBackOff(stampKey);
        logEvent("yes");
    } else {
        // A rejected file keeps the old stamp, so a later refresh asks again, after a wait.
        backOff(stampKey);
        logEvent("no");
    }
}

// An unchanged answer counts as a successful refresh: the stamp moves on and a back-off ends, but
// no file is touched and the landing hooks do not run.
void ContentStore::onNotChanged(const std::string& stampKey) {
    _finished = std::move(_downloader);
    setStamp(stampKey, timestamp(Date::now()) - 60);
    endBackOff(stampKey);
    if (reportsUnchanged()) logEvent("unchanged");
}

// Leaves both stamp and back-off alone: no file was judged, so the next refresh may try again
// without waiting.
void ContentStore::onFailed() {
    _finished = std::move(_downloader);
    logEvent("no");
}

// True from the refusal up to, but not including, its end: refused at 1000 with a wait of 300, it
// holds for 1000 to 1299.
bool ContentStore::backingOff(const std::string& stampKey) const {
    const std::int64_t wait = stamp(backOffKey(stampKey));
    if (wait == 0) return false;
    const std::int64_t refused = stamp(refusedKey(stampKey));
    const std::int64_t now = timestamp(Date::now());
    // A clock set back before the refusal ends the wait rather than stretching it.
    return now >= refused && now < refused + wait;
}

void ContentStore::backOff(const std::string& stampKey) {
    const std::int64_t last = stamp(backOffKey(stampKey));
    // Repeated refusals wait 300, 600, 1200 s and so on; the ninth waits 76800, and the tenth
    // would wait 153600 but is capped at 86400.
    const std::int64_t wait = last == 0 ? firstBackOffSeconds : std::min(last * 2, lastBackOffSeconds);
    setStamp(refusedKey(stampKey), timestamp(Date::now()));
    setStamp(backOffKey(stampKey), static_cast<std::uint32_t>(wait));
    platform::log::warning("ContentStore", _eventName + ": the file was refused; the next fetch waits " +
                                               std::to_string(wait) + " s");
}

void ContentStore::endBackOff(const std::string& stampKey) {
    // With no wait stored there is nothing to reset, which spares two settings writes after an
    // ordinary refresh. Zeroing the wait also makes the next refusal start at the first back-off
    // again.
    if (stamp(backOffKey(stampKey)) == 0) return;
    setStamp(refusedKey(stampKey), 0);
    setStamp(backOffKey(stampKey), 0);
}

}  // namespace lobwick::data

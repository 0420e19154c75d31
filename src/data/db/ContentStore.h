#pragma once

#include "data/db/Database.h"
#include "data/io/Downloader.h"
#include "platform/analytics/AnalyticsRecord.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lobwick::data {

class SettingsStore;

// What the three read-only content stores share: installing the shipped copy, the daily due
// rule, the conditional download, and landing a verified file over the live one.
class ContentStore {
  public:
    // The device-services answer: none when the service is unsupported, else whether the network
    // is reachable. Unset, downloads are always tried.
    static inline std::function<std::optional<bool>()> networkReachable;

    // Tables and the columns each must have.
    using Schema = std::vector<std::pair<std::string, std::vector<std::string>>>;

    struct Files {
        std::string live;     // in the storage directory
        std::string shipped;  // in the package directory
        std::string server;   // after the content address
        std::string landing;  // in the storage directory
    };
    struct Titles {
        std::string missing;         // no live and no shipped file
        std::string missingMessage;  //
        std::string copy;            // the shipped copy could not be installed
        std::string verify;          // a downloaded file that does not open
    };

    virtual ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    // The download in flight; null when none.
    const Downloader* downloader() const { return _downloader.get(); }

    // After a downloaded file is refused the next fetch waits, from the first back-off doubling
    // up to the last, so a bad file on the server is not fetched again at every refresh; a file
    // that lands or an unchanged answer ends the wait. Seconds.
    static constexpr std::int64_t firstBackOffSeconds = 300;
    static constexpr std::int64_t lastBackOffSeconds = 86400;

  protected:
    // packageDir: where the shipped files are; empty means the program's package directories.
    ContentStore(SettingsStore* settings, std::filesystem::path packageDir, std::string eventName,
                 std::size_t maxDownloadBytes);

    // Resolves the live file, installing the shipped copy when the live file is missing; the
    // shipped file itself when the copy fails; none when neither exists.
    std::optional<std::filesystem::path> install(const Files& files, const Titles& titles);
    // Whether the last install found no live file and used the shipped one (copied or in place).
    bool installedShipped() const { return _copiedShipped; }

    // The due rule: a day since the stamp, or one of the extra dates (Unix seconds) passed since.
    bool isDue(const std::string& stampKey, const std::vector<std::uint32_t>& extraDates = {}) const;
    // Starts the download of files.server into files.landing when due.
    void downloadIfDue(const Files& files, const std::string& stampKey,
                       const std::vector<std::uint32_t>& extraDates = {});

    // Whether a landing file may replace the live one: it opens read-only, passes quick_check and
    // has the required tables and columns. Errors are logged under verifyTitle.
    virtual bool verifyDatabase(const std::filesystem::path& file);
    // Opens a file for verification; the encrypted store opens it its own way.
    virtual Database openForVerification(const std::filesystem::path& file);
    virtual Schema requiredSchema() const = 0;
    virtual std::string verifyTitle() const = 0;

    // Landing hooks: before the file is checked and moved, and after (moved or not).
    virtual void beforeLanding() {}
    virtual void afterLanding() {}
    // The analytics event of a download; the configuration store adds its version.
    virtual platform::AnalyticsParams eventParams(const std::string& success) const;
    // Whether a 304 is reported ("unchanged").
    virtual bool reportsUnchanged() const { return true; }

    std::uint32_t stamp(const std::string& key) const;
    void setStamp(const std::string& key, std::uint32_t seconds);
    SettingsStore* settings() const { return _settings; }

  private:
    void onComplete(const Files& files, const std::string& stampKey);
    void onNotChanged(const std::string& stampKey);
    void onFailed();
    void logEvent(const std::string& success);
    // The back-off of a stamp key, kept beside its stamp so a restart does not end it.
    bool backingOff(const std::string& stampKey) const;
    void backOff(const std::string& stampKey);
    void endBackOff(const std::string& stampKey);

    SettingsStore* _settings;
    std::filesystem::path _packageDir;
    std::string _eventName;
    std::size_t _maxDownloadBytes;
    std::unique_ptr<Downloader> _downloader;
    // The finished downloader lives until the next download, since its own signal reports the end.
    std::unique_ptr<Downloader> _finished;
    bool _copiedShipped = false;
};

}  // namespace lobwick::data

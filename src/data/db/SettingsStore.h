#pragma once

#include "data/db/Database.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lobwick::data {

// The user's small persistent values in "settings.db", every read answered from one cache.
class SettingsStore {
  public:
    static constexpr std::string_view createScript =
        "CREATE TABLE IF NOT EXISTS settings ( id TEXT PRIMARY KEY, value NUMERIC )";
    static constexpr std::string_view createScript2 =
        "CREATE TABLE IF NOT EXISTS textSettings ( id TEXT PRIMARY KEY, value TEXT )";

    // The device-services unique id: none when the service is unsupported or has no answer.
    // It may throw; that counts as no answer.
    using DeviceIdSource = std::function<std::optional<std::string>()>;

    // Opens the file, primes the cache, applies the defaults, stamps the version and makes sure of
    // the device id, all of it in one transaction; then creates the tables of the stores that share
    // the file (SettingsTables).
    explicit SettingsStore(DeviceIdSource deviceIdSource = {});

    // The cached value; NaN when the key has none.
    double retrieve(std::string_view key) const;
    void store(std::string_view key, double value);
    // The cached text; none when the key has none.
    std::optional<std::string> retrieveString(std::string_view key) const;
    void storeString(std::string_view key, std::string_view value);
    void primeCache();

    // Open for reading and writing; null when the file could not be opened. Shared with the
    // stores that keep their tables in the same file.
    std::shared_ptr<Database> connection;

  private:
    using Value = std::variant<double, std::string>;
    void primeInto(std::map<std::string, Value, std::less<>>& cache);
    void startUp(const DeviceIdSource& deviceIdSource);
    void fillForThisRun(const DeviceIdSource& deviceIdSource);
    std::string makeDeviceId(const DeviceIdSource& deviceIdSource);
    bool writeNumber(std::string_view key, double value);
    void writeText(std::string_view key, std::string_view value, bool replace);

    std::map<std::string, Value, std::less<>> _cache;
};

}  // namespace lobwick::data

#pragma once

#include "data/db/ContentStore.h"
#include "engine/vo/Racquet.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lobwick::data {

// The server-tunable values and the racquets of "config.db". Values are read once into memory
// (and again after each landed download); racquets are read on demand, localised.
class ConfigStore : public ContentStore {
  public:
    static constexpr double configDbUpdatePeriod = 86400;
    static constexpr std::size_t maxDownloadBytes = std::size_t{1} << 20;

    explicit ConfigStore(SettingsStore* settingsStore, std::filesystem::path packageDir = {});

    void primeCache();
    // The value under the key; NaN when there is none.
    double retrieve(std::string_view id) const;
    // Every racquet by level; empty on an error.
    std::vector<std::shared_ptr<engine::Racquet>> retrieveAllRacquets();
    std::shared_ptr<engine::Racquet> retrieveRacquet(const std::string& id);
    void downloadConfigIfDue();

  protected:
    struct Deferred {};
    // For subclasses that must set up before the file is opened; they call init() themselves.
    ConfigStore(SettingsStore* settingsStore, std::filesystem::path packageDir, Deferred);
    void init();

    virtual Database connection();
    virtual Files files() const;
    virtual std::string className() const { return "ConfigStore"; }

    Schema requiredSchema() const override;
    std::string verifyTitle() const override { return className() + ".verifyDatabase"; }
    void afterLanding() override { primeCache(); }
    platform::AnalyticsParams eventParams(const std::string& success) const override;
    bool reportsUnchanged() const override { return false; }

    std::optional<std::filesystem::path> _database;

  private:
    std::map<std::string, double, std::less<>> _cache;
};

}  // namespace lobwick::data

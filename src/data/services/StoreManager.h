#pragma once

#include "data/db/AchievementsStore.h"
#include "data/db/ConfigStore.h"
#include "data/db/CreditsStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/DailyStore.h"
#include "data/db/ImageCache.h"
#include "data/db/PlayersStore.h"
#include "data/db/ProgressStore.h"
#include "data/db/PromoStore.h"
#include "data/db/QuickStore.h"
#include "data/db/SettingsStore.h"
#include "data/db/StringsStoreSqlite.h"
#include "data/services/UserService.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>

namespace lobwick::nativeExtensions {
class PlayGames;
}  // namespace lobwick::nativeExtensions

namespace lobwick::data {

class DailyStore;
class QuickStore;
class DailyService;
class QuickService;
class AchievementService;
class MatchConfigurator;

// Owns every local store and data service. init brings an older installation's files up to
// date, then creates the stores in dependency order, the settings store first.
class StoreManager {
  public:
    struct Options {
        std::filesystem::path packageDir;  // where the shipped databases are; empty: the program's
        SettingsStore::DeviceIdSource deviceIdSource;
        StringsStoreSqlite::LanguageSource languages;
        // The device's unlock-only game service for the achievement service; null where the
        // device has none. The report-list one is the process-wide GameCenter.
        nativeExtensions::PlayGames* playGames = nullptr;
        // False for runs that must not reach the network: the content stores and the promotions
        // feed are never asked to refresh.
        bool refreshContent = true;
    };

    StoreManager();
    explicit StoreManager(Options options);
    ~StoreManager();
    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    // The upgrade pass, then every store and service in dependency order, then the first refresh.
    void init();
    // Re-synchronises achievements and friend challenges and, at most once every refreshPeriodMs,
    // refreshes the content.
    void returnFromBackground();

    // The upgrade pass over the storage directory; runs before any store opens a file.
    static void updateDbsIfOldVersion();
    // Deletes the content databases of the storage directory with their side files.
    static void updateDatabases();

    static constexpr double refreshPeriodMs = 300000;
    // Name a damaged settings.db is kept under, in the storage directory.
    static std::filesystem::path damagedSettingsName(std::int64_t seconds);

    std::unique_ptr<StringsStoreSqlite> stringsStore;
    std::unique_ptr<PlayersStore> playersStore;
    std::unique_ptr<SettingsStore> settingsStore;
    std::unique_ptr<ProgressStore> progressStore;
    std::unique_ptr<ConfigStore> configStore;
    std::shared_ptr<DailyStore> dailyStore;
    std::shared_ptr<QuickStore> quickStore;
    std::unique_ptr<AchievementsStore> achievementsStore;
    std::unique_ptr<CurrentMatchStore> currentMatchStore;
    std::unique_ptr<ImageCache> imageCache;
    std::unique_ptr<PromoStore> promoStore;
    // The shipped credits; reads its file at each call.
    std::unique_ptr<CreditsStore> creditsStore = std::make_unique<CreditsStore>();
    std::shared_ptr<DailyService> dailyService;
    std::shared_ptr<QuickService> quickService;
    std::shared_ptr<AchievementService> achievementService;
    std::unique_ptr<UserService> userService;
    std::shared_ptr<MatchConfigurator> matchConfigurator;

  private:
    Options _options;
    // Milliseconds of the run-time clock at the last refresh; 64-bit, so the first difference
    // from the smallest 32-bit value cannot overflow.
    std::int64_t updateTime = std::numeric_limits<std::int32_t>::min();
};

}  // namespace lobwick::data

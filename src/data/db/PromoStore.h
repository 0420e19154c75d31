#pragma once

#include "data/db/Database.h"
#include "data/vo/Promo.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace lobwick::data {

class PromoService;
class SettingsStore;

// The promotions shown on the main menu, in "settings.db", refreshed from the feed at most once a
// day; their pictures are PNG files in the cache directory.
class PromoStore {
  public:
    static constexpr std::int64_t promosDbUpdatePeriod = 86400;
    static constexpr std::string_view createScript =
        "CREATE TABLE IF NOT EXISTS promos ( id INTEGER PRIMARY KEY, image TEXT, link TEXT, "
        "redirects BOOLEAN, startTime INTEGER, endTime INTEGER )";

    // `connection` is the settings store's, which has the table.
    PromoStore(std::shared_ptr<Database> connection, SettingsStore* settingsStore);
    ~PromoStore();
    PromoStore(const PromoStore&) = delete;
    PromoStore& operator=(const PromoStore&) = delete;

    void downloadPromosIfDue();
    // A promotion whose days contain now, one of them at random when several do.
    std::optional<Promo> retrieveCurrent();
    bool store(const Promo& promo);
    // Deletes every row and the picture files the rows name.
    void clear();

    // Whether a picture file name is one this store makes ("promo" digits ".png").
    static bool isPictureName(std::string_view name);
    // A picture file name free in the cache directory and not among `taken` (pictures still
    // downloading, whose files do not exist yet).
    static std::string newPictureName(const std::set<std::string>& taken = {});

    PromoService* promoService() const { return _promoService.get(); }

  private:
    void onPromosComplete();
    void onPromosFailed();
    void stopListening();

    std::shared_ptr<Database> _connection;
    std::unique_ptr<PromoService> _promoService;
    SettingsStore* _settingsStore;
    std::int64_t _requestedAt = 0;
};

}  // namespace lobwick::data

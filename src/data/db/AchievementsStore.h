#pragma once

#include "data/db/Database.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace lobwick::data {

// Which achievements were already reported to the game service: one number per id in
// "settings.db", read through a cache.
class AchievementsStore {
  public:
    static constexpr std::string_view createScript =
        "CREATE TABLE IF NOT EXISTS achievements ( id TEXT PRIMARY KEY, value REAL )";

    // `connection` is the settings store's.
    explicit AchievementsStore(std::shared_ptr<Database> connection);

    void primeCache();
    // The cached value when it is a number other than 0; else 0.
    double retrieve(std::string_view id) const;
    void store(std::string_view id, double value);

  private:
    std::shared_ptr<Database> _connection;
    std::map<std::string, double, std::less<>> _cache;
};

}  // namespace lobwick::data

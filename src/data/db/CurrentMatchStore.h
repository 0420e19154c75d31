#pragma once

#include "data/db/Database.h"
#include "data/vo/CurrentMatchData.h"

#include <memory>
#include <optional>
#include <string_view>

namespace lobwick::data {

// The match and slam in progress as rows of `current` in "settings.db", with a backup copy from
// which a lost game can be replayed. Every multi-row write is one transaction, so a kill leaves
// the old rows or the new ones.
class CurrentMatchStore {
  public:
    static constexpr std::string_view createScript =
        "CREATE TABLE IF NOT EXISTS current ( id TEXT PRIMARY KEY, value TEXT )";
    static constexpr std::string_view createBackupScript =
        "CREATE TABLE IF NOT EXISTS currentBackup ( id TEXT PRIMARY KEY, value TEXT )";

    // `connection` is the settings store's; the store never closes it.
    explicit CurrentMatchStore(std::shared_ptr<Database> connection);

    void storeMatch(const CurrentMatchData& data);
    void storeSlam(const CurrentMatchData& data);
    std::optional<CurrentMatchData> retrieve();
    void clearMatch();
    void clear();
    void createBackup();
    void copyBackupToCurrent();
    bool isBackupEnabled();
    void clearBackup();

  private:
    Database& db();

    std::shared_ptr<Database> _connection;
};

}  // namespace lobwick::data

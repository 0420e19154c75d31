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

    // Every write is one savepoint: on failure it is rolled back, logged, and answers false, so
    // the rows stay as they were.
    bool storeMatch(const CurrentMatchData& data);
    bool storeSlam(const CurrentMatchData& data);
    // Marks the saved match finished with its result when it is the match of `playId` (false
    // when another or none is saved). Throws on failure: it belongs to the caller's transaction,
    // the first write of the result.
    bool markFinished(std::string_view playId, std::string_view resultJson);
    // The play id of a saved match marked finished; none when not finished. Throws on failure.
    std::optional<std::string> finishedPlay();
    std::optional<CurrentMatchData> retrieve();
    bool clearMatch();
    bool clear();
    // The match rows and the backup together, or every row and the backup together.
    bool clearMatchAndBackup();
    bool clearAndBackup();
    bool createBackup();
    bool copyBackupToCurrent();
    bool isBackupEnabled();
    bool clearBackup();

  private:
    Database& db();
    // Runs `write` in one savepoint; logs a failure under `title`.
    template <class Write>
    bool inSavepoint(const char* title, Write&& write);

    std::shared_ptr<Database> _connection;
};

}  // namespace lobwick::data

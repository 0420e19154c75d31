#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/utils/Date.h"
#include "data/vo/DailyMatchConfig.h"
#include "data/vo/DailyMatchStats.h"

namespace lobwick::data {

class Database;
class SettingsStore;

// The daily challenges and their results in "daily.db". What is here is what a finished match
// needs: the result of a match and the matches of a span of days; the challenges themselves
// arrive with the daily challenge's screens.
class DailyStore {
  public:
    explicit DailyStore(SettingsStore* settingsStore);
    ~DailyStore();

    // Every stored match whose start, in whole seconds, lies from start to end, both included.
    std::vector<DailyMatchConfig> retrieveMatches(Date start, Date end);
    // None when there is no such match or the read fails.
    std::optional<DailyMatchConfig> retrieveMatch(int id);
    void forfeitMatch(int id);
    // Marks the match played with its result; false when nothing was written.
    bool storeResult(const DailyMatchStats& stats);

    // Open for reading and writing; null when the file could not be opened.
    std::shared_ptr<Database> connection;
};

}  // namespace lobwick::data

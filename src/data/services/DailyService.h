#pragma once

#include <vector>

#include "data/vo/DailyMatchStats.h"

namespace lobwick::data {

class DailyStore;

// The daily challenge's link to the game server. What is here stores a finished match's result;
// its submission to the server arrives with the daily challenge's screens, which then submit
// every played result that has no position yet.
class DailyService {
  public:
    explicit DailyService(DailyStore* store) : _store(store) {}

    void onDailyChallengeMatchFinished(const DailyMatchStats& stats);
    // Marks the stored daily match as forfeited until a result for it is recorded.
    void forfeitMatch(int id);

    // Results stored and waiting for their submission, oldest first.
    std::vector<DailyMatchStats> unsubmitted;

  private:
    DailyStore* _store;
};

}  // namespace lobwick::data

#include "data/services/DailyService.h"

#include "data/db/DailyStore.h"

namespace lobwick::data {

void DailyService::forfeitMatch(int id) {
    if (_store) _store->forfeitMatch(id);
}

void DailyService::onDailyChallengeMatchFinished(const DailyMatchStats& stats) {
    if (_store && _store->storeResult(stats)) unsubmitted.push_back(stats);
}

}  // namespace lobwick::data

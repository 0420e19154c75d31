#include "data/services/DailyService.h"

#include "data/db/DailyStore.h"
#include "data/io/JsonRequest.h"
#include "data/services/StoreManager.h"

namespace lobwick::data {

DailyService::DailyService(StoreManager* storeManager) : _store(storeManager) {}
DailyService::~DailyService() = default;

// Stand-ins until the exchange with the server is built.
void DailyService::getChallenges() {}
void DailyService::submitScore(const DailyMatchStats&) {}
void DailyService::submitScores(const std::vector<DailyMatchStats>&) {}
void DailyService::getScores(const std::vector<std::int32_t>&) {}

void DailyService::onDailyChallengeMatchFinished(const DailyMatchStats& stats) {
    if (_store && _store->dailyStore) _store->dailyStore->storeResult(stats);
    submitScore(stats);
}

}  // namespace lobwick::data

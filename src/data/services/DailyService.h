#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/vo/DailyMatchPosition.h"
#include "data/vo/DailyMatchStats.h"
#include "platform/signals/Signal.h"

namespace lobwick::data {

class DailyStore;
class JsonRequest;
class StoreManager;

// The daily challenge's link to the game server: fetches the coming challenges, submits results
// and asks for positions, one request of each kind at a time, and stores what the answers say. A
// call that finds its slot busy is dropped; its caller listens to the request already running.
// Each slot is freed before its signal goes out.
class DailyService {
  public:
    explicit DailyService(StoreManager* storeManager);
    ~DailyService();
    DailyService(const DailyService&) = delete;
    DailyService& operator=(const DailyService&) = delete;

    void getChallenges();
    void submitScore(const DailyMatchStats& stats);
    void submitScores(const std::vector<DailyMatchStats>& list);
    void getScores(const std::vector<std::int32_t>& ids);
    // Stores the result first, so it survives whatever befalls its submission, then submits it.
    void onDailyChallengeMatchFinished(const DailyMatchStats& stats);

    bool challengesRequestInProgress() const { return _challengesRequest != nullptr; }
    bool scoresRequestInProgress() const { return _scoresRequest != nullptr; }

    platform::Signal<> challengesComplete;
    platform::Signal<> challengesFailed;
    platform::Signal<const std::vector<DailyMatchPosition>&> scoresComplete;
    platform::Signal<> scoresFailed;

  private:
    DailyStore* dailyStore() const;
    void onChallenges(const nlohmann::json& value);
    void onChallengesFailed();
    void startScores(const std::string& method, const nlohmann::json& parameters);
    void onScores(const nlohmann::json& value);
    void onScoresFailed();

    StoreManager* _store;
    std::unique_ptr<JsonRequest> _challengesRequest;
    std::unique_ptr<JsonRequest> _scoresRequest;
};

}  // namespace lobwick::data

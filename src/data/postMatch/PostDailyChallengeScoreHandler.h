#pragma once

#include <memory>

#include "data/postMatch/PostMatchScoreHandlerBase.h"
#include "data/vo/DailyMatchConfig.h"
#include "data/vo/DailyMatchStats.h"
#include "engine/components/finish/FinishDailyChallenge.h"

namespace lobwick::data {

// A daily-challenge match: the result goes to the daily service; three played days in a row make
// an achievement.
class PostDailyChallengeScoreHandler : public PostMatchScoreHandlerBase {
  public:
    static constexpr int millisecondsInADay = 86400000;

    PostDailyChallengeScoreHandler(StoreManager& storeManager,
                                   std::shared_ptr<engine::FinishDailyChallenge> finish,
                                   DailyMatchConfig dailyConfig)
        : PostMatchScoreHandlerBase(storeManager),
          finish(std::move(finish)),
          dailyConfig(std::move(dailyConfig)) {
        // The match's own configuration holds this handler: keeping it here too would make a
        // cycle that outlives the match.
        this->dailyConfig.match.reset();
    }

    // The record handed to the daily service: games per set joined by ",", one number per set played.
    static DailyMatchStats makeStats(const engine::MatchConfig& config,
                                     const engine::ScoreConfig& playerStats,
                                     const engine::ScoreConfig& opponentStats,
                                     const engine::Score& playerScore, const engine::Score& opponentScore,
                                     const engine::FinishDailyChallenge& finish);

    std::shared_ptr<engine::FinishDailyChallenge> finish;
    DailyMatchConfig dailyConfig;

  protected:
    bool recordsDaily() const override { return true; }
    void recordDaily(const Result& r) override;
    void afterRecorded(const Result& r) override;
    void checkAchievements(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                           const engine::ScoreConfig& opponentStats, const engine::Score& playerScore,
                           const engine::Score& opponentScore);
};

}  // namespace lobwick::data

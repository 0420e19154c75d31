#pragma once

#include <string>

#include "engine/core/PostMatchScoreHandler.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"

namespace lobwick::data {

class StoreManager;

// What every counted mode does with a finished match: the win and loss counters and the
// achievements of the score itself. The user's side comes first in every argument pair.
class PostMatchScoreHandlerBase : public engine::PostMatchScoreHandler {
  public:
    explicit PostMatchScoreHandlerBase(StoreManager& storeManager) : storeManager(storeManager) {}

    void storeScore(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                    const engine::ScoreConfig& opponentStats, const engine::Score& playerScore,
                    const engine::Score& opponentScore) override;

    // Games per set, user first: "6-4 3-6 7-5"; sets where neither side won a game are left out.
    static std::string formatScore(const engine::ScoreConfig& playerStats,
                                   const engine::ScoreConfig& opponentStats);

  protected:
    void countWinsAndLoses(const engine::Score& playerScore, const engine::Score& opponentScore);
    void checkGlobalAchievements(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                                 const engine::ScoreConfig& opponentStats);
    void achievement(const std::string& id);

    StoreManager& storeManager;
};

}  // namespace lobwick::data

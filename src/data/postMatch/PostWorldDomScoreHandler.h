#pragma once

#include <memory>

#include "data/postMatch/PostMatchScoreHandlerBase.h"
#include "engine/components/finish/FinishWorldDom.h"

namespace lobwick::data {

// A world-domination match: the best result per match with its stars (by set difference, then
// game difference, then fewer games) and the tour's two achievements.
class PostWorldDomScoreHandler : public PostMatchScoreHandlerBase {
  public:
    PostWorldDomScoreHandler(StoreManager& storeManager, std::shared_ptr<engine::FinishWorldDom> finish)
        : PostMatchScoreHandlerBase(storeManager), finish(std::move(finish)) {}

    // 0 for a loss, 3 when the opponent won no game, 2 when no set, else 1.
    static int stars(const engine::Score& playerScore, const engine::Score& opponentScore);

    std::shared_ptr<engine::FinishWorldDom> finish;

  protected:
    void recordProgress(const Result& r) override;
    void afterRecorded(const Result& r) override;
    void checkAchievements(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                           const engine::ScoreConfig& opponentStats, const engine::Score& playerScore,
                           const engine::Score& opponentScore);
};

}  // namespace lobwick::data

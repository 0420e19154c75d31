#pragma once

#include <memory>

#include "data/postMatch/PostMatchScoreHandlerBase.h"
#include "engine/components/finish/FinishClub.h"

namespace lobwick::data {

// A club match: the best result per match (by game difference, then fewer games) and the club
// achievement; the club counts a win by total games.
class PostClubScoreHandler : public PostMatchScoreHandlerBase {
  public:
    PostClubScoreHandler(StoreManager& storeManager, std::shared_ptr<engine::FinishClub> finish)
        : PostMatchScoreHandlerBase(storeManager), finish(std::move(finish)) {}

    void storeScore(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                    const engine::ScoreConfig& opponentStats, const engine::Score& playerScore,
                    const engine::Score& opponentScore) override;

    std::shared_ptr<engine::FinishClub> finish;

  protected:
    void checkAchievements(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                           const engine::ScoreConfig& opponentStats);
};

}  // namespace lobwick::data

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

    std::shared_ptr<engine::FinishClub> finish;

  protected:
    void recordProgress(const Result& r) override;
    void afterRecorded(const Result& r) override;
    void checkAchievements(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                           const engine::ScoreConfig& opponentStats);
};

}  // namespace lobwick::data

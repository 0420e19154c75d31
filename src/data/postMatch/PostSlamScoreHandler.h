#pragma once

#include <memory>

#include "data/postMatch/PostMatchScoreHandlerBase.h"
#include "data/vo/SeedConfig.h"
#include "data/vo/SlamStatus.h"
#include "engine/components/finish/FinishSlam.h"

namespace lobwick::data {

// A slam match: the draw moves on, the user's record with this player grows, a beaten opponent
// becomes playable, and the saved slam is kept or, after the final, cleared.
class PostSlamScoreHandler : public PostMatchScoreHandlerBase {
  public:
    PostSlamScoreHandler(StoreManager& storeManager, std::shared_ptr<SlamStatus> status,
                         std::shared_ptr<engine::FinishSlam> finish, SeedConfig you)
        : PostMatchScoreHandlerBase(storeManager),
          finish(std::move(finish)),
          status(std::move(status)),
          you(std::move(you)) {}

    void storeScore(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                    const engine::ScoreConfig& opponentStats, const engine::Score& playerScore,
                    const engine::Score& opponentScore) override;

    std::shared_ptr<engine::FinishSlam> finish;
    std::shared_ptr<SlamStatus> status;
    SeedConfig you;

  protected:
    void checkAchievements(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                           const engine::ScoreConfig& opponentStats, bool won);
};

}  // namespace lobwick::data

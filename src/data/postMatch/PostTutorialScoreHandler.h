#pragma once

#include <memory>

#include "engine/components/finish/FinishTutorial.h"
#include "engine/core/PostMatchScoreHandler.h"

namespace lobwick::data {

// A guided tutorial match: only whether it was won (by total games); nothing is counted or stored.
class PostTutorialScoreHandler : public engine::PostMatchScoreHandler {
  public:
    explicit PostTutorialScoreHandler(std::shared_ptr<engine::FinishTutorial> finish)
        : _finish(std::move(finish)) {}

    void storeScore(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                    const engine::ScoreConfig& opponentStats, const engine::Score& playerScore,
                    const engine::Score& opponentScore) override;

  private:
    std::shared_ptr<engine::FinishTutorial> _finish;
};

}  // namespace lobwick::data

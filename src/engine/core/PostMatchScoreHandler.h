#pragma once

namespace lobwick::engine {

struct MatchConfig;
struct ScoreConfig;
struct Score;

// Records a completed match in the mode's stores and fills the mode's finish component.
// Called once per completed match, never for a forfeited one; reports no failure.
class PostMatchScoreHandler {
  public:
    virtual ~PostMatchScoreHandler() = default;
    virtual void storeScore(const MatchConfig& config, const ScoreConfig& playerStats,
                            const ScoreConfig& opponentStats, const Score& playerScore,
                            const Score& opponentScore) = 0;
};

}  // namespace lobwick::engine

#pragma once

#include <functional>
#include <vector>

#include "engine/core/PostMatchScoreHandler.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"

namespace lobwick::engine::testing {

// Keeps a copy of what every storeScore call was given, and may fill a finish component.
class RecordingScoreHandler : public PostMatchScoreHandler {
  public:
    struct Call {
        const MatchConfig* config;
        ScoreConfig playerStats;
        ScoreConfig opponentStats;
        Score playerScore;
        Score opponentScore;
    };

    void storeScore(const MatchConfig& config, const ScoreConfig& playerStats,
                    const ScoreConfig& opponentStats, const Score& playerScore,
                    const Score& opponentScore) override {
        calls.push_back({&config, playerStats, opponentStats, playerScore, opponentScore});
        if (onStore) onStore(calls.back());
    }

    std::vector<Call> calls;
    // Runs inside storeScore, as a mode's handler fills its finish component there.
    std::function<void(const Call&)> onStore;
};

}  // namespace lobwick::engine::testing

#pragma once

#include <string>

#include "engine/core/PostMatchScoreHandler.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"

namespace lobwick::data {

class StoreManager;
struct MatchResult;

// What every mode does with a finished match, recorded so that each database takes its part of
// the result once, whatever instant a kill strikes: settings.db (the counters) in one transaction
// with the mark that the saved match is finished, then progress.db and daily.db each in one
// transaction with the play's row in its ledger. A start that finds the mark completes the parts
// not recorded yet (completeFinished) instead of restoring the match. The user's side comes first
// in every argument pair.
class PostMatchScoreHandlerBase : public engine::PostMatchScoreHandler {
  public:
    struct Result {
        const engine::MatchConfig& config;
        const engine::ScoreConfig& playerStats;
        const engine::ScoreConfig& opponentStats;
        const engine::Score& playerScore;
        const engine::Score& opponentScore;
    };

    explicit PostMatchScoreHandlerBase(StoreManager& storeManager) : storeManager(storeManager) {}

    void storeScore(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                    const engine::ScoreConfig& opponentStats, const engine::Score& playerScore,
                    const engine::Score& opponentScore) final;
    // The end of a finished match whose process was killed: the parts not yet recorded, then what
    // follows them, as storeScore would have done.
    void completeFinished(const engine::MatchConfig& config, const MatchResult& result);

    // The play this result belongs to (the saved match's id). Without one nothing marks or
    // guards the result: every part is simply written.
    void setPlayId(std::string id) { _playId = std::move(id); }
    const std::string& playId() const { return _playId; }

    // Games per set, user first: "6-4 3-6 7-5"; sets where neither side won a game are left out.
    static std::string formatScore(const engine::ScoreConfig& playerStats,
                                   const engine::ScoreConfig& opponentStats);

  protected:
    // settings.db, inside the transaction of the finished mark: the win and loss counters.
    virtual void recordSettings(const Result& r);
    // progress.db, inside its ledger's transaction.
    virtual void recordProgress(const Result&) {}
    // daily.db, inside its ledger's transaction, for the modes that have a part there.
    virtual bool recordsDaily() const { return false; }
    virtual void recordDaily(const Result&) {}
    // What follows the parts: the end screens' flags, achievements, a mode's own clean-up.
    virtual void afterRecorded(const Result& r);

    void countWinsAndLoses(const engine::Score& playerScore, const engine::Score& opponentScore);
    void checkGlobalAchievements(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                                 const engine::ScoreConfig& opponentStats);
    void achievement(const std::string& id);

    StoreManager& storeManager;

  private:
    void record(const Result& r);
    void recordSettingsOnce(const Result& r);
    void recordDailyOnce(const Result& r);

    std::string _playId;
};

}  // namespace lobwick::data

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

    std::shared_ptr<engine::FinishSlam> finish;
    std::shared_ptr<SlamStatus> status;
    SeedConfig you;

  protected:
    // Enters the match's result into the draw unless the draw holds it already: a draw rebuilt
    // after a kill holds it when the part that stored it was committed.
    void enterResult(const Result& r);
    // The counters and the draw moved on, in the transaction of the finished mark: a start after a
    // kill then rebuilds the draw as it stands after this match, or, after the final, as it stood
    // before it (a complete draw is never stored).
    void recordSettings(const Result& r) override;
    void recordProgress(const Result& r) override;
    // The saved slam is cleared after the final, once every part is recorded.
    void afterRecorded(const Result& r) override;
    void checkAchievements(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                           const engine::ScoreConfig& opponentStats, bool won);
};

}  // namespace lobwick::data

#pragma once

#include <memory>

#include "data/postMatch/PostMatchScoreHandlerBase.h"
#include "data/vo/QuickChallenge.h"
#include "data/vo/QuickChallengeScore.h"
#include "data/vo/QuickChallengeSingleScore.h"
#include "engine/components/finish/FinishFriendChallenge.h"
#include "platform/signals/Signal.h"

namespace lobwick::data {

// A friend-challenge match: the user's play is written into the challenge, judged against the
// friend's when the friend played first, and sent to the game server. No achievement counts here.
class PostFriendChallengeScoreHandler : public PostMatchScoreHandlerBase {
  public:
    static constexpr int resultWin = 1;
    static constexpr int resultLose = 2;
    static constexpr int resultDraw = 3;

    // One play as the judging sees it.
    struct ChallengeStats {
        QuickChallengeScore score;
        bool win = false;
        QuickChallengeSingleScore diff;
    };

    PostFriendChallengeScoreHandler(StoreManager& storeManager,
                                    std::shared_ptr<engine::FinishFriendChallenge> finish,
                                    std::shared_ptr<QuickChallenge> challenge)
        : PostMatchScoreHandlerBase(storeManager),
          finish(std::move(finish)),
          challenge(std::move(challenge)) {}
    ~PostFriendChallengeScoreHandler() override;

    // resultWin, resultLose or resultDraw for the user against the friend; a play without a
    // score counts as lost with nothing won.
    static int calculateChallengeResult(const QuickChallengeScore* you,
                                        const QuickChallengeScore* friendPlay);

    std::shared_ptr<engine::FinishFriendChallenge> finish;
    std::shared_ptr<QuickChallenge> challenge;

  protected:
    // The challenge's rows live in daily.db, on the daily store's connection.
    bool recordsDaily() const override { return true; }
    void recordDaily(const Result& r) override;
    // No achievement counts here.
    void afterRecorded(const Result& r) override;

  private:
    void storeForFirstPlayer();
    void storeForSecondPlayer();
    void challengePushedToServer();
    void challengeNotPushedToServer();
    void stopListening();
    static ChallengeStats createStats(const QuickChallengeScore* score);

    platform::ConnectionSet _listening;
};

}  // namespace lobwick::data

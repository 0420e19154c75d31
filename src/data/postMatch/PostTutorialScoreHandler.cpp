#include "data/postMatch/PostTutorialScoreHandler.h"

#include "engine/vo/Score.h"

namespace lobwick::data {

void PostTutorialScoreHandler::storeScore(const engine::MatchConfig&, const engine::ScoreConfig&,
                                          const engine::ScoreConfig&, const engine::Score& playerScore,
                                          const engine::Score& opponentScore) {
    if (_finish) _finish->won = playerScore.totalGames > opponentScore.totalGames;
}

}  // namespace lobwick::data

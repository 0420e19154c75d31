/*
 * Gives the finish object, when present, a win only for strictly more total games.
 */
#include "data/postMatch/PostTutorialScoreHandler.h"

#include "engine/vo/Score.h"

namespace lobwick::data {

void PostTutorialScoreHandler::afterRecorded(const Result& r) {
    if (_finish) _finish->won = r.playerScore.totalGames > r.opponentScore.totalGames;
}

}  // namespace lobwick::data

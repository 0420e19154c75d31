/*
 * The user's play is written into the shared challenge, and the friend's status then decides the
 * path. If the friend has not played, the challenge is stored as in progress and pushed to the
 * server, with listeners waiting for the outcome. If the friend has, both plays are judged, the
 * final statuses are set, and the challenge is stored and sent. recordDaily makes sure that the
 * challenge and both its players exist before either path uses them unchecked.
 */
#include "data/postMatch/PostFriendChallengeScoreHandler.h"

#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/db/QuickStore.h"
#include "data/services/QuickService.h"
#include "data/services/StoreManager.h"
#include "data/vo/PlayerAttributes.h"
#include "data/vo/QuickChallengePlayer.h"

namespace lobwick::data {

// The listeners are bound to this object, so they must be gone before it is.
PostFriendChallengeScoreHandler::~PostFriendChallengeScoreHandler() {
    stopListening();
}

void PostFriendChallengeScoreHandler::afterRecorded(const Result& r) {
    // This is the outcome of the user's own match by sets, not the verdict of the challenge
    // against the friend.
    if (finish) finish->won = r.playerScore.sets > r.opponentScore.sets;
}

void PostFriendChallengeScoreHandler::recordDaily(const Result& r) {
    const auto& config = r.config;
    const auto& playerScore = r.playerScore;
    const auto& opponentScore = r.opponentScore;
    if (!challenge) return;
    if (!challenge->you) challenge->you = std::make_shared<QuickChallengePlayer>();
    if (!challenge->friend_) challenge->friend_ = std::make_shared<QuickChallengePlayer>();
    auto& you = *challenge->you;
    if (config.player) you.character = copyCharacter(*config.player);
    if (config.playerRacquet()) {
        you.racquetHighlightColour = config.playerRacquet()->highlightColour;
        you.racquetLowlightColour = config.playerRacquet()->lowlightColour;
    }
    auto score = std::make_shared<QuickChallengeScore>();
    score->player = std::make_shared<QuickChallengeSingleScore>(
        QuickChallengeSingleScore{playerScore.sets, playerScore.totalGames, playerScore.totalPoints});
    score->opponent = std::make_shared<QuickChallengeSingleScore>(
        QuickChallengeSingleScore{opponentScore.sets, opponentScore.totalGames, opponentScore.totalPoints});
    you.score = score;
    you.status = std::string(QuickChallengePlayerStatus::played);
    // The user's score and status are set before this branch because both paths store the whole
    // challenge, and judging reads the score. Judging also replaces "played" on both sides with
    // the final status.
    if (challenge->friend_->status == QuickChallengePlayerStatus::played)
        storeForSecondPlayer();
    else
        storeForFirstPlayer();
}

void PostFriendChallengeScoreHandler::storeForFirstPlayer() {
    challenge->status = std::string(QuickChallengeStatus::inProgress);
    auto* store = storeManager.quickStore.get();
    auto* service = storeManager.quickService.get();
    if (store) store->updateChallengePlayed(*challenge);
    if (!service) return;
    // While another request is running, the next complete or failed signal could belong to that
    // one, so no listener is added. Otherwise both are connected before the call, so that a signal
    // sent during it is not missed.
    if (!service->challengeRequestInProgress()) {
        _listening += service->challengeComplete.addOnce(
            this, &PostFriendChallengeScoreHandler::challengePushedToServer);
        _listening += service->challengeFailed.addOnce(
            this, &PostFriendChallengeScoreHandler::challengeNotPushedToServer);
    }
    service->firstPlayerPlayedChallenge(*challenge);
}

void PostFriendChallengeScoreHandler::stopListening() {
    _listening.clear();
}

void PostFriendChallengeScoreHandler::challengePushedToServer() {
    // Only one of the two outcomes arrives per push, so the listener for the other must be dropped
    // as well, or it would answer a later request.
    stopListening();
    auto* store = storeManager.quickStore.get();
    if (!store || !challenge) return;
    // The server's id is taken from the stored row, looked up by the local id, to bring the
    // challenge in memory into line with it.
    if (auto stored = store->retrieveChallenge(challenge->id)) challenge->serverId = stored->serverId;
}

void PostFriendChallengeScoreHandler::challengeNotPushedToServer() {
    stopListening();
}

void PostFriendChallengeScoreHandler::storeForSecondPlayer() {
    challenge->status = std::string(QuickChallengeStatus::complete);
    int result = calculateChallengeResult(challenge->you->score.get(), challenge->friend_->score.get());
    if (result == resultWin) {
        challenge->you->status = std::string(QuickChallengePlayerStatus::winner);
        challenge->friend_->status = std::string(QuickChallengePlayerStatus::loser);
    } else if (result == resultLose) {
        challenge->you->status = std::string(QuickChallengePlayerStatus::loser);
        challenge->friend_->status = std::string(QuickChallengePlayerStatus::winner);
    } else {
        challenge->you->status = std::string(QuickChallengePlayerStatus::draw);
        challenge->friend_->status = std::string(QuickChallengePlayerStatus::draw);
    }
    if (auto* store = storeManager.quickStore.get()) store->updateChallengePlayed(*challenge);
    if (auto* service = storeManager.quickService.get()) service->secondPlayerPlayedChallenge(*challenge);
}

// Each play is measured against its own opponent, as margins in sets, games and points. Missing
// parts are replaced by default scores, so the score pointers in the result are never null and the
// judging can use them directly. Totals of 2 sets, 12 games and 70 points against 1, 9 and 61 give
// a win with margins 1, 3 and 9.
PostFriendChallengeScoreHandler::ChallengeStats PostFriendChallengeScoreHandler::createStats(
    const QuickChallengeScore* score) {
    ChallengeStats s;
    QuickChallengeSingleScore none;
    const auto& p = score && score->player ? *score->player : none;
    const auto& o = score && score->opponent ? *score->opponent : none;
    s.score.player = std::make_shared<QuickChallengeSingleScore>(p);
    s.score.opponent = std::make_shared<QuickChallengeSingleScore>(o);
    s.win = p.sets > o.sets;
    s.diff = {p.sets - o.sets, p.games - o.games, p.points - o.points};
    return s;
}

// The tests run from strongest to weakest, and the first difference decides: a won match beats a
// lost one, then the game margin, the number of games and the point margin. The set margin is not
// compared.
int PostFriendChallengeScoreHandler::calculateChallengeResult(const QuickChallengeScore* youPlay,
                                                              const QuickChallengeScore* friendPlay) {
    auto you = createStats(youPlay);
    auto other = createStats(friendPlay);
    if (you.win != other.win) return you.win ? resultWin : resultLose;
    int youGames = you.score.player->games;
    int otherGames = other.score.player->games;
    if (you.diff.games != other.diff.games) return you.diff.games > other.diff.games ? resultWin : resultLose;
    if (youGames != otherGames) {
        // Both won: the quicker win is better. Both lost: the longer defeat is better.
        bool fewerWins = youGames < otherGames;
        // With equal margins, winning 12-8 beats winning 13-9, while losing 9-13 beats losing
        // 8-12. The margins being equal, comparing the player's own games is enough to compare
        // match lengths.
        return (you.win ? fewerWins : !fewerWins) ? resultWin : resultLose;
    }
    if (you.diff.points != other.diff.points)
        return you.diff.points > other.diff.points ? resultWin : resultLose;
    return resultDraw;
}

}  // namespace lobwick::data

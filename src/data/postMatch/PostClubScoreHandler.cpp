/*
 * Club results are ranked per match id, and the finish component is told whether this one is the
 * new best and whether it was won. recordProgress has to run before afterRecorded, because the
 * achievement check reads the isBest flag set by the first and the won flag set by the second. The
 * check also reads the stored bests, which by then must include the record just written.
 */
#include "data/postMatch/PostClubScoreHandler.h"

#include "data/config/GameModes.h"
#include "data/services/Achievements.h"
#include "data/services/StoreManager.h"

namespace lobwick::data {

void PostClubScoreHandler::recordProgress(const Result& r) {
    const auto& playerScore = r.playerScore;
    const auto& opponentScore = r.opponentScore;
    int d = playerScore.totalGames - opponentScore.totalGames;
    int n = playerScore.totalGames + opponentScore.totalGames;
    bool isBest = false;
    if (auto* progress = storeManager.progressStore.get()) {
        auto stored = progress->lookupClub(r.config.id);
        // An unreadable best is not "no best": writing now could replace a better one.
        if (!stored.failed) {
            const auto& best = stored.record;
            // With a stored best of 12-8 (difference 4, 20 games), 11-7 replaces it with the same
            // difference in 18 games, while 13-9 does not with 22. An exact tie keeps the old
            // record.
            isBest = !best || d > best->gameDifference || (d == best->gameDifference && n < best->gameCount);
            if (isBest) {
                BestScoreClub record;
                record.matchId = r.config.id;
                record.scoreText = formatScore(r.playerStats, r.opponentStats);
                record.gameCount = n;
                record.gameDifference = d;
                progress->storeClub(record);
            }
        }
    }
    if (finish) finish->isBest = isBest;
}

void PostClubScoreHandler::afterRecorded(const Result& r) {
    if (finish) finish->won = r.playerScore.totalGames > r.opponentScore.totalGames;
    checkAchievements(r.config, r.playerStats, r.opponentStats);
}

void PostClubScoreHandler::checkAchievements(const engine::MatchConfig& config,
                                             const engine::ScoreConfig& playerStats,
                                             const engine::ScoreConfig& opponentStats) {
    checkGlobalAchievements(config, playerStats, opponentStats);
    // Only a new best that is also a win can complete the club, so other results skip the store
    // lookups.
    if (!finish || !finish->isBest || !finish->won) return;
    auto* players = storeManager.playersStore.get();
    auto* progress = storeManager.progressStore.get();
    if (!players || !progress) return;
    auto matches = players->retrieveMode(std::string(GameModes::club));
    // No list, or an empty one, proves nothing.
    if (!matches || matches->empty()) return;
    auto bests = progress->retrieveAllClub();
    for (const auto& m : *matches) {
        auto it = m ? bests.find(m->id) : bests.end();
        // One match without a best, or whose best is level or lost, withholds the achievement; a
        // null entry in the list counts as such a match.
        if (it == bests.end() || it->second.gameDifference <= 0) return;
    }
    achievement(Achievements::tennisClub);
}

}  // namespace lobwick::data

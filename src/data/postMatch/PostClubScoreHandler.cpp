#include "data/postMatch/PostClubScoreHandler.h"

#include "data/config/GameModes.h"
#include "data/services/Achievements.h"
#include "data/services/StoreManager.h"

namespace lobwick::data {

void PostClubScoreHandler::storeScore(const engine::MatchConfig& config,
                                      const engine::ScoreConfig& playerStats,
                                      const engine::ScoreConfig& opponentStats,
                                      const engine::Score& playerScore, const engine::Score& opponentScore) {
    countWinsAndLoses(playerScore, opponentScore);
    int d = playerScore.totalGames - opponentScore.totalGames;
    int n = playerScore.totalGames + opponentScore.totalGames;
    bool isBest = false;
    if (auto* progress = storeManager.progressStore.get()) {
        auto stored = progress->lookupClub(config.id);
        // An unreadable best is not "no best": writing now could replace a better one.
        if (!stored.failed) {
            const auto& best = stored.record;
            isBest = !best || d > best->gameDifference || (d == best->gameDifference && n < best->gameCount);
            if (isBest) {
                BestScoreClub record;
                record.matchId = config.id;
                record.scoreText = formatScore(playerStats, opponentStats);
                record.gameCount = n;
                record.gameDifference = d;
                progress->storeClub(record);
            }
        }
    }
    if (finish) {
        finish->isBest = isBest;
        finish->won = d > 0;
    }
    checkAchievements(config, playerStats, opponentStats);
}

void PostClubScoreHandler::checkAchievements(const engine::MatchConfig& config,
                                             const engine::ScoreConfig& playerStats,
                                             const engine::ScoreConfig& opponentStats) {
    checkGlobalAchievements(config, playerStats, opponentStats);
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
        if (it == bests.end() || it->second.gameDifference <= 0) return;
    }
    achievement(Achievements::tennisClub);
}

}  // namespace lobwick::data

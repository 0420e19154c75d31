/*
 * Rates a match with stars and keeps the best result for each match id. recordProgress compares
 * the new result with the stored one and notes the earlier state and isBest in the finish object;
 * afterRecorded then adds the present outcome and checks the tour's achievements. That order
 * matters, because the check reads isBest and the stored bests back.
 */
#include "data/postMatch/PostWorldDomScoreHandler.h"

#include "data/config/GameModes.h"
#include "data/services/Achievements.h"
#include "data/services/StoreManager.h"

namespace lobwick::data {

int PostWorldDomScoreHandler::stars(const engine::Score& p, const engine::Score& o) {
    if (p.sets < o.sets) return 0;
    // Tested before the sets, since an opponent without a game has no set either. 6-0 6-0 gives 3,
    // 6-4 7-5 gives 2 and 6-4 3-6 7-5 gives 1.
    if (o.totalGames == 0) return 3;
    if (o.sets == 0) return 2;
    return 1;
}

void PostWorldDomScoreHandler::recordProgress(const Result& r) {
    const auto& config = r.config;
    const auto& playerScore = r.playerScore;
    const auto& opponentScore = r.opponentScore;
    int s = playerScore.sets - opponentScore.sets;
    int d = playerScore.totalGames - opponentScore.totalGames;
    int n = playerScore.totalGames + opponentScore.totalGames;
    bool won = playerScore.sets > opponentScore.sets;
    int earned = stars(playerScore, opponentScore);
    // Without a finish object a temporary one takes the writes below, which then need no null
    // checks.
    auto f = finish ? finish : std::make_shared<engine::FinishWorldDom>();

    bool isBest = false;
    if (auto* progress = storeManager.progressStore.get()) {
        auto stored = progress->lookupWorldDom(config.id);
        // An unreadable best is not "no best": writing now could replace a better one.
        if (!stored.failed) {
            const auto& best = stored.record;
            if (best) {
                f->wasDominated = best->won;
                f->wasStars = best->stars;
            }
            // A win of 6-2 7-5 has s 2, d 6, n 20. It beats 6-4 6-4 (d 4) and loses to 6-3 6-3 (d
            // 6, n 18); an equal result is no new best. As set difference ranks first, a loss
            // never replaces a stored win.
            isBest = !best || s > best->setDifference ||
                     (s == best->setDifference && d > best->gameDifference) ||
                     (s == best->setDifference && d == best->gameDifference && n < best->gameCount);
            if (isBest) {
                BestScoreWorldDom record;
                record.matchId = config.id;
                record.scoreText = formatScore(r.playerStats, r.opponentStats);
                record.setCount = playerScore.sets + opponentScore.sets;
                record.setDifference = s;
                record.gameCount = n;
                record.gameDifference = d;
                record.won = won;
                record.stars = earned;
                progress->storeWorldDom(record);
            }
        }
    }
    // Stays false when the store is absent or its record unreadable, which also holds back the
    // tour achievements.
    f->isBest = isBest;
}

void PostWorldDomScoreHandler::afterRecorded(const Result& r) {
    if (finish) {
        finish->isDominated = r.playerScore.sets > r.opponentScore.sets;
        finish->isStars = stars(r.playerScore, r.opponentScore);
    }
    checkAchievements(r.config, r.playerStats, r.opponentStats, r.playerScore, r.opponentScore);
}

void PostWorldDomScoreHandler::checkAchievements(const engine::MatchConfig& config,
                                                 const engine::ScoreConfig& playerStats,
                                                 const engine::ScoreConfig& opponentStats,
                                                 const engine::Score&, const engine::Score&) {
    checkGlobalAchievements(config, playerStats, opponentStats);
    // Only a new best that is also a win can complete the tour, so other results skip the lookups.
    if (!finish || !finish->isBest || !finish->isDominated) return;
    auto* players = storeManager.playersStore.get();
    auto* progress = storeManager.progressStore.get();
    if (!players || !progress) return;
    auto matches = players->retrieveMode(std::string(GameModes::worldDom));
    // No list, or an empty one, proves nothing.
    if (!matches || matches->empty()) return;
    auto bests = progress->retrieveAllWorldDom();
    bool allThree = true;
    for (const auto& m : *matches) {
        // A null entry in the list is treated like a match without a best and ends the check.
        auto it = m ? bests.find(m->id) : bests.end();
        if (it == bests.end() || !it->second.won) return;
        if (it->second.stars != 3) allThree = false;
    }
    achievement(Achievements::dominate);
    if (allThree) achievement(Achievements::triStar);
}

}  // namespace lobwick::data

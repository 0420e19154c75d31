#include "data/postMatch/PostMatchScoreHandlerBase.h"

#include "data/config/Id.h"
#include "data/services/AchievementService.h"
#include "data/services/Achievements.h"
#include "data/services/StoreManager.h"

namespace lobwick::data {

void PostMatchScoreHandlerBase::storeScore(const engine::MatchConfig& config,
                                           const engine::ScoreConfig& playerStats,
                                           const engine::ScoreConfig& opponentStats,
                                           const engine::Score& playerScore,
                                           const engine::Score& opponentScore) {
    countWinsAndLoses(playerScore, opponentScore);
    checkGlobalAchievements(config, playerStats, opponentStats);
}

std::string PostMatchScoreHandlerBase::formatScore(const engine::ScoreConfig& p,
                                                   const engine::ScoreConfig& o) {
    const int you[] = {p.set1, p.set2, p.set3, p.set4, p.set5};
    const int them[] = {o.set1, o.set2, o.set3, o.set4, o.set5};
    std::string text;
    for (int k = 0; k < 5; ++k) {
        if (you[k] <= 0 && them[k] <= 0) continue;
        if (k > 0) text += ' ';
        text += std::to_string(you[k]) + "-" + std::to_string(them[k]);
    }
    return text;
}

void PostMatchScoreHandlerBase::countWinsAndLoses(const engine::Score& playerScore,
                                                  const engine::Score& opponentScore) {
    auto* settings = storeManager.settingsStore.get();
    if (!settings) return;
    auto key = playerScore.sets > opponentScore.sets ? Id::matchesWon : Id::matchesLost;
    double n = settings->retrieve(key);
    // A missing counter starts at 0.
    settings->store(key, (n == n ? n : 0) + 1);
}

void PostMatchScoreHandlerBase::achievement(const std::string& id) {
    if (auto* service = storeManager.achievementService.get()) service->achievementComplete(id);
}

void PostMatchScoreHandlerBase::checkGlobalAchievements(const engine::MatchConfig& config,
                                                        const engine::ScoreConfig& p,
                                                        const engine::ScoreConfig& o) {
    int sets = config.numberOfSets();
    if (sets == 1) {
        if (p.set1 == 6 && o.set1 == 0) achievement(Achievements::bagel);
        if (p.set1 == 6 && o.set1 == 1) achievement(Achievements::breadstick);
    } else if (sets == 3) {
        if (p.set1 == 6 && o.set1 == 0 && p.set2 == 6 && o.set2 == 0) achievement(Achievements::dblBagel);
    } else if (sets == 5) {
        if (p.set1 == 6 && o.set1 == 0 && p.set2 == 6 && o.set2 == 0 && p.set3 == 6 && o.set3 == 0)
            achievement(Achievements::trpBagel);
    }
    if (p.serve1In == p.serve1Total) achievement(Achievements::firstServe);
}

}  // namespace lobwick::data

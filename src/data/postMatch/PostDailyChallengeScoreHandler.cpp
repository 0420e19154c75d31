/*
 * A daily match is boiled down to a flat record for the daily service, and afterwards the finish
 * component learns whether it was won by sets. The achievement check then looks in the daily store
 * at the days up to this challenge's start time. Finish, service, store and start time may each be
 * absent, and the step that needs the missing one is skipped or uses defaults.
 */
#include "data/postMatch/PostDailyChallengeScoreHandler.h"

#include "data/db/DailyStore.h"
#include "data/services/Achievements.h"
#include "data/services/DailyService.h"
#include "data/services/StoreManager.h"

namespace lobwick::data {

DailyMatchStats PostDailyChallengeScoreHandler::makeStats(const engine::MatchConfig& config,
                                                          const engine::ScoreConfig& p,
                                                          const engine::ScoreConfig& o,
                                                          const engine::Score& playerScore,
                                                          const engine::Score& opponentScore,
                                                          const engine::FinishDailyChallenge& finish) {
    DailyMatchStats stats;
    stats.id = config.id;
    stats.latitude = finish.latitude;
    stats.longitude = finish.longitude;
    stats.playerSets = playerScore.sets;
    stats.opponentSets = opponentScore.sets;
    stats.playerGames = playerScore.totalGames;
    stats.opponentGames = opponentScore.totalGames;
    stats.playerPoints = playerScore.totalPoints;
    stats.opponentPoints = opponentScore.totalPoints;
    const int you[] = {p.set1, p.set2, p.set3, p.set4, p.set5};
    const int them[] = {o.set1, o.set2, o.set3, o.set4, o.set5};
    // The sets won by both sides add up to the sets played, which decides how many numbers are
    // joined. A 2-1 win by 6-4, 3-6, 7-5 gives 3, so the texts become "6,3,7" and "4,6,5".
    int played = playerScore.sets + opponentScore.sets;
    // The first set is written even when no set was completed, so neither text is ever empty.
    stats.playerScore = std::to_string(you[0]);
    stats.opponentScore = std::to_string(them[0]);
    for (int k = 2; k <= 5; ++k) {
        if (played < k) break;
        stats.playerScore += "," + std::to_string(you[k - 1]);
        stats.opponentScore += "," + std::to_string(them[k - 1]);
    }
    return stats;
}

void PostDailyChallengeScoreHandler::recordDaily(const Result& r) {
    // Without a finish component the position comes from a default-constructed one, and the result
    // is still sent.
    engine::FinishDailyChallenge none;
    const auto& f = finish ? *finish : none;
    auto stats = makeStats(r.config, r.playerStats, r.opponentStats, r.playerScore, r.opponentScore, f);
    if (auto* service = storeManager.dailyService.get()) service->onDailyChallengeMatchFinished(stats);
}

void PostDailyChallengeScoreHandler::afterRecorded(const Result& r) {
    if (finish) finish->won = r.playerScore.sets > r.opponentScore.sets;
    checkAchievements(r.config, r.playerStats, r.opponentStats, r.playerScore, r.opponentScore);
}

void PostDailyChallengeScoreHandler::checkAchievements(const engine::MatchConfig& config,
                                                       const engine::ScoreConfig& playerStats,
                                                       const engine::ScoreConfig& opponentStats,
                                                       const engine::Score&, const engine::Score&) {
    checkGlobalAchievements(config, playerStats, opponentStats);
    auto* store = storeManager.dailyStore.get();
    if (!store || !dailyConfig.startTime) return;
    Date end = *dailyConfig.startTime;
    // Two days back is 172,800,000 ms, so the range runs from the start two days earlier to this
    // challenge's own start.
    Date start{end.time - 2.0 * millisecondsInADay};
    auto days = store->retrieveMatches(start, end);
    // Fewer than three records means that a day is missing from the store, which breaks the run
    // just as an unplayed day does.
    if (days.size() < 3) return;
    for (const auto& d : days)
        if (!d.played) return;
    achievement(Achievements::dailyChallenge3Days);
}

}  // namespace lobwick::data

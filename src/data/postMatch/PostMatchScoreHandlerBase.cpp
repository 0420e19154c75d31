/*
 * Takes one finished match through up to three stores and then the follow-up. Both public entries
 * end in record, which runs the settings, progress and daily parts in a fixed order and calls a
 * virtual hook for each, so a mode can change what is written but not when. The settings and daily
 * parts compare the play id with their own mark inside the transaction that writes them; the
 * progress part leaves that check to the progress store. A part that finds its mark is skipped,
 * but afterRecorded runs on each pass.
 */
#include "data/postMatch/PostMatchScoreHandlerBase.h"

#include "data/config/Id.h"
#include "data/db/DailyStore.h"
#include "data/db/ResultLedger.h"
#include "data/db/Transaction.h"
#include "data/postMatch/MatchResult.h"
#include "data/postMatch/ResultSteps.h"
#include "data/services/AchievementService.h"
#include "data/services/Achievements.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"

namespace lobwick::data {

void PostMatchScoreHandlerBase::storeScore(const engine::MatchConfig& config,
                                           const engine::ScoreConfig& playerStats,
                                           const engine::ScoreConfig& opponentStats,
                                           const engine::Score& playerScore,
                                           const engine::Score& opponentScore) {
    // Result holds only references, so the arguments must stay alive until record returns.
    record({config, playerStats, opponentStats, playerScore, opponentScore});
}

void PostMatchScoreHandlerBase::completeFinished(const engine::MatchConfig& config,
                                                 const MatchResult& result) {
    record({config, result.playerStats, result.opponentStats, result.playerScore, result.opponentScore});
}

// Settings go first because their transaction also saves the finished mark and the result as JSON.
// A kill after that commit leaves enough behind to complete the other parts.
void PostMatchScoreHandlerBase::record(const Result& r) {
    ResultSteps::reached("start");
    recordSettingsOnce(r);
    ResultSteps::reached("settings");
    // Without a play id or a progress store the hook is called directly, so overrides have to cope
    // with a null store themselves.
    if (auto* progress = storeManager.progressStore.get(); progress && !_playId.empty())
        progress->recordResult(_playId, [&] { recordProgress(r); });
    else
        recordProgress(r);
    ResultSteps::reached("progress");
    if (recordsDaily()) {
        recordDailyOnce(r);
        ResultSteps::reached("daily");
    }
    // No mark guards this call: completing a play after a kill runs it again, so overrides must
    // bear repetition.
    afterRecorded(r);
}

void PostMatchScoreHandlerBase::recordSettingsOnce(const Result& r) {
    auto* settings = storeManager.settingsStore.get();
    auto* current = storeManager.currentMatchStore.get();
    if (_playId.empty() || !settings || !settings->connection || !settings->connection->isOpen() ||
        !current) {
        recordSettings(r);
        return;
    }
    try {
        // The transaction opens before the mark is read, so the check, the counters and the new
        // mark stand or fall together.
        Transaction tx(*settings->connection);
        // The mark is this part's ledger: present, the part was committed with it.
        if (current->finishedPlay() == _playId) return;
        recordSettings(r);
        MatchResult result{r.config.gameLevel, r.playerStats, r.opponentStats, r.playerScore,
                           r.opponentScore};
        current->markFinished(_playId, result.toJson());
        tx.commit();
    } catch (const Error& e) {
        // The error is not passed on, so the progress and daily parts still get their turn.
        ErrorLog::log("PostMatchScoreHandlerBase.recordSettings", e);
        // The cache took values the rollback undid.
        settings->primeCache();
    }
}

void PostMatchScoreHandlerBase::recordDailyOnce(const Result& r) {
    auto* daily = storeManager.dailyStore.get();
    if (_playId.empty() || !daily || !daily->connection || !daily->connection->isOpen()) {
        recordDaily(r);
        return;
    }
    try {
        Database& db = *daily->connection;
        Transaction tx(db);
        // The ledger row is committed with the daily writes, so finding it means they are already
        // in place.
        if (ResultLedger::holds(db, _playId)) return;
        recordDaily(r);
        ResultLedger::record(db, _playId);
        tx.commit();
    } catch (const Error& e) {
        ErrorLog::log("PostMatchScoreHandlerBase.recordDaily", e);
    }
}

void PostMatchScoreHandlerBase::recordSettings(const Result& r) {
    countWinsAndLoses(r.playerScore, r.opponentScore);
}

void PostMatchScoreHandlerBase::afterRecorded(const Result& r) {
    checkGlobalAchievements(r.config, r.playerStats, r.opponentStats);
}

std::string PostMatchScoreHandlerBase::formatScore(const engine::ScoreConfig& p,
                                                   const engine::ScoreConfig& o) {
    const int you[] = {p.set1, p.set2, p.set3, p.set4, p.set5};
    const int them[] = {o.set1, o.set2, o.set3, o.set4, o.set5};
    std::string text;
    for (int k = 0; k < 5; ++k) {
        // A set is dropped only when both counts are zero or less, so a 6-0 set stays: 6-0, 6-3
        // and three empty sets give "6-0 6-3".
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
    // Only strictly more sets count as a win; equal sets go to matchesLost.
    auto key = playerScore.sets > opponentScore.sets ? Id::matchesWon : Id::matchesLost;
    // NaN is the one value that differs from itself, which is how the test below spots a counter
    // with no number.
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
    // The match length picks the one pattern tested. In a three-set match the first two sets must
    // both be 6-0, so 6-0 4-6 6-0 earns nothing here.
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

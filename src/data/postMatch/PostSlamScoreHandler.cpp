/*
 * Moves the user's slam draw on by one match, updates the record with the played character and
 * hands the outcome to the finish object. Each of the three stages starts by making sure the draw
 * holds the result, because after a kill the earlier stages may be skipped and the draw rebuilt
 * from its saved state. The later steps rely on roundsComplete, so they must come after that call.
 */
#include "data/postMatch/PostSlamScoreHandler.h"

#include "data/services/Achievements.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"

namespace lobwick::data {

void PostSlamScoreHandler::enterResult(const Result& r) {
    if (!status) return;
    const auto next = status->getNextPlayerMatch();
    // The result is entered only while the draw's next match is against this same opponent. Once
    // the draw has moved on the ids differ or no match is left, and a repeated call does nothing.
    if (!next || !next->player2 || !r.config.opponent || next->player2->playerId != r.config.opponent->id)
        return;
    status->updatePlayerMatchResult(r.config, r.playerStats, r.opponentStats, r.playerScore, r.opponentScore);
}

void PostSlamScoreHandler::recordSettings(const Result& r) {
    countWinsAndLoses(r.playerScore, r.opponentScore);
    enterResult(r);
    // A played final ends the draw: its record is never stored, so the saved one stays the draw
    // before the final, which a start after a kill rebuilds and enters the final's result into.
    if (status && status->roundsComplete < 4)
        if (auto* configurator = storeManager.matchConfigurator.get()) configurator->storeSlam(you, *status);
}

void PostSlamScoreHandler::recordProgress(const Result& r) {
    // Must precede the reading of roundsComplete: if the settings part was skipped after a final,
    // the rebuilt draw still stands before it.
    enterResult(r);
    const auto& config = r.config;
    bool won = r.playerScore.sets > r.opponentScore.sets;
    int roundsComplete = status ? status->roundsComplete : 0;
    auto* progress = storeManager.progressStore.get();
    std::string playerId = config.player ? config.player->id : std::string();

    if (progress) {
        auto stored = progress->lookupSlam(config.id, playerId);
        // An unreadable record is not a missing one: a fresh row would replace it.
        if (!stored.failed) {
            if (auto record = stored.record) {
                if (won) {
                    bool changed = false;
                    // The best round only rises: a stored 2 becomes 3 after a third round won,
                    // while a stored 3 is untouched by a later first-round win.
                    if (record->roundsWon < roundsComplete) {
                        record->roundsWon = roundsComplete;
                        changed = true;
                    }
                    // Counts every final won, even when roundsWon is already 4. Running this twice
                    // for one play would count twice, so it depends on the once-only guard around
                    // recordProgress.
                    if (roundsComplete == 4) {
                        ++record->timesWon;
                        changed = true;
                    }
                    if (changed) progress->storeSlam(*record);
                }
            } else {
                BestResultSlam fresh;
                fresh.slamId = config.id;
                fresh.playerId = playerId;
                // A lost first match still creates the row, with roundsWon 0.
                fresh.roundsWon = won ? 1 : 0;
                fresh.timesWon = 0;
                fresh.unlocked = true;
                fresh.newUnlock = false;
                progress->storeSlam(fresh);
            }
        }
    }

    bool unlocked = false;
    if (won && progress && config.opponent)
        unlocked = progress->unlockSlamPlayer(config.id, config.opponent->id);
    if (finish) finish->unlocked = unlocked;
}

void PostSlamScoreHandler::afterRecorded(const Result& r) {
    enterResult(r);
    bool won = r.playerScore.sets > r.opponentScore.sets;
    if (finish) finish->won = won;
    // Before the final the saved slam is still needed to go on, so only a complete draw clears it.
    if (status && status->roundsComplete == 4)
        if (auto* configurator = storeManager.matchConfigurator.get()) configurator->clearAll();
    checkAchievements(r.config, r.playerStats, r.opponentStats, won);
}

void PostSlamScoreHandler::checkAchievements(const engine::MatchConfig& config,
                                             const engine::ScoreConfig& playerStats,
                                             const engine::ScoreConfig& opponentStats, bool won) {
    checkGlobalAchievements(config, playerStats, opponentStats);
    if (!won) return;
    if (config.gameLevel == 1) achievement(Achievements::firstRound);
    if (config.gameLevel == 4) {
        if (you.seed == 1) achievement(Achievements::topDog);
        if (you.seed == 16) achievement(Achievements::seed16th);
    }
    auto* players = storeManager.playersStore.get();
    auto* progress = storeManager.progressStore.get();
    if (!players || !progress) return;
    // Every listed seed needs a record with timesWon above 0, and the first gap ends the check. A
    // final just won already counts, since its record was stored before this stage.
    auto seeds = players->retrieveSlam(config.gameMode);
    // No list, or an empty one, proves nothing.
    if (!seeds || seeds->empty()) return;
    auto records = progress->retrieveAllSlam(config.gameMode);
    for (const auto& s : *seeds) {
        auto it = records.find(s.playerId);
        if (it == records.end() || it->second.timesWon <= 0) return;
    }
    achievement(Achievements::seedSlam);
}

}  // namespace lobwick::data

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/utils/Date.h"
#include "data/vo/DailyMatchChallenge.h"
#include "data/vo/DailyMatchConfig.h"
#include "data/vo/DailyMatchPosition.h"
#include "data/vo/DailyMatchStats.h"
#include "engine/vo/PlayerConfig.h"

namespace lobwick::data {

class Database;
class SettingsStore;
struct DailyMatch;

// The daily challenges, their two player profiles, the user's results, the server's positions and
// the trophies they earned, in "daily.db". One connection for the life of the process, shared
// with the friend-challenge store. Every operation logs its own failure and answers its empty
// result.
class DailyStore {
  public:
    explicit DailyStore(SettingsStore* settingsStore);
    ~DailyStore();
    DailyStore(const DailyStore&) = delete;
    DailyStore& operator=(const DailyStore&) = delete;

    // Writes the challenge, and both profiles when it has players. A row holding a result or a
    // forfeit keeps it.
    void storeMatch(const DailyMatchChallenge& match);
    // Records the user's result, to be submitted: played, position 0, the forfeit mark cleared.
    void storeResult(const DailyMatchStats& stats);
    // Records the server's position with its trophy, and counts a trophy newly won.
    void storePosition(const DailyMatchPosition& position);
    void forfeitMatch(std::int32_t id);

    // One match with its players; none when there is no such row or the read fails.
    std::optional<DailyMatchConfig> retrieveMatch(const std::string& id);
    std::shared_ptr<engine::PlayerConfig> retrievePlayer(const std::string& id);
    // The matches whose start, in whole seconds, lies from start to end, both included, earliest
    // first.
    std::vector<DailyMatchConfig> retrieveMatches(Date start, Date end);
    // A result stored or a forfeit marked; a failed read counts as played.
    bool isMatchPlayed(std::int32_t id);
    // Played results without a position yet.
    std::vector<DailyMatchStats> retrieveNotSubmitted();
    // Matches whose position is provisional.
    std::vector<std::int32_t> retrieveProvisional();
    // The best placed results, at most 20: lowest position first, the later start first among equals.
    std::vector<DailyMatchConfig> retrieveBest();
    int retrieveTrophyCount(int trophy);

    // Open for reading and writing; null when the file could not be opened.
    std::shared_ptr<Database> connection;

  private:
    struct Statements;
    Statements& statements();
    std::shared_ptr<engine::PlayerConfig> findPlayer(const std::optional<std::string>& id);
    DailyMatchConfig toConfig(const DailyMatch& row);
    void countTrophy(int trophy);

    SettingsStore* _settings;
    std::unique_ptr<Statements> _st;
};

}  // namespace lobwick::data

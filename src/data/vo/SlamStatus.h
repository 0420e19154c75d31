#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/vo/SeedConfig.h"

namespace lobwick::engine {
struct MatchConfig;
struct ScoreConfig;
struct Score;
}  // namespace lobwick::engine

namespace lobwick::data {

// One slot of a slam draw.
struct DrawNode {
    std::shared_ptr<SeedConfig> player;
    int score = 0;
    bool played = false;
    bool won = false;
};

// The state of one slam draw: sixteen seeds in four rounds of slots. What is here places the
// seeds, enters the user's result and writes the stored record; the computer matches and the
// bracket art arrive with the slam screens.
class SlamStatus {
  public:
    static constexpr std::array<int, 17> masterSeedMap{0,  1, 16, 8, 9,  3, 14, 6, 11,
                                                       12, 5, 13, 4, 10, 7, 15, 2};

    // `seeds` in seed order; the one whose player id is the user's is marked as the user.
    SlamStatus(int setsPerMatch, std::vector<std::shared_ptr<SeedConfig>> seeds, const SeedConfig& you);

    void updatePlayerMatchResult(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                                 const engine::ScoreConfig& opponentStats, const engine::Score& playerScore,
                                 const engine::Score& opponentScore);
    // The stored record's JSON text.
    std::string toJson() const;
    // Takes a stored record (toJson's form) over the placed seeds: the seed map, the rounds with
    // their scores and results, and the rounds complete. Throws std::exception on a record that is
    // not of that form or names a player who is not among the seeds.
    void updateFromStoredData(const std::string& json);
    // A stored record's seed map: seventeen whole numbers from 0 to 16. Throws std::exception on
    // anything else.
    static std::array<int, 17> storedSeedMap(const nlohmann::json& stored);

    std::array<int, 17> seedMap = masterSeedMap;
    int roundsComplete = 0;
    std::array<std::vector<DrawNode>, 4> rounds;
    int setsPerMatch = 1;

  private:
    void tagNextOpponent();
};

}  // namespace lobwick::data

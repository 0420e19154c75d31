#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/vo/SeedConfig.h"
#include "platform/display/ColorTransform.h"

namespace lobwick::engine {
struct MatchConfig;
struct ScoreConfig;
struct Score;
}  // namespace lobwick::engine

namespace lobwick::platform {
class DisplayObject;
class DisplayObjectContainer;
class RandomSource;
class TextField;
}  // namespace lobwick::platform

namespace lobwick::data {

// One slot of a slam draw. The three display parts belong to the bracket art; a slot only points
// at them and can be pointed at another instance of the same art.
struct DrawNode {
    DrawNode() = default;
    DrawNode(std::shared_ptr<platform::TextField> scoreField, std::shared_ptr<platform::DisplayObject> line,
             std::shared_ptr<platform::DisplayObject> outline);
    void setClips(std::shared_ptr<platform::TextField> scoreField,
                  std::shared_ptr<platform::DisplayObject> line,
                  std::shared_ptr<platform::DisplayObject> outline);
    // The slot's object of the stored record; the key is ignored.
    nlohmann::json toJSON(const std::string& key = {}) const;

    std::shared_ptr<SeedConfig> player;
    int score = 0;
    bool played = false;
    bool won = false;
    // None for the two final slots.
    std::shared_ptr<platform::TextField> scoreField;
    // The slot's line (`inline` in the art's names; a keyword here).
    std::shared_ptr<platform::DisplayObject> inlineSprite;
    // None for the two final slots.
    std::shared_ptr<platform::DisplayObject> outline;
};

// One match's outcome. For a computer match player 1 holds the pair's upper slot; for the user's
// match player 1 is the user.
struct SlamMatchResult {
    std::shared_ptr<SeedConfig> player1;
    std::shared_ptr<SeedConfig> player2;
    int score1 = 0;
    int score2 = 0;
};

// Decides a match between two computer players by their seeds and writes both scores. Draws from
// `random` (the process's seeded source unless one is given).
void aiResolveMatch(int setsPerMatch, SlamMatchResult& result, platform::RandomSource* random = nullptr);

// The state of one slam draw: sixteen seeds in four rounds of slots (16, 8, 4 and 2), the
// computer matches, the user's result, the bracket's colours and the stored record.
class SlamStatus {
  public:
    static constexpr std::array<int, 17> masterSeedMap{0,  1, 16, 8, 9,  3, 14, 6, 11,
                                                       12, 5, 13, 4, 10, 7, 15, 2};
    static const platform::ColorTransform youColour;
    static const platform::ColorTransform otherWin;
    static const platform::ColorTransform otherLose;

    // `seeds` in seed order (entry s - 1 holds seed s); `you` is the one among them whose player id
    // is the user's. `art` is a `SlamDrawSprite` (none: the slots point at nothing until
    // replaceClip). The seed map is shuffled for the 2014-and-later slams of `you.slamId`, drawing
    // from `random` (the process's seeded source unless one is given).
    SlamStatus(int setsPerMatch, std::vector<std::shared_ptr<SeedConfig>> seeds, const SeedConfig& you,
               std::shared_ptr<platform::DisplayObjectContainer> art = nullptr,
               platform::RandomSource* random = nullptr);

    // Tags the user's first-round opponent; a new draw calls it once, right after construction.
    void prepareFirstRoundOpponent();
    // Binds every slot to the same-named children of another `SlamDrawSprite`.
    void replaceClip(std::shared_ptr<platform::DisplayObjectContainer> art);
    // "youColour", "otherWin" or "otherLose"; anything else gives otherLose.
    static const platform::ColorTransform& getColorTransform(const std::string& name);
    // Redraws every slot from the state.
    void updateDisplay();

    // The next computer match of the current round, resolved; none when only the user's pair is
    // left or the draw is complete.
    std::optional<SlamMatchResult> playNextMatch();
    // The user's next match with zero scores; none when the user has no pair left to play.
    std::optional<SlamMatchResult> getNextPlayerMatch() const;
    void updatePlayerMatchResult(const engine::MatchConfig& config, const engine::ScoreConfig& playerStats,
                                 const engine::ScoreConfig& opponentStats, const engine::Score& playerScore,
                                 const engine::Score& opponentScore);
    // The user's seed has lost, or all four rounds are complete.
    bool isOver() const;

    // The stored record's JSON text.
    std::string toJson() const;
    // Loads a parsed stored record over the placed seeds. The record must have passed
    // `validateRecord`; throws std::exception on one that has not.
    void updateFromStoredData(const nlohmann::json& record);
    // Parses the text first; throws on text that is not a valid record.
    void updateFromStoredData(const std::string& json);

    // Whether a parsed record is one a draw can be rebuilt from: a seed map (when present) of 17
    // whole numbers with entry 0 = 0 and entries 1..16 a permutation of 1..16; "rounds" of exactly
    // 16, 8, 4 and 2 slot objects, no player twice in the first; "roundsComplete" a whole number
    // from 0 to 3; booleans where booleans belong and non-negative scores. False with the reason
    // in `why`.
    static bool validateRecord(const nlohmann::json& record, std::string* why = nullptr);
    // A stored record's seed map; the master map when the record has none. Throws std::exception
    // on a seed map that is not valid.
    static std::array<int, 17> storedSeedMap(const nlohmann::json& record);

    std::array<int, 17> seedMap = masterSeedMap;
    int roundsComplete = 0;
    std::array<std::vector<DrawNode>, 4> rounds;
    int setsPerMatch = 1;
    // Entry s - 1 holds seed s; not stored.
    std::vector<std::shared_ptr<SeedConfig>> players;

  private:
    void tagNextOpponent();
    void checkRoundComplete();

    platform::RandomSource* _random = nullptr;
};

}  // namespace lobwick::data

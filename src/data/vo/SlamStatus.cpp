#include "data/vo/SlamStatus.h"

#include <nlohmann/json.hpp>

#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"

namespace lobwick::data {

SlamStatus::SlamStatus(int sets, std::vector<std::shared_ptr<SeedConfig>> seeds, const SeedConfig& you)
    : setsPerMatch(sets) {
    rounds = {std::vector<DrawNode>(16), std::vector<DrawNode>(8), std::vector<DrawNode>(4),
              std::vector<DrawNode>(2)};
    for (std::size_t i = 0; i < seeds.size() && i < 16; ++i) {
        auto& seed = seeds[i];
        if (!seed) continue;
        if (seed->playerId == you.playerId) seed->isYou = true;
        rounds[0][static_cast<std::size_t>(seedMap[i + 1] - 1)].player = seed;
    }
    tagNextOpponent();
}

void SlamStatus::tagNextOpponent() {
    if (roundsComplete >= 4) return;
    auto& round = rounds[static_cast<std::size_t>(roundsComplete)];
    for (std::size_t i = 0; i + 1 < round.size(); i += 2) {
        auto& a = round[i].player;
        auto& b = round[i + 1].player;
        if (a && b && (a->isYou || b->isYou)) (a->isYou ? b : a)->isOpponent = true;
    }
}

void SlamStatus::updatePlayerMatchResult(const engine::MatchConfig& config,
                                         const engine::ScoreConfig& playerStats,
                                         const engine::ScoreConfig& opponentStats,
                                         const engine::Score& playerScore,
                                         const engine::Score& opponentScore) {
    if (roundsComplete >= 4 || !config.player || !config.opponent) return;
    auto& round = rounds[static_cast<std::size_t>(roundsComplete)];
    auto holds = [](const DrawNode& n, const std::string& id) {
        return n.player && n.player->playerId == id;
    };
    for (std::size_t i = 0; i + 1 < round.size(); i += 2) {
        DrawNode& a = round[i];
        DrawNode& b = round[i + 1];
        if (a.played) continue;
        bool userFirst = holds(a, config.player->id) && holds(b, config.opponent->id);
        bool userSecond = holds(b, config.player->id) && holds(a, config.opponent->id);
        if (!userFirst && !userSecond) continue;
        int you = config.numberOfSets() == 1 ? playerStats.set1 : playerScore.sets;
        int them = config.numberOfSets() == 1 ? opponentStats.set1 : opponentScore.sets;
        DrawNode& user = userFirst ? a : b;
        DrawNode& other = userFirst ? b : a;
        user.score = you;
        other.score = them;
        // A tie goes to the opponent.
        DrawNode& winner = you > them ? user : other;
        DrawNode& loser = you > them ? other : user;
        winner.won = true;
        loser.player->lost = true;
        if (roundsComplete < 3)
            rounds[static_cast<std::size_t>(roundsComplete + 1)][i / 2].player = winner.player;
        a.played = b.played = true;
        break;
    }
    for (const auto& n : round)
        if (!n.played) return;
    ++roundsComplete;
    tagNextOpponent();
}

std::string SlamStatus::toJson() const {
    nlohmann::json j;
    j["seedMap"] = seedMap;
    j["roundsComplete"] = roundsComplete;
    j["setsPerMatch"] = setsPerMatch;
    j["rounds"] = nlohmann::json::array();
    for (const auto& round : rounds) {
        auto r = nlohmann::json::array();
        for (const auto& n : round)
            r.push_back({{"player", n.player ? nlohmann::json(n.player->playerId) : nlohmann::json(nullptr)},
                         {"score", n.score},
                         {"played", n.played},
                         {"won", n.won}});
        j["rounds"].push_back(std::move(r));
    }
    return j.dump();
}

}  // namespace lobwick::data

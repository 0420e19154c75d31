#include "data/vo/SlamStatus.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <string>

#include "data/utils/JsonInts.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"

namespace lobwick::data {

namespace {

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

int storedInt(const nlohmann::json& v, int lo, int hi, const char* what) {
    if (auto i = intIn(v, lo, hi)) return *i;
    throw std::runtime_error(std::string(what) + " that is not a whole number from " + std::to_string(lo) +
                             " to " + std::to_string(hi) + ": " + v.dump().substr(0, 40));
}

}  // namespace

std::array<int, 17> SlamStatus::storedSeedMap(const nlohmann::json& stored) {
    if (!stored.is_array() || stored.size() != 17)
        throw std::runtime_error("a seed map that is not 17 numbers");
    std::array<int, 17> map{};
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = storedInt(stored[i], 0, 16, "a seed map entry");
    return map;
}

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

void SlamStatus::updateFromStoredData(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text);
    std::vector<std::shared_ptr<SeedConfig>> seeds;
    for (const auto& n : rounds[0])
        if (n.player) seeds.push_back(n.player);
    auto seedOf = [&](const nlohmann::json& id) -> std::shared_ptr<SeedConfig> {
        if (id.is_null()) return nullptr;
        const std::string playerId = id.get<std::string>();
        for (const auto& s : seeds)
            if (s->playerId == playerId) return s;
        throw std::runtime_error("the draw names a player who is not seeded: " + playerId);
    };
    const std::array<int, 17> map = j.contains("seedMap") ? storedSeedMap(j.at("seedMap")) : seedMap;
    std::array<std::vector<DrawNode>, 4> read;
    const auto& stored = j.at("rounds");
    for (std::size_t r = 0; r < read.size(); ++r) {
        const auto& round = stored.at(r);
        const std::size_t size = rounds[r].size();
        if (round.size() != size) throw std::runtime_error("a round of the draw has the wrong size");
        for (std::size_t i = 0; i < size; ++i) {
            const auto& n = round.at(i);
            DrawNode node;
            node.player = seedOf(n.at("player"));
            node.score = n.contains("score") ? storedInt(n.at("score"), intMin, intMax, "a score") : 0;
            node.played = n.value("played", false);
            node.won = n.value("won", false);
            read[r].push_back(node);
        }
    }
    const int complete =
        j.contains("roundsComplete") ? storedInt(j.at("roundsComplete"), 0, 4, "rounds complete") : 0;
    seedMap = map;
    rounds = std::move(read);
    roundsComplete = complete;
    for (const auto& s : seeds)
        s->lost = s->isOpponent = false;
    for (const auto& round : rounds)
        for (const auto& n : round)
            if (n.player && n.played && !n.won) n.player->lost = true;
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

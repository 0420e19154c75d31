/*
 * Turns a stored slam record back into a playable draw, or gives up with a reason. The record
 * passes through three stages: its JSON is parsed and validated, its first round is read to build
 * sixteen seeds, and the saved state is loaded over a new status object. Each stage relies on the
 * one before it.
 */
#include "data/services/SlamRecords.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "data/db/PlayersStore.h"
#include "data/vo/SlamStatus.h"

namespace lobwick::data {

std::optional<SlamDrawData> rebuildSlamDraw(PlayersStore& players, const StoredSlamRecord& record,
                                            int setsPerMatch,
                                            std::shared_ptr<platform::DisplayObjectContainer> art,
                                            std::string& why) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(record.status);
    } catch (const std::exception& e) {
        why = std::string("the slam record is not JSON: ") + e.what();
        return std::nullopt;
    }
    // Must come before the lookups below: they use at() outside any try block, so they count on a
    // record of the right shape.
    if (!SlamStatus::validateRecord(parsed, &why)) return std::nullopt;
    if (record.seed < 1 || record.seed > 16) {
        why = "the stored seed " + std::to_string(record.seed) + " is not 1 to 16";
        return std::nullopt;
    }
    const auto map = SlamStatus::storedSeedMap(parsed);
    const auto& first = parsed.at("rounds").at(0);
    std::vector<std::shared_ptr<SeedConfig>> seeds(16);
    for (int seed = 1; seed <= 16; ++seed) {
        // The map is indexed by seed and holds slots counted from 1. If map[3] is 9, seed 3 is
        // read from index 8 of the first round and stored at index 2 of seeds.
        const auto slot = static_cast<std::size_t>(map[static_cast<std::size_t>(seed)] - 1);
        const auto id = first.at(slot).value("player", nlohmann::json(nullptr));
        if (!id.is_string() || id.get<std::string>().empty()) {
            why = "first-round slot " + std::to_string(slot + 1) + " names no player";
            return std::nullopt;
        }
        auto player = players.retrievePlayer(id.get<std::string>());
        if (!player) {
            why = "the players database has no player \"" + id.get<std::string>() + "\"";
            return std::nullopt;
        }
        auto s = std::make_shared<SeedConfig>();
        s->player = player;
        s->playerId = player->id;
        s->slamId = record.slamId;
        s->gender = record.gender;
        s->seed = seed;
        seeds[static_cast<std::size_t>(seed - 1)] = std::move(s);
    }
    SlamDrawData draw;
    // Shares the object in the seeds list instead of copying it, so the user's entry and that seed
    // stay one and the same.
    draw.you = seeds[static_cast<std::size_t>(record.seed - 1)];
    draw.seeds = seeds;
    try {
        draw.status = std::make_shared<SlamStatus>(setsPerMatch, seeds, *draw.you, std::move(art));
        draw.status->updateFromStoredData(parsed);
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
    return draw;
}

}  // namespace lobwick::data

/*
 * A match result is turned into JSON text and back, with one writer and one reader for each of the
 * two nested record kinds. The key names are the only link between the two directions, so a key
 * changed in a writer must change in its reader too. The readers report trouble by throwing, and
 * fromJson turns any such exception into a logged empty result, so a caller gets a whole result or
 * none.
 */
#include "data/postMatch/MatchResult.h"

#include <nlohmann/json.hpp>

#include "data/utils/ErrorLog.h"
#include "platform/math/Numbers.h"

namespace lobwick::data {

namespace {

using nlohmann::json;

json statsJson(const engine::ScoreConfig& s) {
    return {{"id", s.id},
            {"playerId", s.playerId},
            {"sets", {s.set1, s.set2, s.set3, s.set4, s.set5}},
            {"aces", s.aces},
            {"doubleFaults", s.doubleFaults},
            {"serve1In", s.serve1In},
            {"serve1Total", s.serve1Total},
            {"serve1Won", s.serve1Won},
            {"serve2Won", s.serve2Won},
            {"breakpointsExposed", s.breakpointsExposed},
            {"breakpointsSaved", s.breakpointsSaved},
            {"serviceGames", s.serviceGames},
            {"winners", s.winners}};
}

json scoreJson(const engine::Score& s) {
    return {{"points", s.points},
            {"games", s.games},
            {"sets", s.sets},
            {"tieBreak", s.tieBreakInternal},
            {"fastestServe", s.fastestServe},
            {"won", s.won},
            {"totalPoints", s.totalPoints},
            {"totalGames", s.totalGames}};
}

// A missing key throws from at(), and a value of another type throws here with the key's name,
// which then reaches the log. Reading through double lets 3 and 3.0 both pass as 3.
int integer(const json& j, const char* key) {
    const json& v = j.at(key);
    if (!v.is_number()) throw std::runtime_error(std::string(key) + " is not a number");
    return platform::toInt32(v.get<double>());
}

engine::ScoreConfig readStats(const json& j) {
    engine::ScoreConfig s;
    s.id = integer(j, "id");
    s.playerId = j.at("playerId").get<std::string>();
    const json& sets = j.at("sets");
    int* fields[] = {&s.set1, &s.set2, &s.set3, &s.set4, &s.set5};
    // All five entries must be present, since at(k) throws on a shorter array; entries past the
    // fifth are ignored.
    for (std::size_t k = 0; k < 5; ++k) {
        if (!sets.at(k).is_number()) throw std::runtime_error("a set is not a number");
        *fields[k] = platform::toInt32(sets.at(k).get<double>());
    }
    s.aces = integer(j, "aces");
    s.doubleFaults = integer(j, "doubleFaults");
    s.serve1In = integer(j, "serve1In");
    s.serve1Total = integer(j, "serve1Total");
    s.serve1Won = integer(j, "serve1Won");
    s.serve2Won = integer(j, "serve2Won");
    s.breakpointsExposed = integer(j, "breakpointsExposed");
    s.breakpointsSaved = integer(j, "breakpointsSaved");
    s.serviceGames = integer(j, "serviceGames");
    s.winners = integer(j, "winners");
    return s;
}

engine::Score readScore(const json& j) {
    engine::Score s;
    s.points = integer(j, "points");
    s.games = integer(j, "games");
    s.sets = integer(j, "sets");
    s.tieBreakInternal = j.at("tieBreak").get<bool>();
    const double fastest = j.at("fastestServe").get<double>();
    s.fastestServe = fastest == fastest ? fastest : 0;
    s.won = j.at("won").get<bool>();
    s.totalPoints = integer(j, "totalPoints");
    s.totalGames = integer(j, "totalGames");
    return s;
}

}  // namespace

std::string MatchResult::toJson() const {
    return json{{"gameLevel", gameLevel},
                {"player", statsJson(playerStats)},
                {"opponent", statsJson(opponentStats)},
                {"playerScore", scoreJson(playerScore)},
                {"opponentScore", scoreJson(opponentScore)}}
        .dump();
}

std::optional<MatchResult> MatchResult::fromJson(const std::string& text) {
    try {
        const json j = json::parse(text);
        // The result is filled in locally and returned only after the last read succeeds, so a
        // half-read one never gets out.
        MatchResult r;
        r.gameLevel = integer(j, "gameLevel");
        r.playerStats = readStats(j.at("player"));
        r.opponentStats = readStats(j.at("opponent"));
        r.playerScore = readScore(j.at("playerScore"));
        r.opponentScore = readScore(j.at("opponentScore"));
        return r;
    } catch (const std::exception& e) {
        ErrorLog::logErrorMsg("MatchResult.fromJson", e.what());
        return std::nullopt;
    }
}

}  // namespace lobwick::data

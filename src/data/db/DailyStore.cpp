#include "data/db/DailyStore.h"

#include <cmath>

#include "data/config/AppConfig.h"
#include "data/config/StoreConfig.h"
#include "data/db/Database.h"
#include "data/db/DatabaseCheck.h"
#include "data/db/StoreWrite.h"
#include "data/utils/ErrorLog.h"

namespace lobwick::data {

namespace {

constexpr std::string_view kCreateMatches =
    "CREATE TABLE IF NOT EXISTS matches ( id INTEGER PRIMARY KEY, theme TEXT, startTime INTEGER, endTime "
    "INTEGER, played BOOLEAN DEFAULT 0, forfeited BOOLEAN DEFAULT 0, position INTEGER DEFAULT 0, total "
    "INTEGER DEFAULT 0, region TEXT, trophy INTEGER DEFAULT 0, provisional BOOLEAN DEFAULT 0, playerScore "
    "TEXT, playerSets INTEGER DEFAULT 0, playerGames INTEGER DEFAULT 0, playerPoints INTEGER DEFAULT 0, "
    "opponentScore TEXT, opponentSets INTEGER DEFAULT 0, opponentGames INTEGER DEFAULT 0, opponentPoints "
    "INTEGER DEFAULT 0, latitude REAL, longitude REAL )";
constexpr std::string_view kCreatePlayers =
    "CREATE TABLE IF NOT EXISTS players ( id TEXT PRIMARY KEY, matchId INTEGER )";
constexpr std::string_view kIndexStart = "CREATE INDEX IF NOT EXISTS matchesStart ON matches (startTime)";

std::optional<std::vector<int>> parseScore(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::vector<int> games;
    std::size_t from = 0;
    while (from <= text->size()) {
        auto comma = text->find(',', from);
        auto part = text->substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        try {
            games.push_back(std::stoi(part));
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return games;
}

DailyMatchConfig readMatch(const Statement& st) {
    DailyMatchConfig m;
    m.match = std::make_shared<engine::MatchConfig>();
    m.match->id = std::to_string(st.getInt64("id"));
    m.match->gameMode = "daily";
    m.theme = st.getText("theme").value_or("");
    if (!st.isNull("startTime"))
        m.startTime = Date::fromSeconds(static_cast<double>(st.getInt64("startTime")));
    if (!st.isNull("endTime")) m.endTime = Date::fromSeconds(static_cast<double>(st.getInt64("endTime")));
    m.played = st.getBool("played");
    m.forfeited = st.getBool("forfeited");
    m.position = st.getInt32("position");
    m.total = st.getInt32("total");
    m.region = st.getText("region").value_or("");
    m.trophy = st.getInt32("trophy");
    m.provisional = st.getBool("provisional");
    m.playerScore = parseScore(st.getText("playerScore"));
    m.playerSets = st.getInt32("playerSets");
    m.playerGames = st.getInt32("playerGames");
    m.playerPoints = st.getInt32("playerPoints");
    m.opponentScore = parseScore(st.getText("opponentScore"));
    m.opponentSets = st.getInt32("opponentSets");
    m.opponentGames = st.getInt32("opponentGames");
    m.opponentPoints = st.getInt32("opponentPoints");
    return m;
}

std::int64_t wholeSeconds(Date d) {
    return static_cast<std::int64_t>(std::floor(d.time / 1000.0));
}

}  // namespace

struct DailyStore::Statements {};

DailyStore::DailyStore(SettingsStore* settingsStore) : _settings(settingsStore) {
    auto file = AppConfig::storageDirectory() / StoreConfig::dailyDb;
    DatabaseCheck::setAsideIfDamaged(file);
    try {
        {
            Database setup(file, OpenMode::Create);
            setup.exec(kCreateMatches);
            setup.exec(kCreatePlayers);
            setup.exec(kIndexStart);
        }
        connection = std::make_shared<Database>(file, OpenMode::ReadWrite);
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.init", e);
        connection.reset();
    }
}

DailyStore::~DailyStore() = default;

std::vector<DailyMatchConfig> DailyStore::retrieveMatches(Date start, Date end) {
    std::vector<DailyMatchConfig> all;
    try {
        if (!connection) throw Error(0, "Error", "daily.db is not open");
        auto st =
            connection->prepare("SELECT * FROM matches WHERE startTime >= :start AND startTime <= :end");
        st.bind(":start", wholeSeconds(start)).bind(":end", wholeSeconds(end));
        while (st.step())
            all.push_back(readMatch(st));
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.retrieveMatches", e);
        all.clear();
    }
    return all;
}

std::optional<DailyMatchConfig> DailyStore::retrieveMatch(const std::string& text) {
    try {
        const int id = std::stoi(text);
        if (!connection) throw Error(0, "Error", "daily.db is not open");
        auto st = connection->prepare("SELECT * FROM matches WHERE id = :id");
        st.bind(":id", id);
        if (st.step()) return readMatch(st);
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.retrieveMatch", e);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void DailyStore::forfeitMatch(std::int32_t id) {
    try {
        if (!connection) throw Error(0, "Error", "daily.db is not open");
        runWrite(*connection, "UPDATE matches SET forfeited = 1 WHERE id = :id", {{":id", id}});
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.forfeitMatch", e);
    }
}

void DailyStore::storeResult(const DailyMatchStats& s) {
    try {
        if (!connection) throw Error(0, "Error", "daily.db is not open");
        auto st = connection->prepare(
            "UPDATE matches SET played = 1, forfeited = 0, position = 0, total = 0, region = NULL, trophy = "
            "0, "
            "provisional = 0, playerScore = :playerScore, playerSets = :playerSets, playerGames = "
            ":playerGames, "
            "playerPoints = :playerPoints, opponentScore = :opponentScore, opponentSets = :opponentSets, "
            "opponentGames = :opponentGames, opponentPoints = :opponentPoints, latitude = :latitude, "
            "longitude = :longitude WHERE id = :id");
        st.bind(":id", s.id)
            .bind(":playerScore", s.playerScore)
            .bind(":playerSets", s.playerSets)
            .bind(":playerGames", s.playerGames)
            .bind(":playerPoints", s.playerPoints)
            .bind(":opponentScore", s.opponentScore)
            .bind(":opponentSets", s.opponentSets)
            .bind(":opponentGames", s.opponentGames)
            .bind(":opponentPoints", s.opponentPoints)
            .bind(":latitude", s.latitude)
            .bind(":longitude", s.longitude);
        st.run();
    } catch (const Error& e) {
        ErrorLog::log("DailyStore.storeResult", e);
    }
}

// Stand-ins until the store is complete.
void DailyStore::storeMatch(const DailyMatchChallenge&) {}
void DailyStore::storePosition(const DailyMatchPosition&) {}
std::shared_ptr<engine::PlayerConfig> DailyStore::retrievePlayer(const std::string&) {
    return nullptr;
}
bool DailyStore::isMatchPlayed(std::int32_t) {
    return true;
}
std::vector<DailyMatchStats> DailyStore::retrieveNotSubmitted() {
    return {};
}
std::vector<std::int32_t> DailyStore::retrieveProvisional() {
    return {};
}
std::vector<DailyMatchConfig> DailyStore::retrieveBest() {
    return {};
}
int DailyStore::retrieveTrophyCount(int) {
    return 0;
}

}  // namespace lobwick::data

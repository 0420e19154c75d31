#include "data/db/QuickStore.h"

#include <sqlite3.h>

#include <cstdint>

#include "data/config/QuickChallengeStatus.h"
#include "data/db/Database.h"
#include "data/db/StoreWrite.h"
#include "data/utils/ErrorLog.h"
#include "data/utils/JsonInts.h"
#include "data/vo/PlayerAttributes.h"

namespace lobwick::data {

namespace {

constexpr std::string_view kCreateQuick =
    "CREATE TABLE IF NOT EXISTS quick ( id INTEGER PRIMARY KEY AUTOINCREMENT, serverId INTEGER DEFAULT 0, "
    "status TEXT, syncRequired BOOLEAN DEFAULT 0, showInMenu BOOLEAN DEFAULT 1, venue TEXT, numberOfSets "
    "INTEGER DEFAULT 1, difficulty INTEGER DEFAULT 0, opponent TEXT, youStatus TEXT, youCharacter TEXT, "
    "youHighlight INTEGER DEFAULT 0, youLowlight INTEGER DEFAULT 0, youScore TEXT, friendStatus TEXT, "
    "friendCharacter TEXT, friendScore TEXT )";
constexpr std::string_view kCreateUsers = "CREATE TABLE IF NOT EXISTS users ( id TEXT PRIMARY KEY )";

nlohmann::json scoreToJson(const std::shared_ptr<QuickChallengeScore>& score) {
    if (!score) return nullptr;
    auto side = [](const std::shared_ptr<QuickChallengeSingleScore>& s) -> nlohmann::json {
        if (!s) return nullptr;
        return {{"sets", s->sets}, {"games", s->games}, {"points", s->points}};
    };
    return {{"player", side(score->player)}, {"opponent", side(score->opponent)}};
}

std::shared_ptr<QuickChallengeScore> scoreFromText(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto side = [&](const char* key) -> std::shared_ptr<QuickChallengeSingleScore> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_object()) return nullptr;
        auto s = std::make_shared<QuickChallengeSingleScore>();
        // A figure that is not a whole int reads as 0 rather than reaching an out-of-range cast.
        auto figure = [&](const char* name) {
            auto v = it->find(name);
            return v == it->end() ? 0 : intIn(*v, INT32_MIN, INT32_MAX).value_or(0);
        };
        s->sets = figure("sets");
        s->games = figure("games");
        s->points = figure("points");
        return s;
    };
    auto score = std::make_shared<QuickChallengeScore>();
    score->player = side("player");
    score->opponent = side("opponent");
    return score;
}

std::shared_ptr<engine::PlayerConfig> characterFromText(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    return j.is_object() ? characterFromJson(j) : nullptr;
}

std::string characterText(const std::shared_ptr<engine::PlayerConfig>& p) {
    return p ? characterToJson(*p).dump() : std::string("null");
}

}  // namespace

struct QuickStore::Impl {};

QuickStore::~QuickStore() = default;

QuickStore::QuickStore(std::shared_ptr<Database> connection, SettingsStore* settingsStore)
    : _connection(std::move(connection)), _settings(settingsStore) {
    try {
        if (!_connection) throw Error(0, "Error", "daily.db is not open");
        _connection->exec(kCreateQuick);
        _connection->exec(kCreateUsers);
    } catch (const Error& e) {
        ErrorLog::log("QuickStore.init", e);
    }
}

std::shared_ptr<QuickChallenge> QuickStore::retrieveChallenge(int id) {
    try {
        if (!_connection) throw Error(0, "Error", "daily.db is not open");
        auto st = _connection->prepare("SELECT * FROM quick WHERE id = :id");
        st.bind(":id", id);
        if (!st.step()) return nullptr;
        auto c = std::make_shared<QuickChallenge>();
        c->id = st.getInt32("id");
        c->serverId = st.getInt32("serverId");
        c->status = st.getText("status").value_or("");
        c->syncRequired = st.getBool("syncRequired");
        c->showInMenu = st.getBool("showInMenu");
        c->venue = st.getText("venue").value_or("");
        c->numberOfSets = st.getInt32("numberOfSets");
        c->difficulty = st.getInt32("difficulty");
        c->opponent = characterFromText(st.getText("opponent"));
        c->you = std::make_shared<QuickChallengePlayer>();
        c->you->status = st.getText("youStatus").value_or("");
        c->you->character = characterFromText(st.getText("youCharacter"));
        c->you->racquetHighlightColour = st.getUint32("youHighlight");
        c->you->racquetLowlightColour = st.getUint32("youLowlight");
        c->you->score = scoreFromText(st.getText("youScore"));
        c->friend_ = std::make_shared<QuickChallengePlayer>();
        c->friend_->status = st.getText("friendStatus").value_or("");
        c->friend_->character = characterFromText(st.getText("friendCharacter"));
        c->friend_->score = scoreFromText(st.getText("friendScore"));
        return c;
    } catch (const Error& e) {
        ErrorLog::log("QuickStore.retrieveChallenge", e);
        return nullptr;
    }
}

void QuickStore::updateChallengePlayed(const QuickChallenge& c) {
    try {
        if (!_connection) throw Error(0, "Error", "daily.db is not open");
        auto st = _connection->prepare(
            "UPDATE quick SET syncRequired = 1, status = :status, youStatus = :youStatus, friendStatus = "
            ":friendStatus, youCharacter = :youCharacter, youHighlight = :youHighlight, youLowlight = "
            ":youLowlight, youScore = :youScore WHERE id = :id");
        st.bind(":id", c.id).bind(":status", c.status);
        st.bind(":youStatus", c.you ? c.you->status : std::string());
        st.bind(":friendStatus", c.friend_ ? c.friend_->status : std::string());
        st.bind(":youCharacter", characterText(c.you ? c.you->character : nullptr));
        st.bind(":youHighlight", c.you ? c.you->racquetHighlightColour : 0u);
        st.bind(":youLowlight", c.you ? c.you->racquetLowlightColour : 0u);
        st.bind(":youScore", scoreToJson(c.you ? c.you->score : nullptr).dump());
        st.run();
    } catch (const Error& e) {
        ErrorLog::log("QuickStore.updateChallengePlayed", e);
    }
}

void QuickStore::updateChallengeWithPlayerInfo(const QuickChallenge& c) {
    try {
        if (!_connection) throw Error(0, "Error", "daily.db is not open");
        runWrite(*_connection,
                 "UPDATE quick SET youCharacter = :youCharacter, youHighlight = :youHighlight, youLowlight = "
                 ":youLowlight WHERE id = :id",
                 {{":id", c.id},
                  {":youCharacter", characterText(c.you ? c.you->character : nullptr)},
                  {":youHighlight", c.you ? c.you->racquetHighlightColour : 0u},
                  {":youLowlight", c.you ? c.you->racquetLowlightColour : 0u}});
    } catch (const Error& e) {
        ErrorLog::log("QuickStore.updateChallengeWithPlayerInfo", e);
    }
}

void QuickStore::forfeitChallenge(const QuickChallenge& c) {
    try {
        if (!_connection) throw Error(0, "Error", "daily.db is not open");
        runWrite(
            *_connection,
            "UPDATE quick SET syncRequired = 1, showInMenu = 0, status = :status, youStatus = :youStatus, "
            "youHighlight = :youHighlight, youLowlight = :youLowlight WHERE id = :id",
            {{":id", c.id},
             {":status", std::string(QuickChallengeStatus::cancelled)},
             {":youStatus", std::string(QuickChallengeStatus::cancelled)},
             {":youHighlight", c.you ? c.you->racquetHighlightColour : 0u},
             {":youLowlight", c.you ? c.you->racquetLowlightColour : 0u}});
    } catch (const Error& e) {
        ErrorLog::log("QuickStore.forfeitChallenge", e);
    }
}

int QuickStore::getChallengeIDByServerID(int serverId) {
    try {
        if (!_connection) throw Error(0, "Error", "daily.db is not open");
        auto st = _connection->prepare("SELECT id FROM quick WHERE serverId = :serverId");
        st.bind(":serverId", serverId);
        if (st.step()) return st.getInt32("id");
    } catch (const Error& e) {
        ErrorLog::log("QuickStore.getChallengeIDByServerID", e);
    }
    return -1;
}

void QuickStore::storeNewChallenge(QuickChallenge& c) {
    try {
        if (!_connection) throw Error(0, "Error", "daily.db is not open");
        auto st = _connection->prepare(
            "INSERT INTO quick (serverId, status, venue, numberOfSets, difficulty, opponent, youStatus, "
            "friendStatus, friendCharacter, friendScore) VALUES (:serverId, :status, :venue, :numberOfSets, "
            ":difficulty, :opponent, :youStatus, :friendStatus, :friendCharacter, :friendScore)");
        st.bind(":serverId", c.serverId).bind(":status", c.status).bind(":venue", c.venue);
        st.bind(":numberOfSets", c.numberOfSets).bind(":difficulty", c.difficulty);
        st.bind(":opponent", characterText(c.opponent));
        st.bind(":youStatus", c.you ? c.you->status : std::string());
        st.bind(":friendStatus", c.friend_ ? c.friend_->status : std::string());
        st.bind(":friendCharacter", characterText(c.friend_ ? c.friend_->character : nullptr));
        st.bind(":friendScore", scoreToJson(c.friend_ ? c.friend_->score : nullptr).dump());
        st.run();
        c.id = static_cast<int>(sqlite3_last_insert_rowid(_connection->handle()));
    } catch (const Error& e) {
        ErrorLog::log("QuickStore.storeNewChallenge", e);
    }
}

void QuickStore::pushToServerComplete(int id, int serverId, const QuickChallenge*) {
    try {
        if (!_connection) throw Error(0, "Error", "daily.db is not open");
        if (serverId != 0)
            runWrite(*_connection, "UPDATE quick SET serverId = :serverId, syncRequired = 0 WHERE id = :id",
                     {{":id", id}, {":serverId", serverId}});
        else
            runWrite(*_connection, "UPDATE quick SET syncRequired = 0 WHERE id = :id", {{":id", id}});
    } catch (const Error& e) {
        ErrorLog::log("QuickStore.pushToServerComplete", e);
    }
}

// Stand-ins until the whole store lands: neutral results.
void QuickStore::declineChallenge(const QuickChallenge&) {}
void QuickStore::deleteChallenge(const QuickChallenge&) {}
void QuickStore::removeChallengeFromMenu(const QuickChallenge&) {}
void QuickStore::updateFromServer(QuickChallenge&) {}
std::vector<std::shared_ptr<QuickChallenge>> QuickStore::retrieveMenu() {
    return {};
}
std::vector<std::shared_ptr<QuickChallenge>> QuickStore::retrieveHistoryLatestChallenges() {
    return {};
}
std::vector<std::shared_ptr<QuickChallengeHistoryData>> QuickStore::retrieveHistory() {
    return {};
}
int QuickStore::getHistoryNumWins() {
    return 0;
}
int QuickStore::getHistoryNumLoses() {
    return 0;
}
int QuickStore::getHistoryNumDraws() {
    return 0;
}
std::shared_ptr<QuickChallenge> QuickStore::retrieveSync(const std::vector<int>&) {
    return nullptr;
}
bool QuickStore::hasChallenges() {
    return false;
}
void QuickStore::facebookLoggedIn(const nativeExtensions::FBFriend&) {}

}  // namespace lobwick::data

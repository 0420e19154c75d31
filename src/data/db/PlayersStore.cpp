/*
 * Reads characters, matches, slam seeds and friend packs from a read-only content database.
 * Construction and every landed download resolve the file's path into _database, and each lookup
 * then opens a connection on that path. Rows become objects by column name, and the characters
 * they refer to are fetched by id over the same connection. The helpers throw on failure; the
 * public lookups catch the error, log it under their own name and answer null or none.
 */
#include "data/db/PlayersStore.h"

#include "data/config/Id.h"
#include "data/config/StoreConfig.h"
#include "data/config/Venues.h"
#include "data/utils/ErrorLog.h"

namespace lobwick::data {

using engine::MatchConfig;
using engine::PlayerConfig;

namespace {

// Shared by init() and downloadPlayersIfDue(), so installing and downloading agree on the names.
// Only the last entry differs, by its "temp." prefix.
const ContentStore::Files kFiles{std::string(StoreConfig::playersDb), std::string(StoreConfig::playersDb),
                                 std::string(StoreConfig::playersDb),
                                 "temp." + std::string(StoreConfig::playersDb)};

// Each column fills the field of its name; a missing column leaves the field's default.
PlayerConfig playerFromRow(const Statement& st) {
    PlayerConfig p;
    // Each helper tests for the column before it touches the field, so a table with fewer columns
    // still loads. A text column that exists but has no value gives an empty string, not the
    // field's default.
    auto text = [&](const char* c, std::string& out) {
        if (st.hasColumn(c)) out = st.getText(c).value_or("");
    };
    auto flag = [&](const char* c, bool& out) {
        if (st.hasColumn(c)) out = st.getBool(c);
    };
    auto real = [&](const char* c, double& out) {
        if (st.hasColumn(c)) out = st.getDouble(c);
    };
    auto integer = [&](const char* c, int& out) {
        if (st.hasColumn(c)) out = st.getInt32(c);
    };
    // Colours need the full unsigned range: 0xFF000000 is 4278190080, above the 2147483647 that
    // the int of the helper before this can hold.
    auto colour = [&](const char* c, std::uint32_t& out) {
        if (st.hasColumn(c)) out = st.getUint32(c);
    };
    text("id", p.id);
    text("shortName", p.shortName);
    text("fullName", p.fullName);
    flag("female", p.female);
    flag("leftHanded", p.leftHanded);
    flag("twoHandedBackhand", p.twoHandedBackhand);
    real("runSpeed", p.runSpeed);
    real("serveSpeed", p.serveSpeed);
    real("smashSpeed", p.smashSpeed);
    real("forehandSpeed", p.forehandSpeed);
    real("backhandSpeed", p.backhandSpeed);
    real("followThroughTime", p.followThroughTime);
    real("reactionTime", p.reactionTime);
    integer("accuracy", p.accuracy);
    real("netApproachProbability", p.netApproachProbability);
    real("shotPlacement", p.shotPlacement);
    integer("timingAccuracy", p.timingAccuracy);
    text("hairStyle", p.hairStyle);
    text("headGear", p.headGear);
    colour("skinColour", p.skinColour);
    colour("hairColour", p.hairColour);
    colour("hatColour", p.hatColour);
    colour("kitColour", p.kitColour);
    colour("kitSecondaryColour", p.kitSecondaryColour);
    text("grunt", p.grunt);
    return p;
}

std::string textOf(const Statement& st, const char* c) {
    return st.hasColumn(c) ? st.getText(c).value_or("") : std::string();
}

}  // namespace

// The download limit handed to the base is 8 << 20, or 8388608 bytes. init() runs in this body and
// not in the base constructor, because only here do this class's overrides apply and _database
// exist.
PlayersStore::PlayersStore(SettingsStore* settingsStore, std::filesystem::path packageDir)
    : ContentStore(settingsStore, std::move(packageDir), "Players database download", maxDownloadBytes) {
    init();
}

void PlayersStore::init() {
    // Runs again through afterLanding(), so the next connection() opens the newly resolved file.
    // Connections that are already open are not touched.
    _database =
        install(kFiles, {"PlayerStore.init", "Players source file not found", "PlayersStore.init copy", ""});
}

ContentStore::Schema PlayersStore::requiredSchema() const {
    // Lists the columns that the queries filter or sort by and those read without a hasColumn()
    // test, along with the ids that link the tables. For players the id is enough, since
    // playerFromRow() tolerates the absence of the rest. A new query or an unguarded read needs
    // its column added here.
    return {{"players", {"id"}},
            {"matches",
             {"id", "gameMode", "level", "venueId", "playerId", "opponentId", "numberOfSets", "numberOfGames",
              "endSetWhenWinMoreThanHalfGames"}},
            {"slams", {"slamId", "playerId", "seed", "gender"}},
            {"friends", {"playerId", "pack", "difficulty"}}};
}

Database PlayersStore::connection() const {
    // Throws instead of answering null, so the lookups handle a missing file in the same handler
    // as a failed query.
    if (!_database) throw Error(0, "Error", "no players database");
    return Database(*_database, OpenMode::ReadOnly);
}

// Builds a new object on every call, so a change to one result, such as the userControlled mark in
// matchFromRow(), does not reach another match with the same character.
std::shared_ptr<PlayerConfig> PlayersStore::findPlayer(Database& db, const std::string& id) {
    auto st = db.prepare("SELECT * FROM players WHERE id = :id");
    st.bind(":id", id);
    if (!st.step()) return nullptr;
    return std::make_shared<PlayerConfig>(playerFromRow(st));
}

std::shared_ptr<MatchConfig> PlayersStore::matchFromRow(Database& db, const Statement& row) {
    auto m = std::make_shared<MatchConfig>();
    m->id = textOf(row, "id");
    m->gameMode = textOf(row, "gameMode");
    // This and the other numeric and boolean columns are read without a presence test, so they
    // rely on requiredSchema() naming them.
    m->gameLevel = row.getInt32("level");
    m->venue = Venues::byId(textOf(row, "venueId"));
    const std::string playerId = textOf(row, "playerId");
    m->player = findPlayer(db, playerId);
    // A match without its player is an error, while a missing opponent just stays null. The throw
    // also ends retrieveMode(): if the third of ten rows has no player, the two matches already
    // built are dropped and the answer is none.
    if (!m->player) throw Error(0, "Error", "match " + m->id + ": no player " + playerId);
    m->player->userControlled = true;
    m->opponent = findPlayer(db, textOf(row, "opponentId"));
    m->setNumberOfSets(row.getInt32("numberOfSets"));
    m->setNumberOfGames(row.getInt32("numberOfGames"));
    m->endSetWhenWinMoreThanHalfGames = row.getBool("endSetWhenWinMoreThanHalfGames");
    return m;
}

std::shared_ptr<PlayerConfig> PlayersStore::retrievePlayer(const std::string& id) {
    try {
        Database db = connection();
        return findPlayer(db, id);
    } catch (const Error& e) {
        ErrorLog::log("PlayersStore.retrievePlayer", e);
        return nullptr;
    }
}

std::shared_ptr<MatchConfig> PlayersStore::retrieveMatch(const std::string& id) {
    try {
        Database db = connection();
        auto st = db.prepare("SELECT * FROM matches WHERE id = :id");
        st.bind(":id", id);
        if (!st.step()) return nullptr;
        return matchFromRow(db, st);
    } catch (const Error& e) {
        ErrorLog::log("PlayersStore.retrieveMatch", e);
        return nullptr;
    }
}

std::optional<PlayersStore::Matches> PlayersStore::retrieveMode(const std::string& gameMode) {
    try {
        Database db = connection();
        auto st = db.prepare("SELECT * FROM matches WHERE gameMode = :mode ORDER BY level");
        st.bind(":mode", gameMode);
        Matches out;
        // The outer statement stays in the middle of its rows while findPlayer() runs its own
        // statements on the same connection.
        while (st.step())
            out.push_back(matchFromRow(db, st));
        // A mode with no rows answers none, so a list that is returned has at least one match.
        if (out.empty()) return std::nullopt;
        return out;
    } catch (const Error& e) {
        ErrorLog::log("PlayersStore.retrieveMode", e);
        return std::nullopt;
    }
}

// Expects a statement that is bound but not yet stepped; a row stepped over earlier would be lost
// from the list.
std::optional<std::vector<SeedConfig>> PlayersStore::seeds(Statement& st, Database& db) {
    std::vector<SeedConfig> out;
    while (st.step()) {
        SeedConfig s;
        s.slamId = textOf(st, "slamId");
        s.playerId = textOf(st, "playerId");
        s.seed = st.getInt32("seed");
        s.gender = textOf(st, "gender");
        // An unknown character leaves the player null but keeps the entry and its playerId, so the
        // number of seeds still matches the rows.
        s.player = findPlayer(db, s.playerId);
        out.push_back(std::move(s));
    }
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<std::vector<SeedConfig>> PlayersStore::retrieveSlam(const std::string& slamId) {
    try {
        Database db = connection();
        // Seed comes first in the order, so with both genders stored, both first seeds precede
        // either second seed.
        auto st = db.prepare("SELECT * FROM slams WHERE slamId = :slam ORDER BY seed, gender");
        st.bind(":slam", slamId);
        return seeds(st, db);
    } catch (const Error& e) {
        ErrorLog::log("PlayersStore.retrieveSlam", e);
        return std::nullopt;
    }
}

std::optional<std::vector<SeedConfig>> PlayersStore::retrieveSlamGender(const std::string& slamId,
                                                                        const std::string& gender) {
    try {
        Database db = connection();
        auto st = db.prepare("SELECT * FROM slams WHERE slamId = :slam AND gender = :gender ORDER BY seed");
        st.bind(":slam", slamId);
        st.bind(":gender", gender);
        return seeds(st, db);
    } catch (const Error& e) {
        ErrorLog::log("PlayersStore.retrieveSlamGender", e);
        return std::nullopt;
    }
}

std::optional<std::vector<QuickChallengeOpponent>> PlayersStore::retrieveFriendsChallengeOpponents() {
    try {
        Database db = connection();
        auto st = db.prepare("SELECT * FROM friends WHERE pack = :pack");
        // The pack column holds this fixed name for the opponents and, in
        // retrieveFriendsChallengePlayers(), a gender for the players.
        st.bind(":pack", "opponents");
        std::vector<QuickChallengeOpponent> out;
        while (st.step()) {
            QuickChallengeOpponent o;
            // As with the seeds, an unknown character gives an entry with a null player, so
            // callers must test it before use.
            o.player = findPlayer(db, textOf(st, "playerId"));
            o.difficulty = st.getInt32("difficulty");
            out.push_back(std::move(o));
        }
        if (out.empty()) return std::nullopt;
        return out;
    } catch (const Error& e) {
        ErrorLog::log("PlayersStore.retrieveFriendsChallengeOpponents", e);
        return std::nullopt;
    }
}

std::optional<PlayersStore::Players> PlayersStore::retrieveFriendsChallengePlayers(
    const std::string& gender) {
    try {
        Database db = connection();
        auto st = db.prepare("SELECT * FROM friends WHERE pack = :pack");
        // The gender serves directly as the pack name. The query sets no order, so callers should
        // not rely on one.
        st.bind(":pack", gender);
        Players out;
        while (st.step())
            out.push_back(findPlayer(db, textOf(st, "playerId")));
        if (out.empty()) return std::nullopt;
        return out;
    } catch (const Error& e) {
        ErrorLog::log("PlayersStore.retrieveFriendsChallengePlayers", e);
        return std::nullopt;
    }
}

void PlayersStore::downloadPlayersIfDue() {
    // Passes the fixed update dates as a vector. A file that lands reaches later lookups through
    // afterLanding().
    downloadIfDue(kFiles, std::string(Id::playersDownloaded),
                  std::vector<std::uint32_t>(slamPlayerUpdateDates.begin(), slamPlayerUpdateDates.end()));
}

}  // namespace lobwick::data

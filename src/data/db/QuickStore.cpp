/*
 * Stores friend challenges in the quick table, one row per challenge, with the opponent and both
 * sides flattened into prefixed columns. Shared column lists supply the table definition and the
 * long INSERT and UPDATE texts, while the bind functions fill parameters of the same names. The
 * constructor creates the tables, prepares the fixed statements and subscribes to Facebook logins;
 * the operations then rewind a kept statement, bind, run and report failures instead of throwing.
 * Reads pass from row to QuickChallengeData to QuickChallenge. syncRequired ties the writes
 * together: playing, forfeiting or declining sets it, pushToServerComplete clears it, and
 * updateFromServer leaves a marked row alone.
 */
#include "data/db/QuickStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/AppConfig.h"
#include "data/config/FriendIdType.h"
#include "data/config/Id.h"
#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/config/StoreConfig.h"
#include "data/config/Venues.h"
#include "data/db/Database.h"
#include "data/db/SettingsStore.h"
#include "data/utils/ErrorLog.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "platform/signals/Signal.h"

namespace lobwick::data {

using engine::PlayerConfig;

namespace {

// The name is put together from prefix and suffix, so it is owned here; the type points at a
// string literal.
struct Column {
    std::string name;
    const char* type;
};

// One player profile's columns, each after a prefix ("opponent", "youCharacter", "friendCharacter").
constexpr std::array<std::pair<const char*, const char*>, 25> kCharacterSuffixes{{
    {"Id", "TEXT"},
    {"ShortName", "TEXT"},
    {"FullName", "TEXT"},
    {"Female", "BOOLEAN"},
    {"LeftHanded", "BOOLEAN"},
    {"TwoHandedBackhand", "BOOLEAN"},
    {"RunSpeed", "REAL"},
    {"ServeSpeed", "REAL"},
    {"SmashSpeed", "REAL"},
    {"ForehandSpeed", "REAL"},
    {"BackhandSpeed", "REAL"},
    {"FollowThroughTime", "REAL"},
    {"ReactionTime", "REAL"},
    {"Accuracy", "INTEGER"},
    {"NetApproachProbability", "REAL"},
    {"ShotPlacement", "REAL"},
    {"TimingAccuracy", "INTEGER"},
    {"HairStyle", "TEXT"},
    {"HeadGear", "TEXT"},
    {"SkinColour", "INTEGER"},
    {"HairColour", "INTEGER"},
    {"HatColour", "INTEGER"},
    {"KitColour", "INTEGER"},
    {"KitSecondaryColour", "INTEGER"},
    {"Grunt", "TEXT"},
}};

constexpr std::array<const char*, 5> kIdentitySuffixes{"Id", "Type", "Name", "Image", "Status"};
// The Opponent entries hold the score of whoever this side played against. youOpponentSets belongs
// to the user's own match, while the friend's result is in friendSets.
constexpr std::array<const char*, 6> kScoreSuffixes{"Sets",         "Games",         "Points",
                                                    "OpponentSets", "OpponentGames", "OpponentPoints"};

// The prefix decides whose profile it is: "opponent" gives opponentId, "youCharacter" gives
// youCharacterId. The latter is separate from youId, which identifies the person and not the
// character.
void addCharacter(std::vector<Column>& out, const std::string& prefix) {
    for (const auto& [suffix, type] : kCharacterSuffixes)
        out.push_back({prefix + suffix, type});
}

// A side's character and racquet colours: what is known once its match begins.
std::vector<Column> characterColumns(const std::string& side) {
    // 25 profile columns and 2 racquet colours make 27; the 6 scores added by playedColumns bring
    // that to 33.
    std::vector<Column> out;
    addCharacter(out, side + "Character");
    out.push_back({side + "CharacterRacquetHighlightColour", "INTEGER"});
    out.push_back({side + "CharacterRacquetLowlightColour", "INTEGER"});
    return out;
}

// The 33 columns a side's finished match fills: character, racquet colours, score.
std::vector<Column> playedColumns(const std::string& side) {
    std::vector<Column> out = characterColumns(side);
    for (const char* suffix : kScoreSuffixes)
        out.push_back({side + suffix, "INTEGER"});
    return out;
}

// The 38 columns of one side, in table order.
void addSide(std::vector<Column>& out, const std::string& side) {
    // Five identity, six score and 27 character columns. playedColumns puts the scores last
    // instead, which does no harm because the INSERT and UPDATE texts name their columns.
    for (const char* suffix : kIdentitySuffixes)
        out.push_back({side + suffix, "TEXT"});
    for (const char* suffix : kScoreSuffixes)
        out.push_back({side + suffix, "INTEGER"});
    const auto character = characterColumns(side);
    out.insert(out.end(), character.begin(), character.end());
}

// The `quick` table in its file order: the names, order and declared types are the file format.
const std::vector<Column>& quickColumns() {
    // 9 + 25 + 38 + 38 gives 110 columns. The table is made with IF NOT EXISTS, so a column added
    // here does not reach a file that already has the table, and statements naming it would then
    // fail to prepare.
    static const std::vector<Column> columns = [] {
        std::vector<Column> c = {
            {"id", "INTEGER PRIMARY KEY"},
            {"serverId", "INTEGER"},
            {"syncRequired", "BOOLEAN"},
            {"showInMenu", "BOOLEAN"},
            {"status", "TEXT"},
            {"startTime", "INTEGER"},
            {"venue", "TEXT"},
            {"numberOfSets", "INTEGER"},
            {"difficulty", "INTEGER"},
        };
        addCharacter(c, "opponent");
        addSide(c, "you");
        addSide(c, "friend");
        return c;
    }();
    return columns;
}

// The 42 columns every challenge write sets.
const std::vector<std::string>& coreColumns() {
    // 7 general, 10 identity and 25 opponent columns. serverId, the scores and the sides'
    // characters are left out, so an UPDATE built from this list alone keeps them.
    // setCoreInsertParameters has to bind exactly these names.
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> c = {"syncRequired", "showInMenu",   "status",    "startTime",
                                      "venue",        "numberOfSets", "difficulty"};
        for (const char* side : {"you", "friend"})
            for (const char* suffix : kIdentitySuffixes)
                c.push_back(std::string(side) + suffix);
        for (const auto& [suffix, type] : kCharacterSuffixes)
            c.push_back(std::string("opponent") + suffix);
        return c;
    }();
    return columns;
}

std::vector<std::string> names(const std::vector<Column>& columns) {
    std::vector<std::string> out;
    for (const auto& c : columns)
        out.push_back(c.name);
    return out;
}

// Built on first use and kept, so updateFromServer can hold a reference to the list without
// copying it.
const std::vector<std::string>& youPlayedColumns() {
    static const std::vector<std::string> columns = names(playedColumns("you"));
    return columns;
}
const std::vector<std::string>& friendPlayedColumns() {
    static const std::vector<std::string> columns = names(playedColumns("friend"));
    return columns;
}

std::string join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

// "a = :a, b = :b" for an UPDATE.
std::string assignments(const std::vector<std::string>& columns) {
    // Each parameter carries its column's name, which lets the same bind functions serve both an
    // INSERT and an UPDATE.
    std::vector<std::string> parts;
    for (const auto& c : columns)
        parts.push_back(c + " = :" + c);
    return join(parts, ", ");
}

std::string insertInto(const std::vector<std::string>& columns) {
    // For the columns a and b the text is "INSERT INTO quick (a, b) VALUES (:a, :b)".
    std::vector<std::string> params;
    for (const auto& c : columns)
        params.push_back(":" + c);
    return "INSERT INTO quick (" + join(columns, ", ") + ") VALUES (" + join(params, ", ") + ")";
}

// Appends the lists in argument order. An empty list adds nothing, which updateFromServer uses for
// a side that has not played.
template <class... Lists>
std::vector<std::string> concat(const Lists&... lists) {
    std::vector<std::string> out;
    (out.insert(out.end(), lists.begin(), lists.end()), ...);
    return out;
}

std::string createQuick() {
    std::vector<std::string> parts;
    for (const auto& c : quickColumns())
        parts.push_back(c.name + " " + c.type);
    return "CREATE TABLE IF NOT EXISTS quick (" + join(parts, ", ") + ")";
}

// With type as the primary key there is one remembered user per type, and the REPLACE in
// facebookLoggedIn overwrites that row instead of adding a second.
constexpr std::string_view kCreateUsers = "CREATE TABLE IF NOT EXISTS users (type TEXT PRIMARY KEY, id TEXT)";
// They follow the WHERE clauses of the kept statements: the hub and latest lists, the search for
// rows to upload, and the lookups by server id.
constexpr std::array<std::string_view, 3> kCreateIndexes{
    "CREATE INDEX IF NOT EXISTS menu ON quick (showInMenu, startTime)",
    "CREATE INDEX IF NOT EXISTS sync ON quick (syncRequired)",
    "CREATE INDEX IF NOT EXISTS server ON quick (serverId)",
};

// The counting rules; a row without a user status counts for nothing.
constexpr std::string_view kWin =
    "(youStatus IS NOT NULL AND (youStatus = :winner OR friendStatus = :cancelled))";
// Giving up counts by who did it: a challenge the user cancelled is a loss and one the friend
// cancelled is a win, whatever the scores say.
constexpr std::string_view kLoss =
    "(youStatus IS NOT NULL AND (youStatus = :loser OR youStatus = :cancelled))";
constexpr std::string_view kDraw = "(youStatus IS NOT NULL AND youStatus = :draw)";

// Joins fixed fragments such as the counting rules into one text. Values do not pass through here;
// they are bound as named parameters.
std::string sql(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (auto p : parts)
        out += p;
    return out;
}

// Leaves the current operation by exception; the public methods catch it and log it. Being
// noreturn, it lets callers such as sideOf go on to use a pointer they have just checked.
[[noreturn]] void fail(const std::string& message) {
    throw Error(0, "Error", message);
}

// An empty text is stored as NULL: the records hold no absent text apart from an empty one.
void bindText(Statement& st, const std::string& name, const std::string& value) {
    // The counting rules test youStatus IS NOT NULL and the history query friendId IS NOT NULL. An
    // empty string would pass both tests, so texts that may be empty have to be bound through
    // here.
    if (value.empty())
        st.bindNull(name);
    else
        st.bind(name, value);
}

// Whole seconds, the fraction cut; kept in 64 bits.
std::int64_t wholeSeconds(Date d) {
    // Cuts towards zero: 1999 ms gives 1 and -1500 ms gives -1. The limit of 9.0e15 keeps the cast
    // within 64 bits and below 2^53, where a double still holds every whole number exactly.
    const double seconds = std::trunc(d.time / 1000.0);
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.0e15) fail("not a start time");
    return static_cast<std::int64_t>(seconds);
}

void bindCharacter(Statement& st, const std::string& prefix, const PlayerConfig* p) {
    // A missing profile is written as a default PlayerConfig, not skipped. All 25 parameters are
    // therefore bound each time, and a kept statement cannot carry values over from an earlier
    // challenge. A new profile field needs an entry in kCharacterSuffixes, here and in
    // readCharacter.
    const PlayerConfig none;
    const PlayerConfig& c = p ? *p : none;
    const std::string k = ":" + prefix;
    bindText(st, k + "Id", c.id);
    bindText(st, k + "ShortName", c.shortName);
    bindText(st, k + "FullName", c.fullName);
    st.bind(k + "Female", c.female)
        .bind(k + "LeftHanded", c.leftHanded)
        .bind(k + "TwoHandedBackhand", c.twoHandedBackhand)
        .bind(k + "RunSpeed", c.runSpeed)
        .bind(k + "ServeSpeed", c.serveSpeed)
        .bind(k + "SmashSpeed", c.smashSpeed)
        .bind(k + "ForehandSpeed", c.forehandSpeed)
        .bind(k + "BackhandSpeed", c.backhandSpeed)
        .bind(k + "FollowThroughTime", c.followThroughTime)
        .bind(k + "ReactionTime", c.reactionTime)
        .bind(k + "Accuracy", c.accuracy)
        .bind(k + "NetApproachProbability", c.netApproachProbability)
        .bind(k + "ShotPlacement", c.shotPlacement)
        .bind(k + "TimingAccuracy", c.timingAccuracy);
    bindText(st, k + "HairStyle", c.hairStyle);
    bindText(st, k + "HeadGear", c.headGear);
    st.bind(k + "SkinColour", c.skinColour)
        .bind(k + "HairColour", c.hairColour)
        .bind(k + "HatColour", c.hatColour)
        .bind(k + "KitColour", c.kitColour)
        .bind(k + "KitSecondaryColour", c.kitSecondaryColour);
    bindText(st, k + "Grunt", c.grunt);
}

// Turns a missing side into an error naming the challenge, so the code that binds a side can work
// with a plain reference.
const QuickChallengePlayer& sideOf(const QuickChallenge& c, bool you) {
    const auto& side = you ? c.you : c.friend_;
    if (!side) fail("challenge " + std::to_string(c.id) + " has no " + (you ? "user" : "friend") + " side");
    return *side;
}

std::string whose(const QuickChallenge& c, const std::string& side) {
    return "challenge " + std::to_string(c.id) + ": " + (side == "you" ? "the user" : "the friend");
}

void bindCharacterAndColours(Statement& st, const QuickChallenge& c, const std::string& side,
                             const QuickChallengePlayer& p) {
    // Checked before anything is bound, and the statement is run after binding, so a side without
    // a character leaves the row as it was.
    if (!p.character) fail(whose(c, side) + " has no character");
    bindCharacter(st, side + "Character", p.character.get());
    st.bind(":" + side + "CharacterRacquetHighlightColour", p.racquetHighlightColour)
        .bind(":" + side + "CharacterRacquetLowlightColour", p.racquetLowlightColour);
}

void bindPlayed(Statement& st, const QuickChallenge& c, const std::string& side,
                const QuickChallengePlayer& p) {
    bindCharacterAndColours(st, c, side, p);
    // Both halves of the score are needed, since the six values below read through both pointers.
    // As with the character, the error comes before the statement runs.
    if (!p.score || !p.score->player || !p.score->opponent) fail(whose(c, side) + " has no score");
    const std::string k = ":" + side;
    st.bind(k + "Sets", p.score->player->sets)
        .bind(k + "Games", p.score->player->games)
        .bind(k + "Points", p.score->player->points)
        .bind(k + "OpponentSets", p.score->opponent->sets)
        .bind(k + "OpponentGames", p.score->opponent->games)
        .bind(k + "OpponentPoints", p.score->opponent->points);
}

// The typed image of one `quick` row.
struct QuickChallengeData {
    // The optionals keep NULL apart from text until toPlayer turns both into plain strings.
    // characterId comes from the same column as character.id and is held separately because
    // toPlayer decides by it whether the side has a character.
    struct Side {
        std::optional<std::string> id, type, name, image, status;
        std::int32_t sets = 0, games = 0, points = 0;
        std::int32_t opponentSets = 0, opponentGames = 0, opponentPoints = 0;
        std::optional<std::string> characterId;
        PlayerConfig character;
        std::uint32_t racquetHighlightColour = 0, racquetLowlightColour = 0;
    };
    std::int32_t id = 0;
    std::int32_t serverId = 0;
    bool syncRequired = false;
    bool showInMenu = false;
    std::optional<std::string> status;
    std::int64_t startTime = 0;
    std::optional<std::string> venue;
    std::int32_t numberOfSets = 0;
    std::int32_t difficulty = 0;
    PlayerConfig opponent;
    Side you, friend_;
};

PlayerConfig readCharacter(const Statement& st, const std::string& prefix) {
    PlayerConfig p;
    // Reads NULL back as an empty text, the reverse of bindText, so an empty field survives being
    // stored and loaded.
    auto text = [&](const char* s) { return st.getText(prefix + s).value_or(""); };
    auto real = [&](const char* s) { return st.getDouble(prefix + s); };
    p.id = text("Id");
    p.shortName = text("ShortName");
    p.fullName = text("FullName");
    p.female = st.getBool(prefix + "Female");
    p.leftHanded = st.getBool(prefix + "LeftHanded");
    p.twoHandedBackhand = st.getBool(prefix + "TwoHandedBackhand");
    p.runSpeed = real("RunSpeed");
    p.serveSpeed = real("ServeSpeed");
    p.smashSpeed = real("SmashSpeed");
    p.forehandSpeed = real("ForehandSpeed");
    p.backhandSpeed = real("BackhandSpeed");
    p.followThroughTime = real("FollowThroughTime");
    p.reactionTime = real("ReactionTime");
    p.accuracy = st.getInt32(prefix + "Accuracy");
    p.netApproachProbability = real("NetApproachProbability");
    p.shotPlacement = real("ShotPlacement");
    p.timingAccuracy = st.getInt32(prefix + "TimingAccuracy");
    p.hairStyle = text("HairStyle");
    p.headGear = text("HeadGear");
    p.skinColour = st.getUint32(prefix + "SkinColour");
    p.hairColour = st.getUint32(prefix + "HairColour");
    p.hatColour = st.getUint32(prefix + "HatColour");
    p.kitColour = st.getUint32(prefix + "KitColour");
    p.kitSecondaryColour = st.getUint32(prefix + "KitSecondaryColour");
    p.grunt = text("Grunt");
    return p;
}

QuickChallengeData::Side readSide(const Statement& st, const std::string& side) {
    QuickChallengeData::Side s;
    s.id = st.getText(side + "Id");
    s.type = st.getText(side + "Type");
    s.name = st.getText(side + "Name");
    s.image = st.getText(side + "Image");
    s.status = st.getText(side + "Status");
    s.sets = st.getInt32(side + "Sets");
    s.games = st.getInt32(side + "Games");
    s.points = st.getInt32(side + "Points");
    s.opponentSets = st.getInt32(side + "OpponentSets");
    s.opponentGames = st.getInt32(side + "OpponentGames");
    s.opponentPoints = st.getInt32(side + "OpponentPoints");
    s.characterId = st.getText(side + "CharacterId");
    s.character = readCharacter(st, side + "Character");
    s.racquetHighlightColour = st.getUint32(side + "CharacterRacquetHighlightColour");
    s.racquetLowlightColour = st.getUint32(side + "CharacterRacquetLowlightColour");
    return s;
}

// Columns are fetched by name, so the query must deliver the whole row; the statements that end up
// here use SELECT *.
QuickChallengeData readRow(const Statement& st) {
    QuickChallengeData d;
    d.id = st.getInt32("id");
    d.serverId = st.getInt32("serverId");
    d.syncRequired = st.getBool("syncRequired");
    d.showInMenu = st.getBool("showInMenu");
    d.status = st.getText("status");
    d.startTime = st.getInt64("startTime");
    d.venue = st.getText("venue");
    d.numberOfSets = st.getInt32("numberOfSets");
    d.difficulty = st.getInt32("difficulty");
    d.opponent = readCharacter(st, "opponent");
    d.you = readSide(st, "you");
    d.friend_ = readSide(st, "friend");
    return d;
}

std::shared_ptr<QuickChallengePlayer> toPlayer(const QuickChallengeData::Side& s) {
    auto p = std::make_shared<QuickChallengePlayer>();
    p->id = s.id.value_or("");
    p->idType = s.type.value_or("");
    p->name = s.name.value_or("");
    p->imageUrl = s.image.value_or("");
    p->status = s.status.value_or("");
    // The character, colours and score go together: a side without a character has not played.
    if (s.characterId && !s.characterId->empty()) {
        p->character = std::make_shared<PlayerConfig>(s.character);
        p->racquetHighlightColour = s.racquetHighlightColour;
        p->racquetLowlightColour = s.racquetLowlightColour;
        // A score is built whenever there is a character. A side whose character
        // updateChallengeWithPlayerInfo saved at the start of a match therefore gets a score
        // object too, before a result has been stored.
        p->score = std::make_shared<QuickChallengeScore>();
        p->score->player =
            std::make_shared<QuickChallengeSingleScore>(QuickChallengeSingleScore{s.sets, s.games, s.points});
        p->score->opponent = std::make_shared<QuickChallengeSingleScore>(
            QuickChallengeSingleScore{s.opponentSets, s.opponentGames, s.opponentPoints});
    }
    return p;
}

std::shared_ptr<QuickChallenge> toChallenge(const QuickChallengeData& d) {
    // showInMenu and syncRequired stay behind in the row image; a challenge returned from here has
    // its default values for them.
    auto c = std::make_shared<QuickChallenge>();
    c->id = d.id;
    c->serverId = d.serverId;
    c->status = d.status.value_or("");
    c->startTime = Date::fromSeconds(static_cast<double>(d.startTime));
    c->venue = d.venue.value_or("");
    c->numberOfSets = d.numberOfSets;
    c->difficulty = d.difficulty;
    c->opponent = std::make_shared<PlayerConfig>(d.opponent);
    c->you = toPlayer(d.you);
    c->friend_ = toPlayer(d.friend_);
    return c;
}

// Rewinds a kept statement before use and again after, so no read stays open between calls.
class Fresh {
  public:
    // The destructor also covers early returns and exceptions, for example when retrieveChallenge
    // returns straight after its one step. The statement is held by reference and has to outlive
    // this object.
    explicit Fresh(Statement& st) : _st(st) { _st.reset(); }
    ~Fresh() { _st.reset(); }
    Fresh(const Fresh&) = delete;
    Fresh& operator=(const Fresh&) = delete;
    Statement* operator->() { return &_st; }
    Statement& operator*() { return _st; }

  private:
    Statement& _st;
};

void report(const std::exception& e) {
    ErrorLog::logError(asError(e));
}

// The opponents of friend challenges run from difficulty 1 to 8.
constexpr int kMinDifficulty = 1;
constexpr int kMaxDifficulty = 8;

// A status added to QuickChallengeStatus has to be listed here as well, otherwise checkServerCopy
// refuses each server challenge that carries it.
bool isChallengeStatus(std::string_view s) {
    using S = QuickChallengeStatus;
    return s == S::inProgress || s == S::complete || s == S::cancelled || s == S::declined;
}

bool isPlayerStatus(std::string_view s) {
    using S = QuickChallengePlayerStatus;
    return s == S::challenging || s == S::challenged || s == S::cancelled || s == S::declined ||
           s == S::played || s == S::winner || s == S::loser || s == S::draw;
}

// A server copy is written only when everything the screens rely on is in range.
void checkServerCopy(const QuickChallenge& c) {
    const std::string what = "server challenge " + std::to_string(c.serverId) + ": ";
    // 0 stands for "no server id" throughout: pushToServerComplete also keeps the stored id when
    // it is given 0.
    if (c.serverId == 0) fail(what + "no server id");
    if (!c.you) fail(what + "no user side");
    if (!c.friend_) fail(what + "no friend side");
    const auto& venues = Venues::quickChallengeVenues();
    // Null entries in the venue list are passed over before their id is read.
    if (std::none_of(venues.begin(), venues.end(), [&](const auto& v) { return v && v->id == c.venue; }))
        fail(what + "venue \"" + c.venue + "\" is not a friend-challenge venue");
    if (!isChallengeStatus(c.status)) fail(what + "status \"" + c.status + "\" is unknown");
    if (!isPlayerStatus(c.you->status)) fail(what + "user status \"" + c.you->status + "\" is unknown");
    if (!isPlayerStatus(c.friend_->status))
        fail(what + "friend status \"" + c.friend_->status + "\" is unknown");
    if (c.numberOfSets != 1 && c.numberOfSets != 3 && c.numberOfSets != 5)
        fail(what + std::to_string(c.numberOfSets) + " sets");
    if (c.difficulty < kMinDifficulty || c.difficulty > kMaxDifficulty)
        fail(what + "difficulty " + std::to_string(c.difficulty));
    // updateFromServer takes a character as the sign that a side has played and then binds its
    // score, so a character without a complete score is refused here, before the database is
    // touched.
    for (const auto* side : {c.you.get(), c.friend_.get()})
        if (side->character && (!side->score || !side->score->player || !side->score->opponent))
            fail(what + (side == c.you.get() ? "the user" : "the friend") + " played without a score");
}

}  // namespace

// Every fixed statement, prepared once on the shared connection. One that failed to prepare is
// reported at start-up and again, in its turn, by each operation that needs it.
struct QuickStore::Impl {
    // The values index the statements array and count gives its size, so a new statement goes
    // before count. The order in the constructor's table does not matter, because each text there
    // names its slot.
    enum Which {
        insertNew,
        updatePlayerInfo,
        updatePlayed,
        pushComplete,
        forfeit,
        remove,
        hide,
        selectById,
        selectMenu,
        selectLatest,
        selectHistory,
        countWins,
        countLoses,
        countDraws,
        selectSync,
        selectAny,
        selectIdByServerId,
        selectMerge,
        selectUser,
        deleteOtherUsers,
        replaceUser,
        count
    };
    std::array<std::optional<Statement>, count> statements;
    platform::ScopedConnection login;

    // Throws for an empty slot, so callers fetch the statement inside their own try block and fall
    // back to their empty result.
    Statement& get(Which which) {
        if (!statements[which]) fail("the friend-challenge store's statement is not prepared");
        return *statements[which];
    }
};

// Stands after the definition of Impl, which must be a complete type where its owner is destroyed.
QuickStore::~QuickStore() = default;

QuickStore::QuickStore(std::shared_ptr<Database> connection, SettingsStore* settingsStore)
    : _connection(std::move(connection)), _settings(settingsStore), _impl(std::make_unique<Impl>()) {
    // The tables are made on a connection of their own, closed at once.
    try {
        // Runs before the statements below are prepared, since SQLite refuses to prepare a
        // statement on a table that does not exist. A failure is reported and start-up goes on;
        // with a file that already has the tables, the statements can still work.
        Database setup(AppConfig::storageDirectory() / StoreConfig::dailyDb, OpenMode::Create);
        setup.exec(createQuick());
        setup.exec(kCreateUsers);
        for (auto index : kCreateIndexes)
            setup.exec(index);
    } catch (const std::exception& e) {
        report(e);
    }

    // IS and IS NOT are used where a value may be NULL. "status IS :status" is true for two NULLs,
    // and "youId IS NOT :id" is true for a row without a youId, so deleteOtherUsers removes that
    // row too; = and != would give NULL there and pass it over.
    const std::pair<Impl::Which, std::string> texts[] = {
        {Impl::insertNew, insertInto(coreColumns())},
        {Impl::updatePlayerInfo,
         "UPDATE quick SET " + assignments(names(characterColumns("you"))) + " WHERE id = :id"},
        {Impl::updatePlayed,
         "UPDATE quick SET syncRequired = 1, status = :status, youStatus = :youStatus, "
         "friendStatus = :friendStatus, " +
             assignments(youPlayedColumns()) + " WHERE id = :id"},
        // With `:checked`, the mark stays while the row no longer holds the statuses that were sent.
        {Impl::pushComplete,
         "UPDATE quick SET syncRequired = CASE WHEN :checked = 0 OR (status IS :status AND youStatus IS "
         ":youStatus) THEN 0 ELSE syncRequired END, serverId = CASE WHEN :serverId != 0 THEN :serverId ELSE "
         "serverId END WHERE id = :id"},
        {Impl::forfeit,
         "UPDATE quick SET showInMenu = 0, syncRequired = 1, status = :status, youStatus = :youStatus WHERE "
         "id = "
         ":id"},
        {Impl::remove, "DELETE FROM quick WHERE id = :id"},
        {Impl::hide, "UPDATE quick SET showInMenu = 0 WHERE id = :id"},
        {Impl::selectById, "SELECT * FROM quick WHERE id = :id"},
        {Impl::selectMenu, "SELECT * FROM quick WHERE showInMenu = 1 ORDER BY startTime, id"},
        {Impl::selectLatest,
         "SELECT * FROM quick WHERE showInMenu = 0 AND status IN (:complete, :cancelled) "
         "ORDER BY startTime DESC, id DESC LIMIT 20"},
        // A friend is listed once one of their rows has left the hub and was not declined; the name
        // and picture come from their newest row (the higher id among equals).
        {Impl::selectHistory,
         sql({"SELECT q.friendId AS friendId, "
              "(SELECT n.friendName FROM quick n WHERE n.friendId = q.friendId ORDER BY n.startTime DESC, "
              "n.id DESC LIMIT 1) AS friendName, "
              "(SELECT n.friendImage FROM quick n WHERE n.friendId = q.friendId ORDER BY n.startTime DESC, "
              "n.id DESC LIMIT 1) AS friendImage, "
              "SUM(CASE WHEN ",
              kWin, " THEN 1 ELSE 0 END) AS numWins, SUM(CASE WHEN ", kLoss,
              " THEN 1 ELSE 0 END) AS numLoses, SUM(CASE WHEN ", kDraw,
              " THEN 1 ELSE 0 END) AS numDraws FROM quick q WHERE q.friendId IN (SELECT friendId FROM quick "
              "WHERE showInMenu = 0 AND status IS NOT :declined AND friendId IS NOT NULL) GROUP BY "
              "q.friendId"})},
        {Impl::countWins, sql({"SELECT count(*) AS n FROM quick WHERE ", kWin})},
        {Impl::countLoses, sql({"SELECT count(*) AS n FROM quick WHERE ", kLoss})},
        {Impl::countDraws, sql({"SELECT count(*) AS n FROM quick WHERE ", kDraw})},
        {Impl::selectSync, "SELECT * FROM quick WHERE syncRequired = 1 ORDER BY id"},
        {Impl::selectAny, "SELECT id FROM quick LIMIT 1"},
        {Impl::selectIdByServerId, "SELECT id FROM quick WHERE serverId = :serverId ORDER BY id LIMIT 1"},
        {Impl::selectMerge,
         "SELECT id, syncRequired, showInMenu FROM quick WHERE serverId = :serverId ORDER BY id LIMIT 1"},
        {Impl::selectUser, "SELECT id FROM users WHERE type = :type"},
        {Impl::deleteOtherUsers, "DELETE FROM quick WHERE youType = :type AND youId IS NOT :id"},
        {Impl::replaceUser, "REPLACE INTO users (type, id) VALUES (:type, :id)"},
    };
    // The slots then stay empty, so each later operation reports the missing statement and returns
    // its empty result.
    if (!_connection || !_connection->isOpen()) {
        report(Error(0, "Error", "daily.db is not open: no friend challenges this run"));
    } else {
        for (const auto& [which, text] : texts) {
            // One try per statement, so a text that fails to prepare costs only the operations
            // that use it.
            try {
                _impl->statements[which] = _connection->prepare(text);
            } catch (const std::exception& e) {
                report(e);
            }
        }
    }

    // For the whole run; the store subscribes before any screen or service does.
    _impl->login = nativeExtensions::Facebook::userInfoLoadComplete.add(this, &QuickStore::facebookLoggedIn);
}

void QuickStore::setCoreInsertParameters(Statement& st, const QuickChallenge& c) {
    // Both sides are fetched first, so a challenge lacking one is refused before anything is
    // bound.
    const auto& you = sideOf(c, true);
    const auto& other = sideOf(c, false);
    st.bind(":syncRequired", c.syncRequired).bind(":showInMenu", c.showInMenu);
    bindText(st, ":status", c.status);
    if (c.startTime)
        st.bind(":startTime", wholeSeconds(*c.startTime));
    else
        st.bindNull(":startTime");
    bindText(st, ":venue", c.venue);
    st.bind(":numberOfSets", c.numberOfSets).bind(":difficulty", c.difficulty);
    // Walks over both sides with their prefix: "you" and "Id" give the parameter ":youId",
    // matching the names in coreColumns.
    for (const auto& [side, p] : {std::pair<const char*, const QuickChallengePlayer*>{"you", &you},
                                  std::pair<const char*, const QuickChallengePlayer*>{"friend", &other}}) {
        const std::string k = std::string(":") + side;
        bindText(st, k + "Id", p->id);
        bindText(st, k + "Type", p->idType);
        bindText(st, k + "Name", p->name);
        bindText(st, k + "Image", p->imageUrl);
        bindText(st, k + "Status", p->status);
    }
    bindCharacter(st, "opponent", c.opponent.get());
}

void QuickStore::setYouPlayedInsertParameters(Statement& st, const QuickChallenge& c) {
    bindPlayed(st, c, "you", sideOf(c, true));
}

void QuickStore::setFriendPlayedInsertParameters(Statement& st, const QuickChallenge& c) {
    bindPlayed(st, c, "friend", sideOf(c, false));
}

void QuickStore::storeNewChallenge(QuickChallenge& c) {
    try {
        Fresh st(_impl->get(Impl::insertNew));
        setCoreInsertParameters(*st, c);
        // Must come after setCoreInsertParameters, whose values for these two it replaces: a new
        // challenge is shown in the hub and not yet marked for upload, whatever the flags in c
        // say. The flags in c itself do not change.
        st->bind(":syncRequired", false).bind(":showInMenu", true);
        st->run();
        // The INSERT leaves out id, so SQLite assigns it. The call reports the last insert on this
        // connection and has to be made before another insert there.
        const auto id = sqlite3_last_insert_rowid(_connection->handle());
        // The id must fit the int it is stored in. When it does not, the error is logged and c.id
        // keeps its old value.
        if (id <= 0 || id > INT32_MAX)
            fail("new challenge row id " + std::to_string(id) + " is out of range");
        c.id = static_cast<int>(id);
    } catch (const std::exception& e) {
        report(e);
    }
}

// Saves the user's character and racquet colours alone; scores, statuses and the upload mark stay
// as they are. An id without a row changes nothing and raises no error.
void QuickStore::updateChallengeWithPlayerInfo(const QuickChallenge& c) {
    try {
        Fresh st(_impl->get(Impl::updatePlayerInfo));
        bindCharacterAndColours(*st, c, "you", sideOf(c, true));
        st->bind(":id", c.id);
        st->run();
    } catch (const std::exception& e) {
        report(e);
    }
}

// Writes the user's character, colours and score along with the three statuses. The statement
// itself sets syncRequired to 1, so c.syncRequired plays no part, and the row then turns up in
// retrieveSync. For the friend just the status is written, not a score.
void QuickStore::updateChallengePlayed(const QuickChallenge& c) {
    try {
        Fresh st(_impl->get(Impl::updatePlayed));
        setYouPlayedInsertParameters(*st, c);
        bindText(*st, ":status", c.status);
        bindText(*st, ":youStatus", sideOf(c, true).status);
        bindText(*st, ":friendStatus", sideOf(c, false).status);
        st->bind(":id", c.id);
        st->run();
    } catch (const std::exception& e) {
        report(e);
    }
}

// Clears the upload mark, but with `sent` given only while the row still holds what was sent. If
// the user forfeits during the upload, the stored status and youStatus become cancelled, differ
// from the sent ones, and the mark stays for another upload. Without `sent` the mark is cleared in
// any case. A serverId of 0 keeps the stored one.
void QuickStore::pushToServerComplete(int challengeId, int serverId, const QuickChallenge* sent) {
    try {
        Fresh st(_impl->get(Impl::pushComplete));
        st->bind(":id", challengeId).bind(":serverId", serverId).bind(":checked", sent != nullptr);
        // Without `sent` these become NULL, which has no effect: :checked is then 0 and settles
        // the CASE on its own.
        bindText(*st, ":status", sent ? sent->status : std::string());
        bindText(*st, ":youStatus", sent && sent->you ? sent->you->status : std::string());
        st->run();
    } catch (const std::exception& e) {
        report(e);
    }
}

namespace {

// Writes one word as both the challenge status and the user's own status. QuickChallengeStatus and
// QuickChallengePlayerStatus must therefore spell cancelled and declined alike, because the
// counting rules compare youStatus with the player version.
void giveUp(Statement& st, int id, std::string_view status) {
    Fresh f(st);
    f->bind(":id", id).bind(":status", status).bind(":youStatus", status);
    f->run();
}

}  // namespace

// The row leaves the hub but stays in the table, marked for upload, and counts as a loss from then
// on.
void QuickStore::forfeitChallenge(const QuickChallenge& c) {
    try {
        giveUp(_impl->get(Impl::forfeit), c.id, QuickChallengeStatus::cancelled);
    } catch (const std::exception& e) {
        report(e);
    }
}

// Differs from forfeiting in the status alone, yet with another effect on the history: a declined
// row does not by itself put the friend in the list, and the user's declined status is neither a
// loss nor a draw.
void QuickStore::declineChallenge(const QuickChallenge& c) {
    try {
        giveUp(_impl->get(Impl::forfeit), c.id, QuickChallengeStatus::declined);
    } catch (const std::exception& e) {
        report(e);
    }
}

// Takes the row away at once, along with its part in the counts and any pending upload. A later
// server copy of the same challenge finds no row, so updateFromServer inserts it anew.
void QuickStore::deleteChallenge(const QuickChallenge& c) {
    try {
        Fresh st(_impl->get(Impl::remove));
        st->bind(":id", c.id);
        st->run();
    } catch (const std::exception& e) {
        report(e);
    }
}

// Hides the row without touching its statuses, so it still counts in the history, and
// updateFromServer keeps it hidden.
void QuickStore::removeChallengeFromMenu(const QuickChallenge& c) {
    try {
        Fresh st(_impl->get(Impl::hide));
        st->bind(":id", c.id);
        st->run();
    } catch (const std::exception& e) {
        report(e);
    }
}

void QuickStore::updateFromServer(QuickChallenge& c) {
    try {
        // Comes before any read or write, so a server copy that is out of range leaves the stored
        // row as it was.
        checkServerCopy(c);
        // Has a value exactly when the challenge already has a row, and so also chooses between
        // UPDATE and INSERT below. The inner block ends the read before the write begins.
        std::optional<bool> storedShowInMenu;
        {
            Fresh st(_impl->get(Impl::selectMerge));
            st->bind(":serverId", c.serverId);
            if (st->step()) {
                // A change still waiting for upload wins over the server's copy.
                if (st->getBool("syncRequired")) return;
                storedShowInMenu = st->getBool("showInMenu");
            }
        }
        const bool youPlayed = c.you->character != nullptr;
        const bool friendPlayed = c.friend_->character != nullptr;
        const std::vector<std::string> none;
        // The columns of a side that has not played are left out of the text. An UPDATE then keeps
        // a character and score already stored for that side instead of overwriting them with
        // blanks.
        const auto& youColumns = youPlayed ? youPlayedColumns() : none;
        const auto& friendColumns = friendPlayed ? friendPlayedColumns() : none;

        // The flags are worked out on a copy, so that c takes them over only once the write has
        // succeeded.
        QuickChallenge merged = c;
        merged.syncRequired = false;
        std::string text;
        if (storedShowInMenu) {
            // A server copy can hide a row but not bring it back: shown and complete stays shown,
            // shown and declined becomes hidden, hidden stays hidden.
            merged.showInMenu = *storedShowInMenu && c.status != QuickChallengeStatus::declined;
            text = "UPDATE quick SET " + assignments(concat(coreColumns(), youColumns, friendColumns)) +
                   " WHERE serverId = :serverId";
        } else {
            // A challenge new to this device enters the hub only while in progress; a finished,
            // cancelled or declined one goes straight to the history.
            merged.showInMenu = c.status == QuickChallengeStatus::inProgress;
            text = insertInto(
                concat(std::vector<std::string>{"serverId"}, coreColumns(), youColumns, friendColumns));
        }
        // Prepared for each call, since the text depends on which sides have played and on whether
        // a row exists. _connection can be used here because fetching selectMerge above would
        // already have thrown had it been missing or closed.
        auto st = _connection->prepare(text);
        st.reset();
        setCoreInsertParameters(st, merged);
        // Follows the same flags as the column lists above, so the parameters bound are those the
        // text contains.
        if (youPlayed) setYouPlayedInsertParameters(st, merged);
        if (friendPlayed) setFriendPlayedInsertParameters(st, merged);
        st.bind(":serverId", c.serverId);
        st.run();
        c.syncRequired = merged.syncRequired;
        c.showInMenu = merged.showInMenu;
    } catch (const std::exception& e) {
        report(e);
    }
}

// Null stands both for an unknown id and for a failed read; the latter is also logged.
std::shared_ptr<QuickChallenge> QuickStore::retrieveChallenge(int id) {
    try {
        Fresh st(_impl->get(Impl::selectById));
        st->bind(":id", id);
        if (st->step()) return toChallenge(readRow(*st));
    } catch (const std::exception& e) {
        report(e);
    }
    return nullptr;
}

namespace {

// An error part way through is logged, and the rows read up to then are returned. `bind` may be
// left empty for a statement without parameters; it runs after the rewind and before the first
// step.
std::vector<std::shared_ptr<QuickChallenge>> readAll(Statement& statement,
                                                     const std::function<void(Statement&)>& bind = {}) {
    std::vector<std::shared_ptr<QuickChallenge>> out;
    try {
        Fresh st(statement);
        if (bind) bind(*st);
        while (st->step())
            out.push_back(toChallenge(readRow(*st)));
    } catch (const std::exception& e) {
        report(e);
    }
    return out;
}

// Separate bits, so that rules can be combined: the history query uses all three, 1 | 2 | 4 = 7.
enum Rules { winRule = 1, lossRule = 2, drawRule = 4 };

// Binds the statuses of the counting rules that the statement holds.
void bindRules(Statement& st, int rules) {
    if (rules & winRule) st.bind(":winner", QuickChallengePlayerStatus::winner);
    if (rules & lossRule) st.bind(":loser", QuickChallengePlayerStatus::loser);
    // The win and loss rules share this parameter, so either of them requires it; the draw rule
    // does not contain it.
    if (rules & (winRule | lossRule)) st.bind(":cancelled", QuickChallengePlayerStatus::cancelled);
    if (rules & drawRule) st.bind(":draw", QuickChallengePlayerStatus::draw);
}

}  // namespace

std::vector<std::shared_ptr<QuickChallenge>> QuickStore::retrieveMenu() {
    // Fetching the statement can throw before readAll is entered, out of reach of the try in
    // there, hence the one here.
    try {
        return readAll(_impl->get(Impl::selectMenu));
    } catch (const std::exception& e) {
        report(e);
        return {};
    }
}

// The 20 newest challenges that have left the hub as complete or cancelled; among equal start
// times the higher id comes first.
std::vector<std::shared_ptr<QuickChallenge>> QuickStore::retrieveHistoryLatestChallenges() {
    try {
        return readAll(_impl->get(Impl::selectLatest), [](Statement& st) {
            st.bind(":complete", QuickChallengeStatus::complete)
                .bind(":cancelled", QuickChallengeStatus::cancelled);
        });
    } catch (const std::exception& e) {
        report(e);
        return {};
    }
}

// The query picks friends by their rows outside the hub but counts all of their rows. A friend
// with a won challenge in the history and a drawn one still in the hub shows one win and one draw.
// It sets no order, so callers cannot rely on one.
std::vector<std::shared_ptr<QuickChallengeHistoryData>> QuickStore::retrieveHistory() {
    std::vector<std::shared_ptr<QuickChallengeHistoryData>> out;
    try {
        Fresh st(_impl->get(Impl::selectHistory));
        bindRules(*st, winRule | lossRule | drawRule);
        st->bind(":declined", QuickChallengeStatus::declined);
        while (st->step()) {
            auto h = std::make_shared<QuickChallengeHistoryData>();
            h->friendId = st->getText("friendId").value_or("");
            h->friendName = st->getText("friendName").value_or("");
            h->friendImage = st->getText("friendImage").value_or("");
            h->numWins = st->getInt32("numWins");
            h->numLoses = st->getInt32("numLoses");
            h->numDraws = st->getInt32("numDraws");
            out.push_back(std::move(h));
        }
    } catch (const std::exception& e) {
        report(e);
    }
    return out;
}

namespace {

// `rule` has to match the rule in the statement's text, since it decides which parameters are
// bound. A result of 0 can mean no matching rows or a failed query.
int countRows(Statement& statement, int rule) {
    try {
        Fresh st(statement);
        bindRules(*st, rule);
        if (st->step()) return st->getInt32("n");
    } catch (const std::exception& e) {
        report(e);
    }
    return 0;
}

}  // namespace

// Counts over the whole table, including rows without a friend id and friends that retrieveHistory
// does not list yet, so this can exceed the sum of that list's wins.
int QuickStore::getHistoryNumWins() {
    try {
        return countRows(_impl->get(Impl::countWins), winRule);
    } catch (const std::exception& e) {
        report(e);
        return 0;
    }
}

int QuickStore::getHistoryNumLoses() {
    try {
        return countRows(_impl->get(Impl::countLoses), lossRule);
    } catch (const std::exception& e) {
        report(e);
        return 0;
    }
}

int QuickStore::getHistoryNumDraws() {
    try {
        return countRows(_impl->get(Impl::countDraws), drawRule);
    } catch (const std::exception& e) {
        report(e);
        return 0;
    }
}

// Gives the marked row with the lowest id that is not in `parked`: with rows 3, 5 and 8 marked and
// 3 parked, the result is 5. Null means nothing is left to send, or that the read failed.
std::shared_ptr<QuickChallenge> QuickStore::retrieveSync(const std::vector<int>& parked) {
    try {
        Fresh st(_impl->get(Impl::selectSync));
        while (st->step()) {
            if (std::find(parked.begin(), parked.end(), st->getInt32("id")) != parked.end()) continue;
            return toChallenge(readRow(*st));
        }
    } catch (const std::exception& e) {
        report(e);
    }
    return nullptr;
}

bool QuickStore::hasChallenges() {
    try {
        Fresh st(_impl->get(Impl::selectAny));
        // A single row is enough, and hidden rows count too.
        return st->step();
    } catch (const std::exception& e) {
        report(e);
        return false;
    }
}

int QuickStore::getChallengeIDByServerID(int serverId) {
    try {
        Fresh st(_impl->get(Impl::selectIdByServerId));
        st->bind(":serverId", serverId);
        if (st->step()) {
            const int id = st->getInt32("id");
            // An id of 0 is treated like a missing row, so callers need to test for just one
            // value, -1.
            if (id != 0) return id;
        }
    } catch (const std::exception& e) {
        report(e);
    }
    return -1;
}

void QuickStore::facebookLoggedIn(const nativeExtensions::FBFriend& user) {
    // A login without an id is ignored. This also keeps the comparison below sound, because an
    // empty `stored` means that no user is known.
    if (user.id.empty()) return;
    const std::string type(FriendIdType::facebook);
    std::string stored;
    try {
        Fresh st(_impl->get(Impl::selectUser));
        st->bind(":type", type);
        if (st->step()) stored = st->getText("id").value_or("");
    } catch (const std::exception& e) {
        report(e);
    }
    // The same user logging in again keeps both the challenges and the sync time. With no user
    // remembered, or after a failed read, `stored` is empty and the steps below run.
    if (stored == user.id) return;
    // Each step runs even when the one before failed.
    try {
        // Deletes Facebook challenges whose user is someone else or has no id. Rows with another
        // youType, or with none, are not touched.
        Fresh st(_impl->get(Impl::deleteOtherUsers));
        st->bind(":type", type).bind(":id", user.id);
        st->run();
    } catch (const std::exception& e) {
        report(e);
    }
    try {
        if (!_settings) fail("no settings store: the last friend-challenge sync time stays");
        // The old time belongs to the previous user's challenges, so it goes back to 0.
        _settings->store(Id::friendChallengesLastSync, 0);
    } catch (const std::exception& e) {
        report(e);
    }
    // Remembers the new user last. If this write fails, the old id stays in the table and the next
    // login goes through the three steps again.
    try {
        Fresh st(_impl->get(Impl::replaceUser));
        st->bind(":type", type).bind(":id", user.id);
        st->run();
    } catch (const std::exception& e) {
        report(e);
    }
}

}  // namespace lobwick::data

/*
 * Fetches the daily challenges, exchanges scores with the server and keeps the readable parts of
 * each reply in the daily store. The JSON helpers are lenient about single fields, which fall back
 * to a default, but an entry without a valid match id is dropped with a warning while the rest of
 * the list goes on. At most one challenges request and one scores request run at a time, and calls
 * made meanwhile are ignored. Sending and querying scores share a slot and its handlers. Each
 * handler frees its slot before it dispatches, so a listener can start the next request.
 */
#include "data/services/DailyService.h"

#include "data/config/AppConfig.h"
#include "data/db/DailyStore.h"
#include "data/io/JsonRequest.h"
#include "data/services/StoreManager.h"
#include "data/utils/JsonInts.h"
#include "platform/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace lobwick::data {

namespace {

using nlohmann::json;

constexpr std::int32_t kMaxId = std::numeric_limits<std::int32_t>::max();

void warn(const std::string& message) {
    platform::log::warning("DailyService", message);
}

// The pointer leads into the given object, so it is valid only as long as the parsed reply is.
const json* member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string text(const json& object, const char* key) {
    const json* v = member(object, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

// Numbers written as strings are not converted: "1.5" in quotes gives unset, just like a missing
// key.
double real(const json& object, const char* key) {
    const json* v = member(object, key);
    return v && v->is_number() ? v->get<double>() : engine::PlayerConfig::unset;
}

// A whole number with any fraction dropped; 0 when it is none or beyond 32 bits.
int whole(const json& object, const char* key) {
    const double d = real(object, key);
    if (!std::isfinite(d)) return 0;
    // The range is checked before the cast, because casting a double that does not fit an int is
    // undefined. 12.9 gives 12, -3.7 gives -3 and 3e9 gives 0.
    const double t = std::trunc(d);
    if (t < std::numeric_limits<std::int32_t>::min() || t > kMaxId) return 0;
    return static_cast<int>(t);
}

// Red, green and blue in the low 24 bits; whatever lies above them is dropped.
std::uint32_t colour(const json& object, const char* key) {
    const json* v = member(object, key);
    if (!v || !v->is_number()) return 0;
    // Unsigned values are tested first because is_number_integer is true for them too, and those
    // above the signed range would not survive the signed read. 0xFF336699 keeps 0x336699.
    if (v->is_number_unsigned()) return static_cast<std::uint32_t>(v->get<std::uint64_t>() & 0xFFFFFF);
    if (v->is_number_integer()) return static_cast<std::uint32_t>(v->get<std::int64_t>() & 0xFFFFFF);
    const double d = std::trunc(v->get<double>());
    // The bound lies just under 2^63, about 9.22e18, so the cast below stays within 64 bits.
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(d) & 0xFFFFFF);
}

// Accepts the number 2 and strings that are wholly a 2, such as "2" or "2.0". The end check
// refuses "2x", and from_chars itself refuses a leading space.
bool isTwo(const json& object, const char* key) {
    const json* v = member(object, key);
    if (!v) return false;
    if (v->is_number()) return v->get<double>() == 2;
    if (!v->is_string()) return false;
    const std::string& s = v->get_ref<const std::string&>();
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    return ec == std::errc() && end == s.data() + s.size() && d == 2;
}

std::optional<Date> seconds(const json& object, const char* key) {
    const double d = real(object, key);
    // A value that is not finite gives no date instead of one computed from it.
    if (!std::isfinite(d)) return std::nullopt;
    return Date::fromSeconds(d);
}

// The id comes from the caller; none is read from the object. The flags need an exact word, so a
// missing or unknown "sex" or "handed" leaves them false.
std::shared_ptr<engine::PlayerConfig> readPlayer(const json& o, const std::string& id) {
    auto p = std::make_shared<engine::PlayerConfig>();
    p->id = id;
    p->shortName = text(o, "shortName");
    p->fullName = text(o, "fullName");
    p->female = text(o, "sex") == "female";
    p->leftHanded = text(o, "handed") == "left";
    p->twoHandedBackhand = isTwo(o, "backhandHands");
    p->runSpeed = real(o, "runSpeed");
    p->serveSpeed = real(o, "serveSpeed");
    p->smashSpeed = real(o, "smashSpeed");
    p->forehandSpeed = real(o, "forehandSpeed");
    p->backhandSpeed = real(o, "backhandSpeed");
    p->followThroughTime = real(o, "followThroughTime");
    p->reactionTime = real(o, "reactionTime");
    p->accuracy = whole(o, "accuracy");
    p->netApproachProbability = real(o, "netApproachProbability");
    p->shotPlacement = real(o, "shotPlacement");
    p->timingAccuracy = whole(o, "timingAccuracy");
    p->hairStyle = text(o, "hairStyle");
    p->headGear = text(o, "headGear");
    p->skinColour = colour(o, "skinColour");
    p->hairColour = colour(o, "hairColour");
    p->hatColour = colour(o, "hatColour");
    p->kitColour = colour(o, "kitColour");
    p->kitSecondaryColour = colour(o, "kitSecondaryColour");
    p->grunt = text(o, "grunt");
    return p;
}

std::optional<std::int32_t> matchId(const json& entry) {
    const json* v = member(entry, "matchId");
    return v ? intIn(*v, 1, kMaxId) : std::nullopt;
}

// The challenge an entry describes; none when it cannot be read.
std::optional<DailyMatchChallenge> readChallenge(const json& entry, std::size_t index) {
    // Messages name the entry by its place in the reply, since its match id may be the very thing
    // that is unreadable.
    const std::string at = "challenge " + std::to_string(index) + " skipped: ";
    if (!entry.is_object()) {
        warn(at + "not an object");
        return std::nullopt;
    }
    auto id = matchId(entry);
    if (!id) {
        warn(at + "no match id from 1 to " + std::to_string(kMaxId));
        return std::nullopt;
    }
    DailyMatchChallenge c;
    c.id = *id;
    c.theme = text(entry, "theme");
    c.startTime = seconds(entry, "startTime");
    c.endTime = seconds(entry, "endTime");
    // An absent or null player ends the reading early with a valid challenge. A player of any
    // other wrong type falls through to the next check and drops the entry.
    const json* player = member(entry, "player");
    // A coming day's entry names only its theme and its times.
    if (!player || player->is_null()) return c;
    const json* opponent = member(entry, "opponent");
    if (!player->is_object() || !opponent || !opponent->is_object()) {
        warn(at + "match " + std::to_string(*id) + " lacks a player or an opponent object");
        return std::nullopt;
    }
    c.title = text(entry, "title");
    c.description = text(entry, "description");
    c.venueId = text(entry, "venue");
    const json* sets = member(entry, "numberOfSets");
    const auto n = sets ? intIn(*sets, 1, 5) : std::nullopt;
    // Any other count leaves the match unplayable rather than starting a match the rules lack.
    c.numberOfSets = n && (*n == 1 || *n == 3 || *n == 5) ? *n : 0;
    // The challenge is still returned: a count of 4, for example, becomes 0 and is only warned
    // about.
    if (c.numberOfSets == 0) warn("challenge " + std::to_string(*id) + " has no playable number of sets");
    // Player ids are derived from the match, so match 57 gets "57player" and "57opponent" and two
    // challenges cannot share one.
    const std::string prefix = std::to_string(*id);
    c.player = readPlayer(*player, prefix + "player");
    c.opponent = readPlayer(*opponent, prefix + "opponent");
    return c;
}

// Only the match id is required. A missing position or total becomes 0, a missing region an empty
// string, and any state but "provisional" leaves the flag false.
std::optional<DailyMatchPosition> readPosition(const json& entry, std::size_t index) {
    const std::string at = "position " + std::to_string(index) + " skipped: ";
    if (!entry.is_object()) {
        warn(at + "not an object");
        return std::nullopt;
    }
    auto id = matchId(entry);
    if (!id) {
        warn(at + "no match id from 1 to " + std::to_string(kMaxId));
        return std::nullopt;
    }
    DailyMatchPosition p;
    p.id = std::to_string(*id);
    p.position = whole(entry, "position");
    p.total = whole(entry, "total");
    p.region = text(entry, "region");
    p.provisional = text(entry, "state") == "provisional";
    return p;
}

json side(const std::string& score, int sets, int games, int points) {
    return json{{"score", score}, {"sets", sets}, {"games", games}, {"points", points}};
}

// Not-a-number, as every result carries, is sent as null.
json coordinate(double v) {
    return std::isfinite(v) ? json(v) : json(nullptr);
}

json scoresBody(const std::vector<DailyMatchStats>& list) {
    // Starting from an explicit array makes an empty list go out as [] and not as null.
    json scores = json::array();
    for (const auto& s : list) {
        scores.push_back(json{
            {"matchId", s.id},
            {"geolocation",
             json{{"latitude", coordinate(s.latitude)}, {"longitude", coordinate(s.longitude)}}},
            {"player", side(s.playerScore, s.playerSets, s.playerGames, s.playerPoints)},
            {"opponent", side(s.opponentScore, s.opponentSets, s.opponentGames, s.opponentPoints)},
        });
    }
    return json{{"deviceId", AppConfig::deviceId}, {"scores", std::move(scores)}};
}

}  // namespace

DailyService::DailyService(StoreManager* storeManager) : _store(storeManager) {}
DailyService::~DailyService() = default;

// Null when the service has no store manager or the manager has no daily store. The reply handlers
// then keep nothing but still send their signals.
DailyStore* DailyService::dailyStore() const {
    return _store ? _store->dailyStore.get() : nullptr;
}

void DailyService::getChallenges() {
    // A second call during a running request gets no request of its own; the signal of the running
    // one serves both.
    if (_challengesRequest) return;
    _challengesRequest = std::make_unique<JsonRequest>();
    // Both listeners are attached before load, so even an immediate answer finds them.
    _challengesRequest->complete.add(this, &DailyService::onChallenges);
    _challengesRequest->failed.add(this, &DailyService::onChallengesFailed);
    _challengesRequest->load(AppConfig::challengesUrl(), "GET");
}

// Entries are handled one by one, so a bad one costs only itself, and the complete signal follows
// whatever the reply held. The moved-out request lives until the end of this method, as it is
// still in the middle of calling it.
void DailyService::onChallenges(const nlohmann::json& value) {
    // The request goes first, so a listener of the signal finds the slot free.
    auto done = std::move(_challengesRequest);
    if (value.is_array()) {
        DailyStore* store = dailyStore();
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto challenge = readChallenge(value[i], i);
            // The entry is read before the store is tested, so faulty entries are warned about
            // even without a store.
            if (!challenge || !store) continue;
            // Storing the challenge again must not touch a result or a forfeit.
            if (store->isMatchPlayed(challenge->id)) continue;
            store->storeMatch(*challenge);
        }
    } else if (!value.is_null()) {
        // A null reply counts as an empty one and passes silently; only other values that are not
        // lists get here.
        warn("the challenges reply is not a list");
    }
    challengesComplete.dispatch();
}

void DailyService::onChallengesFailed() {
    // Moving the request out frees the slot for listeners while its failure text can still be
    // read.
    auto done = std::move(_challengesRequest);
    if (done) platform::log::info("DailyService", "the challenges request failed: " + done->failure());
    challengesFailed.dispatch();
}

void DailyService::submitScore(const DailyMatchStats& stats) {
    submitScores({stats});
}

void DailyService::submitScores(const std::vector<DailyMatchStats>& list) {
    // The slot is shared, so a running query also turns a submission away. Nothing is queued and
    // no signal is sent for the call.
    if (_scoresRequest) return;
    startScores("PUT", scoresBody(list));
}

void DailyService::getScores(const std::vector<std::int32_t>& ids) {
    if (_scoresRequest) return;
    // Ids 12, 15 and 20 become "12,15,20"; the index test keeps a comma from leading.
    std::string joined;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i) joined += ',';
        joined += std::to_string(ids[i]);
    }
    startScores("GET", json{{"deviceId", AppConfig::deviceId}, {"matchIds", joined}});
}

// Callers must have found the slot free, because the assignment would destroy a request still
// running.
void DailyService::startScores(const std::string& method, const nlohmann::json& parameters) {
    _scoresRequest = std::make_unique<JsonRequest>();
    _scoresRequest->complete.add(this, &DailyService::onScores);
    _scoresRequest->failed.add(this, &DailyService::onScoresFailed);
    _scoresRequest->load(AppConfig::scoresUrl(), method, parameters);
}

// Answers to both the PUT and the GET arrive here. Listeners receive just the readable positions,
// which may be an empty list.
void DailyService::onScores(const nlohmann::json& value) {
    auto done = std::move(_scoresRequest);
    std::vector<DailyMatchPosition> list;
    if (value.is_array()) {
        DailyStore* store = dailyStore();
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto position = readPosition(value[i], i);
            if (!position) continue;
            // Stored before the move on the next line takes the position's contents away.
            if (store) store->storePosition(*position);
            list.push_back(std::move(*position));
        }
    } else if (!value.is_null()) {
        warn("the scores reply is not a list");
    }
    scoresComplete.dispatch(list);
}

void DailyService::onScoresFailed() {
    auto done = std::move(_scoresRequest);
    if (done) platform::log::info("DailyService", "the scores request failed: " + done->failure());
    scoresFailed.dispatch();
}

void DailyService::onDailyChallengeMatchFinished(const DailyMatchStats& stats) {
    // The result is stored locally first, so it is kept even when the submission is turned away or
    // fails.
    if (DailyStore* store = dailyStore()) store->storeResult(stats);
    submitScore(stats);
}

}  // namespace lobwick::data

/*
 * Carries friend challenges between the local store and the server, one request at a time. The
 * sync loop takes a waiting row from the store, sends it as a create or an update, records the
 * answer and comes back for the next row; when none is left it asks the social network who the
 * user is and fetches that user's challenges. The single request slot is shared by uploads and
 * fetches, and the syncing flag tells the end of a request whether to go on with the loop. Each
 * ending must free the slot before it notifies listeners or starts the next request.
 */
#include "data/services/QuickService.h"

#include "data/config/AppConfig.h"
#include "data/config/FriendIdType.h"
#include "data/config/Id.h"
#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/db/QuickStore.h"
#include "data/db/SettingsStore.h"
#include "data/io/JsonRequest.h"
#include "data/utils/JsonInts.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "nativeExtensions/network/NetworkStatus.h"
#include "platform/core/Log.h"
#include "platform/time/TimeSource.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace lobwick::data {

namespace {

using nativeExtensions::Facebook;
using nativeExtensions::NetworkStatus;
using nlohmann::json;

constexpr const char* kTag = "QuickService";

void warn(const std::string& message) {
    platform::log::warning(kTag, message);
}

void info(const std::string& message) {
    platform::log::info(kTag, message);
}

// --- what goes to the server ---

// Whole seconds of Unix time, the fraction cut; 0 for a challenge without a start.
std::int64_t unixSeconds(const std::optional<Date>& date) {
    if (!date || !std::isfinite(date->time)) return 0;
    // 1999 ms gives 1. Anything under 1000 ms gives 0, the same as no start at all. The upper
    // bound keeps the cast within 64 bits.
    const double s = std::trunc(date->time / 1000.0);
    if (s <= 0 || s > 9.2e15) return 0;
    return static_cast<std::int64_t>(s);
}

// The keys and words here are the ones readPlayer takes back, so the two must change together. The
// reader tests for "female", "left" and 2; any other value comes back as male, right-handed and
// one-handed.
json playerObject(const engine::PlayerConfig& p) {
    return json{
        {"id", p.id},
        {"shortName", p.shortName},
        {"fullName", p.fullName},
        {"sex", p.female ? "female" : "male"},
        {"handed", p.leftHanded ? "left" : "right"},
        {"backhandHands", p.twoHandedBackhand ? 2 : 1},
        {"runSpeed", p.runSpeed},
        {"serveSpeed", p.serveSpeed},
        {"smashSpeed", p.smashSpeed},
        {"forehandSpeed", p.forehandSpeed},
        {"backhandSpeed", p.backhandSpeed},
        {"followThroughTime", p.followThroughTime},
        {"reactionTime", p.reactionTime},
        {"accuracy", p.accuracy},
        {"netApproachProbability", p.netApproachProbability},
        {"shotPlacement", p.shotPlacement},
        {"timingAccuracy", p.timingAccuracy},
        {"hairStyle", p.hairStyle},
        {"headGear", p.headGear},
        {"skinColour", p.skinColour},
        {"hairColour", p.hairColour},
        {"hatColour", p.hatColour},
        {"kitColour", p.kitColour},
        {"kitSecondaryColour", p.kitSecondaryColour},
        {"grunt", p.grunt},
    };
}

json playerObject(const std::shared_ptr<engine::PlayerConfig>& p) {
    // A missing player is sent as a default one, so the object on the wire has the same keys
    // either way.
    return playerObject(p ? *p : engine::PlayerConfig{});
}

json characterObject(const QuickChallengePlayer& side) {
    // The racquet colours sit beside the player's own fields rather than in an object of their
    // own, and readSide looks for them there.
    json o = playerObject(side.character);
    o["racquetHighlightColour"] = side.racquetHighlightColour;
    o["racquetLowlightColour"] = side.racquetLowlightColour;
    return o;
}

json singleScore(const std::shared_ptr<QuickChallengeSingleScore>& s) {
    const QuickChallengeSingleScore v = s ? *s : QuickChallengeSingleScore{};
    return json{{"sets", v.sets}, {"games", v.games}, {"points", v.points}};
}

json scoreObject(const std::shared_ptr<QuickChallengeScore>& score) {
    return json{{"player", singleScore(score ? score->player : nullptr)},
                {"opponent", singleScore(score ? score->opponent : nullptr)}};
}

const QuickChallengePlayer& sideOf(const std::shared_ptr<QuickChallengePlayer>& side) {
    // One empty side shared by all callers, static because it is returned by reference. A caller
    // can then read the fields of a missing side without a null test.
    static const QuickChallengePlayer none;
    return side ? *side : none;
}

// The short form of a side, without character or score. Read back by readSide, it gives a side
// whose character and score are null.
json entry(const QuickChallengePlayer& side, std::string_view status) {
    return json{{"id", side.id},
                {"idType", side.idType},
                {"name", side.name},
                {"image", side.imageUrl},
                {"status", std::string(status)}};
}

json playedEntry(const QuickChallengePlayer& side, std::string_view status) {
    json e = entry(side, status);
    e["character"] = characterObject(side);
    e["score"] = scoreObject(side.score);
    return e;
}

json createBody(const QuickChallenge& c, json players) {
    return json{
        {"startTime", unixSeconds(c.startTime)},
        {"venue", c.venue},
        {"numberOfSets", c.numberOfSets},
        {"difficulty", c.difficulty},
        {"status", c.status},
        {"opponent", playerObject(c.opponent)},
        {"players", std::move(players)},
    };
}

// --- what comes back ---

// A bad fetched element: its reason goes to the log and the element is skipped.
struct BadElement : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const json* member(const json& object, const char* key) {
    // The pointer leads into the given object and lasts no longer than it. An absent key gives
    // null, but a key that holds a JSON null gives a valid pointer, which is why some callers also
    // test is_null.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A text as text, a whole number in decimal (an id may come as a number), anything else empty.
std::string text(const json& object, const char* key) {
    const json* v = member(object, key);
    if (!v) return {};
    if (v->is_string()) return v->get<std::string>();
    // Unsigned has to be tested first: the integer test is true for unsigned numbers as well, and
    // one above the signed 64-bit maximum would then be printed as negative.
    if (v->is_number_unsigned()) return std::to_string(v->get<std::uint64_t>());
    if (v->is_number_integer()) return std::to_string(v->get<std::int64_t>());
    return {};
}

double real(const json& object, const char* key) {
    const json* v = member(object, key);
    return v && v->is_number() ? v->get<double>() : engine::PlayerConfig::unset;
}

// A whole number with any fraction dropped; 0 when it is none or beyond 32 bits.
int whole(const json& object, const char* key) {
    const double d = real(object, key);
    if (!std::isfinite(d)) return 0;
    // 3.9 gives 3 and -3.9 gives -3. A number out of range, such as 3000000000, becomes 0 and is
    // not clamped to the nearest limit.
    const double t = std::trunc(d);
    if (t < std::numeric_limits<std::int32_t>::min() || t > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<int>(t);
}

// 0xRRGGBB with whatever sits above kept as sent, modulo 2^32.
std::uint32_t colour(const json& object, const char* key) {
    const json* v = member(object, key);
    if (!v || !v->is_number()) return 0;
    // The casts wrap: -1 becomes 0xFFFFFFFF and 4294967301 becomes 5.
    if (v->is_number_unsigned()) return static_cast<std::uint32_t>(v->get<std::uint64_t>());
    if (v->is_number_integer()) return static_cast<std::uint32_t>(v->get<std::int64_t>());
    // A fractional number goes through a signed 64-bit integer so that it wraps like the whole
    // ones. Converting a double that does not fit is undefined, hence the range test before the
    // cast.
    const double d = std::trunc(v->get<double>());
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(d));
}

std::shared_ptr<engine::PlayerConfig> readPlayer(const json& o, const char* what) {
    // Only a value that is not an object is refused. Inside it, a missing or mistyped field takes
    // its fallback from the helpers, so one odd field does not cost the whole challenge.
    if (!o.is_object()) throw BadElement(std::string(what) + " is not an object");
    auto p = std::make_shared<engine::PlayerConfig>();
    p->id = text(o, "id");
    p->shortName = text(o, "shortName");
    p->fullName = text(o, "fullName");
    p->female = text(o, "sex") == "female";
    p->leftHanded = text(o, "handed") == "left";
    const json* hands = member(o, "backhandHands");
    p->twoHandedBackhand = hands && hands->is_number() && hands->get<double>() == 2;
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

std::shared_ptr<QuickChallengeSingleScore> readSingleScore(const json& score, const char* key) {
    const json* side = member(score, key);
    // A score needs both of its sides as objects, otherwise the challenge is skipped. Missing
    // numbers within a side count as 0.
    if (!side || !side->is_object()) throw BadElement(std::string("a score has no \"") + key + "\" object");
    return std::make_shared<QuickChallengeSingleScore>(
        QuickChallengeSingleScore{whole(*side, "sets"), whole(*side, "games"), whole(*side, "points")});
}

std::shared_ptr<QuickChallengePlayer> readSide(const json& e) {
    if (!e.is_object()) throw BadElement("a player entry is not an object");
    auto side = std::make_shared<QuickChallengePlayer>();
    side->id = text(e, "id");
    side->idType = text(e, "idType");
    side->name = text(e, "name");
    side->imageUrl = text(e, "image");
    side->status = text(e, "status");
    const json* character = member(e, "character");
    // A score counts only beside the character it was played with.
    if (!character || character->is_null()) return side;
    side->character = readPlayer(*character, "a character");
    side->racquetHighlightColour = colour(*character, "racquetHighlightColour");
    side->racquetLowlightColour = colour(*character, "racquetLowlightColour");
    const json* score = member(e, "score");
    if (score && !score->is_null()) {
        if (!score->is_object()) throw BadElement("a score is not an object");
        auto s = std::make_shared<QuickChallengeScore>();
        s->player = readSingleScore(*score, "player");
        s->opponent = readSingleScore(*score, "opponent");
        side->score = std::move(s);
    }
    return side;
}

// One fetched challenge; throws BadElement when it cannot be read.
QuickChallenge readChallenge(const json& e, const std::string& id, const std::string& idType) {
    if (!e.is_object()) throw BadElement("not an object");
    const json* serverId = member(e, "challengeId");
    // The range starts at 1 because a server id of 0 marks a row the server does not know yet;
    // syncChallenges chooses between create and update by it.
    const auto sid = serverId ? intIn(*serverId, 1, std::numeric_limits<std::int32_t>::max()) : std::nullopt;
    if (!sid) throw BadElement("no challenge id from 1 to 2147483647");
    QuickChallenge c;
    c.serverId = *sid;
    c.status = text(e, "status");
    const double start = real(e, "startTime");
    // Without a usable number the start stays unset, and unixSeconds would send it as 0.
    if (std::isfinite(start)) c.startTime = Date::fromSeconds(start);
    c.venue = text(e, "venue");
    c.numberOfSets = whole(e, "numberOfSets");
    c.difficulty = whole(e, "difficulty");
    const json* opponent = member(e, "opponent");
    if (!opponent) throw BadElement("no opponent");
    c.opponent = readPlayer(*opponent, "the opponent");
    const json* players = member(e, "players");
    if (!players || !players->is_array()) throw BadElement("no list of players");
    for (const json& p : *players) {
        auto side = readSide(p);
        // Both the id and its type must match, since the same id may exist under another type.
        // Every other entry lands in friend_, and of several entries for one side the last stays.
        // With no match, you remains null and endFetch leaves the challenge out.
        if (side->id == id && side->idType == idType)
            c.you = std::move(side);
        else
            c.friend_ = std::move(side);
    }
    return c;
}

// "X-Server-Time" as whole seconds; none when it is missing, empty, no number or not above 0.
std::optional<std::int64_t> serverTime(const std::optional<std::string>& header) {
    if (!header) return std::nullopt;
    const std::string& s = *header;
    std::size_t a = s.find_first_not_of(" \t");
    std::size_t b = s.find_last_not_of(" \t");
    if (a == std::string::npos) return std::nullopt;
    double d = 0;
    // The blanks are trimmed beforehand because from_chars does not skip them, and the parse must
    // end exactly at the last character kept. " 1700000000.9 " gives 1700000000, while "12abc"
    // gives none.
    auto [end, ec] = std::from_chars(s.data() + a, s.data() + b + 1, d);
    if (ec != std::errc() || end != s.data() + b + 1 || !std::isfinite(d)) return std::nullopt;
    d = std::trunc(d);
    if (d < 1 || d > 9.2e15) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// The status of a failure the request layer reports as "status N"; 0 for any other failure.
int failedStatus(const std::string& failure) {
    constexpr std::string_view prefix = "status ";
    // "status 404" gives 404. "status " and "status 404x" give 0, because digits must follow the
    // prefix and fill the rest of the text.
    if (failure.compare(0, prefix.size(), prefix) != 0) return 0;
    int status = 0;
    const char* first = failure.data() + prefix.size();
    auto [end, ec] = std::from_chars(first, failure.data() + failure.size(), status);
    return ec == std::errc() && end == failure.data() + failure.size() ? status : 0;
}

// A client error that sending again cannot mend (a time-out and a rate limit can be mended).
bool rejectedForGood(int status) {
    // 404 is final; 408, 429 and 503 are not. The 0 that failedStatus gives for other failures is
    // not final either, so a lost connection does not hold a row back.
    return status >= 400 && status < 500 && status != 408 && status != 429;
}

bool isForfeit(const std::string& status) {
    return status == QuickChallengeStatus::cancelled || status == QuickChallengeStatus::declined;
}

}  // namespace

QuickService::QuickService(QuickStore* store, SettingsStore* settingsStore)
    : _store(store), _settings(settingsStore) {}

QuickService::~QuickService() {
    // The checks were started for this service alone.
    if (_networkWait.connected()) NetworkStatus::stopCheckingForConnection();
}

// Besides telling the caller to give up, a busy slot turns the loop on: when the running request
// ends well, it calls syncChallenges, which finds the refused row in the store again or, with no
// rows left, gets back to the fetch.
bool QuickService::slotBusy() {
    if (!_challengeRequest) return false;
    _syncing = true;
    return true;
}

// --- the sync loop ---

void QuickService::syncChallenges() {
    if (!AppConfig::IsFriendsChallengeEnabled) return;
    auto row = _store ? _store->retrieveSync(_parked) : nullptr;
    if (!row) {
        // Turned off before the closing fetch. Were it still on, the end of the fetch would start
        // the loop again, find no row and ask for another fetch.
        _syncing = false;
        waitForUser({});
        return;
    }
    _syncing = true;
    // The server id picks the method and the status picks the body. Row 42 on the server,
    // declined, is a PUT with a bare entry; the same row played is a PUT with character and score.
    // A row without a server id is a POST, with bare entries when it was cancelled and with your
    // character and score otherwise.
    const bool known = row->serverId != 0;
    if (known && isForfeit(row->status))
        forfeitChallenge(*row);
    else if (known)
        secondPlayerPlayedChallenge(*row);
    else if (row->status == QuickChallengeStatus::cancelled)
        forfeitBeforeIssueChallenge(*row);
    else
        firstPlayerPlayedChallenge(*row);
}

void QuickService::fetchForUser(bool untilRecord, std::function<void(const std::string&)> onRecord) {
    // A new request of this kind replaces the one still waiting, so repeated calls do not pile up
    // callbacks. Plain waits are left alone.
    if (untilRecord) std::erase_if(_userWaits, [](const UserWait& w) { return w.untilRecord; });
    waitForUser({untilRecord, std::move(onRecord)});
}

void QuickService::waitForUser(UserWait wait) {
    // The wait is queued and the listeners are connected before the user is asked for, so an
    // answer that comes during the call still finds them.
    _userWaits.push_back(std::move(wait));
    // One pair of listeners, however many waits share the answer.
    if (_userInfo.size() == 0) {
        _userInfo += Facebook::userInfoLoadComplete.add(this, &QuickService::onUserInfo);
        _userInfo += Facebook::userInfoLoadFailed.add(this, &QuickService::onUserInfoFailed);
    }
    Facebook::getUserInfo("me");
}

void QuickService::onUserInfo(const nativeExtensions::FBFriend& user) {
    // Listeners and waits are taken off first, so a callback below may ask for the user again and
    // gets a fresh pair of listeners and a list of its own. An answer without an id ends the waits
    // of both kinds, without calling back.
    _userInfo.clear();
    auto waits = std::move(_userWaits);
    _userWaits.clear();
    if (user.id.empty()) {
        info("the social network named no user: nothing is fetched");
        return;
    }
    // The fetch is begun before the callbacks run, so they find it already under way unless the
    // slot was busy or the last fetch was too recent.
    getChallenges(user.id, std::string(FriendIdType::facebook));
    for (auto& w : waits)
        if (w.onRecord) w.onRecord(user.id);
}

void QuickService::onUserInfoFailed() {
    // Waits marked untilRecord outlive a failure. As long as one is left the listeners stay
    // connected, and the next answer to any request for the user serves it; nothing here asks
    // again.
    std::erase_if(_userWaits, [](const UserWait& w) { return !w.untilRecord; });
    if (_userWaits.empty()) _userInfo.clear();
    info("the social network could not name the user: nothing is fetched");
}

// --- the requests ---

void QuickService::firstPlayerPlayedChallenge(const QuickChallenge& c) {
    if (slotBusy()) return;
    json you = playedEntry(sideOf(c.you), QuickChallengePlayerStatus::played);
    // The local id goes along on your side alone. The friend has not played yet and is sent as a
    // bare entry with the status challenged.
    you["matchId"] = c.id;
    json players =
        json::array({std::move(you), entry(sideOf(c.friend_), QuickChallengePlayerStatus::challenged)});
    upload(Kind::create, c, AppConfig::quickChallengeUrl(), "POST", createBody(c, std::move(players)));
}

void QuickService::forfeitBeforeIssueChallenge(const QuickChallenge& c) {
    if (slotBusy()) return;
    // Nothing was played, so both sides go without character and score, each with the status
    // stored for it. It is still a create, because the server has no id for this challenge.
    const auto& you = sideOf(c.you);
    const auto& other = sideOf(c.friend_);
    json players = json::array({entry(you, you.status), entry(other, other.status)});
    upload(Kind::create, c, AppConfig::quickChallengeUrl(), "POST", createBody(c, std::move(players)));
}

void QuickService::secondPlayerPlayedChallenge(const QuickChallenge& c) {
    if (slotBusy()) return;
    const auto& you = sideOf(c.you);
    // An update carries your side only; the friend's side is not part of the body.
    json body{{"status", c.status}, {"players", json::array({playedEntry(you, you.status)})}};
    upload(Kind::update, c, AppConfig::quickChallengeUrl() + "/" + std::to_string(c.serverId), "PUT", body);
}

void QuickService::forfeitChallenge(const QuickChallenge& c) {
    if (slotBusy()) return;
    const auto& you = sideOf(c.you);
    json body{{"status", c.status}, {"players", json::array({entry(you, you.status)})}};
    upload(Kind::update, c, AppConfig::quickChallengeUrl() + "/" + std::to_string(c.serverId), "PUT", body);
}

void QuickService::upload(Kind kind, const QuickChallenge& c, const std::string& url,
                          const std::string& method, const nlohmann::json& body) {
    _requestChallengeId = c.id;
    // A copy of the row as it was sent, kept because the row may change while the request runs.
    // The store gets it back with the answer.
    _sent = c;
    start(kind, url, method, body);
}

void QuickService::getChallenges(const std::string& id, const std::string& idType) {
    if (slotBusy()) return;
    // Monotonic time, so setting the device clock neither blocks a fetch nor lets one through
    // early.
    const auto now = static_cast<std::int64_t>(std::floor(platform::monotonicMs()));
    // Too soon after the last fetch, the request is dropped. A loop that was turned on meanwhile
    // goes on with its rows; when the loop itself came here for its closing fetch the flag is
    // already off, so the two do not call each other without end.
    if (_getChallengesTime && now - *_getChallengesTime < fetchIntervalMs) {
        if (_syncing) syncChallenges();
        return;
    }
    // Noted at the start of the fetch, so one that fails counts towards the interval too.
    _getChallengesTime = now;
    const double last = _settings ? _settings->retrieve(Id::friendChallengesLastSync) : 0;
    // A stored time that is missing or unusable becomes 0, which asks from the beginning. The id
    // and type sent are kept below, since readChallenge needs them to tell which side is the
    // user's.
    const std::int64_t since =
        std::isfinite(last) && last >= 1 && last < 9.2e15 ? static_cast<std::int64_t>(last) : 0;
    _idSent = id;
    _idTypeSent = idType;
    _requestChallengeId = 0;
    _sent.reset();
    start(Kind::fetch, AppConfig::quickChallengesUrl(), "GET",
          json{{"id", id}, {"type", idType}, {"since", since}});
}

// Callers check slotBusy first, because the assignment here would destroy a request still running.
// The listeners are connected before load so that an ending during the call is heard.
void QuickService::start(Kind kind, const std::string& url, const std::string& method,
                         const nlohmann::json& body) {
    _kind = kind;
    _challengeRequest = std::make_unique<JsonRequest>();
    _requestListeners.clear();
    _requestListeners += _challengeRequest->complete.add(this, &QuickService::onComplete);
    _requestListeners += _challengeRequest->failed.add(this, &QuickService::onFailed);
    _challengeRequest->load(url, method, body);
}

// Empties the slot and hands the request to the caller, which holds it until its handler returns:
// the handler runs inside a signal of that very request, so destroying it here would pull the
// signal away from under its own dispatch. The challenge id and the sent copy are reset too, so
// they must be read before.
std::unique_ptr<JsonRequest> QuickService::takeRequest() {
    _requestListeners.clear();
    _requestChallengeId = 0;
    _sent.reset();
    return std::move(_challengeRequest);
}

void QuickService::onComplete(const nlohmann::json& value) {
    // Leaving the request's signals first: whatever a listener below does, this request has
    // no second ending.
    _requestListeners.clear();
    switch (_kind) {
        case Kind::create:
            return endCreate(value);
        case Kind::update:
            return endUpdate();
        case Kind::fetch:
            return endFetch(value);
    }
}

void QuickService::endCreate(const nlohmann::json& value) {
    const json* id = value.is_object() ? member(value, "challengeId") : nullptr;
    const auto serverId = id ? intIn(*id, 1, std::numeric_limits<std::int32_t>::max()) : std::nullopt;
    if (!serverId) {
        // Sending it again at once would only ask the same question: the loop stops and the row
        // stays marked for its next start.
        return fail("the create of challenge " + std::to_string(_requestChallengeId) +
                        " was answered without a challenge id",
                    false);
    }
    if (_store) _store->pushToServerComplete(_requestChallengeId, *serverId, _sent ? &*_sent : nullptr);
    // The slot is freed before the dispatch and the next round; with the request still in it,
    // syncChallenges would find the slot busy and send nothing.
    auto done = takeRequest();
    challengeComplete.dispatch();
    if (_syncing) syncChallenges();
}

void QuickService::endUpdate() {
    // The reply to an update is not looked at, and 0 stands for no new server id.
    if (_store) _store->pushToServerComplete(_requestChallengeId, 0, _sent ? &*_sent : nullptr);
    auto done = takeRequest();
    challengeComplete.dispatch();
    if (_syncing) syncChallenges();
}

void QuickService::endFetch(const nlohmann::json& value) {
    // Three replies are told apart: a list is merged, even an empty one, and announced with
    // dataUpdated; null is passed over silently; anything else is logged. All three end as a
    // completed fetch.
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Caught per element, so one bad challenge does not stop those after it from being
            // merged.
            try {
                QuickChallenge c = readChallenge(value[i], _idSent, _idTypeSent);
                if (!c.you) {
                    info("fetched challenge " + std::to_string(c.serverId) + " has no side of this user");
                    continue;
                }
                if (_store) _store->updateFromServer(c);
            } catch (const std::exception& e) {
                warn("fetched challenge " + std::to_string(i) + " skipped: " + e.what());
            }
        }
        // The header belongs to the request, so it has to be read before takeRequest gives the
        // request away. The time stored here is the "since" of the next fetch.
        const auto header =
            _challengeRequest ? _challengeRequest->getResponseHeader("X-Server-Time") : std::nullopt;
        if (auto time = serverTime(header)) {
            if (_settings) _settings->store(Id::friendChallengesLastSync, static_cast<double>(*time));
        } else {
            info("the fetch carried no usable X-Server-Time: the next fetch asks from the same time");
        }
        dataUpdated.dispatch();
    } else if (!value.is_null()) {
        warn("the challenges reply is not a list: nothing is merged");
    }
    auto done = takeRequest();
    challengeComplete.dispatch();
    localChallengesUpdateComplete.dispatch();
    if (_syncing) syncChallenges();
}

void QuickService::onFailed() {
    // Read while the request still sits in the slot, as fail takes it out. An upload failing with
    // "status 404" is held back and the loop goes on; "status 503", or any failed fetch, stops the
    // loop.
    const std::string why = _challengeRequest ? _challengeRequest->failure() : std::string();
    const bool upload = _kind != Kind::fetch && _requestChallengeId != 0;
    fail(
        "the " +
            std::string(_kind == Kind::fetch ? "fetch"
                                             : "upload of challenge " + std::to_string(_requestChallengeId)) +
            " failed: " + why,
        upload && rejectedForGood(failedStatus(why)));
}

void QuickService::fail(const std::string& why, bool rejectedForGood) {
    // Copied because takeRequest sets the member to 0.
    const int id = _requestChallengeId;
    auto done = takeRequest();
    if (rejectedForGood) {
        // Sending it again would be refused again: the rows after it go on, and it waits for
        // the next run.
        warn(why + "; challenge " + std::to_string(id) + " is held back until the next run");
        // The id must be in the list before the loop goes on, since syncChallenges hands that list
        // to the store when it asks for the next row.
        if (std::find(_parked.begin(), _parked.end(), id) == _parked.end()) _parked.push_back(id);
        challengeFailed.dispatch();
        localChallengesUpdateFailed.dispatch();
        if (_syncing) syncChallenges();
        return;
    }
    info(why);
    challengeFailed.dispatch();
    _syncing = false;
    // Offline, the service waits for the network and syncs again by itself. With a connection, the
    // fault lies elsewhere and the loop rests until syncChallenges is next called. The test on the
    // wait keeps a second failure from adding a second listener.
    if (!NetworkStatus::hasConnection()) {
        if (!_networkWait.connected())
            _networkWait =
                NetworkStatus::networkStatusChanged.add(this, &QuickService::onNetworkStatusChanged);
        NetworkStatus::startCheckingForConnection(networkCheckSeconds);
    }
    localChallengesUpdateFailed.dispatch();
}

// The new state is not examined. The wait is taken down before syncing, so if the sync fails while
// still offline, fail can set it up again.
void QuickService::onNetworkStatusChanged(bool) {
    NetworkStatus::stopCheckingForConnection();
    _networkWait.disconnect();
    syncChallenges();
}

}  // namespace lobwick::data

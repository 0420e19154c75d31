/*
 * Plays the native side of the game service on the desktop: `call` receives the wrapper's methods
 * and answers them from `scenario`, either directly or by a delayed status message. A sign-in sets
 * `_signedIn`, which gates the reports, loads and views. A load parks its result in `_stored` and
 * sends the key; the wrapper hands that key back through the matching "GC_getStored..." method,
 * and the result leaves the map. `configure` changes the scenario but not the signed-in state or
 * the parked results.
 */
#include "nativeExtensions/gameCenter/DesktopGameCenter.h"

#include <algorithm>
#include <utility>

#include "nativeExtensions/gameCenter/GCLeaderboardPlayerScope.h"
#include "nativeExtensions/gameCenter/GCValues.h"

namespace lobwick::nativeExtensions {

using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeValue;

namespace {

// An index past the end gives a shared none value instead of reading outside the list, so callers
// may pass fewer arguments.
const NativeValue& arg(const NativeArgs& args, std::size_t i) {
    static const NativeValue none;
    return i < args.size() ? args[i] : none;
}

std::string textArg(const NativeArgs& args, std::size_t i) {
    const std::string* t = arg(args, i).asText();
    return t ? *t : std::string();
}

std::int32_t wholeArg(const NativeArgs& args, std::size_t i, std::int32_t otherwise) {
    return arg(args, i).asInt32().value_or(otherwise);
}

bool isView(const std::string& method) {
    return method == "GC_showStandardLeaderboard" || method == "GC_showStandardLeaderboardWithCategory" ||
           method == "GC_showStandardLeaderboardWithTimescope" ||
           method == "GC_showStandardLeaderboardWithCategoryAndTimescope" ||
           method == "GC_showStandardAchievements";
}

// The stored-result method of each load, by the name its messages carry.
const std::map<std::string, std::string>& storedMethods() {
    // The names on the left are the ones `call` hands to `load`, and they also start the keys:
    // "Friends" gives "LoadFriendsComplete" and a key such as "Friends-1". Both places must use
    // the same name.
    static const std::map<std::string, std::string> methods{
        {"Friends", "GC_getStoredPlayers"},
        {"LocalPlayerScore", "GC_getStoredLocalPlayerScore"},
        {"Leaderboard", "GC_getStoredLeaderboard"},
        {"Achievements", "GC_getStoredAchievements"},
    };
    return methods;
}

// Writes `out` only on a match, so an unknown word leaves the setting as it was.
bool readOutcome(const nlohmann::json& v, const char* yes, const char* no, DesktopGameCenter::Outcome& out) {
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (s == yes)
        out = DesktopGameCenter::Outcome::yes;
    else if (s == no)
        out = DesktopGameCenter::Outcome::no;
    else if (s == "none")
        out = DesktopGameCenter::Outcome::none;
    else
        return false;
    return true;
}

std::optional<GCLocalPlayer> readPlayer(const nlohmann::json& v) {
    if (!v.is_object() || !v.contains("id") || !v["id"].is_string()) return std::nullopt;
    GCLocalPlayer p{v["id"].get<std::string>(), ""};
    // The alias may be left out and stays empty, but one that is present and not text rejects the
    // whole player.
    if (v.contains("alias")) {
        if (!v["alias"].is_string()) return std::nullopt;
        p.alias = v["alias"].get<std::string>();
    }
    return p;
}

std::optional<std::vector<GCAchievement>> readAchievements(const nlohmann::json& v) {
    if (!v.is_array()) return std::nullopt;
    std::vector<GCAchievement> list;
    for (const auto& a : v) {
        // One bad element rejects the whole list, so a half-read list never replaces the
        // scenario's. Whole numbers pass as well: 1 becomes 1.0.
        if (!a.is_object() || !a.contains("id") || !a["id"].is_string() || !a.contains("value") ||
            !a["value"].is_number())
            return std::nullopt;
        list.push_back({a["id"].get<std::string>(), a["value"].get<double>()});
    }
    return list;
}

}  // namespace

DesktopGameCenter::DesktopGameCenter(std::filesystem::path storageDir) : _storageDir(std::move(storageDir)) {}

void DesktopGameCenter::send(const ExtensionContext& context, const std::string& level,
                             const std::string& code) {
    sendStatus(context, level, code, std::max(0.0, scenario.delayMs) / 1000.0);
}

void DesktopGameCenter::load(const ExtensionContext& context, const std::string& what, NativeValue result) {
    if (scenario.load == Outcome::none) return;
    if (scenario.load == Outcome::no) {
        send(context, "Load" + what + "Failed");
        return;
    }
    // One counter serves every kind of load: a friends load followed by a leaderboard load gives
    // "Friends-1" and "Leaderboard-2". The result is stored before the message that names its key
    // goes out.
    const std::string key = what + "-" + std::to_string(_nextKey++);
    _stored[key] = std::move(result);
    send(context, "Load" + what + "Complete", key);
}

NativeValue DesktopGameCenter::takeStored(const NativeArgs& args) {
    auto it = _stored.find(textArg(args, 0));
    if (it == _stored.end()) return {};
    NativeValue result = std::move(it->second);
    _stored.erase(it);
    return result;
}

NativeValue DesktopGameCenter::call(const ExtensionContext& context, const std::string& method,
                                    const NativeArgs& args) {
    if (method == "GC_isSupported") return scenario.supported;
    if (method == "GC_authenticateLocalPlayer") {
        // No answer also means no change: an earlier sign-in stays in force.
        if (scenario.signIn == Outcome::none) return {};
        // The state changes at once while the message waits for the delay, so a request made right
        // after an accepted sign-in already passes the check below. A refusal ends an earlier
        // sign-in.
        _signedIn = scenario.signIn == Outcome::yes;
        send(context, _signedIn ? "LocalPlayerAuthenticated" : "LocalPlayerNotAuthenticated");
        return {};
    }
    if (method == "GC_getLocalPlayer")
        return _signedIn && scenario.localPlayer ? gcValues::toNative(*scenario.localPlayer) : NativeValue();

    for (const auto& [what, stored] : storedMethods()) {
        if (method != stored) continue;
        // A key of another load is not this method's result.
        const std::string key = textArg(args, 0);
        // The prefix tells the loads apart: "Leaderboard-2" given to "GC_getStoredPlayers" answers
        // none and stays stored for its own method.
        if (key.rfind(what + "-", 0) != 0) return {};
        return takeStored(args);
    }

    // Names outside this list answer none and send nothing. A name added here also needs its own
    // branch below, since whatever passes the other branches ends up in the leaderboard code.
    const bool request = method == "GC_reportScore" || method == "GC_reportAchievement" || isView(method) ||
                         method == "GC_getLocalPlayerFriends" || method == "GC_getLocalPlayerScore" ||
                         method == "GC_getLeaderboard" || method == "GC_getAchievements";
    if (!request) return {};
    if (!_signedIn) {
        send(context, "NotAuthenticated");
        return {};
    }
    if (method == "GC_reportScore" || method == "GC_reportAchievement") {
        const bool score = method == "GC_reportScore";
        if (scenario.report != Outcome::none)
            send(context, scenario.report == Outcome::yes
                              ? (score ? "ScoreReported" : "AchievementReported")
                              : (score ? "ScoreNotReported" : "AchievementNotReported"));
        return {};
    }
    if (isView(method)) {
        send(context, "GameCenterViewRemoved");
        return {};
    }
    if (method == "GC_getAchievements") {
        // Achievements set to none still send the complete message; the wrapper then reads no list
        // from the stored value and reports the load as failed.
        load(context, "Achievements",
             scenario.achievements ? gcValues::toNative(*scenario.achievements) : NativeValue());
        return {};
    }
    if (method == "GC_getLocalPlayerFriends") {
        load(context, "Friends", scenario.friends ? gcValues::toNative(*scenario.friends) : NativeValue());
        return {};
    }

    // A leaderboard: the scores of its category, best first, ranked from 1; the friends' scope
    // keeps friends and the local player.
    const std::string category = textArg(args, 0);
    GCLeaderboard board;
    board.playerScope = wholeArg(args, 1, GCLeaderboardPlayerScope::global);
    // Without an argument the scope is all-time. It is only copied into the board; the scores are
    // not filtered by it.
    board.timeScope = wholeArg(args, 2, 2);
    board.category = category;
    board.title = category;
    const std::string self = scenario.localPlayer ? scenario.localPlayer->id : std::string();
    std::vector<GCScore> ranked;
    for (const GCScore& s : scenario.scores) {
        if (s.category != category) continue;
        const bool mine = s.player && s.player->id == self;
        if (board.playerScope == GCLeaderboardPlayerScope::friends && !mine &&
            !(s.player && s.player->isFriend))
            continue;
        ranked.push_back(s);
    }
    // Stable, so equal values keep their scenario order and still get ranks of their own: 50, 80,
    // 80 become 80, 80, 50 with ranks 1, 2 and 3.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const GCScore& a, const GCScore& b) { return a.value > b.value; });
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        ranked[i].rank = static_cast<std::int32_t>(i + 1);
        if (ranked[i].player && ranked[i].player->id == self) board.localPlayerScore = ranked[i];
    }
    board.rangeMax = static_cast<std::int32_t>(ranked.size());
    if (method == "GC_getLeaderboard") {
        board.rangeStart = std::max(1, wholeArg(args, 3, 1));
        board.rangeLength = std::max(0, wholeArg(args, 4, 25));
        // Start 3 and length 2 keep ranks 3 and 4; rank 5 gives 5 - 3 = 2, which is not below 2.
        // Subtracting avoids the overflow that adding a large start and length could cause.
        for (const GCScore& s : ranked)
            if (s.rank >= board.rangeStart && s.rank - board.rangeStart < board.rangeLength)
                board.scores.push_back(s);
        load(context, "Leaderboard", gcValues::toNative(board));
    } else {
        // The score load answers with a board too, but its list stays empty: the entry travels in
        // `localPlayerScore`. The range is that single rank, or 0 and 0 without an entry.
        board.rangeStart = board.localPlayerScore ? board.localPlayerScore->rank : 0;
        board.rangeLength = board.localPlayerScore ? 1 : 0;
        load(context, "LocalPlayerScore", gcValues::toNative(board));
    }
    return {};
}

bool DesktopGameCenter::configure(const nlohmann::json& section, std::string& why) {
    if (!section.is_object()) {
        why = "the gameCenter section is not an object";
        return false;
    }
    // Good settings take effect even when others are bad, and the bad ones are reported together:
    // {"load": "fail", "delayMs": -5} changes `load`, keeps the old delay and returns false.
    std::vector<std::string> bad;
    for (const auto& [key, v] : section.items()) {
        if (key == "supported") {
            if (v.is_boolean())
                scenario.supported = v.get<bool>();
            else
                bad.push_back("\"supported\" is not true or false");
        } else if (key == "signIn") {
            if (!readOutcome(v, "accept", "refuse", scenario.signIn))
                bad.push_back("\"signIn\" is not \"accept\", \"refuse\" or \"none\"");
        } else if (key == "load") {
            if (!readOutcome(v, "complete", "fail", scenario.load))
                bad.push_back("\"load\" is not \"complete\", \"fail\" or \"none\"");
        } else if (key == "report") {
            if (!readOutcome(v, "complete", "fail", scenario.report))
                bad.push_back("\"report\" is not \"complete\", \"fail\" or \"none\"");
        } else if (key == "localPlayer") {
            if (v.is_null())
                scenario.localPlayer.reset();
            else if (auto p = readPlayer(v))
                scenario.localPlayer = *p;
            else
                bad.push_back("\"localPlayer\" is not null or an object with a text \"id\" and \"alias\"");
        } else if (key == "achievements") {
            if (v.is_null())
                scenario.achievements.reset();
            else if (auto list = readAchievements(v))
                scenario.achievements = std::move(*list);
            else
                bad.push_back("\"achievements\" is not null or a list of {\"id\": text, \"value\": number}");
        } else if (key == "delayMs") {
            if (v.is_number() && v.get<double>() >= 0)
                scenario.delayMs = v.get<double>();
            else
                bad.push_back("\"delayMs\" is not a number of 0 or more");
        } else {
            bad.push_back("unknown key \"" + key + "\"");
        }
    }
    if (bad.empty()) return true;
    // Cleared to drop the caller's old text, and because an empty `why` tells the loop to leave
    // out the first separator.
    why.clear();
    for (const std::string& b : bad)
        why += (why.empty() ? "" : "; ") + b;
    return false;
}

}  // namespace lobwick::nativeExtensions

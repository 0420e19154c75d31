/*
 * Static wrapper that turns calls into native method calls and the native side's status messages
 * into signals. A request passes the guards for support, a sign-in answer and a signed-in player,
 * then goes through `call`; its answer arrives in `onStatus`, which where needed updates the
 * shared `State` or fetches a stored result before it dispatches. A sign-in must therefore have
 * been accepted before requests are made, or they throw. `dispose` closes the context but keeps
 * the answers held so far, while `reset` discards the state as well.
 */
#include "nativeExtensions/gameCenter/GameCenter.h"

#include <memory>
#include <utility>

#include "nativeExtensions/gameCenter/GCValues.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/NativeBridge.h"

namespace lobwick::nativeExtensions {

using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeBridge;
using platform::native::NativeValue;
using platform::native::StatusEvent;

// The signals live outside `State`, so replacing the state does not drop their listeners;
// `removeAllListeners` has to do that.
GCSignal0 GameCenter::localPlayerAuthenticated;
GCSignal0 GameCenter::localPlayerNotAuthenticated;
GCSignal1<std::vector<GCPlayer>> GameCenter::localPlayerFriendsLoadComplete;
GCSignal0 GameCenter::localPlayerFriendsLoadFailed;
GCSignal1<GCLeaderboard> GameCenter::leaderboardLoadComplete;
GCSignal0 GameCenter::leaderboardLoadFailed;
GCSignal1<GCLeaderboard> GameCenter::localPlayerScoreLoadComplete;
GCSignal0 GameCenter::localPlayerScoreLoadFailed;
GCSignal0 GameCenter::localPlayerScoreReported;
GCSignal0 GameCenter::localPlayerScoreReportFailed;
GCSignal0 GameCenter::localPlayerAchievementReported;
GCSignal0 GameCenter::localPlayerAchievementReportFailed;
GCSignal1<std::vector<GCAchievement>> GameCenter::achievementsLoadComplete;
GCSignal0 GameCenter::achievementsLoadFailed;
GCSignal0 GameCenter::gameCenterViewRemoved;

namespace {

// The wrapper's static state. Without a native side (`native` false) only the signals exist:
// nothing opens, support reads false, and so every guard fails with the first text.
struct State {
    bool native = false;
    bool isAuthenticating = false;
    bool supportAsked = false;
    bool supported = false;
    bool answered = false;
    bool authenticated = false;
    bool playerFetched = false;
    std::optional<GCLocalPlayer> player;
    bool opened = false;
    std::shared_ptr<ExtensionContext> context;
    platform::ScopedConnection status;
};

std::shared_ptr<State>& current() {
    static std::shared_ptr<State> state;
    return state;
}

State& state() {
    std::shared_ptr<State>& s = current();
    if (!s) {
        s = std::make_shared<State>();
        // Looked up once per state, so a side that appears later is noticed only after a `reset`.
        s->native = NativeBridge::main().side(GameCenter::extensionId) != nullptr;
    }
    return *s;
}

// Closed (after dispose, or when the side could not open a context): nothing is sent.
NativeValue call(State& s, const std::string& method, NativeArgs args = {}) {
    if (!s.context) return {};
    // The copy keeps the context alive until the call returns, even if something run by the call
    // disposes the wrapper and clears `s.context`.
    std::shared_ptr<ExtensionContext> keep = s.context;
    return keep->call(method, std::move(args));
}

void requireSupported() {
    if (!GameCenter::isSupported()) throw GameCenterError(GameCenter::notSupportedText);
}

// The guards build on each other, so the thrown text names the first condition that fails: after a
// refused sign-in this one passes and `requireAuthenticated` throws.
void requireAnswered() {
    requireSupported();
    if (!state().answered) throw GameCenterError(GameCenter::notAnsweredText);
}

void requireAuthenticated() {
    requireAnswered();
    if (!state().authenticated) throw GameCenterError(GameCenter::notAuthenticatedText);
}

// Every request behind the authenticated guard: dropped without a word when the native side
// knows no local player.
void request(const std::string& method, NativeArgs args = {}) {
    requireAuthenticated();
    // At the first use after a sign-in this sends "GC_getLocalPlayer" before the request's own
    // method; later requests use the held player.
    if (!GameCenter::localPlayer()) return;
    call(state(), method, std::move(args));
}

void authenticationAnswer(State& s, bool authenticated) {
    s.isAuthenticating = false;
    s.authenticated = authenticated;
    s.answered = true;
    // Another player may have signed in, so the next `localPlayer` asks again.
    s.playerFetched = false;
}

// A load-complete message names the key under which the native side holds the result; a result
// that cannot be read goes out as the load's failure.
template <class T, class Read>
void loaded(State& s, const std::string& method, const std::string& key, Read read,
            const GCSignal1<T>& complete, const GCSignal0& failed) {
    // The desktop side gives a result up on the first fetch, so each message allows one:
    // "LoadAchievementsComplete" with "Achievements-3" calls "GC_getStoredAchievements" with that
    // key.
    std::optional<T> result = read(call(s, method, {key}));
    if (result)
        complete.dispatch(*result);
    else
        failed.dispatch();
}

void onStatus(State& s, const StatusEvent& e) {
    using G = GameCenter;
    const std::string& m = e.level;
    if (m == "LocalPlayerAuthenticated") {
        // The state is updated before the signal goes out, so a listener can already call
        // `localPlayer` or make requests.
        authenticationAnswer(s, true);
        G::localPlayerAuthenticated.dispatch();
    } else if (m == "LocalPlayerNotAuthenticated") {
        authenticationAnswer(s, false);
        G::localPlayerNotAuthenticated.dispatch();
    } else if (m == "LoadFriendsComplete") {
        loaded(s, "GC_getStoredPlayers", e.code, gcValues::players, G::localPlayerFriendsLoadComplete,
               G::localPlayerFriendsLoadFailed);
    } else if (m == "LoadFriendsFailed") {
        G::localPlayerFriendsLoadFailed.dispatch();
    } else if (m == "LoadLocalPlayerScoreComplete") {
        loaded(s, "GC_getStoredLocalPlayerScore", e.code, gcValues::leaderboard,
               G::localPlayerScoreLoadComplete, G::localPlayerScoreLoadFailed);
    } else if (m == "LoadLocalPlayerScoreFailed") {
        G::localPlayerScoreLoadFailed.dispatch();
    } else if (m == "LoadLeaderboardComplete") {
        loaded(s, "GC_getStoredLeaderboard", e.code, gcValues::leaderboard, G::leaderboardLoadComplete,
               G::leaderboardLoadFailed);
    } else if (m == "LoadLeaderboardFailed") {
        G::leaderboardLoadFailed.dispatch();
    } else if (m == "LoadAchievementsComplete") {
        loaded(s, "GC_getStoredAchievements", e.code, gcValues::achievements, G::achievementsLoadComplete,
               G::achievementsLoadFailed);
    } else if (m == "LoadAchievementsFailed") {
        G::achievementsLoadFailed.dispatch();
    } else if (m == "ScoreReported") {
        G::localPlayerScoreReported.dispatch();
    } else if (m == "ScoreNotReported") {
        G::localPlayerScoreReportFailed.dispatch();
    } else if (m == "AchievementReported") {
        G::localPlayerAchievementReported.dispatch();
    } else if (m == "AchievementNotReported") {
        G::localPlayerAchievementReportFailed.dispatch();
    } else if (m == "GameCenterViewRemoved") {
        G::gameCenterViewRemoved.dispatch();
    } else if (m == "NotAuthenticated") {
        // Left to the bridge's delivery, which logs it; the wrapper does not catch it.
        throw GameCenterError(G::notAuthenticatedText);
    }
}

}  // namespace

void GameCenter::init() {
    State& s = state();
    if (!s.native || s.opened) return;
    s.context = ExtensionContext::create(extensionId);
    // `opened` stays false here, so a later `init` tries again.
    if (!s.context) return;
    s.opened = true;
    // A reset while a message is handled frees the state only after its handler has returned.
    std::weak_ptr<State> weak = current();
    // A strong pointer in the handler would close a cycle, since the state owns the context whose
    // signal holds the handler. Once the state is gone, a late message is ignored.
    s.status = s.context->status.add([weak](const StatusEvent& e) {
        if (std::shared_ptr<State> keep = weak.lock()) onStatus(*keep, e);
    });
}

bool GameCenter::isSupported() {
    State& s = state();
    if (!s.native) return false;
    if (!s.supportAsked) {
        // The answer is asked for once and held until `reset`, even across `dispose`, after which
        // only an explicit `init` opens a context again. When none could be opened, the empty
        // reply reads as unsupported and is held too.
        s.supportAsked = true;
        init();
        s.supported = call(s, "GC_isSupported").asBool().value_or(false);
    }
    return s.supported;
}

void GameCenter::authenticateLocalPlayer() {
    requireSupported();
    State& s = state();
    // Set before the call, because an answer that arrives during it clears the flag. Only an
    // answer or a `reset` clears it.
    s.isAuthenticating = true;
    call(s, "GC_authenticateLocalPlayer");
}

bool GameCenter::isAuthenticating() {
    return state().isAuthenticating;
}

bool GameCenter::isAuthenticated() {
    return state().authenticated;
}

std::optional<GCLocalPlayer> GameCenter::localPlayer() {
    requireAnswered();
    State& s = state();
    // Asked once per sign-in answer, and a reply of none is held as well. While the context is
    // closed nothing is marked as fetched, so the question can still be put after `init`.
    if (s.authenticated && !s.playerFetched && s.context) {
        s.player = gcValues::localPlayer(call(s, "GC_getLocalPlayer"));
        s.playerFetched = true;
    }
    return s.player;
}

void GameCenter::reportScore(const std::string& category, std::int32_t value) {
    request("GC_reportScore", {category, value});
}

void GameCenter::reportAchievement(const std::string& achievementId, double progress, bool showBanner) {
    request("GC_reportAchievement", {achievementId, progress, showBanner});
}

void GameCenter::showStandardLeaderboard(const std::string& category, std::int32_t timeScope) {
    // An empty category and a time scope of -1 mean not given, and each combination has its own
    // native method: an empty category with scope 1 calls
    // "GC_showStandardLeaderboardWithTimescope" with 1 as its only argument.
    const bool hasCategory = !category.empty();
    const bool hasTimeScope = timeScope != -1;
    if (hasCategory && hasTimeScope)
        request("GC_showStandardLeaderboardWithCategoryAndTimescope", {category, timeScope});
    else if (hasCategory)
        request("GC_showStandardLeaderboardWithCategory", {category});
    else if (hasTimeScope)
        request("GC_showStandardLeaderboardWithTimescope", {timeScope});
    else
        request("GC_showStandardLeaderboard");
}

void GameCenter::showStandardAchievements() {
    request("GC_showStandardAchievements");
}

void GameCenter::getLocalPlayerFriends() {
    request("GC_getLocalPlayerFriends");
}

void GameCenter::getLocalPlayerScore(const std::string& category, std::int32_t playerScope,
                                     std::int32_t timeScope) {
    // The arguments keep the same places as the first three of `getLeaderboard`, since the desktop
    // side reads both requests by index with the same code.
    request("GC_getLocalPlayerScore", {category, playerScope, timeScope});
}

void GameCenter::getLeaderboard(const std::string& category, std::int32_t playerScope, std::int32_t timeScope,
                                std::int32_t rangeStart, std::int32_t rangeLength) {
    request("GC_getLeaderboard", {category, playerScope, timeScope, rangeStart, rangeLength});
}

void GameCenter::getAchievements() {
    request("GC_getAchievements");
}

void GameCenter::dispose() {
    State& s = state();
    // Disconnecting first keeps messages sent while the context closes from reaching `onStatus`.
    s.status.disconnect();
    if (s.context) s.context->dispose();
    s.context.reset();
    s.opened = false;
    removeAllListeners();
}

void GameCenter::reset() {
    // Reads `current` rather than `state`, which would create a new state just to throw it away.
    // `s` refers to the static pointer, so `s.reset()` empties it and the next use starts afresh.
    if (std::shared_ptr<State>& s = current()) {
        s->status.disconnect();
        if (s->context) s->context->dispose();
        s.reset();
    }
    removeAllListeners();
}

// Each signal needs its line here; one left out would keep its listeners across `dispose` and
// `reset`.
void GameCenter::removeAllListeners() {
    localPlayerAuthenticated.removeAll();
    localPlayerNotAuthenticated.removeAll();
    localPlayerFriendsLoadComplete.removeAll();
    localPlayerFriendsLoadFailed.removeAll();
    leaderboardLoadComplete.removeAll();
    leaderboardLoadFailed.removeAll();
    localPlayerScoreLoadComplete.removeAll();
    localPlayerScoreLoadFailed.removeAll();
    localPlayerScoreReported.removeAll();
    localPlayerScoreReportFailed.removeAll();
    localPlayerAchievementReported.removeAll();
    localPlayerAchievementReportFailed.removeAll();
    achievementsLoadComplete.removeAll();
    achievementsLoadFailed.removeAll();
    gameCenterViewRemoved.removeAll();
}

}  // namespace lobwick::nativeExtensions

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nativeExtensions/gameCenter/GCAchievement.h"
#include "nativeExtensions/gameCenter/GCLeaderboard.h"
#include "nativeExtensions/gameCenter/GCLeaderboardPlayerScope.h"
#include "nativeExtensions/gameCenter/GCLeaderboardTimeScope.h"
#include "nativeExtensions/gameCenter/GCLocalPlayer.h"
#include "nativeExtensions/gameCenter/GCPlayer.h"
#include "nativeExtensions/gameCenter/GameCenterError.h"
#include "nativeExtensions/gameCenter/signals/GCSignal0.h"
#include "nativeExtensions/gameCenter/signals/GCSignal1.h"

namespace lobwick::nativeExtensions {

// The device's game service: sign-in of the local player, score and achievement reports, the
// service's own leaderboard and achievement views, and loads of friends, scores, leaderboards
// and achievements. Process-wide and static. Every request is one synchronous native call; its
// outcome arrives later, between frames, as one of the signals below.
//
// Two variants behind this one surface, chosen at the first use: over the native side when the
// bridge has one installed for `extensionId`, else one that reports no support, raises
// `notSupportedText` from every request and never raises a signal.
//
// A request whose guard fails raises GameCenterError with its text and calls nothing. A request
// that passes its guards while the native side knows no local player is dropped: no call, no
// signal, no error.
class GameCenter {
  public:
    static constexpr const char* extensionId = "com.quillmoor.nativeExtensions.GameCenter";

    static constexpr const char* notSupportedText = "Game Kit is not supported on this device.";
    static constexpr const char* notAnsweredText =
        "You must call authenticateLocalPlayer to get the local player's Game Kit credentials.";
    static constexpr const char* notAuthenticatedText = "The local player is not authenticated on Game Kit.";

    // Opens the native context once and listens to its messages.
    static void init();
    // Asked of the native side at the first read only (which opens the wrapper).
    static bool isSupported();
    // Guard: supported. The answer comes as localPlayerAuthenticated or localPlayerNotAuthenticated.
    static void authenticateLocalPlayer();
    // True from authenticateLocalPlayer until its answer.
    static bool isAuthenticating();
    // The last authentication answer; false before any.
    static bool isAuthenticated();
    // Guard: supported and an authentication answer arrived. Fetched at most once per answer.
    static std::optional<GCLocalPlayer> localPlayer();

    // Guard for the rest: the last authentication answer was positive.
    static void reportScore(const std::string& category, std::int32_t value);
    static void reportAchievement(const std::string& achievementId, double progress, bool showBanner = false);
    // An empty category and a time scope of -1 count as not given.
    static void showStandardLeaderboard(const std::string& category = "", std::int32_t timeScope = -1);
    static void showStandardAchievements();
    static void getLocalPlayerFriends();
    static void getLocalPlayerScore(const std::string& category,
                                    std::int32_t playerScope = GCLeaderboardPlayerScope::global,
                                    std::int32_t timeScope = GCLeaderboardTimeScope::allTime);
    static void getLeaderboard(const std::string& category,
                               std::int32_t playerScope = GCLeaderboardPlayerScope::global,
                               std::int32_t timeScope = GCLeaderboardTimeScope::allTime,
                               std::int32_t rangeStart = 1, std::int32_t rangeLength = 25);
    static void getAchievements();

    // Releases the native context and removes every listener of the fifteen signals; the support
    // answer, the authentication state and the local player stay. Until the next init, requests
    // that pass their guards reach no native side.
    static void dispose();

    // Back to the state at start, the choice of variant and every listener included (tests, a
    // new run).
    static void reset();

    static GCSignal0 localPlayerAuthenticated;
    static GCSignal0 localPlayerNotAuthenticated;
    static GCSignal1<std::vector<GCPlayer>> localPlayerFriendsLoadComplete;
    static GCSignal0 localPlayerFriendsLoadFailed;
    static GCSignal1<GCLeaderboard> leaderboardLoadComplete;
    static GCSignal0 leaderboardLoadFailed;
    static GCSignal1<GCLeaderboard> localPlayerScoreLoadComplete;
    static GCSignal0 localPlayerScoreLoadFailed;
    static GCSignal0 localPlayerScoreReported;
    static GCSignal0 localPlayerScoreReportFailed;
    static GCSignal0 localPlayerAchievementReported;
    static GCSignal0 localPlayerAchievementReportFailed;
    static GCSignal1<std::vector<GCAchievement>> achievementsLoadComplete;
    static GCSignal0 achievementsLoadFailed;
    static GCSignal0 gameCenterViewRemoved;

  private:
    static void removeAllListeners();
};

}  // namespace lobwick::nativeExtensions

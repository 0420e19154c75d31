#pragma once

#include <string>
#include <vector>

#include "platform/signals/Signal.h"

namespace lobwick::nativeExtensions {

// One achievement as the report-list game service holds it; above 0.5 counts as unlocked.
struct GCAchievement {
    std::string id;
    double value = 0;
};

// The game service that keeps a list of the player's achievements and answers every request
// later through a signal.
class GameCenter {
  public:
    virtual ~GameCenter() = default;
    virtual bool isSupported() const = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticateLocalPlayer() = 0;
    virtual void getAchievements() = 0;
    virtual void reportAchievement(const std::string& id, double value, bool banner = false) = 0;

    platform::Signal<> localPlayerAuthenticated;
    platform::Signal<> localPlayerNotAuthenticated;
    platform::Signal<const std::vector<GCAchievement>&> achievementsLoadComplete;
    platform::Signal<> achievementsLoadFailed;
    platform::Signal<> localPlayerAchievementReported;
    platform::Signal<> localPlayerAchievementReportFailed;
};

// The game service that unlocks achievements by id. Signing in and out is answered later through
// its signals; showing the achievements opens the service's own screen.
class PlayGames {
  public:
    virtual ~PlayGames() = default;
    virtual bool isAvailable() const = 0;
    virtual bool isSignedIn() const = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual void showAchievements() = 0;

    platform::Signal<> signInSucceeded;
    platform::Signal<> signInFailed;
    platform::Signal<> signedOut;
};

}  // namespace lobwick::nativeExtensions

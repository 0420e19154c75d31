#pragma once

#include <string>

#include "platform/signals/Signal.h"

namespace lobwick::nativeExtensions {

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

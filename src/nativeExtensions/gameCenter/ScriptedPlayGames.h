#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nativeExtensions/gameCenter/PlayGames.h"

namespace lobwick::nativeExtensions {

// The desktop's unlock-only game service: availability and sign-in as set, unlocks recorded.
// Sign-in and sign-out answer at once: a sign-in succeeds when `signInAnswer` is yes (and fails
// when no, or answers nothing when none); a sign-out always succeeds. Every call is recorded.
class ScriptedPlayGames : public PlayGames {
  public:
    enum class Answer { yes, no, none };

    bool available = false;
    bool signedIn = false;
    Answer signInAnswer = Answer::yes;
    std::vector<std::string> unlocked;
    std::vector<std::string> calls;

    bool isAvailable() const override { return available; }
    bool isSignedIn() const override { return signedIn; }
    void unlockAchievement(const std::string& id) override { unlocked.push_back(id); }
    void signIn() override;
    void signOut() override;
    void showAchievements() override { calls.push_back("showAchievements"); }

    // Takes the "playGames" part of a device scenario: "available", "signedIn" (flags) and
    // "signIn" ("accept", "refuse" or "none"). A bad value is named in `why` and leaves that
    // setting as it was.
    bool configure(const nlohmann::json& section, std::string& why);
};

}  // namespace lobwick::nativeExtensions

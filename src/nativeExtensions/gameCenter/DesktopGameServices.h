#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "nativeExtensions/gameCenter/GameServices.h"

namespace lobwick::nativeExtensions {

// The desktop's report-list game service, driven by a scenario: what each request is answered
// with, or no answer at all. Answers wait in a queue until `deliver`, as a native side's would
// arrive between frames; every call is recorded.
class ScriptedGameCenter : public GameCenter {
  public:
    enum class Answer { yes, no, none };

    struct Scenario {
        bool supported = true;
        Answer signIn = Answer::yes;
        Answer load = Answer::yes;  // no: the load fails
        std::vector<GCAchievement> achievements;
        Answer report = Answer::yes;  // no: the report fails
    };

    ScriptedGameCenter();
    explicit ScriptedGameCenter(Scenario scenario) : scenario(std::move(scenario)) {}

    bool isSupported() const override { return scenario.supported; }
    bool isAuthenticated() const override { return _authenticated; }
    void authenticateLocalPlayer() override;
    void getAchievements() override;
    void reportAchievement(const std::string& id, double value, bool banner) override;

    // Hands out every queued answer, in order; answers queued meanwhile wait for the next call.
    void deliver();
    std::size_t pending() const { return _answers.size(); }

    struct Report {
        std::string id;
        double value = 0;
        bool banner = false;
    };
    Scenario scenario;
    std::vector<std::string> calls;
    std::vector<Report> reports;

  private:
    bool _authenticated = false;
    std::deque<std::function<void()>> _answers;
};

// The desktop's unlock-only game service: availability and sign-in as set, unlocks recorded.
// Sign-in and sign-out answer at once: a sign-in succeeds when `signInAnswer` is yes (and fails
// when no, or answers nothing when none); a sign-out always succeeds. Every call is recorded.
class ScriptedPlayGames : public PlayGames {
  public:
    using Answer = ScriptedGameCenter::Answer;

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
};

}  // namespace lobwick::nativeExtensions

#include "nativeExtensions/gameCenter/DesktopGameServices.h"

namespace lobwick::nativeExtensions {

ScriptedGameCenter::ScriptedGameCenter() = default;

void ScriptedGameCenter::authenticateLocalPlayer() {
    calls.push_back("authenticateLocalPlayer");
    if (!scenario.supported || scenario.signIn == Answer::none) return;
    // The answer reads the scenario at delivery, so a change made after the request decides it. It
    // holds `this`, so the object must still exist when the answer runs.
    _answers.push_back([this] {
        _authenticated = scenario.signIn == Answer::yes;
        if (_authenticated)
            localPlayerAuthenticated.dispatch();
        else
            localPlayerNotAuthenticated.dispatch();
    });
}

void ScriptedGameCenter::getAchievements() {
    calls.push_back("getAchievements");
    if (!_authenticated || scenario.load == Answer::none) return;
    _answers.push_back([this] {
        if (scenario.load == Answer::yes)
            achievementsLoadComplete.dispatch(scenario.achievements);
        else
            achievementsLoadFailed.dispatch();
    });
}

void ScriptedGameCenter::reportAchievement(const std::string& id, double value, bool banner) {
    calls.push_back("reportAchievement");
    reports.push_back({id, value, banner});
    if (!_authenticated || scenario.report == Answer::none) return;
    _answers.push_back([this] {
        if (scenario.report == Answer::yes)
            localPlayerAchievementReported.dispatch();
        else
            localPlayerAchievementReportFailed.dispatch();
    });
}

void ScriptedGameCenter::deliver() {
    // Taking the queue first lets listeners make new requests during the loop; their answers wait
    // for the next `deliver`.
    auto due = std::move(_answers);
    _answers.clear();
    for (auto& answer : due)
        answer();
}

void ScriptedPlayGames::signIn() {
    calls.push_back("signIn");
    if (signInAnswer == Answer::none) return;
    // Set before the dispatch so that listeners see the new state; no answer leaves the old one.
    signedIn = signInAnswer == Answer::yes;
    if (signedIn)
        signInSucceeded.dispatch();
    else
        signInFailed.dispatch();
}

void ScriptedPlayGames::signOut() {
    calls.push_back("signOut");
    signedIn = false;
    signedOut.dispatch();
}

}  // namespace lobwick::nativeExtensions

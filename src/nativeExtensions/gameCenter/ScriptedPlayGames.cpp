/*
 * Plays a game service from preset answers. A scenario section sets the flags and the planned
 * sign-in answer; signing in or out then logs the call, updates the flag and dispatches its signal
 * before returning, so listeners run inside the caller's own call.
 */
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"

namespace lobwick::nativeExtensions {

void ScriptedPlayGames::signIn() {
    calls.push_back("signIn");
    // With none, the flag keeps its value and no signal fires.
    if (signInAnswer == Answer::none) return;
    // Set before the dispatch, so a listener that asks isSignedIn sees the new state. A refusal
    // also ends an earlier sign-in.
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

// Good settings apply even when others are bad: available true with signIn "maybe" sets available,
// then returns false naming only signIn.
bool ScriptedPlayGames::configure(const nlohmann::json& section, std::string& why) {
    if (!section.is_object()) {
        why = "the playGames section is not an object";
        return false;
    }
    std::vector<std::string> bad;
    for (const auto& [key, v] : section.items()) {
        if (key == "available" || key == "signedIn") {
            if (v.is_boolean())
                (key == "available" ? available : signedIn) = v.get<bool>();
            else
                bad.push_back("\"" + key + "\" is not true or false");
        } else if (key == "signIn") {
            const std::string s = v.is_string() ? v.get<std::string>() : std::string();
            if (s == "accept")
                signInAnswer = Answer::yes;
            else if (s == "refuse")
                signInAnswer = Answer::no;
            else if (s == "none")
                signInAnswer = Answer::none;
            else
                bad.push_back("\"signIn\" is not \"accept\", \"refuse\" or \"none\"");
        } else {
            bad.push_back("unknown key \"" + key + "\"");
        }
    }
    if (bad.empty()) return true;
    why.clear();
    for (const std::string& b : bad)
        why += (why.empty() ? "" : "; ") + b;
    return false;
}

}  // namespace lobwick::nativeExtensions

/*
 * Checks, row by row, how a scenario's JSON section sets up ScriptedPlayGames, comparing the
 * result, the reason given and the three settings on a fresh object each time.
 */
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"

#include <gtest/gtest.h>

#include <string>

namespace lobwick::nativeExtensions {
namespace {

TEST(ScriptedPlayGamesTest, TheScenarioSectionSetsWhatItCanAndNamesWhatItCannot) {
    using json = nlohmann::json;
    using Answer = ScriptedPlayGames::Answer;
    struct Case {
        const char* name;
        json section;
        bool ok;
        const char* whyMentions;
        bool available;
        bool signedIn;
        Answer signIn;
    };
    // Rows that leave out a key show its default: not available, not signed in, sign-in answered
    // yes. A bad value does not stop the rest: "available": 1 is no boolean and leaves false, yet
    // "refuse" beside it still sets Answer::no.
    const Case cases[] = {
        {"empty", json::object(), true, "", false, false, Answer::yes},
        {"every key", json::parse(R"({"available": true, "signedIn": true, "signIn": "refuse"})"), true, "",
         true, true, Answer::no},
        {"never answers", json::parse(R"({"available": true, "signIn": "none"})"), true, "", true, false,
         Answer::none},
        {"a bad flag keeps the rest", json::parse(R"({"available": 1, "signIn": "refuse"})"), false,
         "available", false, false, Answer::no},
        {"a bad answer word", json::parse(R"({"signIn": true})"), false, "signIn", false, false, Answer::yes},
        {"an unknown key", json::parse(R"({"supported": true})"), false, "supported", false, false,
         Answer::yes},
        {"not an object", json("yes"), false, "not an object", false, false, Answer::yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayGames games;
        std::string why;
        EXPECT_EQ(games.configure(c.section, why), c.ok);
        // Only a part of the reason is looked for, so its wording may change as long as it names
        // the key.
        if (!c.ok) {
            EXPECT_NE(why.find(c.whyMentions), std::string::npos) << why;
        }
        EXPECT_EQ(games.available, c.available);
        EXPECT_EQ(games.signedIn, c.signedIn);
        EXPECT_EQ(games.signInAnswer, c.signIn);
    }
}

}  // namespace
}  // namespace lobwick::nativeExtensions

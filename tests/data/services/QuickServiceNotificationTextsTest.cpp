/*
 * Checks the JSON files that hold the notification texts for English, Spanish and French: the same
 * keys in each, one %s for a name in each message, and a few exact wordings.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace lobwick::data::test {
namespace {

// The texts of the server's pushed friend-challenge notifications, one file per language.
nlohmann::json texts(const std::string& language) {
    const auto path =
        std::filesystem::path(LOBWICK_CONTENT_DIR) / "notifications" / ("strings-" + language + ".json");
    std::ifstream in(path);
    if (!in) return nlohmann::json();
    // Parse errors give a discarded value instead of an exception; like the null of a missing file
    // it is not an object, so the first assertion of the test reports both.
    return nlohmann::json::parse(in, nullptr, false);
}

// Counts matches that do not overlap, going on after the end of each one. The part must not be
// empty, or the search would stay in one place.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(QuickServiceNotificationTextsTest, EveryLanguageHasEachMessageWithOneNameAndItsTitle) {
    const std::set<std::string> messages = {"ChallengeReceived", "ResultReceived", "FirstPlayerChicken",
                                            "SecondPlayerChicken", "ChallengeDeclined"};
    for (const char* language : {"en", "es", "fr"}) {
        SCOPED_TRACE(language);
        const auto set = texts(language);
        ASSERT_TRUE(set.is_object()) << "missing or not a JSON object";
        std::set<std::string> keys;
        for (const auto& [key, value] : set.items()) {
            keys.insert(key);
            ASSERT_TRUE(value.is_string()) << key;
        }
        std::set<std::string> want;
        for (const auto& m : messages) {
            want.insert(m);
            want.insert(m + "Title");
        }
        // Compares whole sets, so a key too many fails as well as a missing one.
        EXPECT_EQ(keys, want);
        for (const auto& m : messages) {
            if (!set.contains(m) || !set.contains(m + "Title")) continue;
            const std::string text = set[m].get<std::string>();
            EXPECT_EQ(count(text, "%s"), 1u) << m << ": " << text;
            // With the check above this leaves %s as the one format mark: "100% for %s" has one %s
            // but two % signs.
            EXPECT_EQ(count(text, "%"), 1u) << m << ": no other format mark";
            EXPECT_EQ(set[m + "Title"], "Lobwick") << m;
        }
        // The friend's cancel reads the same on either side.
        EXPECT_EQ(set["SecondPlayerChicken"], set["FirstPlayerChicken"]);
    }
    EXPECT_EQ(texts("en")["ChallengeReceived"], "Serve's up! %s has challenged you.");
    EXPECT_EQ(texts("es")["ChallengeDeclined"], "%s ha declinado tu desafío mientras huye asustado.");
    EXPECT_EQ(texts("fr")["ResultReceived"], "Jeu, set, match. Découvrez si vous avez battu %s !");
}

}  // namespace
}  // namespace lobwick::data::test

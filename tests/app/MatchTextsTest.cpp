/*
 * Compares the match's texts with the strings databases in the package. The expected values are
 * read straight from the database by a separate query, and the fallback texts are held to the
 * English ones.
 */
#include "app/MatchTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "data/db/Database.h"
#include "platform/files/Paths.h"
#include "support/ScopedLanguage.h"

namespace lobwick {
namespace {

using test::ScopedLanguage;

// Gives an empty string both for a missing row and for a null value, so equality alone would not
// reveal a missing text; the first test therefore also checks that each one is not empty.
std::string shipped(const char* language, const std::string& id) {
    data::Database db(platform::paths::findPackageFile(std::string(language) + "/strings.db"),
                      data::OpenMode::ReadOnly);
    auto st = db.prepare("SELECT value FROM strings WHERE id = :id");
    st.bind(":id", id);
    return st.step() ? st.getText(0).value_or("") : std::string();
}

const char* const kCardIds[] = {"scorecardFirstServe", "scorecardAces",           "scorecardFastestServe",
                                "scorecardWinners",    "scorecardTotalPointsWon", "scorecardBreakPointsConv",
                                "scorecardTap",        "scorecardBest",           "scorecardForfeit",
                                "scorecardSound",      "scorecardControl",        "MulliganReplayBtn"};

// A program's match and the end card read one wording: the shipped strings of the device's
// language, whose English the fallback repeats word for word.
TEST(MatchTexts, ReadTheShippedStringsOfTheDeviceLanguageAndFallBackToTheSameEnglish) {
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        ScopedLanguage scoped(language);
        // Created after the language is set and kept alive while the strings are read through
        // StringsStore.
        MatchTexts texts;
        EXPECT_EQ(texts.language(), language);
        for (const char* id : kCardIds) {
            EXPECT_EQ(engine::StringsStore::get(id), shipped(language, id)) << id;
            EXPECT_FALSE(engine::StringsStore::get(id).empty()) << id;
        }
    }
    for (const char* id : kCardIds)
        EXPECT_EQ(MatchTexts::fallback(id), shipped("en", id)) << id;
    // Fallback texts outside the card's list, checked against English only.
    for (const char* id : {"overlayNet", "overlayGameSetMatch", "hudTieBreak", "pracometerEarly"})
        EXPECT_EQ(MatchTexts::fallback(id), shipped("en", id)) << id;
}

TEST(MatchTexts, AnUnknownLanguageReadsEnglish) {
    // A locale with a region, whose language is none of the three tested above.
    ScopedLanguage scoped("de_DE");
    MatchTexts texts;
    EXPECT_EQ(texts.language(), "en");
    EXPECT_EQ(engine::StringsStore::get("scorecardFirstServe"), shipped("en", "scorecardFirstServe"));
}

}  // namespace
}  // namespace lobwick

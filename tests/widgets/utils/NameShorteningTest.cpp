#include <gtest/gtest.h>

#include <string>

#include "widgets/utils/getNameWithEllipsis.h"
#include "widgets/utils/getShortenName.h"

using namespace lobwick;
using widgets::getNameWithEllipsis;
using widgets::getShortenName;

namespace {

// Ten pixels a character: the room of 90 holds nine.
double tenPerCharacter(const std::string& s) {
    return 10.0 * static_cast<double>(s.size());
}

struct Case {
    const char* name;
    const char* expected;
};

TEST(NameShortening, FitsNamesToTheLabelWordByWord) {
    const Case cases[] = {
        {"Ana Bell", "Ana Bell"},                // fits whole
        {"Anna Bell", "Anna Bell"},              // exactly the room: words are added while they fit
        {"Ann Montgomery", "Ann M."},            // the second word's initial
        {"Alexandra Montgomery", "Alexandra"},   // "Alexandra M." does not fit: the first word alone
        {"Ann Bee Christabelle Jo", "Ann Bee"},  // a later word that fails ends it; "Jo" is not tried
        {"Wolfeschlegel Smith", "Wolfes..."},    // a first word too wide is cut with "..."
        {"Bo", "Bo"},
    };
    platform::TextField field;
    for (const Case& c : cases)
        EXPECT_EQ(getShortenName(field, c.name, tenPerCharacter), c.expected) << c.name;
}

TEST(NameShortening, EllipsisCutsCharacterByCharacterAndEndsWhenTheNameIsUsedUp) {
    platform::TextField field;
    EXPECT_EQ(getNameWithEllipsis(field, "Wolfeschlegel", tenPerCharacter), "Wolfes...");
    // A font in which "..." alone is too wide: the name runs out and the cut stops.
    auto wideDots = [](const std::string& s) {
        return s.find("...") != std::string::npos ? 500.0 : 10.0 * s.size();
    };
    EXPECT_EQ(getNameWithEllipsis(field, "Wolfeschlegel", wideDots), "...");
    // A multi-byte character is dropped whole, never left half cut.
    EXPECT_EQ(getNameWithEllipsis(field, "ZoëÅngström",
                                  [](const std::string& s) { return s.size() > 8 ? 100.0 : 0.0; }),
              "Zoë...");
}

TEST(NameShortening, RealFontResultFitsTheRoomAndTheFieldBecomesSingleLine) {
    platform::TextField field;
    field.setMultiline(true);
    const std::string shortened = getShortenName(field, "Bartholomewwilhelmina Smith");
    EXPECT_FALSE(field.multiline());
    ASSERT_GE(shortened.size(), 4u);
    EXPECT_EQ(shortened.substr(shortened.size() - 3), "...");
    EXPECT_LE(widgets::measureName(shortened), widgets::kNameRoom);
    EXPECT_EQ(getShortenName(field, "Ana Bell"), "Ana Bell");
}

}  // namespace

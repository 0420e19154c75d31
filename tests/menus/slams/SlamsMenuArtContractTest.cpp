// The art the slam list and the intros create, as they reach it: every class with its named
// children and text fields, the tiles' size, the intros' buttons inside what every device shows,
// and every shipped text inside its field once fitted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"
#include "support/ArtContract.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

// The two arrays run in parallel: the same index gives a tournament's part of an art class name
// and its prefix in the text ids, so index 2 pairs "Eng" with "en". A new tournament needs an
// entry in both, at the same place.
const char* const kCountries[] = {"Aus", "Fra", "Eng", "Usa"};
const char* const kPrefixes[] = {"au", "fr", "en", "us"};

// Finds a text field by a dotted path of child names. For "court.title" the loop steps into the
// child "court", leaves "title" as the rest, and the last lookup casts that child to a text field.
// A missing child, or one of the wrong type, gives null, so callers can test the result directly.
std::shared_ptr<platform::TextField> field(platform::DisplayObjectContainer& art, const std::string& path) {
    platform::DisplayObjectContainer* at = &art;
    std::string rest = path;
    for (auto dot = rest.find('.'); dot != std::string::npos; dot = rest.find('.')) {
        at = dynamic_cast<platform::DisplayObjectContainer*>(at->getChildByName(rest.substr(0, dot)).get());
        if (!at) return nullptr;
        rest = rest.substr(dot + 1);
    }
    return std::dynamic_pointer_cast<platform::TextField>(at->getChildByName(rest));
}

TEST(SlamsMenuArtContract, EveryTileHasItsTitleAndThe2015OnesTheirYear) {
    ASSERT_TRUE(ArtLibrary::has("SlamsMenuBackground"));
    ASSERT_TRUE(ArtLibrary::has("MenuBackground"));
    for (const char* country : kCountries)
        for (const char* year : {"2012", "2013", "2014", "2015"}) {
            // Country and year complete the class name, as in "MainMenuSlamAus2012", giving
            // sixteen classes over both loops.
            const std::string cls = std::string("MainMenuSlam") + country + year;
            SCOPED_TRACE(cls);
            ASSERT_TRUE(ArtLibrary::has(cls));
            auto art = ArtLibrary::createContainer(cls);
            EXPECT_TRUE(field(*art, "subtitle"));
            // Only the 2015 art must have a year field, because it also serves the later editions,
            // which write their own digits into it.
            if (std::string(year) == "2015") {
                EXPECT_TRUE(field(*art, "year"));
            }
            // The carousel's pitch and window: nothing spills into the next tile or is clipped.
            const Rectangle b = art->getBounds(art.get());
            // The bounds are measured in the tile's own coordinates, so x and y near 0 mean that
            // the art starts at its origin and grows right and down from there.
            EXPECT_NEAR(b.x, 0, 0.5);
            EXPECT_NEAR(b.y, 0, 0.5);
            EXPECT_NEAR(b.width, 580, 0.5);
            EXPECT_NEAR(b.height, 430, 0.5);
        }
}

TEST(SlamsMenuArtContract, EveryIntroHasWhatTheScreenFills) {
    for (const char* country : kCountries)
        for (const bool later : {false, true}) {
            // Each tournament has two intro classes, such as "SlamIntroAus" and
            // "SlamIntroAus2014". Only the second must have the year and the two saved-game
            // messages.
            const std::string cls = std::string("SlamIntro") + country + (later ? "2014" : "");
            SCOPED_TRACE(cls);
            ASSERT_TRUE(ArtLibrary::has(cls));
            auto art = ArtLibrary::createContainer(cls);
            for (const char* t :
                 {"message", "womensTitle", "mensTitle", "court.title", "court.message1", "court.message2"})
                EXPECT_TRUE(field(*art, t)) << t;
            if (later) {
                EXPECT_TRUE(field(*art, "year"));
                EXPECT_TRUE(field(*art, "savedFemale.message"));
                EXPECT_TRUE(field(*art, "savedMale.message"));
            }
            // The buttons go where the placeholders stand: inside the part of the art that every
            // device shows (960 by 640), above the back button in the lower-left corner, apart.
            auto women = art->getChildByName("womensPlayBtn");
            auto men = art->getChildByName("mensPlayBtn");
            // Both placeholders are dereferenced below, so a missing one has to end the test here.
            ASSERT_TRUE(women && men);
            for (auto* place : {women.get(), men.get()}) {
                // The art's origin is its centre, so half of the 960 units is 480 on either side.
                // A placeholder may stand at most 366 from the centre (366 + 114 = 480) and no
                // lower than y = 171 (171 + 35 = 206).
                EXPECT_LE(std::abs(place->x()) + 114, 480);
                EXPECT_LE(place->y() + 35, 206);
            }
            // The difference is signed, so this also requires the women's button to be left of the
            // men's.
            EXPECT_GT(men->x() - women->x(), 300);
        }
}

TEST(SlamsMenuArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    // The lambdas below reach this object through a reference, so it must live until the check at
    // the end of the test has run them.
    const lobwick::test::ShippedText shipped;
    // Small to copy: the cases below take it by value.
    auto text = [&shipped](const std::string& id, const std::string& lang) { return shipped(id, lang); };
    std::vector<lobwick::test::TextFitCase> fields;
    for (int i = 0; i < 4; ++i) {
        const std::string country = kCountries[i], p = kPrefixes[i];
        for (const char* year : {"2012", "2013", "2014"}) {
            const std::string id = "menuSlam" + country + year;
            // The cases run after the loops have ended, so each lambda captures its strings by
            // value; a reference to id or p would dangle by then.
            fields.push_back(
                {"MainMenuSlam" + country + year, "subtitle", [=](auto& l) { return text(id, l); }});
        }
        // The 2015 tile is fitted with the 2014 title, since the editions from 2015 on reuse that
        // text.
        fields.push_back({"MainMenuSlam" + country + "2015", "subtitle",
                          [=](auto& l) { return text("menuSlam" + country + "2014", l); }});
        for (const std::string& intro : {"SlamIntro" + country, "SlamIntro" + country + "2014"}) {
            // The length tells the two classes apart: "SlamIntroFra" has 12 characters and takes
            // "fr2013Intro", "SlamIntroFra2014" has 16 and takes "fr2014Intro". This relies on
            // every country part having three letters.
            const std::string introText = p + (intro.size() > 13 ? "2014Intro" : "2013Intro");
            fields.push_back({intro, "message", [=](auto& l) { return text(introText, l); }});
            // Tournament titles and court texts come from the 2013 ids for both intros; only the
            // intro message differs between them.
            fields.push_back(
                {intro, "womensTitle", [=](auto& l) { return text(p + "2013WomensTournament", l); }});
            fields.push_back(
                {intro, "mensTitle", [=](auto& l) { return text(p + "2013MensTournament", l); }});
            fields.push_back(
                {intro, "court.title", [=](auto& l) { return text("slamsCourtAttributesTitle", l); }});
            // Label and value are joined just as they share the field, two pairs on two lines,
            // because the pieces could fit singly and still overflow together.
            fields.push_back({intro, "court.message1", [=](auto& l) {
                                  return text("slamsCourtAttributesSurface", l) + " " +
                                         text(p + "2013CourtSurface", l) + "\n" +
                                         text("slamsCourtAttributesSpeed", l) + " " +
                                         text(p + "2013CourtSpeed", l);
                              }});
            fields.push_back({intro, "court.message2", [=](auto& l) {
                                  return text("slamsCourtAttributesBounce", l) + " " +
                                         text(p + "2013CourtBounce", l) + "\n" +
                                         text("slamsCourtAttributesSuits", l) + " " +
                                         text(p + "2013CourtSuits", l);
                              }});
        }
        fields.push_back({"SlamIntro" + country + "2014", "savedMale.message",
                          [=](auto& l) { return text("savedGame", l); }});
    }
    lobwick::test::TextFitRules rules;
    rules.inside = lobwick::test::TextFitRules::Inside::Ink;
    // Passing the lookup above lets the check resolve dotted paths such as "court.message1".
    rules.find = field;
    lobwick::test::expectShippedTextsFit(fields, rules);
}

}  // namespace
}  // namespace lobwick::menus

// The art the maker's menu creates, as it reaches it: every class with its named children and text
// fields, the pages the carousel's size, the buttons' boxes as the screen places them, and every
// shipped text inside its field once fitted as the screen fits it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/fitTextInBox.h"
#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"
#include "support/ArtContract.h"
#include "support/ShippedStrings.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

using test::shippedTexts;

// Creates each art class by name from ArtLibrary and checks what a screen relies on: the named
// children it looks up, where the drawing lies about its origin, and whether text has room. The
// first three tests only read new instances. The last one sets each shipped string on a new
// instance, runs engine::fitTextInBox on the field and measures the result. Page sizes, limits and
// child names are literals here, so a deliberate change to the art has to be made here as well.
TEST(CreditsArtContract, EveryClassHasTheChildrenAndTextFieldsTheScreenReaches) {
    const std::vector<lobwick::test::ArtClassContract> contracts = {
        {"CreditsMenuBackground", {"subtitle", "version"}, {}},
        {"MoreGames", {"label"}, {}},
        {"MoreGamesDown", {"label"}, {}},
        {"GoogleLoginButton", {"label1", "label2"}, {}},
        {"GoogleLoginButtonPressed", {"label1", "label2"}, {}},
        {"CreditsMenuTile", {}, {"player1/character", "player2/character"}},
        {"CreditsMenuDisclaimerTile", {"title", "message"}, {}},
    };
    // A fatal assertion inside a helper returns only from that helper. This wrapper ends the test
    // too, so the lookups below don't run on art already known to be incomplete.
    ASSERT_NO_FATAL_FAILURE(lobwick::test::expectArtClassContracts(contracts));
    auto tile = ArtLibrary::createContainer("CreditsMenuTile");
    for (const char* person : {"player1", "player2"}) {
        auto group =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(tile->getChildByName(person));
        // The cast gives null both for a missing child and for one that is no container, and group
        // is dereferenced just below.
        ASSERT_TRUE(group) << person;
        for (const char* t : {"fullname", "title"})
            EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(group->getChildByName(t)))
                << person << t;
    }
}

TEST(CreditsArtContract, PagesAreTheCarouselsPitchAndTheMessageLiesInsideItsPage) {
    for (const char* cls : {"CreditsMenuTile", "CreditsMenuDisclaimerTile"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::create(cls);
        // Measured in the art's own coordinates, so x and y tell how far the drawing starts from
        // the origin, whatever place a screen gives it.
        const Rectangle b = art->getBounds(art.get());
        EXPECT_NEAR(b.x, 0, 0.01);
        EXPECT_NEAR(b.y, 0, 0.01);
        EXPECT_NEAR(b.width, 580, 0.01);
        EXPECT_NEAR(b.height, 400, 0.01);
    }
    auto disclaimer = ArtLibrary::createContainer("CreditsMenuDisclaimerTile");
    auto message = ArtLibrary::textField(*disclaimer, "message");
    ASSERT_TRUE(message);
    EXPECT_GE(message->x(), 0);
    EXPECT_GE(message->y(), 0);
    // The right edge of the box, not of the text in it: a box at x 30 may be at most 550 wide. The
    // limit of 370 below leaves 10 units above the dots.
    EXPECT_LE(message->x() + message->boxWidth(), 580);
    // The page dots stand 380 units into the page.
    EXPECT_LE(message->y() + message->boxHeight(), 370);
}

TEST(CreditsArtContract, TheButtonsAreDrawnAboutThePointsTheScreenPlacesThemBy) {
    // The sign buttons hang from the safe area's top-left corner: their origin is their bottom
    // middle. The more-games buttons are centred on their origin.
    for (const char* cls : {"GoogleLoginButton", "GoogleLoginButtonPressed"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::create(cls);
        const Rectangle b = art->getBounds(art.get());
        // The middle of the drawing must lie on the origin: one 200 units wide has to start within
        // half a unit of -100.
        EXPECT_NEAR(b.x + b.width / 2, 0, 0.5);
        // The bottom edge lies at y + height, so a drawing 60 high that starts at -62 ends at -2
        // and still passes.
        EXPECT_NEAR(b.y + b.height, 0, 4.5);
    }
    for (const char* cls : {"MoreGames", "MoreGamesDown"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::create(cls);
        const Rectangle b = art->getBounds(art.get());
        EXPECT_NEAR(b.x + b.width / 2, 0, 3);
        // Here the vertical middle is held to the origin, not the bottom edge: a drawing 80 high
        // has to start between -45 and -35.
        EXPECT_NEAR(b.y + b.height / 2, 0, 5);
    }
    // The version field fits the 253 x 44 units left between its place and the screen's corner.
    auto bg = ArtLibrary::createContainer("CreditsMenuBackground");
    auto version = ArtLibrary::textField(*bg, "version");
    ASSERT_TRUE(version);
    EXPECT_LE(version->boxWidth(), 253);
    EXPECT_LE(version->boxHeight(), 44);
}

TEST(CreditsArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    struct Field {
        const char* cls;
        const char* field;
        std::string textId;
    };
    std::vector<Field> fields = {
        {"CreditsMenuBackground", "subtitle", "creditsDescription"},
        {"MoreGames", "label", "moreGames"},
        {"MoreGamesDown", "label", "moreGames"},
        {"CreditsMenuDisclaimerTile", "title", "disclaimerTitle"},
    };
    // Both labels of both button states must hold either text, which adds eight rows.
    for (const char* cls : {"GoogleLoginButton", "GoogleLoginButtonPressed"})
        for (const char* id : {"GPLoginBtn", "GPLogoutBtn"})
            for (const char* label : {"label1", "label2"})
                fields.push_back({cls, label, id});
    for (const char* title : {"creditsTitleDirector", "creditsTitleDesign", "creditsTitleProgramming",
                              "creditsTitleArt", "creditsTitleSound", "creditsTitleTesting"})
        fields.push_back({"CreditsMenuTile", "player1/title", title});
    for (const auto& f : fields) {
        const auto texts = shippedTexts(f.textId);
        // Without this count an empty result would skip the loop below and the field would pass
        // with nothing checked.
        ASSERT_EQ(texts.size(), 3u) << f.textId;
        for (const auto& [lang, text] : texts) {
            SCOPED_TRACE(std::string(f.cls) + " " + f.field + " " + lang);
            auto art = ArtLibrary::createContainer(f.cls);
            auto tf = std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath(f.field));
            ASSERT_TRUE(tf);
            // Read from a new instance before fitting, so it is the size set in the art and not
            // one left by an earlier text.
            const double designed = tf->fontSize();
            tf->setText(text);
            const double fitted = engine::fitTextInBox(*tf);
            // Fitting alone could pass by shrinking a text until nobody can read it. A field
            // designed at 40 may go down to 30 and no further.
            EXPECT_GE(fitted, designed * 0.75) << "readable: " << text;
            EXPECT_LE(tf->textWidth(), tf->boxWidth()) << text;
            EXPECT_LE(tf->textHeight(), tf->boxHeight()) << text;
        }
    }
    // The shipped names fit the name field.
    std::ifstream in(std::string(LOBWICK_CONTENT_DIR) + "/credits/credits.tsv");
    std::string line;
    // The first line is dropped, so it is not tried as a name.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream ls(line);
        std::string level, name;
        // Columns are parted by tabs. The first is read only to step past it to the name.
        std::getline(ls, level, '\t');
        std::getline(ls, name, '\t');
        SCOPED_TRACE(name);
        auto art = ArtLibrary::createContainer("CreditsMenuTile");
        auto tf = std::dynamic_pointer_cast<platform::TextField>(art->getChildByPath("player2/fullname"));
        ASSERT_TRUE(tf);
        const double designed = tf->fontSize();
        tf->setText(name);
        EXPECT_GE(engine::fitTextInBox(*tf), designed * 0.75);
        EXPECT_LE(tf->textWidth(), tf->boxWidth());
    }
}

}  // namespace
}  // namespace lobwick::menus

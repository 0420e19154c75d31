// The art the club ladder reaches, and the halves and hint tiles it shares with world domination:
// every class with its named children, a court picture for every venue, the halves filling
// their part of a 580 x 440 tile, and every shipped text inside its field once fitted.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/config/Venues.h"
#include "engine/display/fitTextInBox.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/ArtContract.h"
#include "support/ShippedStrings.h"
#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

// Checks the drawn classes of the club ladder against what the code expects from them: child
// names, court frames, extents and room for text. The tests build each class by name through
// ArtLibrary and measure or steer its children, so a renamed child or a missing frame label fails
// here. This venue list drives the court test, while the text test gathers its material from the
// shipped strings and the players' tables. Each test creates its own art, so they do not depend on
// one another or on their order.
const char* const kVenues[] = {"training",        "park",    "wimbledon", "rolandGarros", "melbournePark",
                               "flushingMeadows", "masters", "madrid",    "parkGrass",    "queens"};

TEST(ClubArtContract, EveryClassHasTheChildrenTheLaddersReach) {
    const std::vector<lobwick::test::ArtClassContract> contracts = {
        {"ClubMenuBackground", {"subtitle"}, {}},
        {"ClubTileTop", {"fullName", "level", "message"}, {"court", "character", "playBtn"}},
        {"ClubTileBottom", {"fullName", "level", "message"}, {"court", "character", "playBtn"}},
        {"ClubTutorialTile", {"message"}, {}},
        {"WDTileLockedTop", {"fullName", "message"}, {"court", "character"}},
        {"WDTileLockedBottom", {"fullName", "message"}, {"court", "character"}},
        {"UnlockContentWorldDom", {"title", "message"}, {}},
        {"UnlockContentSlams", {"title", "message"}, {}},
    };
    lobwick::test::expectArtClassContracts(contracts);
}

// The listed venues are first looked up in the venue table, so a renamed or removed venue stops
// the test before any art is made. A venue added to the table must be added to kVenues too before
// its court is checked here.
TEST(ClubArtContract, EveryHalfHasACourtFrameForEveryVenue) {
    for (const char* v : kVenues)
        ASSERT_TRUE(data::Venues::byId(v)) << "the list follows the venue table: " << v;
    for (const char* cls : {"ClubTileTop", "ClubTileBottom", "WDTileLockedTop", "WDTileLockedBottom"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        auto court = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("court"));
        ASSERT_TRUE(court);
        for (const char* v : kVenues) {
            EXPECT_TRUE(widgets::clipHasFrameLabel(*court, v)) << v;
            // Having the label is not enough: the clip must also land on it, so the label is read
            // back after the jump.
            court->gotoAndStop(v);
            EXPECT_EQ(court->currentFrameLabel(), v);
        }
    }
}

TEST(ClubArtContract, HalvesFillTheirPartOfTheTileAndHintsTheirSquare) {
    struct Extent {
        const char* cls;
        Rectangle box;
    };
    // Each box is x, y, width and height. A bottom half starts at 220 and is 220 high, so it ends
    // at 440, the full height of a tile.
    const Extent extents[] = {
        {"ClubTileTop", {0, 0, 580, 220}},           {"WDTileLockedTop", {0, 0, 580, 220}},
        {"ClubTileBottom", {0, 220, 580, 220}},      {"WDTileLockedBottom", {0, 220, 580, 220}},
        {"UnlockContentWorldDom", {0, 0, 440, 440}}, {"UnlockContentSlams", {0, 0, 440, 440}},
        {"ClubTutorialTile", {0, 0, 580, 420}},
    };
    for (const auto& e : extents) {
        SCOPED_TRACE(e.cls);
        auto art = ArtLibrary::create(e.cls);
        // Measured in the art's own coordinates, so the origin of the class itself is tested as
        // well as its size.
        const Rectangle b = art->getBounds(art.get());
        // The origin may be off by half a unit either way. The size has a lower limit of its own,
        // while the upper limit is the shared edge of the tile: a top half 230 high would pass,
        // one that ends at 441 would not.
        EXPECT_NEAR(b.x, e.box.x, 0.5);
        EXPECT_NEAR(b.y, e.box.y, 0.5);
        EXPECT_GE(b.width, e.box.width - 0.5);
        EXPECT_GE(b.height, e.box.height - 0.5);
        // Nothing spills into the neighbouring tiles of the carousel.
        EXPECT_LE(b.x + b.width, 580.5);
        EXPECT_LE(b.y + b.height, 440.5);
    }
    // The places the code fills lie inside their own half.
    for (const auto& [cls, top] : {std::pair{"ClubTileTop", 0.0}, std::pair{"ClubTileBottom", 220.0}}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        // Both halves are walked with one list of names, so a child renamed in one has to be
        // renamed in the other.
        for (const char* name : {"fullName", "level", "message", "court", "playBtn", "character"}) {
            const Rectangle b = art->getChildByName(name)->getBounds(art.get());
            // For the bottom half, where top is 220, a child may reach from 219.5 to 440.5; for
            // the top half, from -0.5 to 220.5.
            EXPECT_GE(b.y, top - 0.5) << name;
            EXPECT_LE(b.y + b.height, top + 220.5) << name;
            EXPECT_GE(b.x, 0) << name;
            EXPECT_LE(b.x + b.width, 580) << name;
        }
    }
}

// The club opponents' full names, from the shipped players and matches.
std::vector<std::string> clubOpponentNames() {
    // Splits each line at its tabs. Empty cells between tabs are kept, but a trailing tab adds no
    // cell, so rows can be shorter than the header and callers check the size before they index. A
    // file that cannot be opened gives no rows.
    auto rows = [](const std::string& file) {
        std::ifstream in(std::string(LOBWICK_CONTENT_DIR) + "/players/" + file);
        std::vector<std::vector<std::string>> out;
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> cells;
            std::stringstream ls(line);
            for (std::string cell; std::getline(ls, cell, '\t');)
                cells.push_back(cell);
            out.push_back(cells);
        }
        return out;
    };
    // A set, because the same opponent may play several matches while the name is needed once.
    std::set<std::string> opponents;
    // The second cell holds the game mode and the sixth the opponent's id, which is matched
    // against the first cell of a player's row below.
    for (const auto& r : rows("matches.tsv"))
        if (r.size() > 5 && r[1] == "club") opponents.insert(r[5]);
    std::vector<std::string> names;
    for (const auto& r : rows("players.tsv"))
        if (r.size() > 2 && opponents.count(r[0])) names.push_back(r[2]);
    return names;
}

TEST(ClubArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const auto shipped = lobwick::test::shippedTexts();
    struct Field {
        const char* cls;
        const char* field;
        std::string text;
    };
    std::vector<Field> fields;
    // Adds one entry for each language of a string. The assertions leave just this lambda, so
    // after a missing id the test is marked as failed but goes on to the remaining strings.
    auto byId = [&](const char* cls, const char* field, const std::string& id,
                    const std::string& suffix = "") {
        auto it = shipped.find(id);
        ASSERT_TRUE(it != shipped.end()) << id;
        // Three languages are expected, so adding one means changing this number.
        ASSERT_EQ(it->second.size(), 3u) << id;
        for (const auto& [lang, text] : it->second)
            fields.push_back({cls, field, text + suffix});
    };
    byId("ClubMenuBackground", "subtitle", "clubDescription");
    byId("ClubTutorialTile", "message", "clubTutorialButton");
    byId("UnlockContentWorldDom", "message", "WorldDominationLockedTileMsg");
    for (const char* cls : {"ClubTileTop", "ClubTileBottom"}) {
        // Twenty levels in three languages give 60 entries for each half.
        for (int level = 1; level <= 20; ++level)
            byId(cls, "level", "clubLevel" + std::to_string(level));
        // The longest score a set of the club shows.
        byId(cls, "message", "menuBestScore", " 7-6(10)");
    }
    const auto names = clubOpponentNames();
    // Guards against a silent pass: if a table could not be read, or its columns moved, there
    // would be no names to fit.
    ASSERT_FALSE(names.empty());
    // Names are tried on one open half and one locked half.
    for (const auto& name : names)
        for (const char* cls : {"ClubTileTop", "WDTileLockedBottom"})
            fields.push_back({cls, "fullName", name});
    for (const auto& f : fields) {
        SCOPED_TRACE(std::string(f.cls) + " " + f.field + " \"" + f.text + "\"");
        // New art for each text, since fitting changes the field and the next text must start from
        // the designed size.
        auto art = ArtLibrary::createContainer(f.cls);
        auto tf = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(f.field));
        ASSERT_TRUE(tf);
        // Read before the text is fitted, because it is the base for the shrink limit below.
        const double designed = tf->fontSize();
        tf->setText(f.text);
        const double fitted = engine::fitTextInBox(*tf);
        // Fitting may take away at most 30 percent: a field designed at 40 must still be at 28 or
        // more.
        EXPECT_GE(fitted, designed * 0.7);
        // Checked apart from the size, so a fit that stops shrinking too early is caught as well.
        EXPECT_LE(tf->textWidth(), tf->boxWidth());
        EXPECT_LE(tf->textHeight(), tf->boxHeight());
    }
}

}  // namespace
}  // namespace lobwick::menus

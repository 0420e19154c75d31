// The art the 2012 player menus create, as they reach it: the four backgrounds with their
// description, the four halves with their named children, the champions' trophy frames by venue,
// each half in its own half of the tile, and the shipped texts inside their fields once fitted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/ArtContract.h"
#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

// Checks the art by class name, without opening a menu. One test lists the child names that the
// menu's classes must have, one measures the halves and looks up the trophy frames, and one hands
// shipped texts to the shared fit check. The array holds the frame labels the second test looks
// for, one per venue.
const char* const kVenues[] = {"melbournePark", "rolandGarros", "wimbledon", "flushingMeadows"};

TEST(SlamMenu2012ArtContract, EveryClassHasWhatTheMenuReaches) {
    std::vector<lobwick::test::ArtClassContract> contracts;
    for (const char* code : {"Aus", "Fra", "Eng", "Usa"})
        contracts.push_back({std::string("MenuSlam") + code, {"description"}, {}});
    for (const char* half : {"SlamTileTop", "SlamTileBottom"})
        contracts.push_back({half, {"fullName", "message"}, {"character", "playBtn"}});
    for (const char* half : {"SlamTileTopChampion", "SlamTileBottomChampion"})
        contracts.push_back(
            {half, {"fullName", "message", "champion1", "champion2"}, {"character", "playBtn", "trophy"}});
    lobwick::test::expectArtClassContracts(contracts);
}

TEST(SlamMenu2012ArtContract, HalvesLieInTheirHalfAndChampionsHaveATrophyPerVenue) {
    for (const char* cls :
         {"SlamTileTop", "SlamTileBottom", "SlamTileTopChampion", "SlamTileBottomChampion"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        // The class name tells the half: "SlamTileTopChampion" contains "Top", so it is held to
        // the upper range.
        const bool top = std::string(cls).find("Top") != std::string::npos;
        const Rectangle b = art->getBounds(art.get());
        EXPECT_NEAR(b.x, 0, 0.5);
        EXPECT_NEAR(b.width, 580, 12);
        // Bounds are in the half's own coordinates, so the bottom art must already be drawn lower
        // down: 218 to 448 against -2 to 228 for the top. The ranges share 10 units around the
        // middle, which lets an edge cross it slightly.
        EXPECT_GE(b.y, top ? -2 : 218);
        EXPECT_LE(b.y + b.height, top ? 228 : 448);
        // Plain halves stop here, as the contract above asks for a trophy of the champion classes
        // alone.
        if (std::string(cls).find("Champion") == std::string::npos) continue;
        auto trophy = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("trophy"));
        // The cast gives null for a missing child and for one that is no MovieClip; the loop below
        // dereferences it.
        ASSERT_TRUE(trophy);
        for (const char* venue : kVenues)
            EXPECT_TRUE(widgets::clipHasFrameLabel(*trophy, venue)) << venue;
    }
}

TEST(SlamMenu2012ArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const lobwick::test::ShippedText text;
    // A case names a class, a field and a function that builds the text. Some of the functions
    // hold `text` by reference, so it has to live until the check below has run.
    const std::vector<lobwick::test::TextFitCase> fields = {
        {"MenuSlamEng", "description", [&](auto& l) { return text("slamDescription", l); }},
        {"SlamTileTop", "message",
         [&](auto& l) { return text("menuBestScore", l) + " " + text("slamRound2", l); }},
        {"SlamTileBottom", "message",
         [&](auto& l) { return text("menuBestScore", l) + " " + text("slamRound3", l); }},
        {"SlamTileTopChampion", "message", [&](auto& l) { return text("slamTimes", l) + " 12"; }},
        {"SlamTileBottomChampion", "champion1", [&](auto& l) { return text("slamChampion", l); }},
        {"SlamTileTop", "fullName", [](auto&) { return std::string("16. Seraphina Wolstenholme"); }},
    };
    lobwick::test::expectShippedTextsFit(fields);
}

}  // namespace
}  // namespace lobwick::menus

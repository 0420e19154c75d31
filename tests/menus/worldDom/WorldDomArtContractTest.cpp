// The art the world-domination ladder creates, as it reaches it: every class with its named
// children, text fields and court frames, the halves in their half of the tile, the grey star the
// size of a gold one, and every shipped text inside its field once fitted.
#include <gtest/gtest.h>

#include <cmath>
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

const char* const kHalves[] = {"WDTileUnlockTop", "WDTileUnlockBottom", "WDTileDominatedTop",
                               "WDTileDominatedBottom"};

TEST(WorldDomArtContract, EveryClassHasWhatTheLadderReaches) {
    std::vector<lobwick::test::ArtClassContract> contracts = {
        {"WorldDomMenuBackground", {"subtitle"}, {}},
        {"WDTotalStars", {"count"}, {}},
        {"WDTileLevel", {"level"}, {}},
        {"WDStarDisabled", {}, {}},
    };
    for (const char* half : {"WDTileUnlockTop", "WDTileUnlockBottom"})
        contracts.push_back({half, {"fullName", "message"}, {"court", "character", "playBtn"}});
    for (const char* half : {"WDTileDominatedTop", "WDTileDominatedBottom"})
        contracts.push_back(
            {half, {"fullName", "message"}, {"court", "character", "playBtn", "star1", "star2", "star3"}});
    lobwick::test::expectArtClassContracts(contracts);
}

TEST(WorldDomArtContract, EveryHalfHasACourtPerShippedVenueAndLiesInItsHalfOfTheTile) {
    const char* venues[] = {"park",         "parkGrass", "madrid",        "queens",         "masters",
                            "rolandGarros", "wimbledon", "melbournePark", "flushingMeadows"};
    for (const char* cls : kHalves) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        auto court = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("court"));
        ASSERT_TRUE(court);
        for (const char* venue : venues)
            EXPECT_TRUE(widgets::clipHasFrameLabel(*court, venue)) << venue;
        const bool top = std::string(cls).find("Top") != std::string::npos;
        const Rectangle b = art->getBounds(art.get());
        EXPECT_NEAR(b.x, 0, 0.5);
        EXPECT_NEAR(b.width, 580, 12);
        EXPECT_GE(b.y, top ? -2 : 218);
        EXPECT_LE(b.y + b.height, top ? 228 : 448);
    }
    // The banner sits over the upper card's top, inside the carousel's clip.
    auto banner = ArtLibrary::createContainer("WDTileLevel");
    const Rectangle b = banner->getBounds(banner.get());
    EXPECT_GE(b.y, 0);
    EXPECT_LE(b.y + b.height, 40);
}

TEST(WorldDomArtContract, TheGreyStarIsTheSizeOfAGoldOne) {
    auto won = ArtLibrary::createContainer("WDTileDominatedTop");
    auto gold = won->getChildByName("star2");
    ASSERT_TRUE(gold);
    auto grey = ArtLibrary::create("WDStarDisabled");
    const Rectangle g = gold->getBounds(won.get());
    const Rectangle d = grey->getBounds(grey.get());
    EXPECT_NEAR(d.width, g.width, 2);
    EXPECT_NEAR(d.height, g.height, 2);
    // Drawn about its origin, so it can take a gold star's place.
    EXPECT_NEAR(d.x + d.width / 2, 0, 1);
    EXPECT_NEAR(d.y + d.height / 2, 0, 3);
}

TEST(WorldDomArtContract, TheCounterReachesUpAndLeftFromTheSafeCorner) {
    auto stars = ArtLibrary::createContainer("WDTotalStars");
    const Rectangle b = stars->getBounds(stars.get());
    EXPECT_LE(b.x + b.width, 0.5);
    EXPECT_LE(b.y + b.height, 0.5);
    // Clear of the page dots in the middle of the bottom edge on the narrowest phone (480 units).
    EXPECT_GE(b.x, -260);
}

TEST(WorldDomArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const lobwick::test::ShippedText text;
    const std::vector<lobwick::test::TextFitCase> fields = {
        {"WorldDomMenuBackground", "subtitle", [&](auto& l) { return text("worldDomDescription", l); }},
        {"WDTileLevel", "level", [&](auto& l) { return text("worldDomLevel", l) + " 16"; }},
        {"WDTotalStars", "count", [](auto&) { return std::string("96/96"); }},
        {"WDTileLockedTop", "message",
         [&](auto& l) { return text("worldDomUnlock1", l) + " 15 " + text("worldDomUnlock2", l); }},
        {"WDTileUnlockTop", "message", [&](auto& l) { return text("menuBestScore", l) + " 6-4 3-6 7-5"; }},
        {"WDTileDominatedBottom", "message", [&](auto& l) { return text("menuBestScore", l) + " 7-6 7-6"; }},
        {"WDTileUnlockTop", "fullName", [](auto&) { return std::string("Seraphina Wolstenholme"); }},
        {"UnlockContentSlams", "message", [&](auto& l) { return text("TheSlamsLockedTileMsg", l); }},
    };
    lobwick::test::expectShippedTextsFit(fields);
}

}  // namespace
}  // namespace lobwick::menus

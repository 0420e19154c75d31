// The art the daily challenge menu creates, as it reaches it: the title band's subtitle, the badge's
// label and its three cups on one spot inside the badge's corner, and the shipped texts fitted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "support/ArtContract.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

TEST(DailyChallengeMenuArtContract, EveryClassHasWhatTheMenuReaches) {
    lobwick::test::expectArtClassContracts({
        {"DailyChallengeMenuBackground", {"subtitle"}, {}},
        {"DailyChallengeNewTrophies", {"label"}, {"gold", "silver", "bronze"}},
    });
}

TEST(DailyChallengeMenuArtContract, TheBadgeReachesRightAndDownFromItsCornerClearOfTheBand) {
    auto badge = ArtLibrary::createContainer("DailyChallengeNewTrophies");
    const Rectangle b = badge->getBounds(badge.get());
    EXPECT_GE(b.x, 0);
    EXPECT_GE(b.y, 0);
    // The cups stand on one spot, so the one shown never moves the label.
    const Rectangle gold = badge->getChildByName("gold")->getBounds(badge.get());
    for (const char* cup : {"silver", "bronze"}) {
        const Rectangle c = badge->getChildByName(cup)->getBounds(badge.get());
        EXPECT_NEAR(c.x + c.width / 2, gold.x + gold.width / 2, 1) << cup;
        EXPECT_NEAR(c.y + c.height, gold.y + gold.height, 1) << cup;
    }
    // On a tablet (1024 by 768 units) the badge's corner is 512 left of and 384 above the centre:
    // the band over the carousel must start right of the badge or below it.
    auto band = ArtLibrary::createContainer("DailyChallengeMenuBackground");
    const Rectangle subtitle = band->getChildByName("subtitle")->getBounds(band.get());
    EXPECT_TRUE(subtitle.x >= -512 + b.x + b.width || subtitle.y >= -384 + b.y + b.height);
    EXPECT_GE(subtitle.y, -320);
}

TEST(DailyChallengeMenuArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const lobwick::test::ShippedText text;
    lobwick::test::expectShippedTextsFit({
        {"DailyChallengeMenuBackground", "subtitle", [&](auto& l) { return text("dailyDescription", l); }},
        {"DailyChallengeNewTrophies", "label", [&](auto& l) { return text("newTrophy", l); }},
        {"DailyChallengeNewTrophies", "label", [&](auto& l) { return text("newTrophies", l); }},
    });
}

}  // namespace
}  // namespace lobwick::menus

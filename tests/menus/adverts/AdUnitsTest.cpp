#include <gtest/gtest.h>

#include <string>

#include "AdControllerTest.h"
#include "menus/adverts/AdUnits.h"
#include "nativeExtensions/mopub/MoPub.h"

namespace lobwick::menus::test {
namespace {

using AdUnitsTest = AdControllerTest;

TEST_F(AdUnitsTest, TabletFromTheStageInAdPoints) {
    struct Case {
        double width, height, factor;
        bool tablet;
    };
    const Case cases[] = {
        {1024, 768, 1, true},      // exactly the threshold
        {1023, 768, 1, false},     // the long side one point under
        {1024, 767, 1, false},     // the short side one point under
        {1023.9, 2000, 1, false},  // a long side just under, whatever the short
        {2000, 767.9, 1, false},   // a short side just under, whatever the long
        {2048, 1536, 2, true},     // a tablet at two pixels a point
        {2046, 1536, 2, false},    // 1023 points
        {2048, 1536, 0, false},    // the device does not know its factor yet
        {1334, 750, 2, false},     // a phone
    };
    for (const Case& c : cases) {
        side->scaleFactor = c.factor;
        nativeExtensions::MoPub::reset();
        setStage(c.width, c.height);
        EXPECT_EQ(isTabletForAds(), c.tablet) << c.width << "x" << c.height << " at " << c.factor;
        EXPECT_EQ(adUnitFor("phone", "tablet"), c.tablet ? "tablet" : "phone") << c.width << "x" << c.height;
    }
}

TEST_F(AdUnitsTest, AnUnreadableFactorReachesTheCaller) {
    side->failing = {"getAdScaleFactor"};
    EXPECT_THROW(isTabletForAds(), nativeExtensions::MoPubError);
    removeSide();
    EXPECT_THROW(adUnitFor("phone", "tablet"), nativeExtensions::MoPubError);
}

}  // namespace
}  // namespace lobwick::menus::test

// The scorecard's banner: where a loaded ad goes on displays with and without a notch, its own
// analytics events, and the record of the match view's stand-in base kept true.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdvertsFixture.h"
#include "menus/adverts/ScorecardBannerAd.h"
#include "nativeExtensions/mopub/MoPub.h"

namespace lobwick::menus::test {
namespace {

using ScorecardBannerAdTest = AdvertsTest;

// Runs a ScorecardBannerAd against a recorded ad side. Each test creates the ad, shows or hides
// it, reports load results by hand and then compares the ad's own state with what the last banner
// on the side received. The first three tests rely on create coming before show for anything to
// reach the banner; the last one takes the native side away to check that a failed create leaves
// no trace.
TEST_F(ScorecardBannerAdTest, ALoadedAdGoesToTheTopLeftOfTheSafeArea) {
    struct Case {
        const char* what;
        int w, h;
        double dpi;
    };
    const Case cases[] = {
        {"a 16:9 phone", 1334, 750, 326},
        {"a tablet", 2048, 1536, 264},
        {"a notched phone", 2436, 1125, 458},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new side for each case, so lastBanner() cannot be one left by the previous screen
        // size.
        side = lobwick::test::AdSide::install();
        ScreenSize::init(c.w, c.h, nullptr, c.dpi);
        // Half of what the safe area leaves out, which is 0 on a display without a notch.
        const double x = (ScreenSize::displayWidth - ScreenSize::safeDisplayWidth) / 2;
        const double y = (ScreenSize::displayHeight - ScreenSize::safeDisplayHeight) / 2;
        EXPECT_EQ(x > 0, ScreenSize::deviceHasNotch());
        ScorecardBannerAd ad;
        ad.create();
        // The creative's size has to be set before the load is reported, because the ad's width
        // and height are checked against it afterwards.
        side->lastBanner()->creativeWidth = 728;
        side->lastBanner()->creativeHeight = 90;
        ad.show();
        loaded();
        EXPECT_DOUBLE_EQ(ad.x(), x);
        EXPECT_DOUBLE_EQ(ad.y(), y);
        // The native banner takes whole numbers, so the fraction is cut off: 10.7 would become 10.
        EXPECT_EQ(side->lastBanner()->x, static_cast<int>(x));
        EXPECT_EQ(side->lastBanner()->y, static_cast<int>(y));
        EXPECT_EQ(ad.width(), 728);
        EXPECT_EQ(ad.height(), 90);
    }
}

TEST_F(ScorecardBannerAdTest, LogsItsOwnEventsForEachOutcome) {
    ScorecardBannerAd ad;
    ad.create();
    // A load that arrives after create but before show is logged as an invalid state; the same
    // report after show counts as loaded.
    loaded();  // not shown yet
    ad.show();
    loaded();
    failed();
    EXPECT_EQ(events(), (std::vector<std::string>{"Banner game requested", "Banner game loaded invalid state",
                                                  "Banner game loaded", "Banner game failed to load"}));
}

TEST_F(ScorecardBannerAdTest, TheStandInRecordFollowsWhatTheBannerDid) {
    ScorecardBannerAd ad;
    ad.show();  // nothing held yet
    EXPECT_FALSE(ad.shown());
    ad.create();
    EXPECT_TRUE(ad.created());
    ad.show();
    EXPECT_TRUE(ad.shown());
    EXPECT_TRUE(side->lastBanner()->shown);
    EXPECT_TRUE(side->lastBanner()->autorefresh);
    ad.hide();
    EXPECT_FALSE(ad.shown());
    EXPECT_FALSE(side->lastBanner()->shown);
    EXPECT_FALSE(side->lastBanner()->autorefresh);
    ad.show();
    ad.dispose();
    EXPECT_TRUE(ad.disposed());
    EXPECT_FALSE(ad.shown());
    EXPECT_FALSE(ad.hasAdvert());
    EXPECT_EQ(side->open("banner"), 0u);
    EXPECT_EQ(ad.width(), 0);
    // After dispose, further calls must not reach the native side, so the number of calls has to
    // stay where it is.
    const std::size_t calls = callCount();
    ad.show();
    ad.hide();
    ad.dispose();
    EXPECT_EQ(callCount(), calls);
    EXPECT_FALSE(ad.shown());
}

TEST_F(ScorecardBannerAdTest, WithoutANativeSideCreateFailsAndNothingIsRecorded) {
    // Both the bridge and the MoPub state are reset, so create finds no native side and throws.
    platform::native::NativeBridge::main().reset();
    nativeExtensions::MoPub::reset();
    ScorecardBannerAd ad;
    EXPECT_THROW(ad.create(), nativeExtensions::MoPubError);
    EXPECT_FALSE(ad.created());
    EXPECT_FALSE(ad.hasAdvert());
    ad.show();
    ad.dispose();
    EXPECT_FALSE(ad.shown());
    // Dispose has no banner to release here, so it does not count as disposed.
    EXPECT_FALSE(ad.disposed());
}

}  // namespace
}  // namespace lobwick::menus::test

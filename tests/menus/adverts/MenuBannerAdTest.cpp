// The menus' banner over the scripted ad network: its size by the stage width, the order of its
// start, where a loaded ad goes (centred or off centre, before and after the first load), hiding
// and showing back, and a controller that is disposed or could not start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdvertsFixture.h"
#include "data/config/AppConfig.h"
#include "menus/adverts/MenuBannerAd.h"
#include "menus/adverts/ScorecardBannerAd.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/mopub/MoPubSize.h"

namespace lobwick::menus::test {
namespace {

using data::AppConfig;
using nativeExtensions::MoPubError;
using nativeExtensions::MoPubNativeAdOrientation;
using nativeExtensions::MoPubSize;

class MenuBannerAdTest : public AdvertsTest {
  protected:
    // A controller made, shown and placed by a first ad of that creative size.
    void showLoaded(MenuBannerAd& ad, int w = 728, int h = 90) {
        ad.create();
        side->lastBanner()->creativeWidth = w;
        side->lastBanner()->creativeHeight = h;
        ad.show();
        loaded();
    }
};

TEST_F(MenuBannerAdTest, TheLeaderboardOnlyWhenItAndTheLayoutUnitsFitTheStageWidth) {
    struct Case {
        const char* what;
        double factor, scale, stageWidth;
        bool menuLeaderboard, scorecardLeaderboard;
    };
    const Case cases[] = {
        // 728 x 1 + 296 x 1 = 1024; the scorecard needs 728 + 284 = 1012.
        {"menu's sum exactly", 1, 1, 1024, true, true},
        {"a pixel under the menu's sum", 1, 1, 1023, false, true},
        {"scorecard's sum exactly", 1, 1, 1012, false, true},
        {"a pixel under the scorecard's sum", 1, 1, 1011, false, false},
        // 728 x 2 + 296 x 1.5 = 1900.
        {"a retina tablet", 2, 1.5, 1900, true, true},
        {"a pixel under it", 2, 1.5, 1899, false, true},
        // An unknown factor never counts as a leaderboard that fits.
        {"factor unknown", 0, 1, 5000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        side = lobwick::test::AdSide::install();
        side->scaleFactor = c.factor;
        setStage(c.stageWidth, 768, c.scale);
        MenuBannerAd menu;
        menu.create();
        const auto menuBanner = *side->lastBanner();
        EXPECT_EQ(menuBanner.sizeId, (c.menuLeaderboard ? MoPubSize::leaderboard : MoPubSize::banner).id);
        EXPECT_EQ(menuBanner.adUnitId,
                  c.menuLeaderboard ? AppConfig::menuLeaderboardId : AppConfig::menuBannerId);
        ScorecardBannerAd scorecard;
        scorecard.create();
        const auto scorecardBanner = *side->lastBanner();
        EXPECT_EQ(scorecardBanner.sizeId,
                  (c.scorecardLeaderboard ? MoPubSize::leaderboard : MoPubSize::banner).id);
        EXPECT_EQ(scorecardBanner.adUnitId,
                  c.scorecardLeaderboard ? AppConfig::scorecardLeaderboardId : AppConfig::scorecardBannerId);
    }
}

TEST_F(MenuBannerAdTest, CreateParksTheBannerWithRefreshOffLoadsItAndThenLogsTheRequest) {
    MenuBannerAd ad;
    EXPECT_FALSE(ad.hasAdvert());
    ad.create();
    ASSERT_TRUE(ad.hasAdvert());
    EXPECT_EQ(bannerCalls(),
              (std::vector<std::string>{"initialiseBanner", "lockNativeAdsToOrientation", "setTestMode",
                                        "setPositionX", "setPositionY", "setAutorefresh", "loadBanner"}));
    const auto& b = *side->lastBanner();
    EXPECT_EQ(b.orientation, MoPubNativeAdOrientation::portrait.id);
    EXPECT_EQ(b.testing, AppConfig::adTesting);
    EXPECT_EQ(b.x, 1334);
    EXPECT_EQ(b.y, 750);
    EXPECT_FALSE(b.autorefresh);
    EXPECT_FALSE(b.shown);
    EXPECT_EQ(b.loads, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"Banner menu requested"});
    // Parking is not a position set through the controller.
    EXPECT_EQ(ad.x(), 0);
    EXPECT_EQ(ad.y(), 0);
    EXPECT_EQ(ad.width(), 320);
    EXPECT_EQ(ad.height(), 50);
}

TEST_F(MenuBannerAdTest, ACreateThatFailsLeavesNoBannerAndTheErrorReachesTheCaller) {
    // The factor, the banner itself, a setting on the way and the load.
    for (const char* method : {"getAdScaleFactor", "initialiseBanner", "setTestMode", "loadBanner"}) {
        SCOPED_TRACE(method);
        side = lobwick::test::AdSide::install();
        sink->clear();
        side->failing = {method};
        MenuBannerAd ad;
        EXPECT_THROW(ad.create(), MoPubError);
        EXPECT_FALSE(ad.hasAdvert());
        EXPECT_EQ(side->open("banner"), 0u);
        EXPECT_TRUE(events().empty());
        const std::size_t calls = callCount();
        ad.show();
        ad.offCentreAd();
        ad.hide();
        ad.dispose();
        EXPECT_EQ(callCount(), calls);
        EXPECT_EQ(ad.width(), 0);
        EXPECT_EQ(ad.height(), 0);
    }
    // No native side at all.
    platform::native::NativeBridge::main().reset();
    nativeExtensions::MoPub::reset();
    MenuBannerAd ad;
    EXPECT_THROW(ad.create(), MoPubError);
    EXPECT_FALSE(ad.hasAdvert());
}

TEST_F(MenuBannerAdTest, ALoadWhileShownTakesTheCreativeSizeAndGoesToTheBottomByTheRecordedChoice) {
    // 1334 wide at UI scale 1.2: a 728 wide ad stands at 303 centred, 54 further left off centre.
    struct Case {
        const char* what;
        std::vector<const char*> beforeLoad, afterLoad;
        double x;
    };
    const Case cases[] = {
        {"centred by default", {}, {}, 303},
        {"off centre before the load", {"off"}, {}, 249},
        {"the last choice before the load", {"off", "centre"}, {}, 303},
        {"off centre after the load moves it at once", {}, {"off"}, 249},
        {"and back", {"off"}, {"centre"}, 303},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        side = lobwick::test::AdSide::install();
        sink->clear();
        MenuBannerAd ad;
        auto choose = [&](const std::vector<const char*>& choices) {
            for (const std::string choice : choices)
                choice == "off" ? ad.offCentreAd() : ad.centreAd();
        };
        ad.create();
        side->lastBanner()->creativeWidth = 728;
        side->lastBanner()->creativeHeight = 90;
        choose(c.beforeLoad);
        ad.show();
        // Before any load the choice is only recorded: the banner stays parked.
        EXPECT_EQ(side->lastBanner()->x, 1334);
        loaded();
        choose(c.afterLoad);
        const auto& b = *side->lastBanner();
        EXPECT_EQ(b.width, 728);
        EXPECT_EQ(b.height, 90);
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, 660);
        EXPECT_DOUBLE_EQ(ad.x(), c.x);
        EXPECT_DOUBLE_EQ(ad.y(), 660);
        EXPECT_EQ(events(), (std::vector<std::string>{"Banner menu requested", "Banner menu loaded"}));
    }
}

TEST_F(MenuBannerAdTest, AnAdOfAnotherSizeIsSizedAndPlacedAnew) {
    MenuBannerAd ad;
    showLoaded(ad, 728, 90);
    // The refreshed ad is a banner of 320 x 50.
    side->lastBanner()->creativeWidth = 320;
    side->lastBanner()->creativeHeight = 50;
    loaded();
    const auto& b = *side->lastBanner();
    EXPECT_EQ(b.width, 320);
    EXPECT_EQ(b.height, 50);
    EXPECT_EQ(b.x, (1334 - 320) / 2);
    EXPECT_EQ(b.y, 700);
}

TEST_F(MenuBannerAdTest, HideThenShowBringsItBackAtItsPlaceWithoutANewLoadAndRefreshRunsOnlyWhileShown) {
    MenuBannerAd ad;
    ad.create();
    EXPECT_FALSE(side->lastBanner()->autorefresh);
    ad.offCentreAd();
    showLoaded(ad);
    const auto& b = *side->lastBanner();
    EXPECT_TRUE(b.shown);
    EXPECT_TRUE(b.autorefresh);
    ad.hide();
    EXPECT_FALSE(b.shown);
    EXPECT_FALSE(b.autorefresh);
    ad.show();
    EXPECT_TRUE(b.shown);
    EXPECT_TRUE(b.autorefresh);
    EXPECT_EQ(b.x, 249);
    EXPECT_EQ(b.y, 660);
    EXPECT_EQ(b.loads, 1);
    // Shown on a shown one and hidden on a hidden one: no native call.
    std::size_t calls = callCount();
    ad.show();
    EXPECT_EQ(callCount(), calls);
    ad.hide();
    calls = callCount();
    ad.hide();
    EXPECT_EQ(callCount(), calls);
}

TEST_F(MenuBannerAdTest, ALoadWhileNotShownIsLoggedAndMovesNothing) {
    MenuBannerAd ad;
    ad.create();
    side->lastBanner()->creativeWidth = 728;
    loaded();
    EXPECT_EQ(events(),
              (std::vector<std::string>{"Banner menu requested", "Banner menu loaded invalid state"}));
    const auto& b = *side->lastBanner();
    EXPECT_EQ(b.x, 1334);
    EXPECT_EQ(b.width, 320);
    // Nothing was placed: a placement waits for a load.
    ad.offCentreAd();
    EXPECT_EQ(b.x, 1334);
    ad.show();
    EXPECT_EQ(b.x, 1334);
}

TEST_F(MenuBannerAdTest, AFailedLoadIsLoggedAndForgetsThePlacementUntilTheNextAd) {
    MenuBannerAd ad;
    showLoaded(ad);
    failed();
    EXPECT_EQ(events().back(), "Banner menu failed to load");
    const auto& b = *side->lastBanner();
    // Still held and shown where it was, but no longer placed by the choices.
    EXPECT_TRUE(ad.hasAdvert());
    EXPECT_TRUE(b.shown);
    ad.offCentreAd();
    EXPECT_EQ(b.x, 303);
    loaded();
    EXPECT_EQ(b.x, 249);
    EXPECT_EQ(b.loads, 1);
}

TEST_F(MenuBannerAdTest, AfterDisposeEveryCallDoesNothing) {
    MenuBannerAd ad;
    showLoaded(ad);
    // An ad already on its way when the controller goes.
    side->send("banner", "bannerLoaded");
    ad.dispose();
    EXPECT_FALSE(ad.hasAdvert());
    EXPECT_EQ(side->open("banner"), 0u);
    const auto before = events();
    const std::size_t calls = callCount();
    deliver();
    ad.create();
    ad.show();
    ad.centreAd();
    ad.offCentreAd();
    ad.setX(10);
    ad.hide();
    ad.dispose();
    EXPECT_EQ(callCount(), calls);
    EXPECT_EQ(events(), before);
    EXPECT_FALSE(ad.hasAdvert());
    EXPECT_EQ(ad.width(), 0);
    EXPECT_EQ(ad.height(), 0);
}

TEST_F(MenuBannerAdTest, DisposeRemovesTheBannerFromTheScreen) {
    MenuBannerAd ad;
    showLoaded(ad);
    auto calls = bannerCalls();
    ad.dispose();
    auto after = bannerCalls();
    after.erase(after.begin(), after.begin() + static_cast<long>(calls.size()));
    EXPECT_EQ(after, std::vector<std::string>{"removeBanner"});
}

TEST_F(MenuBannerAdTest, PositionsSetThroughTheControllerAreRememberedAndMoveTheBanner) {
    MenuBannerAd ad;
    ad.setX(12.5);
    EXPECT_DOUBLE_EQ(ad.x(), 12.5);
    ad.create();
    ad.setX(40.9);
    ad.setY(7.2);
    EXPECT_DOUBLE_EQ(ad.x(), 40.9);
    EXPECT_DOUBLE_EQ(ad.y(), 7.2);
    // The wrapper cuts to whole pixels.
    EXPECT_EQ(side->lastBanner()->x, 40);
    EXPECT_EQ(side->lastBanner()->y, 7);
}

}  // namespace
}  // namespace lobwick::menus::test

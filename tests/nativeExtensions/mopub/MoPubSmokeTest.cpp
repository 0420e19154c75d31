#include <gtest/gtest.h>

#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/mopub/MoPubBanner.h"
#include "support/native/AdSide.h"

namespace lobwick::nativeExtensions {
namespace {

TEST(MoPubSmoke, BannerLoadsThroughTheSide) {
    auto side = test::AdSide::install();
    MoPubBanner banner("unit", MoPubSize::leaderboard);
    int loaded = 0;
    banner.addEventListener(MoPubEvent::LOADED, &loaded, [&](const MoPubEvent&) { ++loaded; });
    banner.setX(10.9);
    // The fraction is dropped, not rounded: 10.9 reads back as 10.
    EXPECT_EQ(banner.x(), 10);
    EXPECT_EQ(side->lastBanner()->sizeId, 3);
    side->send("banner", "bannerLoaded");
    // The status sent above reaches the listener through this delivery.
    platform::native::NativeBridge::main().deliver();
    EXPECT_EQ(loaded, 1);
    platform::native::NativeBridge::main().reset();
}

}  // namespace
}  // namespace lobwick::nativeExtensions

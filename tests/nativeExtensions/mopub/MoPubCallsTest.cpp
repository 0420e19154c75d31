/*
 * Drives banners, interstitials and rewarded videos against a native side and checks the traffic
 * both ways: which native call an operation makes, and how an answer or a failure comes back to
 * the caller. Objects are built after the side is installed, because each constructor already
 * makes a native call. The bridge is shared and records calls, and calls() turns those of one
 * context type into text such as setWidth(728), so a test that counts one operation's calls clears
 * the record first. Tests of odd answers swap in a side whose answers they set; the others start
 * on the scripted one, whose state they read through side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "MoPubFixture.h"
#include "nativeExtensions/mopub/MoPubBanner.h"
#include "nativeExtensions/mopub/MoPubInterstitial.h"
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"
#include "platform/core/Log.h"
#include "platform/host/AppActivation.h"

namespace lobwick::nativeExtensions::mopubtest {
namespace {

using platform::native::NativeValue;
using Calls = std::vector<std::string>;

using MoPubCalls = MoPubTest;

TEST_F(MoPubCalls, EachConstructorOpensItsChannelAndInitialisesItsUnit) {
    MoPubBanner banner("b-unit", MoPubSize::leaderboard);
    MoPubInterstitial interstitial("i-unit");
    MoPubRewardedVideo video("v-unit");
    // The size goes over as a number, 3 for leaderboard. The whole list is compared, so a second
    // call from the constructor would fail here too.
    EXPECT_EQ(calls("banner"), Calls{"initialiseBanner(\"b-unit\", 3)"});
    EXPECT_EQ(calls("interstitial"), Calls{"initialiseInterstitial(\"i-unit\")"});
    EXPECT_EQ(calls("rewardedVideo"), Calls{"initialiseRewardedVideo(\"v-unit\")"});
    EXPECT_EQ(side->open("banner") + side->open("interstitial") + side->open("rewardedVideo"), 3u);
    EXPECT_EQ(side->open("mopub"), 0u) << "the scale factor's channel opens on its first read";
    // Each object has a channel of its own.
    MoPubBanner second("b-unit-2", MoPubSize::banner);
    EXPECT_EQ(side->open("banner"), 2u);
    EXPECT_EQ(side->banners.size(), 2u);
}

TEST_F(MoPubCalls, ANewBannerAnswersItsCachedSettingsWithoutSendingThem) {
    MoPubBanner banner("b-unit", MoPubSize::mediumRectangle);
    EXPECT_TRUE(banner.autorefresh());
    EXPECT_FALSE(banner.testing());
    EXPECT_EQ(banner.nativeAdsOrientation(), MoPubNativeAdOrientation::any);
    EXPECT_EQ(banner.size(), MoPubSize::mediumRectangle);
    EXPECT_EQ(banner.adUnitId(), "b-unit");
    MoPubInterstitial interstitial("i-unit");
    EXPECT_FALSE(interstitial.testing());
    EXPECT_EQ(interstitial.adUnitId(), "i-unit");
    // The one call is the constructor's initialise call, so none of the getters above asked the
    // native side and no default was sent to it.
    EXPECT_EQ(calls("banner").size(), 1u);
    EXPECT_EQ(calls("interstitial").size(), 1u);

    // A setter has two duties: to change what the getter answers and to pass the value on. The
    // getters check the first; the side's own record of the banner, read at the end, checks the
    // second for autorefresh, testing and the unit id.
    banner.setAutorefresh(false);
    banner.setTesting(true);
    banner.setNativeAdsOrientation(MoPubNativeAdOrientation::portrait);
    banner.setAdUnitId("b-unit-2");
    interstitial.setTesting(true);
    EXPECT_FALSE(banner.autorefresh());
    EXPECT_TRUE(banner.testing());
    EXPECT_EQ(banner.nativeAdsOrientation(), MoPubNativeAdOrientation::portrait);
    EXPECT_EQ(banner.adUnitId(), "b-unit-2");
    EXPECT_TRUE(interstitial.testing());
    EXPECT_FALSE(side->lastBanner()->autorefresh);
    EXPECT_TRUE(side->lastBanner()->testing);
    EXPECT_EQ(side->lastBanner()->adUnitId, "b-unit-2");
}

// Every operation names its native method with its arguments in order.
TEST_F(MoPubCalls, OperationsCallTheirNativeMethods) {
    // One operation and the text calls() must give for it on the channel contextType.
    struct Row {
        const char* contextType;
        std::function<void(MoPubBanner&, MoPubInterstitial&, MoPubRewardedVideo&)> operation;
        const char* call;
    };
    using B = MoPubBanner&;
    using I = MoPubInterstitial&;
    using V = MoPubRewardedVideo&;
    // Enum values go over as integers: the orientations any, portrait and landscape as 0, 1 and 2,
    // the sizes from banner to crossPromo as 1 to 5. Renumbering an enum would therefore change
    // what the native side is told. A show() without an argument still sends one, false.
    const Row rows[] = {
        {"banner", [](B b, I, V) { b.setAdUnitId("other"); }, "setAdUnitId(\"other\")"},
        {"banner", [](B b, I, V) { b.setAutorefresh(false); }, "setAutorefresh(false)"},
        {"banner", [](B b, I, V) { b.setTesting(true); }, "setTestMode(true)"},
        {"banner", [](B b, I, V) { b.setNativeAdsOrientation(MoPubNativeAdOrientation::any); },
         "lockNativeAdsToOrientation(0)"},
        {"banner", [](B b, I, V) { b.setNativeAdsOrientation(MoPubNativeAdOrientation::portrait); },
         "lockNativeAdsToOrientation(1)"},
        {"banner", [](B b, I, V) { b.setNativeAdsOrientation(MoPubNativeAdOrientation::landscape); },
         "lockNativeAdsToOrientation(2)"},
        {"banner", [](B b, I, V) { (void)b.x(); }, "getPositionX()"},
        {"banner", [](B b, I, V) { b.setX(12); }, "setPositionX(12)"},
        {"banner", [](B b, I, V) { (void)b.y(); }, "getPositionY()"},
        {"banner", [](B b, I, V) { b.setY(34); }, "setPositionY(34)"},
        {"banner", [](B b, I, V) { (void)b.width(); }, "getWidth()"},
        {"banner", [](B b, I, V) { b.setWidth(728); }, "setWidth(728)"},
        {"banner", [](B b, I, V) { (void)b.height(); }, "getHeight()"},
        {"banner", [](B b, I, V) { b.setHeight(90); }, "setHeight(90)"},
        {"banner", [](B b, I, V) { b.setSize(MoPubSize::banner); }, "setSize(1)"},
        {"banner", [](B b, I, V) { b.setSize(MoPubSize::mediumRectangle); }, "setSize(2)"},
        {"banner", [](B b, I, V) { b.setSize(MoPubSize::leaderboard); }, "setSize(3)"},
        {"banner", [](B b, I, V) { b.setSize(MoPubSize::wideSkyscraper); }, "setSize(4)"},
        {"banner", [](B b, I, V) { b.setSize(MoPubSize::crossPromo); }, "setSize(5)"},
        {"banner", [](B b, I, V) { (void)b.creativeWidth(); }, "getCreativeWidth()"},
        {"banner", [](B b, I, V) { (void)b.creativeHeight(); }, "getCreativeHeight()"},
        {"banner", [](B b, I, V) { b.load(); }, "loadBanner()"},
        {"banner", [](B b, I, V) { b.show(); }, "showBanner(false)"},
        {"banner", [](B b, I, V) { b.show(true); }, "showBanner(true)"},
        {"banner", [](B b, I, V) { b.remove(); }, "removeBanner()"},
        {"interstitial", [](B, I i, V) { i.setTesting(true); }, "setInterstitialTestMode(true)"},
        {"interstitial", [](B, I i, V) { (void)i.isReady(); }, "getInterstitialReady()"},
        {"interstitial", [](B, I i, V) { i.load(); }, "loadInterstitial()"},
        {"interstitial", [](B, I i, V) { (void)i.show(); }, "showInterstitial()"},
        {"rewardedVideo", [](B, I, V v) { v.load("unit-a"); }, "loadRewardedVideo(\"unit-a\")"},
        {"rewardedVideo", [](B, I, V v) { v.show("unit-b"); }, "showRewardedVideo(\"unit-b\")"},
        {"rewardedVideo", [](B, I, V v) { (void)v.hasVideo("unit-c"); }, "hasRewardedVideo(\"unit-c\")"},
    };
    // The same three objects serve all rows, so a row checks only the call it makes and not the
    // state that earlier rows have left.
    MoPubBanner banner("b-unit", MoPubSize::banner);
    MoPubInterstitial interstitial("i-unit");
    MoPubRewardedVideo video("v-unit");
    for (const Row& row : rows) {
        // Drops the calls of the constructors and of the row before; the exact comparison below
        // would fail with them still in the record.
        platform::native::NativeBridge::main().clearCalls();
        row.operation(banner, interstitial, video);
        EXPECT_EQ(calls(row.contextType), Calls{row.call}) << row.call;
        // calls() sees one context type only, so the total over all contexts is checked as well.
        // It catches an extra call sent on another channel.
        EXPECT_EQ(platform::native::NativeBridge::main().calls().size(), 1u) << row.call << ": one call only";
    }
}

TEST_F(MoPubCalls, TheBannerForgetsItsSizeWhenGivenAWidthOrHeight) {
    // Pointers to members let one body cover both setters, and a new banner in each pass starts
    // again from a known size.
    for (const auto set : {&MoPubBanner::setWidth, &MoPubBanner::setHeight}) {
        MoPubBanner banner("b-unit", MoPubSize::leaderboard);
        (banner.*set)(100);
        // A width or height set on its own leaves no named size to answer, so size() is empty
        // until setSize() names one again.
        EXPECT_EQ(banner.size(), std::nullopt);
        banner.setSize(MoPubSize::wideSkyscraper);
        EXPECT_EQ(banner.size(), MoPubSize::wideSkyscraper);
        EXPECT_EQ(side->lastBanner()->sizeId, 4);
    }
    // A position is no size.
    MoPubBanner banner("b-unit", MoPubSize::leaderboard);
    banner.setX(5);
    banner.setY(5);
    EXPECT_EQ(banner.size(), MoPubSize::leaderboard);
}

TEST_F(MoPubCalls, RealPositionsAndSizesAreCutTowardsZero) {
    struct Row {
        double given;
        std::int32_t sent;
    };
    // Cutting towards zero is neither rounding nor flooring: -3.7 gives -3, not -4, and 0.99 gives
    // 0, not 1. The last row is the lowest 32-bit integer, written as -2147483647 - 1 because
    // 2147483648 does not fit a 32-bit int before the minus is applied.
    const Row rows[] = {{-3.7, -3}, {7.9, 7},   {-0.5, 0},
                        {0.99, 0},  {250, 250}, {-2147483648.0, -2147483647 - 1}};
    MoPubBanner banner("b-unit", MoPubSize::banner);
    for (const Row& row : rows) {
        banner.setX(row.given);
        banner.setY(row.given);
        banner.setWidth(row.given);
        banner.setHeight(row.given);
        const test::AdSide::Banner& b = *side->lastBanner();
        EXPECT_EQ(b.x, row.sent) << row.given;
        EXPECT_EQ(b.y, row.sent) << row.given;
        EXPECT_EQ(b.width, row.sent) << row.given;
        EXPECT_EQ(b.height, row.sent) << row.given;
        // x() asks the native side through getPositionX, so this checks the round trip and not a
        // cached copy.
        EXPECT_EQ(banner.x(), row.sent) << "read back";
    }
    // Whatever a caller's arithmetic gives stays a number the native side can take.
    for (const double odd :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e12}) {
        // With the record cleared, the call that back() finds below can only be the one setX
        // makes.
        platform::native::NativeBridge::main().clearCalls();
        banner.setX(odd);
        ASSERT_EQ(calls("banner").size(), 1u);
        // Which number is sent for NaN, infinity or 1e12 is left open; it must only read as a
        // 32-bit integer. A plain cast of such a double to a 32-bit integer is undefined in C++,
        // so the conversion has to handle these values before it casts.
        EXPECT_TRUE(platform::native::NativeBridge::main().calls().back().args.at(0).asInt32()) << odd;
    }
}

TEST_F(MoPubCalls, AnswersOfTheWrongKindReadAsTheKindsZero) {
    // The answer the side gives to method, what the getter must make of it, and whether a warning
    // naming the method is expected.
    struct Row {
        const char* method;
        NativeValue answer;
        std::int32_t reads;
        bool logged;
    };
    // A wrong answer reads 0 with a warning, while an empty one reads 0 silently. A real number
    // counts as the right kind when it is whole and in range: 50.0 reads 50, but 12.5 has a
    // fraction and 2147483648.0 is one past the top, so both read 0.
    const Row rows[] = {
        {"getWidth", NativeValue("320"), 0, true},
        {"getHeight", NativeValue(), 0, false},
        {"getPositionX", NativeValue(2147483648.0), 0, true},
        {"getPositionY", NativeValue(std::int64_t{-2147483649LL}), 0, true},
        {"getCreativeWidth", NativeValue(12.5), 0, true},
        {"getCreativeHeight", NativeValue(true), 0, true},
        {"getWidth", NativeValue(std::vector<NativeValue>{NativeValue(1)}), 0, true},
        // The right kind reads as it is, down to the 32-bit limits.
        {"getPositionX", NativeValue(-2147483647 - 1), -2147483647 - 1, false},
        {"getPositionY", NativeValue(2147483647), 2147483647, false},
        {"getHeight", NativeValue(50.0), 50, false},
    };
    // Has to come before the banner is made: it resets the bridge and puts in another side, and
    // the banner must open its context on that one.
    auto answering = installAnswering();
    MoPubBanner banner("b-unit", MoPubSize::banner);
    // Finds the getter for a native method name, so a row needs only the name. A row with a method
    // not listed here makes at() throw.
    const std::map<std::string, std::function<std::int32_t()>> read = {
        {"getPositionX", [&] { return banner.x(); }},
        {"getPositionY", [&] { return banner.y(); }},
        {"getWidth", [&] { return banner.width(); }},
        {"getHeight", [&] { return banner.height(); }},
        {"getCreativeWidth", [&] { return banner.creativeWidth(); }},
        {"getCreativeHeight", [&] { return banner.creativeHeight(); }},
    };
    for (const Row& row : rows) {
        // Assigning replaces all the answers, so nothing set for an earlier row is left over.
        answering->answers = {{row.method, row.answer}};
        // A capture for each row keeps the warnings of earlier rows out of the check.
        platform::LogCapture log;
        EXPECT_EQ(read.at(row.method)(), row.reads) << row.method << " answering " << row.answer.describe();
        EXPECT_EQ(log.contains(row.method, platform::LogLevel::Warning), row.logged) << row.answer.describe();
    }
}

TEST_F(MoPubCalls, FlagAnswersOfTheWrongKindReadFalse) {
    struct Row {
        NativeValue answer;
        bool reads;
    };
    // Only a boolean true reads true. The numbers 1 and 1.0 and the text "true" are not converted.
    const Row rows[] = {{NativeValue(true), true},    {NativeValue(false), false}, {NativeValue(1), false},
                        {NativeValue("true"), false}, {NativeValue(1.0), false},   {NativeValue(), false}};
    auto answering = installAnswering();
    MoPubInterstitial interstitial("i-unit");
    MoPubRewardedVideo video("v-unit");
    Heard heard;
    heard.listen(interstitial);
    for (const Row& row : rows) {
        // The three flag methods get the same answer, so one row checks them all.
        answering->answers = {{"getInterstitialReady", row.answer},
                              {"showInterstitial", row.answer},
                              {"hasRewardedVideo", row.answer}};
        EXPECT_EQ(interstitial.isReady(), row.reads) << row.answer.describe();
        EXPECT_EQ(video.hasVideo("v-unit"), row.reads) << row.answer.describe();
        EXPECT_EQ(interstitial.show(), row.reads) << row.answer.describe();
        // Only a true show arms the activation build's close.
        heard.types.clear();
        // The show() above is the only one in this row. In the activation build a true answer
        // gives one close here, and firing uses up the armed state, so the next row starts
        // unarmed. The expected count groups as (closesByActivation && row.reads) ? 1 : 0.
        platform::AppActivation::activated().dispatch();
        EXPECT_EQ(heard.count(MoPubEvent::AD_CLOSED), MoPub::closesByActivation && row.reads ? 1u : 0u)
            << row.answer.describe();
    }
}

TEST_F(MoPubCalls, AFailingNativeMethodReachesTheCallerAsMoPubError) {
    struct Row {
        const char* method;
        std::function<void(MoPubBanner&, MoPubInterstitial&, MoPubRewardedVideo&)> operation;
    };
    // The rows take methods of all three kinds, some that only act and some whose answer the
    // caller waits for; both must report a failure the same way.
    const Row rows[] = {
        {"setPositionX", [](auto& b, auto&, auto&) { b.setX(1); }},
        {"getWidth", [](auto& b, auto&, auto&) { (void)b.width(); }},
        {"setAutorefresh", [](auto& b, auto&, auto&) { b.setAutorefresh(false); }},
        {"showBanner", [](auto& b, auto&, auto&) { b.show(); }},
        {"loadInterstitial", [](auto&, auto& i, auto&) { i.load(); }},
        {"showInterstitial", [](auto&, auto& i, auto&) { (void)i.show(); }},
        {"getInterstitialReady", [](auto&, auto& i, auto&) { (void)i.isReady(); }},
        {"showRewardedVideo", [](auto&, auto&, auto& v) { v.show("v-unit"); }},
        {"hasRewardedVideo", [](auto&, auto&, auto& v) { (void)v.hasVideo("v-unit"); }},
    };
    MoPubBanner banner("b-unit", MoPubSize::banner);
    MoPubInterstitial interstitial("i-unit");
    MoPubRewardedVideo video("v-unit");
    for (const Row& row : rows) {
        // Set after the constructors have run, so that they succeed, and replaced in each row, so
        // that only the method under test fails.
        side->failing = {row.method};
        try {
            row.operation(banner, interstitial, video);
            // Reached only when the operation returns without throwing.
            ADD_FAILURE() << row.method << " did not fail";
        } catch (const MoPubError& e) {
            // The type of the exception is not enough: its text must also contain the name of the
            // native method that failed.
            EXPECT_NE(std::string(e.what()).find(row.method), std::string::npos) << e.what();
        }
    }
    // A failed show arms nothing.
    side->failing.clear();
    // One row made show() throw on this same interstitial. Had it armed the close before the
    // native call failed, the activation below would bring an AD_CLOSED.
    Heard heard;
    heard.listen(interstitial);
    platform::AppActivation::activated().dispatch();
    EXPECT_TRUE(heard.types.empty());
}

TEST_F(MoPubCalls, AConstructorWhoseInitialisationFailsMakesNoObjectAndLeavesNoChannel) {
    side->failing = {"initialiseBanner", "initialiseInterstitial", "initialiseRewardedVideo"};
    EXPECT_THROW(MoPubBanner("b-unit", MoPubSize::banner), MoPubError);
    EXPECT_THROW(MoPubInterstitial("i-unit"), MoPubError);
    EXPECT_THROW(MoPubRewardedVideo("v-unit"), MoPubError);
    // C++ runs no destructor for an object whose constructor threw, only those of its finished
    // bases and members. The context opened before the failure has to be released by that
    // unwinding, or it would still count as open here.
    EXPECT_EQ(side->open("banner") + side->open("interstitial") + side->open("rewardedVideo"), 0u);
}

TEST_F(MoPubCalls, WithoutANativeSideNothingIsMade) {
    // Undoes the installation made by SetUp, with the same two resets in the same order as
    // TearDown, which then runs on a bridge that is already empty.
    platform::native::NativeBridge::main().reset();
    MoPub::reset();
    EXPECT_THROW(MoPubBanner("b-unit", MoPubSize::banner), MoPubError);
    EXPECT_THROW(MoPubInterstitial("i-unit"), MoPubError);
    EXPECT_THROW(MoPubRewardedVideo("v-unit"), MoPubError);
    // The scale factor has a channel of its own that opens on the first read, so the absent side
    // shows at this call and not at reset().
    EXPECT_THROW(MoPub::adScaleFactor(), MoPubError);
}

}  // namespace
}  // namespace lobwick::nativeExtensions::mopubtest

/*
 * Drives the banner, interstitial and rewarded video wrappers against a DesktopMoPub installed in
 * the NativeBridge, and checks the events, sizes, overlays and activation that result. A test
 * fills side->scenario with outcomes and delays, calls a wrapper, steps frames with runTo and
 * compares the event names its listeners pushed into one shared vector. The bridge, MoPub's static
 * state and the native layer outlive a single test, so they are reset around it, and the side must
 * be installed before a wrapper object uses it. Times are virtual milliseconds, mostly looked at
 * just before and just after the moment something is due. The last test builds the same setup by
 * hand around a real SDL window.
 */
#include "nativeExtensions/mopub/DesktopMoPub.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/mopub/MoPubBanner.h"
#include "nativeExtensions/mopub/MoPubInterstitial.h"
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"
#include "platform/display/BitmapData.h"
#include "platform/display/NativeLayer.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/SdlHost.h"
#include "platform/native/DeviceScenario.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/NativeBridge.h"
#include "platform/time/TimeSource.h"
#include "support/Xvfb.h"

namespace lobwick::nativeExtensions {
namespace {

using platform::NativeLayer;
using platform::native::NativeBridge;
using Card = DesktopMoPub::Card;
using Load = DesktopMoPub::Load;
using VideoEnd = DesktopMoPub::VideoEnd;
using Events = std::vector<std::string>;

// Selects between two sets of expectations. Where it is true, an open interstitial or click page
// must leave the host inactive until it closes, and an interstitial's expiry raises no event;
// where it is false, the host stays active and AD_EXPIRED is expected.
constexpr bool byActivation = MoPub::closesByActivation;

platform::HeadlessHost::Options tenMsFrames() {
    platform::HeadlessHost::Options o;
    // Ten milliseconds a frame keeps the tests' margins of 20 to 50 ms at two or more frames, so a
    // load due at 500 ms can be seen absent at 480 and present at 520.
    o.frameTime = 0.01;
    return o;
}

// The wrapper over the desktop side in a headless run: timers, status messages and the
// application's activation move as in the program, on virtual time.
class DesktopMoPubTest : public ::testing::Test {
  protected:
    // The resets come first so that nothing left by an earlier test answers for this one, then the
    // new side goes in before the test body creates its wrappers.
    void SetUp() override {
        NativeBridge::main().reset();
        MoPub::reset();
        NativeLayer::main().clear();
        side = std::make_shared<DesktopMoPub>();
        NativeBridge::main().install(MoPub::extensionId, side);
        // The host exists before SetUp runs and its clock need not read zero, so the test's times
        // are counted from here.
        start = host.clock().monotonicSeconds();
    }
    // Runs after the test body's local ads are gone but while the host and the side are still
    // alive, since fixture members are destroyed later.
    void TearDown() override {
        NativeBridge::main().reset();
        MoPub::reset();
        NativeLayer::main().clear();
    }

    double nowMs() { return (host.clock().monotonicSeconds() - start) * 1000; }
    // Runs frames until `ms` since the test began.
    void runTo(double ms) {
        // The small tolerance absorbs rounding from adding up 0.01 s frames; without it a clock at
        // 19.9999999 would run one frame too many for runTo(20). A target already in the past runs
        // no frame at all, which some tests below rely on after a tap.
        while (nowMs() < ms - 1e-6)
            host.step();
    }
    // Every event of these types, as "TYPE" without the class prefix.
    void listen(MoPubEventSource& source, std::initializer_list<const char*> types) {
        // The callbacks capture the fixture, so several types land in the one vector in the order
        // they arrive, and comparing that vector checks the sequence as well as the set.
        for (const char* type : types)
            source.addEventListener(type, this, [this](const MoPubEvent& e) {
                // If a type had no dot, find would give npos, and npos + 1 wraps to 0, so the
                // whole name would be kept.
                events.push_back(e.type.substr(e.type.find('.') + 1));
            });
    }
    void listenAll(MoPubEventSource& source) {
        listen(source, {MoPubEvent::LOADED, MoPubEvent::LOAD_FAILED, MoPubEvent::AD_CLICKED,
                        MoPubEvent::AD_CLOSED, MoPubEvent::AD_EXPIRED, MoPubEvent::RV_STARTED,
                        MoPubEvent::RV_PLAYBACK_ERROR, MoPubEvent::RV_COMPLETED});
    }
    // Hands over the events and leaves the vector empty, so a check sees just what came since the
    // previous take. Reading events directly looks without consuming.
    Events take() { return std::exchange(events, {}); }

    // Declared first, so it is built before the other members and destroyed after them.
    platform::HeadlessHost host{tenMsFrames()};
    // The test keeps its own reference to the installed object, which lets it change the scenario
    // and look at cards and banners behind the wrappers' backs.
    std::shared_ptr<DesktopMoPub> side;
    Events events;
    double start = 0;
};

// With no factor set, 160 dpi counts as 1: 326 / 160 is about 2.04 and gives 2, 480 gives 3, and
// 72, which would be 0.45, still gives 1. A set factor wins over the dpi and is not rounded, as
// 1.5 at 326 dpi shows.
TEST_F(DesktopMoPubTest, TheScaleFactorComesFromTheScenarioElseTheStageDpi) {
    struct Case {
        std::optional<double> factor;
        int dpi;
        double expected;
    };
    for (const Case& c : {Case{std::nullopt, 326, 2}, Case{std::nullopt, 160, 1}, Case{std::nullopt, 480, 3},
                          Case{std::nullopt, 72, 1}, Case{1.5, 326, 1.5}}) {
        SCOPED_TRACE(c.dpi);
        // Starting again from a reset wrapper makes the answer depend on this case's two settings
        // and not on a factor asked for earlier in the loop.
        MoPub::reset();
        NativeBridge::main().install(MoPub::extensionId, side);
        side->setScaleFactor(c.factor);
        side->setStageDpi(c.dpi);
        EXPECT_EQ(MoPub::adScaleFactor(), c.expected);
    }
}

TEST_F(DesktopMoPubTest, ABannerIsItsSizeTimesTheScaleUntilItsWidthOrHeightIsSet) {
    struct Case {
        MoPubSize size;
        int w, h;
    };
    side->setScaleFactor(2);
    for (const Case& c : {Case{MoPubSize::banner, 320, 50}, Case{MoPubSize::mediumRectangle, 300, 250},
                          Case{MoPubSize::leaderboard, 728, 90}, Case{MoPubSize::wideSkyscraper, 160, 600},
                          Case{MoPubSize::crossPromo, 300, 250}}) {
        SCOPED_TRACE(c.size.id);
        MoPubBanner banner("unit", c.size);
        EXPECT_EQ(banner.width(), c.w * 2);
        EXPECT_EQ(banner.height(), c.h * 2);
        EXPECT_EQ(banner.creativeWidth(), 0);  // no ad yet
    }
    // The three values are the outcome, the load delay and the refresh interval, here 100 ms and
    // 30000 ms, so no refresh falls within this test.
    side->scenario.banner = {Load::fill, 100, 30000};
    MoPubBanner banner("unit", MoPubSize::leaderboard);
    // Positions are cut towards zero, not rounded down: 17.8 becomes 17 and -3.2 becomes -3, where
    // a floor would give -4.
    banner.setX(17.8);
    banner.setY(-3.2);
    // Overrides the width alone; the height stays 90 * 2 = 180. The override does not reach the
    // creative, whose width is still 728 * 2 = 1456 once loaded.
    banner.setWidth(500);
    EXPECT_EQ(banner.x(), 17);
    EXPECT_EQ(banner.y(), -3);
    EXPECT_EQ(banner.width(), 500);
    EXPECT_EQ(banner.height(), 180);
    banner.load();
    runTo(120);
    // The creative is the ad's own size; the controller fits the banner to it.
    EXPECT_EQ(banner.creativeWidth(), 1456);
    EXPECT_EQ(banner.creativeHeight(), 180);
    // A new size discards the width set above: 320 * 2 = 640 and 50 * 2 = 100, not 500.
    banner.setSize(MoPubSize::banner);
    EXPECT_EQ(banner.width(), 640);
    EXPECT_EQ(banner.height(), 100);
}

TEST_F(DesktopMoPubTest, ABannerLoadAnswersAfterItsDelayByTheScenario) {
    struct Case {
        const char* name;
        std::optional<DesktopMoPub::BannerScenario> scenario;  // none: no scenario at all
        MoPubSize size;
        double dueMs;
        Events expected;
    };
    // For the case that never answers, dueMs is just a moment to look at. The first case runs on
    // the defaults and expects a failure at 500 ms.
    const Case cases[] = {
        {"no scenario: no inventory", std::nullopt, MoPubSize::banner, 500, {"LOAD_FAILED"}},
        {"fill",
         DesktopMoPub::BannerScenario{Load::fill, 250, 30000},
         MoPubSize::leaderboard,
         250,
         {"LOADED"}},
        {"fail",
         DesktopMoPub::BannerScenario{Load::fail, 700, 30000},
         MoPubSize::banner,
         700,
         {"LOAD_FAILED"}},
        {"never", DesktopMoPub::BannerScenario{Load::never, 100, 30000}, MoPubSize::banner, 100, {}},
        {"the cross-promotion's own",
         DesktopMoPub::BannerScenario{Load::fill, 300, 30000},
         MoPubSize::crossPromo,
         300,
         {"LOADED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the defaults first, so a fill from the previous case cannot leak into one that
        // expects none.
        side->scenario = {};
        // The conditional picks the member to assign to: the cross-promotion size has its own
        // entry, and the other sizes share the banner one.
        if (c.scenario)
            (c.size == MoPubSize::crossPromo ? side->scenario.crossPromo : side->scenario.banner) =
                *c.scenario;
        MoPubBanner banner("unit", c.size);
        listenAll(banner);
        // The clock runs on from case to case, so the moments are relative to this load.
        const double t0 = nowMs();
        banner.load();
        runTo(t0 + c.dueMs - 20);
        EXPECT_TRUE(events.empty());
        runTo(t0 + c.dueMs + 20);
        EXPECT_EQ(take(), c.expected);
        // A minute covers the 30000 ms refresh interval almost twice, so a refresh running for a
        // hidden banner would show up here as a second LOADED.
        runTo(t0 + 60000);  // no refresh while not shown
        EXPECT_TRUE(take().empty());
    }
}

TEST_F(DesktopMoPubTest, ABannerRefreshesOnlyWhileShownWithAutorefresh) {
    side->setScaleFactor(1);
    side->scenario.banner = {Load::fill, 100, 1000};
    MoPubBanner banner("unit", MoPubSize::banner);
    listenAll(banner);
    banner.load();
    // The load answers at 100 ms and the banner then stays hidden for nearly three refresh
    // intervals, yet one LOADED is all that may come.
    runTo(3000);
    EXPECT_EQ(take(), Events{"LOADED"});
    EXPECT_TRUE(side->bannersOnScreen().empty());

    banner.show();
    ASSERT_EQ(side->bannersOnScreen().size(), 1u);
    // Shown at 3000 with a 1000 ms interval, the banner has room for two refreshes, near 4000 and
    // 5000. The 50 ms of slack lets the second arrive while the third is still far off.
    runTo(5050);
    EXPECT_EQ(take(), (Events{"LOADED", "LOADED"}));
    banner.setAutorefresh(false);
    runTo(8000);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(side->bannersOnScreen().size(), 1u);  // still shown: only the refresh stopped

    // Switched back on at 8000, the refresh waits a whole interval and comes once near 9000; those
    // missed since 5050 are not made up.
    banner.setAutorefresh(true);
    runTo(9050);
    EXPECT_EQ(take(), Events{"LOADED"});
    banner.remove();
    EXPECT_TRUE(side->bannersOnScreen().empty());
    EXPECT_TRUE(NativeLayer::main().empty());
    // More than five intervals after the removal, which would expose a refresh timer that outlived
    // its banner.
    runTo(15000);
    EXPECT_TRUE(take().empty());
}

TEST_F(DesktopMoPubTest, ATapOnTheStripClicksThroughAndThePageClosesAfterAWhile) {
    side->setScaleFactor(1);
    side->scenario.banner = {Load::fill, 0, 30000};
    MoPubBanner banner("unit", MoPubSize::banner);
    listenAll(banner);
    // At scale 1 the strip covers x 500 to 820 and y 700 to 750, so the tap at (510, 720) hits it
    // and the one at (100, 100) does not.
    banner.setX(500);
    banner.setY(700);
    banner.load();
    banner.show();
    // Even with a delay of 0 the test runs frames before it looks for the answer.
    runTo(50);
    ASSERT_EQ(take(), Events{"LOADED"});

    host.tap(100, 100);  // beside the strip: the stage's
    runTo(100);
    EXPECT_TRUE(events.empty());
    host.tap(510, 720);
    runTo(150);
    EXPECT_EQ(take(), Events{"AD_CLICKED"});
    // The page takes the application to the background where that is how the close is seen.
    EXPECT_EQ(host.active(), !byActivation);
    EXPECT_TRUE(side->banner(side->bannersOnScreen().at(0))->pageOpen);
    // The tap was made at 100 ms, so the page is due to close at 100 + kPageMs; the checks sit 50
    // ms either side of that.
    runTo(100 + DesktopMoPub::kPageMs - 50);
    EXPECT_TRUE(events.empty());
    runTo(100 + DesktopMoPub::kPageMs + 50);
    EXPECT_EQ(take(), Events{"AD_CLOSED"});
    EXPECT_TRUE(host.active());

    // Clicks by banner id without going through the host's pointer, and must give the same two
    // events. The 5000 ms below has to lie beyond the end of this second page.
    EXPECT_TRUE(side->tapBanner(side->bannersOnScreen().at(0)));
    runTo(5000);
    EXPECT_EQ(take(), (Events{"AD_CLICKED", "AD_CLOSED"}));
    banner.remove();
    // With the banner removed there is nothing to click, and the call answers false instead of
    // throwing.
    EXPECT_FALSE(side->tapBanner(1));
}

TEST_F(DesktopMoPubTest, AnInterstitialIsReadyFromItsLoadUntilItExpiresOrShows) {
    struct Case {
        const char* name;
        DesktopMoPub::InterstitialScenario scenario;
        Events atLoad;
        bool ready;
        Events atExpiry;  // 1000 ms after the load
    };
    using IS = DesktopMoPub::InterstitialScenario;
    // The scenario's values are the outcome, the load delay, the expiry after the load, whether
    // show succeeds, and the time until the card closes by itself. An empty expiry or closing time
    // means it does not happen by time.
    const Case cases[] = {
        {"fill, no expiry", IS{Load::fill, 800, std::nullopt, true, 3000}, {"LOADED"}, true, {}},
        {"fill, expiring",
         IS{Load::fill, 800, 1000, true, 3000},
         {"LOADED"},
         false,
         byActivation ? Events{} : Events{"AD_EXPIRED"}},
        {"fail", IS{Load::fail, 800, 1000, true, 3000}, {"LOAD_FAILED"}, false, {}},
        {"never", IS{Load::never, 800, 1000, true, 3000}, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        side->scenario.interstitial = c.scenario;
        MoPubInterstitial ad("unit");
        listenAll(ad);
        const double t0 = nowMs();
        ad.load();
        runTo(t0 + 780);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(ad.isReady());
        runTo(t0 + 820);
        EXPECT_EQ(take(), c.atLoad);
        // The emptiness test comes first because the case that never answers has no element 0 to
        // read.
        EXPECT_EQ(ad.isReady(), !c.atLoad.empty() && c.atLoad[0] == "LOADED");
        // Loaded at 800 and expiring 1000 ms later, the ad is spent at 1800, and this looks 20 ms
        // after that. Where no event announces the expiry, isReady must still turn false.
        runTo(t0 + 1820);
        EXPECT_EQ(take(), c.atExpiry);
        EXPECT_EQ(ad.isReady(), c.ready);
        // Only a ready ad shows.
        EXPECT_EQ(ad.show(), c.ready);
        EXPECT_EQ(side->card(), c.ready ? Card::interstitial : Card::none);
        // Closes the card of a case that did show, so that the next case can put up its own; the
        // frames and the take below then swallow the closing event.
        side->tapCard();
        runTo(t0 + 2000);
        take();
    }
}

TEST_F(DesktopMoPubTest, AShownInterstitialClosesByTimeOrByATapOnce) {
    struct Case {
        const char* name;
        std::optional<double> closeMs;
        bool tap;
        double closedAtMs;  // after the show
    };
    for (const Case& c :
         {Case{"by time", 3000, false, 3000}, Case{"by a tap, never by time", std::nullopt, true, 500},
          Case{"a tap before the time", 3000, true, 500}}) {
        SCOPED_TRACE(c.name);
        // The expiry of 2000 ms is shorter than the closing time of 3000 ms, so in the first case
        // an expiry still running after the show would raise its event before the close and be
        // caught.
        side->scenario.interstitial = {Load::fill, 0, 2000, true, c.closeMs};
        MoPubInterstitial ad("unit");
        listenAll(ad);
        ad.load();
        runTo(nowMs() + 20);
        ASSERT_EQ(take(), Events{"LOADED"});
        const double shown = nowMs();
        ASSERT_TRUE(ad.show());
        EXPECT_FALSE(ad.isReady());
        EXPECT_EQ(side->card(), Card::interstitial);
        EXPECT_TRUE(NativeLayer::main().covered());
        EXPECT_FALSE(ad.show());  // one card at a time, and this one is spent
        runTo(shown + 100);
        EXPECT_EQ(host.active(), !byActivation);
        if (c.tap) {
            // Stops one frame short, so the tap at 490 ms is handled by the frame that ends at
            // 500.
            runTo(shown + c.closedAtMs - 10);
            host.tap(5, 5);
        }
        // In the tap cases this moment, 480 ms, is already past and no frame runs, so the check
        // below says that the tap alone raises nothing until a frame is stepped. In the timed case
        // it runs to 2980.
        runTo(shown + c.closedAtMs - 20);
        EXPECT_TRUE(events.empty());  // the expiry does not come once it is shown
        runTo(shown + c.closedAtMs + 30);
        EXPECT_EQ(take(), Events{"AD_CLOSED"});
        EXPECT_EQ(side->card(), Card::none);
        EXPECT_TRUE(NativeLayer::main().empty());
        EXPECT_TRUE(host.active());
        // Runs well past the 3000 ms closing time, so a card already closed by a tap would be
        // caught if its timer closed it a second time.
        runTo(shown + 10000);
        EXPECT_TRUE(take().empty());
    }
}

TEST_F(DesktopMoPubTest, AnInterstitialThatDoesNotShowAnswersFalseAndStaysReady) {
    // The fourth value makes show fail although the load fills. A refused show must not use up the
    // ad, put up a card or send the application to the background.
    side->scenario.interstitial = {Load::fill, 0, std::nullopt, false, 3000};
    MoPubInterstitial ad("unit");
    ad.load();
    runTo(20);
    ASSERT_TRUE(ad.isReady());
    EXPECT_FALSE(ad.show());
    EXPECT_EQ(side->card(), Card::none);
    EXPECT_TRUE(ad.isReady());
    EXPECT_TRUE(host.active());
}

TEST_F(DesktopMoPubTest, ARewardedVideoEndsByTheScenarioAndIsSpentOnceShown) {
    struct Case {
        const char* name;
        VideoEnd end;
        bool tapAt1s;
        Events expected;
        double endMs;  // after the show
    };
    // With a play time of 3000 ms, an early close comes halfway, at 1500, and a tap closes at
    // about 1000. RV_COMPLETED is expected just for the video watched to its end, so an early
    // close must not look like a completed one.
    const Case cases[] = {
        {"watched to the end", VideoEnd::complete, false, {"RV_STARTED", "RV_COMPLETED", "AD_CLOSED"}, 3000},
        {"closed early", VideoEnd::closedEarly, false, {"RV_STARTED", "AD_CLOSED"}, 1500},
        {"closed by a tap", VideoEnd::complete, true, {"RV_STARTED", "AD_CLOSED"}, 1000},
        {"playback error", VideoEnd::playbackError, false, {"RV_PLAYBACK_ERROR", "AD_CLOSED"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        side->scenario.rewardedVideo = {Load::fill, 800, 3000, c.end};
        MoPubRewardedVideo video("phone");
        listenAll(video);
        EXPECT_FALSE(video.hasVideo("phone"));
        video.load("phone");
        runTo(nowMs() + 820);
        ASSERT_EQ(take(), Events{"LOADED"});
        EXPECT_TRUE(video.hasVideo("phone"));
        EXPECT_FALSE(video.hasVideo("tablet"));  // kept by ad unit

        const double shown = nowMs();
        video.show("phone");
        // The video is spent by the show itself, before any frame runs and whatever its ending
        // will be.
        EXPECT_FALSE(video.hasVideo("phone"));
        EXPECT_EQ(side->card(), c.end == VideoEnd::playbackError ? Card::none : Card::rewardedVideo);
        if (c.tapAt1s) {
            runTo(shown + 990);
            EXPECT_TRUE(side->tapCard());
        }
        // A playback error is due at 0 ms, so there is no earlier moment to look at.
        if (c.endMs > 0) {
            runTo(shown + c.endMs - 20);
            // Compared without take, so that RV_STARTED is still there for the full sequence
            // checked below. After a tap at 990 ms the runTo above does nothing, and the close
            // must still be pending.
            EXPECT_EQ(events, Events{"RV_STARTED"});
        }
        runTo(shown + c.endMs + 30);
        EXPECT_EQ(take(), c.expected);
        EXPECT_EQ(side->card(), Card::none);
        // Goes beyond the 3000 ms play time, so a video closed early or by a tap must not report
        // its completion later.
        runTo(shown + 5000);
        EXPECT_TRUE(take().empty());
        EXPECT_TRUE(host.active());  // a video never takes the application away

        // Spent: showing it again is a playback error.
        video.show("phone");
        runTo(nowMs() + 20);
        EXPECT_EQ(take(), Events{"RV_PLAYBACK_ERROR"});
    }
}

TEST_F(DesktopMoPubTest, ARewardedVideoLoadFailsOrNeverAnswers) {
    for (Load load : {Load::fail, Load::never}) {
        SCOPED_TRACE(static_cast<int>(load));
        side->scenario.rewardedVideo = {load, 300, 3000, VideoEnd::complete};
        MoPubRewardedVideo video("unit");
        listenAll(video);
        const double t0 = nowMs();
        video.load("unit");
        // Long after the 300 ms delay, so an empty list means that no answer is coming, not that
        // it is late.
        runTo(t0 + 1000);
        EXPECT_EQ(take(), load == Load::fail ? Events{"LOAD_FAILED"} : Events{});
        EXPECT_FALSE(video.hasVideo("unit"));
    }
}

TEST_F(DesktopMoPubTest, AnUnknownMethodOrABadArgumentFailsTheCall) {
    struct Case {
        const char* type;
        const char* method;
        platform::native::NativeArgs args;
    };
    // These calls go straight to an extension context, past the wrapper's own typing: a method
    // belonging to another ad type, a missing argument, or text where a position is expected.
    const Case cases[] = {
        {"banner", "loadInterstitial", {}},
        {"banner", "initialiseBanner", {std::string("unit"), 9}},
        {"banner", "setPositionX", {std::string("ten")}},
        {"interstitial", "showBanner", {true}},
        {"rewardedVideo", "loadRewardedVideo", {}},
        {"mopub", "getScale", {}},
        {"other", "getAdScaleFactor", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.method);
        auto context = platform::native::ExtensionContext::create(MoPub::extensionId, c.type);
        // Creating a context succeeds even for the type "other"; the failure comes from the call,
        // so the exception has to be looked for there.
        ASSERT_TRUE(context);
        EXPECT_ANY_THROW(context->call(c.method, c.args));
    }
    // Through the wrapper the failure is the wrapper's error.
    MoPubBanner banner("unit", MoPubSize::banner);
    EXPECT_THROW(banner.setSize(MoPubSize{42}), MoPubError);
}

TEST_F(DesktopMoPubTest, WhatADroppedObjectShowedGoesWithIt) {
    side->setScaleFactor(1);
    side->scenario.banner = {Load::fill, 0, 1000};
    // No closing time, so the card cannot go away by itself and its removal must come from
    // dropping the object.
    side->scenario.interstitial = {Load::fill, 0, std::nullopt, true, std::nullopt};
    // Held by pointer so that they can be destroyed in the middle of the test, while the side and
    // the layer are still there to be inspected.
    auto banner = std::make_unique<MoPubBanner>("unit", MoPubSize::banner);
    auto ad = std::make_unique<MoPubInterstitial>("unit");
    banner->load();
    banner->show();
    ad->load();
    runTo(50);
    ASSERT_TRUE(ad->show());
    runTo(100);
    // The strip and the card are both up, which makes the empty layer after the two resets mean
    // something.
    EXPECT_EQ(NativeLayer::main().overlays().size(), 2u);
    banner.reset();
    ad.reset();
    EXPECT_TRUE(NativeLayer::main().empty());
    EXPECT_EQ(side->card(), Card::none);
    // Almost three refresh intervals after the drop, nothing may come back for the destroyed
    // banner, and the application must be active again although the interstitial was not closed by
    // a tap or by time.
    runTo(3000);
    EXPECT_TRUE(host.active());
}

TEST_F(DesktopMoPubTest, TheScenarioTakesGoodValuesAndNamesTheFirstBadOne) {
    struct Case {
        const char* json;
        const char* reason;  // empty: taken whole
    };
    // Names are case-sensitive, so loadMS is unknown beside loadMs. A scale factor or refresh
    // interval of 0 is refused, as is a negative delay, and the number 1 does not pass for a true
    // or false.
    const Case cases[] = {
        {R"({"scaleFactor": 3, "banner": {"load": "fill", "loadMs": 10, "refreshMs": 2000}})", ""},
        {R"({"scaleFactor": 0, "banner": {"load": "fill"}})", "scaleFactor"},
        {R"({"banner": {"load": "maybe"}, "crossPromo": {"load": "fill"}})", "banner.load"},
        {R"({"banner": {"loadMs": -5}})", "banner.loadMs"},
        {R"({"banner": {"refreshMs": 0}})", "banner.refreshMs"},
        {R"({"banner": {"loadMS": 5}})", "no setting \"loadMS\""},
        {R"({"interstitial": {"expireMs": "soon"}})", "interstitial.expireMs"},
        {R"({"interstitial": {"show": 1}})", "interstitial.show"},
        {R"({"rewardedVideo": {"end": "skipped"}})", "rewardedVideo.end"},
        {R"({"rewardedVideo": 5})", "\"rewardedVideo\" is not an object"},
        {R"({"video": {}})", "no setting \"video\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new object per case, so a setting taken from one text cannot affect the next.
        DesktopMoPub fresh;
        std::string why;
        const bool taken = fresh.configure(nlohmann::json::parse(c.json), why);
        EXPECT_EQ(taken, *c.reason == 0) << why;
        if (*c.reason) {
            EXPECT_NE(why.find(c.reason), std::string::npos) << why;
            // A match of rfind limited to position 0 means that the text starts with this prefix.
            EXPECT_EQ(why.rfind("moPub: ", 0), 0u) << why;
        }
    }
    // A bad value keeps its setting as it was and the rest is taken.
    DesktopMoPub fresh;
    std::string why;
    // Two bad values, scaleFactor -1 and loadMs "x", make the answer false, yet their neighbours
    // are applied: banner.load becomes fill while banner.loadMs keeps its default. The null for
    // closeMs is a good value and leaves the closing time empty.
    EXPECT_FALSE(fresh.configure(nlohmann::json::parse(R"({"scaleFactor": -1,
        "banner": {"load": "fill", "loadMs": "x"}, "interstitial": {"closeMs": null, "expireMs": 900},
        "rewardedVideo": {"end": "closedEarly", "playMs": 1200}})"),
                                 why));
    EXPECT_FALSE(fresh.scenario.scaleFactor);
    EXPECT_EQ(fresh.scenario.banner.load, Load::fill);
    EXPECT_EQ(fresh.scenario.banner.loadMs, DesktopMoPub::kNoInventoryMs);
    EXPECT_FALSE(fresh.scenario.interstitial.closeMs);
    EXPECT_EQ(fresh.scenario.interstitial.expireMs, 900);
    EXPECT_EQ(fresh.scenario.rewardedVideo.end, VideoEnd::closedEarly);
    EXPECT_EQ(fresh.scenario.rewardedVideo.playMs, 1200);
}

TEST_F(DesktopMoPubTest, TheAdsFixturesAreTakenWhole) {
    struct Case {
        const char* file;
        Load load;
        VideoEnd end;
    };
    const auto dir = std::filesystem::path(LOBWICK_TEST_FIXTURES) / "device";
    for (const Case& c : {Case{"ads-fill.json", Load::fill, VideoEnd::complete},
                          Case{"ads-video-closed-early.json", Load::fill, VideoEnd::closedEarly},
                          Case{"ads-no-fill.json", Load::fail, VideoEnd::complete}}) {
        SCOPED_TRACE(c.file);
        auto& bridge = NativeBridge::main();
        // Replaces the fixture's side with a new object, so that what is read below comes from
        // this file alone.
        bridge.reset();
        auto installed = std::make_shared<DesktopMoPub>();
        bridge.install(MoPub::extensionId, installed);
        platform::native::DeviceScenario file;
        ASSERT_TRUE(file.load(dir / c.file));
        // The count matters most for the file without ads: a DesktopMoPub with default settings
        // fails a banner load too, so the outcome alone would not prove that the settings arrived.
        EXPECT_EQ(file.apply(bridge), 1);
        const DesktopMoPub& fresh = *installed;
        EXPECT_EQ(fresh.scenario.banner.load, c.load);
        EXPECT_EQ(fresh.scenario.crossPromo.load, c.load);
        EXPECT_EQ(fresh.scenario.interstitial.load, c.load);
        EXPECT_EQ(fresh.scenario.rewardedVideo.load, c.load);
        EXPECT_EQ(fresh.scenario.rewardedVideo.end, c.end);
    }
}

// What the window shows: the menu banner's strip at the bottom centre, then the interstitial's
// card over everything. Written for a person to look at.
TEST_F(DesktopMoPubTest, ScreenshotsOfTheStripAndTheCard) {
    const auto dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "adverts";
    std::filesystem::create_directories(dir);
    // Scale 1 keeps the strip at 728 by 90, and the pixel positions probed below depend on it.
    side->setScaleFactor(1);
    side->scenario.banner = {Load::fill, 0, 30000};
    side->scenario.interstitial = {Load::fill, 0, std::nullopt, true, std::nullopt};
    platform::Stage& stage = host.stage();
    stage.setColor(0x3C8DBC);
    auto menu = std::make_shared<platform::Sprite>();
    menu->graphics().beginFill(0xF4F1E8);
    // The panel ends at y 540. The probe beside the strip has to lie below that to meet the plain
    // stage colour.
    menu->graphics().drawRoundRect(167, 120, 1000, 420, 40, 40);
    stage.addChild(menu);
    MoPubBanner banner("unit", MoPubSize::leaderboard);
    banner.load();
    runTo(20);
    banner.setX((stage.stageWidth() - banner.width()) / 2);
    banner.setY(stage.stageHeight() - banner.height());
    banner.show();
    auto frame = platform::BitmapData::create(stage.stageWidth(), stage.stageHeight());
    // The stage is rendered first and the native layer drawn onto the same bitmap, which puts the
    // ads on top; the other order would let the stage cover them.
    auto window = [&] {
        stage.render(*frame);
        NativeLayer::main().draw(*frame, stage.stageWidth(), stage.stageHeight());
    };
    window();
    EXPECT_TRUE(frame->encodePng((dir / "menu-banner.png").string()));
    // Half of the strip is 364 wide, so 200 right of the centre is inside it and 400 is outside;
    // 45 up from the bottom is the middle of its 90 height.
    const int midX = stage.stageWidth() / 2, stripY = stage.stageHeight() - 45;
    EXPECT_NE(frame->getPixel(midX + 200, stripY), 0x3C8DBCu);  // the strip
    EXPECT_EQ(frame->getPixel(midX + 400, stripY), 0x3C8DBCu);  // beside it
    // The headless host's own screenshots are the stage's.
    EXPECT_EQ(host.snapshot()->getPixel(midX + 200, stripY), 0x3C8DBCu);

    MoPubInterstitial ad("unit");
    ad.load();
    runTo(60);
    ASSERT_TRUE(ad.show());
    window();
    EXPECT_TRUE(frame->encodePng((dir / "interstitial.png").string()));
    // The mask keeps the lowest byte, blue. The bare stage has 0xBC there, so a value under 0x30
    // shows that the card darkens even this corner.
    EXPECT_LT(frame->getPixel(10, 10) & 0xFF, 0x30u);  // dark over everything
    // This card has no closing time, so it must be tapped away before the video can put up its
    // own.
    side->tapCard();

    side->scenario.rewardedVideo = {Load::fill, 0, 3000, VideoEnd::complete};
    MoPubRewardedVideo video("unit");
    video.load("unit");
    runTo(100);
    video.show("unit");
    // About 1000 ms into a 3000 ms video, so the card is still up when it is drawn.
    runTo(1100);
    window();
    EXPECT_TRUE(frame->encodePng((dir / "rewarded-video.png").string()));
}

// The same in a real window under a virtual display: the window draws the layer over the stage.
TEST(DesktopMoPubWindow, TheWindowShowsTheStripAndTheCardOverTheStage) {
    // Declared before the host, so the display server is destroyed after the window that uses it.
    test::Xvfb server;
    if (!server.start()) GTEST_SKIP() << "Xvfb cannot start here";
    // Both variables have to be set before the host opens, because SDL picks its display and video
    // driver from them.
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    platform::VirtualTimeSource clock;
    // Puts the virtual clock in place before the side and the host are created, so their timing
    // follows the advances made below and not real time.
    platform::ScopedTimeSource useClock(clock);
    NativeBridge::main().reset();
    MoPub::reset();
    NativeLayer::main().clear();
    auto side = std::make_shared<DesktopMoPub>();
    NativeBridge::main().install(MoPub::extensionId, side);
    side->setScaleFactor(1);
    side->scenario.banner = {Load::fill, 0, 30000};
    side->scenario.interstitial = {Load::fill, 0, std::nullopt, true, std::nullopt};

    platform::SdlHost::Options o;
    // A window the size of the screen lets stage positions be used directly as pixel positions in
    // the captured image.
    o.windowWidth = o.screenWidth;
    o.windowHeight = o.screenHeight;
    o.vsync = false;
    platform::SdlHost host(o);
    ASSERT_TRUE(host.open());
    host.stage().setColor(0x3C8DBC);
    // Time moves before the frame is run, so the frame sees the new moment. Three frames are 50
    // ms, enough for a load with a delay of 0 to answer.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1.0 / 60);
            host.frame();
        }
    };
    const auto dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "adverts";
    std::filesystem::create_directories(dir);
    {
        // The ads live in an inner block so that they are destroyed before the bridge and the
        // wrapper are reset at the end.
        MoPubBanner banner("unit", MoPubSize::leaderboard);
        banner.load();
        frames(3);
        banner.setX((host.stage().stageWidth() - banner.width()) / 2);
        banner.setY(host.stage().stageHeight() - banner.height());
        banner.show();
        // The strip has to pass through drawn frames before the capture, which reads what the
        // window shows.
        frames(3);
        auto shot = host.captureWindow();
        ASSERT_TRUE(shot);
        shot->encodePng((dir / "window-banner.png").string());
        const int midX = host.stage().stageWidth() / 2, stripY = host.stage().stageHeight() - 45;
        // The same probes as in the headless test, but now the window itself must have drawn the
        // layer over the stage.
        EXPECT_NE(shot->getPixel(midX + 200, stripY), 0x3C8DBCu);
        EXPECT_EQ(shot->getPixel(midX + 400, stripY), 0x3C8DBCu);

        MoPubInterstitial ad("unit");
        ad.load();
        frames(3);
        ASSERT_TRUE(ad.show());
        frames(3);
        shot = host.captureWindow();
        ASSERT_TRUE(shot);
        shot->encodePng((dir / "window-interstitial.png").string());
        EXPECT_LT(shot->getPixel(10, 10) & 0xFF, 0x30u);
        side->tapCard();
        banner.remove();
    }
    // No fixture surrounds this test, so it clears the shared bridge, wrapper state and layer
    // itself.
    NativeBridge::main().reset();
    MoPub::reset();
    NativeLayer::main().clear();
}

}  // namespace
}  // namespace lobwick::nativeExtensions

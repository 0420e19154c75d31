/*
 * Follows messages from the native side, and activations of the application, to the events that
 * listeners hear. A test sends a message on a context type, deliver() hands over what is waiting,
 * and a Heard records the resulting events in order. There are two builds: in one a native message
 * closes a banner or interstitial, in the other the next activation after a click or a true show
 * does, and byActivation picks the expectation. The later tests cover lifetime: objects dropped
 * while armed or from inside their own events.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MoPubFixture.h"
#include "nativeExtensions/mopub/InternalMessages.h"
#include "nativeExtensions/mopub/MoPubBanner.h"
#include "nativeExtensions/mopub/MoPubInterstitial.h"
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"
#include "platform/host/AppActivation.h"
#include "platform/host/HeadlessHost.h"

namespace lobwick::nativeExtensions::mopubtest {
namespace {

namespace msg = InternalMessages;
using Types = std::vector<std::string>;
// A compile-time constant, so one build of these tests exercises one way of closing. The functions
// here are not templates, so both branches of an if constexpr must still compile, though only one
// runs.
constexpr bool byActivation = MoPub::closesByActivation;

// Runs the listeners of the activation signal directly, with no host needed.
void activate() {
    platform::AppActivation::activated().dispatch();
}

// One object of each kind, each heard from its construction.
struct AllThree {
    MoPubBanner banner{"b-unit", MoPubSize::banner};
    MoPubInterstitial interstitial{"i-unit"};
    MoPubRewardedVideo video{"v-unit"};
    // Keyed by context type, the same names that side->send() takes. listen() registers the
    // address of each Heard, and a std::map does not move its elements when others are added, so
    // those addresses stay valid; a growing vector would break them. For the same reason an
    // AllThree must not be copied or moved.
    std::map<std::string, Heard> heard;

    AllThree() {
        heard["banner"].listen(banner);
        heard["interstitial"].listen(interstitial);
        heard["rewardedVideo"].listen(video);
    }
    // Empties the recorded lists but keeps the map entries, because the sources still point at
    // them.
    void clear() {
        for (auto& [kind, h] : heard)
            h.types.clear();
    }
};

using MoPubMessages = MoPubTest;

TEST_F(MoPubMessages, EachMessageBecomesItsEventOnItsOwnKindOnly) {
    // A message, the one kind that understands it, and the event it gives in each build.
    struct Row {
        const char* level;
        const char* kind;
        const char* statusBuild;      // null: nothing
        const char* activationBuild;  // null: nothing
    };
    // The builds differ in three rows: the close messages of banner and interstitial and the
    // interstitial's expiry give nothing in the activation build. The rewarded video's close gives
    // AD_CLOSED in both.
    const Row rows[] = {
        {msg::bannerLoaded, "banner", MoPubEvent::LOADED, MoPubEvent::LOADED},
        {msg::bannerFailedToLoad, "banner", MoPubEvent::LOAD_FAILED, MoPubEvent::LOAD_FAILED},
        {msg::bannerAdClicked, "banner", MoPubEvent::AD_CLICKED, MoPubEvent::AD_CLICKED},
        {msg::bannerAdClosed, "banner", MoPubEvent::AD_CLOSED, nullptr},
        {msg::interstitialLoaded, "interstitial", MoPubEvent::LOADED, MoPubEvent::LOADED},
        {msg::interstitialFailedToLoad, "interstitial", MoPubEvent::LOAD_FAILED, MoPubEvent::LOAD_FAILED},
        {msg::interstitialClosed, "interstitial", MoPubEvent::AD_CLOSED, nullptr},
        {msg::interstitialExpired, "interstitial", MoPubEvent::AD_EXPIRED, nullptr},
        {msg::rewardedVideoLoadSuccess, "rewardedVideo", MoPubEvent::LOADED, MoPubEvent::LOADED},
        {msg::rewardedVideoLoadFailure, "rewardedVideo", MoPubEvent::LOAD_FAILED, MoPubEvent::LOAD_FAILED},
        {msg::rewardedVideoStarted, "rewardedVideo", MoPubEvent::RV_STARTED, MoPubEvent::RV_STARTED},
        {msg::rewardedVideoPlaybackError, "rewardedVideo", MoPubEvent::RV_PLAYBACK_ERROR,
         MoPubEvent::RV_PLAYBACK_ERROR},
        {msg::rewardedVideoClosed, "rewardedVideo", MoPubEvent::AD_CLOSED, MoPubEvent::AD_CLOSED},
        {msg::rewardedVideoCompleted, "rewardedVideo", MoPubEvent::RV_COMPLETED, MoPubEvent::RV_COMPLETED},
        {msg::rewardedVideoClicked, "rewardedVideo", MoPubEvent::AD_CLICKED, MoPubEvent::AD_CLICKED},
        // Names no object lists.
        {"", nullptr, nullptr, nullptr},
        {"bannerloaded", nullptr, nullptr, nullptr},
        {"MoPubEvent.LOADED", nullptr, nullptr, nullptr},
        {"rewardedVideoExpired", nullptr, nullptr, nullptr},
    };
    AllThree ads;
    for (const Row& row : rows)
        for (const char* kind : {"banner", "interstitial", "rewardedVideo"}) {
            ads.clear();
            // Each message goes to all three kinds, because a kind must also ignore messages that
            // belong to another.
            side->send(kind, row.level);
            deliver();
            // The null test comes first, as a std::string cannot be made from a null pointer. Rows
            // with a null kind thus expect nothing on any of the three. Making a string also
            // compares the text and not the two pointers.
            const char* expected = row.kind && std::string(row.kind) == kind
                                       ? (byActivation ? row.activationBuild : row.statusBuild)
                                       : nullptr;
            EXPECT_EQ(ads.heard[kind].types, expected ? Types{expected} : Types{})
                << '"' << row.level << "\" on the " << kind;
        }
}

TEST_F(MoPubMessages, NoMessageOfTheRewardedVideoGivesAdExpired) {
    MoPubRewardedVideo video("v-unit");
    Heard heard;
    heard.listen(video);
    for (const char* level :
         {msg::rewardedVideoLoadSuccess, msg::rewardedVideoLoadFailure, msg::rewardedVideoStarted,
          msg::rewardedVideoPlaybackError, msg::rewardedVideoClosed, msg::rewardedVideoCompleted,
          msg::rewardedVideoClicked, msg::interstitialExpired})
        side->send("rewardedVideo", level);
    deliver();
    // Eight messages were sent. The seven of the video give one event each, and the interstitial's
    // expiry, sent on the video's channel, gives none.
    EXPECT_EQ(heard.types.size(), 7u);
    EXPECT_EQ(heard.count(MoPubEvent::AD_EXPIRED), 0u);
    // Activations never close a video, in either build.
    activate();
    EXPECT_EQ(heard.types.size(), 7u);
}

// The interstitial's close: the native message in one build, the next activation after a show
// that answered true in the other.
TEST_F(MoPubMessages, AnInterstitialClosesOnceAfterAShownAd) {
    // What the side answers to a show, and how many closes the activation build must then give.
    struct Case {
        bool showAnswer;
        std::size_t closesByActivation;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        // Set before show() is called, since the side answers the call with this value.
        side->showInterstitialAnswer = c.showAnswer;
        MoPubInterstitial interstitial("i-unit");
        Heard heard;
        heard.listen(interstitial);
        EXPECT_EQ(interstitial.show(), c.showAnswer);
        EXPECT_TRUE(heard.types.empty()) << "nothing inside show()";
        // Both messages are sent in both builds and after either answer, so each build also shows
        // what it ignores.
        side->send("interstitial", msg::interstitialExpired);
        side->send("interstitial", msg::interstitialClosed);
        deliver();
        if constexpr (byActivation) {
            EXPECT_TRUE(heard.types.empty()) << "the native close and expiry are not this build's";
            // The first activation may close the ad; the second shows that it does not close
            // twice.
            activate();
            activate();
            EXPECT_EQ(heard.count(MoPubEvent::AD_CLOSED), c.closesByActivation)
                << "show answered " << c.showAnswer;
            EXPECT_EQ(heard.types.size(), c.closesByActivation);
        } else {
            // This build passes the messages on in the order sent, whatever show() answered.
            EXPECT_EQ(heard.types, (Types{MoPubEvent::AD_EXPIRED, MoPubEvent::AD_CLOSED}));
            activate();
            EXPECT_EQ(heard.types.size(), 2u) << "an activation closes nothing in this build";
        }
    }
}

TEST_F(MoPubMessages, ShowingAgainBeforeTheReturnClosesOnceAndEachReturnNeedsANewShow) {
    MoPubInterstitial interstitial("i-unit");
    Heard heard;
    heard.listen(interstitial);
    // Other code may listen to the shared signal too, so the counts below are taken relative to
    // this one.
    const std::size_t before = platform::AppActivation::activated().numListeners();
    ASSERT_TRUE(interstitial.show());
    ASSERT_TRUE(interstitial.show());
    // Two shows add one listener, not two: a second would bring a second AD_CLOSED on the next
    // activation.
    EXPECT_EQ(platform::AppActivation::activated().numListeners(), before + (byActivation ? 1 : 0));
    activate();
    EXPECT_EQ(heard.count(MoPubEvent::AD_CLOSED), byActivation ? 1u : 0u);
    EXPECT_EQ(platform::AppActivation::activated().numListeners(), before)
        << "the listener goes when it fires";
    // A new show arms again after the first close. The two activations that follow add one close,
    // which makes 2 in all.
    ASSERT_TRUE(interstitial.show());
    activate();
    activate();
    EXPECT_EQ(heard.count(MoPubEvent::AD_CLOSED), byActivation ? 2u : 0u);
}

TEST_F(MoPubMessages, TwoBannerClicksBeforeTheReturnCloseOnce) {
    MoPubBanner banner("b-unit", MoPubSize::leaderboard);
    Heard heard;
    heard.listen(banner);
    // The close detection is armed before the click is told.
    std::vector<std::size_t> armedAtClick;
    const std::size_t before = platform::AppActivation::activated().numListeners();
    // Runs while the messages are being delivered and notes how many activation listeners there
    // are at that moment. In the activation build {1, 1} says that the first click was armed
    // before its event went out and that the second click added no other listener.
    banner.addEventListener(MoPubEvent::AD_CLICKED, &armedAtClick, [&](const MoPubEvent&) {
        armedAtClick.push_back(platform::AppActivation::activated().numListeners() - before);
    });
    side->send("banner", msg::bannerAdClicked);
    side->send("banner", msg::bannerAdClicked);
    deliver();
    EXPECT_EQ(heard.types, (Types{MoPubEvent::AD_CLICKED, MoPubEvent::AD_CLICKED}));
    EXPECT_EQ(armedAtClick, (byActivation ? std::vector<std::size_t>{1, 1} : std::vector<std::size_t>{0, 0}));
    activate();
    activate();
    if constexpr (byActivation) {
        EXPECT_EQ(heard.types,
                  (Types{MoPubEvent::AD_CLICKED, MoPubEvent::AD_CLICKED, MoPubEvent::AD_CLOSED}));
        // The activation has closed the banner already, so the native close must add nothing and
        // the count stays at 3.
        side->send("banner", msg::bannerAdClosed);
        deliver();
        EXPECT_EQ(heard.types.size(), 3u);
    } else {
        EXPECT_EQ(heard.types.size(), 2u);
        side->send("banner", msg::bannerAdClosed);
        deliver();
        EXPECT_EQ(heard.types,
                  (Types{MoPubEvent::AD_CLICKED, MoPubEvent::AD_CLICKED, MoPubEvent::AD_CLOSED}));
    }
}

TEST_F(MoPubMessages, AnObjectDroppedWhileArmedIsNeverCalledBack) {
    const std::size_t before = platform::AppActivation::activated().numListeners();
    {
        MoPubInterstitial interstitial("i-unit");
        MoPubBanner banner("b-unit", MoPubSize::banner);
        // In the activation build the true show arms the interstitial and the click below arms the
        // banner, so both leave the scope with a close pending.
        ASSERT_TRUE(interstitial.show());
        side->send("banner", msg::bannerAdClicked);
        deliver();
    }
    // Each destructor has to take its object's listener off the shared signal, which outlives the
    // objects.
    EXPECT_EQ(platform::AppActivation::activated().numListeners(), before);
    activate();  // would reach freed objects
}

// Users drop an ad from its own close (the controllers do): the dispatch must survive it.
TEST_F(MoPubMessages, AListenerMayDropTheObjectItHears) {
    auto interstitial = std::make_unique<MoPubInterstitial>("i-unit");
    auto banner = std::make_unique<MoPubBanner>("b-unit", MoPubSize::banner);
    // Counts the interstitial's close and the banner's load together. Its address is the key on
    // both sources, which is no clash, as each source keeps its own listeners.
    int closes = 0;
    interstitial->addEventListener(MoPubEvent::AD_CLOSED, &closes, [&](const MoPubEvent&) {
        ++closes;
        // Destroys the interstitial while its own dispatch is still running this lambda. Counting
        // comes first, so the lambda uses no capture after the drop.
        interstitial.reset();
    });
    banner->addEventListener(MoPubEvent::LOADED, &closes, [&](const MoPubEvent&) {
        ++closes;
        banner.reset();
    });
    ASSERT_TRUE(interstitial->show());
    side->send("interstitial", msg::interstitialClosed);
    side->send("banner", msg::bannerLoaded);
    side->send("banner", msg::bannerLoaded);  // for a context that is gone by its turn
    deliver();
    // In the activation build this brings the interstitial's close; in the other build deliver()
    // has already brought it and the object is gone.
    activate();
    // One close and one load. The second bannerLoaded finds no banner, or the count would be 3.
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(interstitial, nullptr);
    EXPECT_EQ(banner, nullptr);
}

// On a running host the application's own return handling comes before the ad's close.
TEST_F(MoPubMessages, TheApplicationsReturnRunsBeforeTheClose) {
    platform::HeadlessHost host;
    std::vector<std::string> order;
    MoPubInterstitial interstitial("i-unit");
    interstitial.addEventListener(MoPubEvent::AD_CLOSED, &order,
                                  [&](const MoPubEvent&) { order.push_back("ad closed"); });
    // Added before show() arms the ad. The test fixes the order of the two handlers, so that the
    // application has dealt with its return when a listener hears the close.
    host.activated.add([&] { order.push_back("app returned"); });
    ASSERT_TRUE(interstitial.show());
    host.deactivate();
    host.step();
    host.activate();
    host.step();
    // No native close message is sent in this test, so in the other build only the application's
    // handler leaves an entry.
    if constexpr (byActivation)
        EXPECT_EQ(order, (Types{"app returned", "ad closed"}));
    else
        EXPECT_EQ(order, (Types{"app returned"}));
}

}  // namespace
}  // namespace lobwick::nativeExtensions::mopubtest

/*
 * Follows an interstitial advert from preparation through showing to its end. Most tests drive the
 * screen directly: they prepare it, deliver scripted network messages, then check readiness,
 * listeners, logged events and how often the application was told that the advert ended. The last
 * test runs the same path through the application's screen changes on a headless stage. A build
 * learns of the close either from a network message or from the application being activated again,
 * so several expectations depend on that compile-time choice. The recurring rule is that a started
 * screen ends exactly once, unless it is stopped first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AdControllerTest.h"
#include "data/config/AppConfig.h"
#include "menus/adverts/InterstitialAdView.h"
#include "nativeExtensions/mopub/InternalMessages.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/mopub/MoPubEvent.h"
#include "nativeExtensions/mopub/MoPubInterstitial.h"
#include "platform/display/Sprite.h"
#include "platform/host/AppActivation.h"
#include "platform/host/HeadlessHost.h"
#include "platform/time/TimerQueue.h"
#include "shell/Adverts.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"
#include "support/display/ScreenHost.h"
#include "widgets/LoadingAnimation.h"

namespace lobwick::menus::test {
namespace {

namespace msg = nativeExtensions::InternalMessages;
using nativeExtensions::MoPub;
using nativeExtensions::MoPubEvent;

// The navigator's advert face as far as the interstitial screen meets it: every
// App::endInterstitialAd reaches forgetInterstitial.
class EndCounter : public shell::Adverts {
  public:
    std::shared_ptr<shell::ViewContainer> interstitial() const override { return screen; }
    // With no screen held the answer is false, so after an ending the application sees no
    // interstitial to show.
    bool interstitialReady() const override { return screen && screen->ready(); }
    bool isInterstitialScreen(const shell::ViewContainer* v) const override {
        return dynamic_cast<const InterstitialAdView*>(v) != nullptr;
    }
    // Counts the ending even when no screen is held, so tests that build their own view without
    // registering it here are still counted. Only this reference is dropped; the tests keep their
    // own, so the screen outlives the call it is ending in.
    void forgetInterstitial() override {
        ++ends;
        screen.reset();
    }
    std::shared_ptr<InterstitialAdView> screen;
    int ends = 0;
};

// The screen behind the interstitial.
class BackScreen : public shell::ViewContainer {
  public:
    using ViewContainer::ViewContainer;
};

class InterstitialAdViewTest : public AdControllerTest {
  protected:
    void SetUp() override {
        AdControllerTest::SetUp();
        app.setAdverts(adverts);
        // The test and the advert face share ownership of the view. Tests that later replace it
        // leave the advert face with its earlier reference.
        view = std::make_shared<InterstitialAdView>(&tick, &app, nullptr);
        adverts->screen = view;
    }
    void TearDown() override {
        // Several tests have already stopped or disposed the view by now, so both calls must
        // tolerate being repeated.
        view->stop();
        view->dispose();
        AdControllerTest::TearDown();
    }

    void interstitial(const std::vector<std::string>& levels) { deliver("interstitial", levels); }
    // The advert's close as this build takes it.
    void closeAd() {
        // The choice is fixed at compile time. Tests call this helper instead of sending one kind
        // of close, so the same test holds in both builds.
        if constexpr (MoPub::closesByActivation)
            platform::AppActivation::activated().dispatch();
        else
            interstitial({msg::interstitialClosed});
    }
    // Listeners on the advert held, by event: loaded, failed, expired, closed.
    std::vector<std::size_t> listening() const {
        // No advert gives four zeros, the same answer as an advert without listeners. Where the
        // difference matters, a test also checks interstitial().
        auto* ad = view->interstitial();
        if (!ad) return {0, 0, 0, 0};
        return {ad->listenerCount(MoPubEvent::LOADED), ad->listenerCount(MoPubEvent::LOAD_FAILED),
                ad->listenerCount(MoPubEvent::AD_EXPIRED), ad->listenerCount(MoPubEvent::AD_CLOSED)};
    }
    static int nativeCalls(const std::string& method) {
        int n = 0;
        // Each comparison adds 0 or 1. The log covers the whole bridge, so the count runs on
        // across the cases of a test unless a new side is installed.
        for (const auto& c : platform::native::NativeBridge::main().calls())
            n += c.method == method;
        return n;
    }
    void makeReady() {
        view->prepareAd();
        interstitial({msg::interstitialLoaded});
        // A fatal assertion inside a helper returns only from the helper, so the calling test
        // carries on after a failure here.
        ASSERT_TRUE(view->ready());
    }
    int ends() const { return adverts->ends; }

    // The application is given the addresses of the tick and the timers, so both are declared
    // before it and outlive it. The view comes last and is therefore released first.
    platform::Signal<double> tick;
    platform::TimerQueue timers;
    shell::App app{
        shell::App::Parts{std::make_shared<platform::Sprite>(), nullptr, &tick, nullptr, {}, &timers}};
    std::shared_ptr<EndCounter> adverts = std::make_shared<EndCounter>();
    std::shared_ptr<InterstitialAdView> view;
};

using Counts = std::vector<std::size_t>;

TEST_F(InterstitialAdViewTest, PreparationFollowsTheAdvertsMessages) {
    const bool expiryHeard = !MoPub::closesByActivation;  // that build sends no expiry
    // The messages are delivered in order after prepareAd, and the remaining fields are the state
    // expected afterwards. The four counts stand for loaded, failed, expired and closed. A
    // successful load swaps the first two listeners for the expiry one, so {1, 1, 0, 0} becomes
    // {0, 0, 1, 0}.
    struct Case {
        const char* name;
        std::vector<std::string> messages;
        bool ready, held;
        Counts listening;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"loading", {}, false, true, {1, 1, 0, 0}, {}},
        {"loaded", {msg::interstitialLoaded}, true, true, {0, 0, 1, 0}, {"Interstitial loaded"}},
        {"failed", {msg::interstitialFailedToLoad}, false, false, {0, 0, 0, 0}, {"Interstitial failed"}},
        {"a failure after the load is not heard",
         {msg::interstitialLoaded, msg::interstitialFailedToLoad},
         true,
         true,
         {0, 0, 1, 0},
         {"Interstitial loaded"}},
        {"expired",
         {msg::interstitialLoaded, msg::interstitialExpired},
         !expiryHeard,
         true,
         {0, 0, 1, 0},
         expiryHeard ? std::vector<std::string>{"Interstitial loaded", "Interstitial expired"}
                     : std::vector<std::string>{"Interstitial loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink->clear();
        // One view serves all the cases, so the preparation left from the previous case is stopped
        // before a new one begins.
        view->stopPrepareAd();
        view->prepareAd();
        interstitial(c.messages);
        EXPECT_EQ(view->ready(), c.ready);
        EXPECT_EQ(view->interstitial() != nullptr, c.held);
        EXPECT_EQ(listening(), c.listening);
        EXPECT_EQ(events(), c.events);
        // The expired advert is kept, not loaded again.
        EXPECT_EQ(nativeCalls("loadInterstitial"), 1);
        // A new side gives the next case its own call log, which is why each case can expect
        // exactly one load. The scale factor belongs to the side and has to be set again.
        side = lobwick::test::AdSide::install();
        side->scaleFactor = 2;
    }
}

TEST_F(InterstitialAdViewTest, PrepareAdDropsTheAdvertHeldAndLoadsOneForTheDevice) {
    struct Case {
        double width, height;
        std::string_view unit;
    };
    // At two pixels a point the first stage is 667 x 375 points, a phone. The second is 1024 x
    // 768, exactly the size from which the tablet unit is used.
    const Case cases[] = {
        {1334, 750, data::AppConfig::postMatchInterstitialId},
        {2048, 1536, data::AppConfig::postMatchInterstitialTabletId},
    };
    for (const Case& c : cases) {
        setStage(c.width, c.height);
        makeReady();
        ASSERT_EQ(side->interstitials.size(), 1u);
        // The context is copied before the second preparation replaces the map entry, so the two
        // channels can be told apart.
        const auto firstContext = side->interstitials.begin()->first;
        view->prepareAd();
        // Readiness is lost as soon as the second preparation starts; it must not carry over from
        // the advert that was dropped.
        EXPECT_FALSE(view->ready());
        // The old advert's channel is closed, a new one opened.
        EXPECT_EQ(side->open("interstitial"), 1u);
        ASSERT_EQ(side->interstitials.size(), 1u);
        EXPECT_NE(side->interstitials.begin()->first, firstContext);
        EXPECT_EQ(side->interstitials.begin()->second.adUnitId, c.unit);
        EXPECT_EQ(side->interstitials.begin()->second.loads, 1);
        interstitial({msg::interstitialLoaded});
        EXPECT_TRUE(view->ready());
    }
}

TEST_F(InterstitialAdViewTest, AFailedPreparationIsLoggedAndHoldsNothing) {
    struct Case {
        const char* name;
        std::set<std::string> failing;
        bool withSide;
    };
    // Each row fails one step later than the row before: reaching the native side, reading the
    // scale factor, creating the advert, loading it. In the last row the advert already exists, so
    // its context has to be closed again for the open count to be 0.
    const Case cases[] = {
        {"no native side", {}, false},
        {"the scale factor fails", {"getAdScaleFactor"}, true},
        {"the advert cannot be made", {"initialiseInterstitial"}, true},
        {"the load fails", {"loadInterstitial"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly one error title is expected for each case, so reports from the case before must
        // not linger.
        data::ErrorLog::resetSession();
        sink->clear();
        side = lobwick::test::AdSide::install();
        side->failing = c.failing;
        // Removal has to follow the install above, which would otherwise put a side back.
        if (!c.withSide) removeSide();
        view->prepareAd();
        EXPECT_FALSE(view->ready());
        EXPECT_EQ(view->interstitial(), nullptr);
        EXPECT_EQ(errorTitles(), std::vector<std::string>{"InterstitialAdView.prepareAd"});
        EXPECT_EQ(side->open("interstitial"), 0u);
    }
}

TEST_F(InterstitialAdViewTest, StartWithoutAReadyAdvertEndsAtOnceAndShowsNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> messages;
        bool prepare, stopPrepare;
    };
    std::vector<Case> cases = {
        {"never prepared", {}, false, false},
        {"still loading", {}, true, false},
        {"failed", {msg::interstitialFailedToLoad}, true, false},
        {"preparation stopped", {msg::interstitialLoaded}, true, true},
    };
    // Where expiry is not heard, the advert would still be ready after that message and start
    // would show it, so the case belongs only to the other build.
    if (!MoPub::closesByActivation)
        cases.push_back({"expired", {msg::interstitialLoaded, msg::interstitialExpired}, true, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adverts->ends = 0;
        // This view is not handed to the advert face; its endings are counted all the same,
        // because the counter does not look at which screen ended.
        view = std::make_shared<InterstitialAdView>(&tick, &app, nullptr);
        if (c.prepare) view->prepareAd();
        interstitial(c.messages);
        // The advert has loaded by this point, so this case shows that stopping the preparation
        // gives up even a ready advert.
        if (c.stopPrepare) view->stopPrepareAd();
        view->start();
        EXPECT_EQ(ends(), 1);
        // No case shows an advert, so the count stays 0 even though the log is not cleared between
        // them.
        EXPECT_EQ(nativeCalls("showInterstitial"), 0);
        view->stop();
        view->dispose();
    }
}

TEST_F(InterstitialAdViewTest, AShownAdvertEndsOnceWhenItCloses) {
    makeReady();
    // This lays the loading animation that the checks below expect to find behind the advert and
    // gone after its close.
    view->prepare();
    view->start();
    EXPECT_EQ(nativeCalls("showInterstitial"), 1);
    EXPECT_EQ(events().back(), "Interstitial show");
    // Showing adds the close listener and keeps the one for expiry, since either event may end the
    // screen. The advert also still counts as ready while it is up.
    EXPECT_EQ(listening(), (Counts{0, 0, 1, 1}));
    EXPECT_TRUE(view->ready());
    EXPECT_NE(view->loadingAnimation(), nullptr);
    EXPECT_EQ(ends(), 0);

    closeAd();
    EXPECT_EQ(ends(), 1);
    EXPECT_FALSE(view->ready());
    EXPECT_EQ(view->loadingAnimation(), nullptr);
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_EQ(listening(), (Counts{0, 0, 0, 0}));

    // Whatever follows the close ends nothing more.
    interstitial({msg::interstitialExpired, msg::interstitialClosed});
    platform::AppActivation::activated().dispatch();
    EXPECT_EQ(ends(), 1);
}

TEST_F(InterstitialAdViewTest, AnExpiryWhileShownEndsTheScreenOnce) {
    makeReady();
    view->start();
    interstitial({msg::interstitialExpired});
    // The activation build takes no expiry from the ad network: only the return ends it.
    EXPECT_EQ(ends(), MoPub::closesByActivation ? 0 : 1);
    EXPECT_EQ(view->ready(), MoPub::closesByActivation);
    closeAd();
    interstitial({msg::interstitialExpired});
    EXPECT_EQ(ends(), 1);
    EXPECT_FALSE(view->ready());
}

TEST_F(InterstitialAdViewTest, AShowThatFailsEndsAtOnce) {
    struct Case {
        const char* name;
        bool answer;
        bool throws;
    };
    // The second row answers true but throws, so its ending can only come from the exception. Both
    // rows end the screen, but only the exception is reported as an error.
    const Case cases[] = {{"answered false", false, false}, {"failed", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data::ErrorLog::resetSession();
        sink->clear();
        adverts->ends = 0;
        side->showInterstitialAnswer = c.answer;
        side->failing = c.throws ? std::set<std::string>{"showInterstitial"} : std::set<std::string>{};
        // The previous view was disposed and would ignore further calls, so each case needs a new
        // one.
        view = std::make_shared<InterstitialAdView>(&tick, &app, nullptr);
        makeReady();
        view->start();
        EXPECT_EQ(ends(), 1);
        EXPECT_FALSE(view->ready());
        EXPECT_EQ(listening(), (Counts{0, 0, 0, 0}));
        EXPECT_EQ(errorTitles(), c.throws ? std::vector<std::string>{"InterstitialAdView.start"}
                                          : std::vector<std::string>{});
        const auto logged = events();
        // The load event is still in the list, so the test counts this one name instead of
        // expecting an empty log. The show event must not be logged for an advert that never
        // appeared.
        EXPECT_EQ(std::count(logged.begin(), logged.end(), "Interstitial show"), 0);
        // A close arriving after the failed show must not end the screen a second time.
        closeAd();
        EXPECT_EQ(ends(), 1);
        view->stop();
        view->dispose();
    }
}

TEST_F(InterstitialAdViewTest, StopRemovesEveryRegistrationSoNothingShowsOrEndsLater) {
    struct Case {
        const char* name;
        bool loaded, started;
    };
    // The three rows stop the screen with different listeners in place: those for loading, the one
    // for expiry, and those for expiry and close.
    const Case cases[] = {{"loading", false, false}, {"ready", true, false}, {"showing", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adverts->ends = 0;
        view = std::make_shared<InterstitialAdView>(&tick, &app, nullptr);
        view->prepareAd();
        if (c.loaded) interstitial({msg::interstitialLoaded});
        if (c.started) view->start();
        view->stop();
        EXPECT_EQ(listening(), (Counts{0, 0, 0, 0}));
        // Every later message, and the activation, is tried against the stopped view to show that
        // no registration survives in either build.
        interstitial({msg::interstitialLoaded, msg::interstitialExpired, msg::interstitialClosed});
        platform::AppActivation::activated().dispatch();
        // Stopping removes the listeners but leaves readiness as it was. A view stopped while
        // loading stays unready even though the loaded message has since arrived, and a loaded one
        // stays ready.
        EXPECT_EQ(view->ready(), c.loaded);
        EXPECT_EQ(ends(), 0);
        view->dispose();
    }
}

TEST_F(InterstitialAdViewTest, PrepareLaysOneLoadingAnimationAtTheOriginUntilDispose) {
    view->prepare();
    // The second call must find the animation already laid; adding another would make the child
    // count 2.
    view->prepare();
    ASSERT_EQ(view->numChildren(), 1);
    auto* spinner = view->loadingAnimation();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(view->getChildAt(0).get(), spinner);
    EXPECT_EQ(spinner->x(), 0);
    EXPECT_EQ(spinner->y(), 0);
    EXPECT_TRUE(spinner->playing);
    EXPECT_TRUE(spinner->loop);
    view->dispose();
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_EQ(view->loadingAnimation(), nullptr);
}

TEST_F(InterstitialAdViewTest, CallsAfterDisposeAreIgnored) {
    makeReady();
    view->dispose();
    EXPECT_FALSE(view->ready());
    // Disposing closes the advert's channel, which the test on stopping does not ask of stop.
    EXPECT_EQ(side->open("interstitial"), 0u);
    view->prepareAd();
    view->prepare();
    view->start();
    EXPECT_EQ(side->open("interstitial"), 0u);
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_FALSE(view->started());
    // Start on a live view without a ready advert ends at once, but after dispose it must stay
    // silent, so the count remains 0.
    EXPECT_EQ(ends(), 0);
}

// The whole road on a headless stage: the end of a match shows the ready interstitial through the
// navigator's fade, the advert is shown over the loading animation at the stage centre, and its
// close leads to the screen behind it. The screenshots (screenshots/adverts/) show the screen
// while the advert is up.
class InterstitialThroughTheNavigator : public AdControllerTest {
  protected:
    static constexpr double kFrame = 0.02;

    std::filesystem::path shot(int w, int h) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "adverts";
        // The folder is created before the path is returned, so the screenshot has somewhere to
        // go. A 1334 x 750 stage gives interstitial-1334x750.png.
        std::filesystem::create_directories(out);
        return out / ("interstitial-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
    // The close as this build takes it, delivered by the host's loop.
    void closeAdAtTheHost(platform::HeadlessHost& host) {
        if constexpr (MoPub::closesByActivation)
            platform::AppActivation::activated().dispatch();
        else
            side->send("interstitial", msg::interstitialClosed);
        // Sending only queues the message; this step lets the host's loop deliver it. In the
        // activation build the close has already been heard.
        host.step();
    }
    void settle(platform::HeadlessHost& host, shell::App& app) {
        // The limit of 100 steps keeps a screen change that never finishes from hanging the test;
        // the expectations after it then fail instead. The three further steps let the new screen
        // settle.
        for (int i = 0; i < 100 && app.isChangingScreen(); ++i)
            host.step();
        host.step(3);
    }
};

TEST_F(InterstitialThroughTheNavigator, TheEndOfAMatchShowsTheAdvertAndItsCloseLeadsBack) {
    struct Case {
        int width, height;
        std::string_view unit;
    };
    const Case cases[] = {
        {1334, 750, data::AppConfig::postMatchInterstitialId},
        {2048, 1536, data::AppConfig::postMatchInterstitialTabletId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        side = lobwick::test::AdSide::install();
        side->scaleFactor = 2;
        auto host = lobwick::test::makeScreenHost(c.width, c.height, kFrame);
        auto root = std::make_shared<platform::Sprite>();
        host->stage().addChild(root);
        {
            // The inner block destroys the application, which holds pointers to the host's stage
            // and clock, before the root is taken off that stage and the host goes.
            shell::App app(shell::App::Parts{root, &host->stage(), &host->loop().uiClock(), nullptr, {}});
            auto adverts = std::make_shared<EndCounter>();
            app.setAdverts(adverts);
            // The screen takes the application's own tick here, not the fixture's signal, so
            // stepping the host drives it.
            auto screen = std::make_shared<InterstitialAdView>(&app.uiTick(), &app, nullptr);
            adverts->screen = screen;
            auto back = std::make_shared<BackScreen>(&app.uiTick(), &app, nullptr);
            // This is the screen the application must return to once the advert has closed.
            app.setOldView(back);

            screen->prepareAd();
            side->send("interstitial", msg::interstitialLoaded);
            // Stepping the host delivers the queued load message, so readiness is checked only
            // afterwards.
            host->step(2);
            ASSERT_TRUE(screen->ready());
            EXPECT_EQ(side->interstitials.begin()->second.adUnitId, c.unit);

            app.endMatch(nullptr, nullptr, true);
            settle(*host, app);
            EXPECT_EQ(app.currentView(), screen.get());
            EXPECT_TRUE(screen->started());
            EXPECT_EQ(side->interstitials.begin()->second.shows, 1);
            auto* spinner = screen->loadingAnimation();
            ASSERT_NE(spinner, nullptr);
            // The animation's registration point is the screen's origin, which the fade put at the
            // stage centre.
            EXPECT_EQ(spinner->x(), 0);
            EXPECT_EQ(spinner->y(), 0);
            // Mapping the screen's own origin to stage coordinates shows where the animation
            // really stands, since its local position of (0, 0) says nothing about that. One pixel
            // of tolerance is allowed on each axis.
            const platform::Point centre = screen->localToGlobal({0, 0});
            EXPECT_NEAR(centre.x, engine::ScreenSize::stageCentre.x, 1);
            EXPECT_NEAR(centre.y, engine::ScreenSize::stageCentre.y, 1);
            EXPECT_TRUE(host->screenshot(shot(c.width, c.height)));

            closeAdAtTheHost(*host);
            settle(*host, app);
            // One ending for the whole path shows that the screen change away from the advert did
            // not report a second one.
            EXPECT_EQ(adverts->ends, 1);
            EXPECT_EQ(app.currentView(), back.get());
            EXPECT_TRUE(back->started());
            EXPECT_FALSE(screen->started());
            EXPECT_EQ(screen->loadingAnimation(), nullptr);
            EXPECT_EQ(screen->interstitial(), nullptr);
            // The screen behind is running by now, so it is stopped before the application goes
            // out of scope.
            back->stop();
        }
        host->stage().removeChild(root.get());
    }
}

}  // namespace
}  // namespace lobwick::menus::test

/*
 * Takes an App through cold starts on a hand-dispatched tick and checks when the splash gives way
 * and which screen comes first. The fixture owns the root, the tick, the stores and the App; its
 * factories make counting probes and keep a shared pointer to them, so they stay readable later. A
 * test sets the platform, the stored rows and the factories, calls showSplash and startupComplete,
 * dispatches ticks, then reads the probes. Tests with a table of cases call SetUp and TearDown
 * again around each case. The App points at the stores, so it is destroyed before them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/PlayersStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "data/vo/SlamStatus.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/files/Paths.h"
#include "platform/time/TimeSource.h"
#include "shell/App.h"
#include "shell/Splash.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"
#include "support/TempDir.h"

namespace lobwick::shell {
namespace {

// A screen that counts its lifecycle calls; made by the factories of the screen classes.
class ProbeScreen : public ViewContainer {
  public:
    // The base gets the App's own tick and stores, so a probe is wired like a real screen. The
    // initialisers read the parameters, which hide the members of the same names.
    ProbeScreen(App& app, std::string screenClass, const ScreenArgs& args)
        : ViewContainer(&app.uiTick(), &app, app.storeManager()),
          screenClass(std::move(screenClass)),
          args(args) {}
    // Only counts and leaves out the base's preparation, so a probe needs no pictures or data.
    void prepare() override { ++prepared; }
    // Runs the base's start as well, so the view really counts as started and not just as called.
    void start() override {
        ViewContainer::start();
        ++startedCount;
    }
    std::string screenClass;
    ScreenArgs args;
    int prepared = 0;
    int startedCount = 0;
};

// Holds what a start-up needs. The raw pointers handed to the App lead to members of this fixture,
// so the order of the members and of the resets matters.
class StartupTest : public ::testing::Test {
  public:
    // Runs again for each case of a table, so it has to build a complete new state: a new root, a
    // new App and the Android platform. It doesn't empty the list of made probes; the tests with
    // tables do that themselves.
    void SetUp() override {
        // Both settings are static and outlive a test, so their values are kept for TearDown to
        // put back.
        savedPlatform = data::AppConfig::platform;
        savedFriends = data::AppConfig::IsFriendsChallengeEnabled;
        data::AppConfig::platform = "android";
        data::ErrorLog::resetSession();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // A new root for each App, so no view or key listener of an earlier case is left on it.
        root = std::make_shared<platform::Sprite>();
        App::Parts parts;
        parts.root = root;
        parts.uiTick = &tick;
        app = std::make_unique<App>(std::move(parts));
        // Set after the App is made, so that whatever its construction left here is replaced and
        // the log holds no App.
        data::ErrorLog::app = nullptr;
    }
    // Drops the App before the stores it points at. It may run twice in a row, once from a table's
    // loop and once from the framework; the second time the resets find null pointers and do
    // nothing.
    void TearDown() override {
        app.reset();
        stores.reset();
        data::AppConfig::platform = savedPlatform;
        data::AppConfig::IsFriendsChallengeEnabled = savedFriends;
        platform::paths::setStorageDir({});
    }

    // The screens that exist: every class named, each made as a probe.
    void screensExist(const std::vector<std::string>& classes) {
        // The factory runs long after this loop, so it copies the class name; a reference would
        // dangle. A class that isn't named here has no factory, which is how a test makes a screen
        // missing.
        for (const auto& c : classes)
            app->setScreenFactory(c, [this, c](App& a, const ScreenArgs& args) {
                auto screen = std::make_shared<ProbeScreen>(a, c, args);
                // Shared with the App, so the counts and arguments outlast the view's time on the
                // display.
                made.push_back(screen);
                return screen;
            });
    }
    // A settings store and a match set-up over a store of the saved match, in a fresh directory;
    // the App keeps them instead of making its own.
    void withStores() {
        // Comes first because the settings store is made without a path of its own and has to find
        // the test's directory.
        platform::paths::setStorageDir(dir.path());
        stores = std::make_unique<data::StoreManager>();
        stores->settingsStore = std::make_unique<data::SettingsStore>();
        // Works on the settings store's connection, so that store must be made earlier and must
        // outlive this one.
        stores->currentMatchStore =
            std::make_unique<data::CurrentMatchStore>(stores->settingsStore->connection);
        // Two of its parts are left null here. The test that needs players makes their store later
        // and hands everything over with setStoreManager.
        stores->matchConfigurator = std::make_shared<data::MatchConfigurator>(
            stores->settingsStore.get(), nullptr, stores->currentMatchStore.get(), nullptr);
        // An App receives its stores when it is built, so the one from SetUp is replaced.
        // Factories and callbacks registered on the old App go with it, so call this before
        // screensExist and setScreenFactory.
        app.reset();
        App::Parts parts;
        parts.root = root;
        parts.uiTick = &tick;
        parts.storeManager = stores.get();
        app = std::make_unique<App>(std::move(parts));
        data::ErrorLog::app = nullptr;
        // Takes a reference to the new App, so it can only be made once that App stands.
        app->tutorialManager = std::make_unique<TutorialManager>(*app);
    }
    data::SettingsStore& settings() { return *stores->settingsStore; }

    // Gives null while the splash, or no view at all, is shown, because the cast fits probes only.
    ProbeScreen* current() const { return dynamic_cast<ProbeScreen*>(app->currentView()); }
    // Prefers the probe's own name, then the class the App reports, then "none".
    std::string currentClass() const {
        if (auto* p = current()) return p->screenClass;
        return app->viewClass().value_or("none");
    }

    // Sums over the probes made so far, shown or not, so a screen prepared behind the splash
    // counts already.
    int preparedCount() const {
        int n = 0;
        for (const auto& m : made)
            n += m->prepared;
        return n;
    }

    // Members are destroyed in reverse order, so the directory outlives the stores, and the
    // stores, the root and the tick outlive the App. The directory is made once for a test, not
    // once for each case of a table.
    test::TempDir dir{"startup"};
    std::vector<std::shared_ptr<ProbeScreen>> made;
    platform::Signal<double> tick;
    std::shared_ptr<platform::Sprite> root;
    std::unique_ptr<data::StoreManager> stores;
    std::unique_ptr<App> app;
    std::string savedPlatform;
    bool savedFriends = false;
};

// --- the splash's handshake, on ticks of 0.1 s ---

struct HandshakeCase {
    const char* name;
    const char* platform;
    int startupAt;   // frame of App::startupComplete
    int preparedAt;  // frame at which the first screen is prepared
    int closedAt;    // frame at which the first screen replaces the splash
    bool logoShown;
};

// Two conditions meet here: start-up has to be complete before the first screen is prepared, and
// the pictures have to end before that screen replaces the splash. The table moves the start-up
// frame past each picture's end in turn.
TEST_F(StartupTest, SplashHandsOverAfterItsPicturesAndStartUp) {
    // At 0.1 s a tick, the logo takes 10 frames and the title 30, so Android closes at 40 and iOS,
    // which has no logo, at 30. Start-up at frame 20 falls within the title and prepares at once,
    // still closing at 40. Start-up at 45 comes after both pictures, so preparing and closing
    // share that frame.
    const HandshakeCase cases[] = {
        // The logo's 1 s, then the first tick of the title's 3 s prepares; the title ends at 4 s.
        {"1 + 3 s", "android", 3, 11, 40, true},
        {"3 s on iOS, prepared at start-up", "ios", 3, 3, 30, false},
        {"a slow start-up", "android", 20, 20, 40, true},
        {"a start-up slower than both pictures", "android", 45, 45, 45, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        made.clear();
        // Set after SetUp, which puts Android back, and before showSplash, which decides whether
        // there is a logo.
        data::AppConfig::platform = c.platform;
        screensExist({"MainMenu"});
        app->showSplash();
        auto* splash = app->splash();
        ASSERT_NE(splash, nullptr);
        // Without a logo the first part counts as complete from the beginning.
        EXPECT_EQ(splash->part1Complete(), !c.logoShown);
        int preparedAt = -1, closedAt = -1;
        // Ends at the frame that closes the splash; the limit of 60 lies beyond the latest
        // expected one, 45, so a splash that never closes fails on -1 instead of hanging.
        for (int frame = 1; frame <= 60 && closedAt < 0; ++frame) {
            tick.dispatch(0.1);
            // Called after the frame's tick and before the checks. A change seen in this same
            // frame therefore comes from startupComplete itself, as with the start-up at frame 45.
            if (frame == c.startupAt) app->startupComplete();
            if (preparedAt < 0 && preparedCount() > 0) preparedAt = frame;
            // The App's current view changes as the fade begins, so this is the start of the
            // handover and not its end.
            if (app->currentView() != splash) closedAt = frame;
        }
        EXPECT_EQ(preparedAt, c.preparedAt);
        EXPECT_EQ(closedAt, c.closedAt);
        // The fade under runs its ticks, then the first screen starts and the splash is let go.
        const auto held = splash->shared_from_this();
        // Long enough for the fade to finish. The shared pointer taken before it keeps the splash
        // alive, so that its picture and started flag can still be read once the App has let it
        // go.
        for (int frame = 0; frame < 5; ++frame)
            tick.dispatch(0.1);
        EXPECT_EQ(splash->picture(), nullptr);
        EXPECT_FALSE(splash->started());
        auto* first = current();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->screenClass, "MainMenu");
        EXPECT_EQ(first->prepared, 1) << "the first screen is prepared once";
        EXPECT_EQ(first->startedCount, 1);
        TearDown();
    }
}

// The splash takes the back key for itself but leaves the platform's own reaction in place, so the
// default must not be prevented.
TEST_F(StartupTest, BackDuringTheSplashStopsThereAndKeepsThePlatformDefault) {
    app->showSplash();
    bool heardBelow = false;
    // The low priority puts this listener behind the others on the root, so it stays silent only
    // if one of them stops the event.
    auto below = root->addEventListener(
        platform::KeyboardEvent::keyDown, [&](platform::Event&) { heardBelow = true; }, false, -100);
    platform::KeyboardEvent back(platform::KeyboardEvent::keyDown, platform::Keyboard::back);
    root->dispatchEvent(back);
    EXPECT_FALSE(heardBelow);
    EXPECT_FALSE(back.isDefaultPrevented());
    EXPECT_EQ(app->viewClass(), "Splash");
}

// Looks at the splash right after its second prepare, with no tick in between: the picture is back
// while the second part still counts as complete.
TEST_F(StartupTest, TheSplashShownAgainPlaysItsPicturesAndClosesOnceTheNewFirstScreenIsReady) {
    data::AppConfig::platform = "ios";
    screensExist({"MainMenu"});
    app->showSplash();
    auto* splash = app->splash();
    app->startupComplete();
    // Thirty ticks of 0.1 s are the 3 s of the title, which is the whole splash on iOS; start-up
    // was complete before the first of them.
    for (int frame = 0; frame < 30; ++frame)
        tick.dispatch(0.1);
    ASSERT_EQ(currentClass(), "MainMenu");
    // Shown again: its second picture's flag stays set, so it closes at the new first screen.
    const auto held = splash->shared_from_this();
    // Makes the App drop its old view, while the shared pointer just taken keeps the splash alive
    // for the calls below.
    app->setOldView(nullptr);
    splash->prepare();
    EXPECT_TRUE(splash->part2Complete());
    EXPECT_NE(splash->picture(), nullptr);
}

// --- notification payloads at a cold start ---

struct PayloadCase {
    const char* name;
    // Becomes AppConfig::IsFriendsChallengeEnabled; without friends a challenge payload falls back
    // to the daily challenge.
    bool friends;
    std::string payload;
    std::string firstScreen;  // the screen prepared or shown after the splash
    // The id handed to the screen; 0 stands for no challenge.
    int challengeId;
};

// A payload arrives between showSplash and startupComplete, as at a launch from a notification,
// and has to be kept until the first screen is chosen.
TEST_F(StartupTest, ALaunchPayloadRoutesTheFirstScreen) {
    // A local notification's id is used as it is: 4 stays 4, although the server lookup below
    // doesn't know it. A push carries a server id: 900 is looked up and becomes 9, while 901 gives
    // -1 and ends as 0. The text "12" is read as 12 and "x7" as 0. A payload with no usable type
    // leads to the main menu, as if there had been none.
    const PayloadCase cases[] = {
        {"daily reminder", false, R"({"type":"dcLocalNotification"})", "DailyChallengeMenu", 0},
        {"friend challenge, friends off", false,
         R"({"type":"challengeLocalNotification","data":{"challengeId":4}})", "DailyChallengeMenu", 0},
        {"friend push, friends off", false,
         R"({"type":"challengePushNotification","data":{"challengeId":4}})", "DailyChallengeMenu", 0},
        {"friend challenge", true, R"({"type":"challengeLocalNotification","data":{"challengeId":4}})",
         "FriendChallengeMenu", 4},
        {"a challenge id in a text", true,
         R"({"type":"challengeLocalNotification","data":{"challengeId":"12"}})", "FriendChallengeMenu", 12},
        {"a challenge id that is no number", true,
         R"({"type":"challengeLocalNotification","data":{"challengeId":"x7"}})", "FriendChallengeMenu", 0},
        {"no challenge id", true, R"({"type":"challengeLocalNotification"})", "FriendChallengeMenu", 0},
        {"a known server id", true, R"({"type":"challengePushNotification","data":{"challengeId":900}})",
         "FriendChallengeMenu", 9},
        {"an unknown server id opens the hub without a challenge", true,
         R"({"type":"challengePushNotification","data":{"challengeId":901}})", "FriendChallengeMenu", 0},
        {"an unknown type", true, R"({"type":"somethingElse"})", "MainMenu", 0},
        {"no type", true, R"({"data":{}})", "MainMenu", 0},
        {"invalid JSON", true, R"({"type":)", "MainMenu", 0},
        {"not an object", true, R"("dcLocalNotification")", "MainMenu", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        made.clear();
        data::AppConfig::IsFriendsChallengeEnabled = c.friends;
        data::AppConfig::platform = "ios";
        screensExist({"MainMenu", "DailyChallengeMenu", "FriendChallengeMenu"});
        // Stands in for the lookup of challenges by server id; -1 means unknown.
        app->challengeIdByServerId = [](int serverId) { return serverId == 900 ? 9 : -1; };
        app->showSplash();
        app->onNotificationPayload(c.payload);
        app->startupComplete();
        // Four seconds, one more than the iOS splash lasts, so a second first screen would have
        // had time to appear.
        for (int frame = 0; frame < 40; ++frame)
            tick.dispatch(0.1);
        // Must stop the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.front()->screenClass, c.firstScreen);
        EXPECT_EQ(made.size(), 1u) << "one first screen only";
        EXPECT_EQ(made.front()->args.challengeId, c.challengeId);
        // The daily challenge replaces the splash itself: its payload stays pending, so no other
        // first screen is chosen.
        EXPECT_EQ(app->isTherePushNotification, c.firstScreen == "DailyChallengeMenu");
        TearDown();
    }
}

// A saved match outranks the notification: the payload is dropped and no daily challenge is made,
// yet the click is still reported to analytics.
TEST_F(StartupTest, ASavedMatchDropsTheLaunchPayload) {
    withStores();
    screensExist({"MainMenu", "DailyChallengeMenu", "RestartGameView"});
    data::CurrentMatchData saved;
    saved.matchId = "club3";
    saved.matchGameMode = "club";
    saved.matchEngineState = "{}";
    ASSERT_TRUE(stores->currentMatchStore->storeMatch(saved));
    platform::RecordingAnalyticsSink* events = nullptr;
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    events = sink.get();
    // Installed before the payload arrives, so that the click is recorded in this sink.
    platform::ScopedAnalyticsSink scoped(sink);
    app->showSplash();
    app->onNotificationPayload(R"({"type":"dcLocalNotification"})");
    app->startupComplete();
    // On Android the first screen is prepared at the eleventh tick, after ten for the logo, so the
    // choice has been made by now.
    for (int frame = 0; frame < 11; ++frame)
        tick.dispatch(0.1);
    EXPECT_FALSE(app->isTherePushNotification);
    for (const auto& m : made)
        EXPECT_NE(m->screenClass, "DailyChallengeMenu");
    EXPECT_TRUE(events->hasEvent("Notification clicked"));
}

// --- the first screen ---

TEST_F(StartupTest, TheFirstScreenFollowsWhatIsSavedAndOnboarding) {
    // Each case fills the stores through a function that takes the fixture, then names the screen
    // it expects.
    struct Case {
        const char* name;
        std::function<void(StartupTest&)> given;
        std::string chosen;
        bool savedAfter;  // a saved row is still there
    };
    // The engine state is valid JSON but holds no match, so the row is found and then can't be
    // rebuilt.
    auto savedMatch = [](StartupTest& t) {
        data::CurrentMatchData d;
        d.matchId = "club3";
        d.matchGameMode = "club";
        d.matchEngineState = "{}";
        t.stores->currentMatchStore->storeMatch(d);
    };
    // Here the text of the draw itself can't be read; the row is otherwise complete enough to be
    // found.
    auto savedSlam = [](StartupTest& t) {
        data::CurrentMatchData d;
        d.slamId = "au2014";
        d.slamGender = "male";
        d.slamStatus = "not a draw";
        t.stores->currentMatchStore->storeSlam(d);
    };
    // Takes onboarding out of the choice, so that a case's saved row or the main menu decides.
    auto completed = [](StartupTest& t) { t.settings().store(data::Id::tutorialCompleted, 1); };
    const Case cases[] = {
        // The match set-up clears a saved state that is no match world.
        {"a saved match that cannot be rebuilt", [&](StartupTest& t) { completed(t), savedMatch(t); },
         "MainMenu", false},
        // A draw this build cannot read is logged and kept, never lost.
        {"an unsound saved slam is kept", [&](StartupTest& t) { completed(t), savedSlam(t); }, "MainMenu",
         true},
        {"the swipe tutorial",
         [](StartupTest& t) { t.settings().storeString(data::Id::tutorialState, "SWIPE"); }, "TutorialView",
         false},
        {"onboarding", [](StartupTest& t) { t.settings().storeString(data::Id::tutorialState, "CLUB_1"); },
         "ClubMenu", false},
        {"onboarding completed", completed, "MainMenu", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        made.clear();
        // Without a logo the first screen is prepared inside startupComplete, so no tick is needed
        // before the checks.
        data::AppConfig::platform = "ios";
        withStores();
        screensExist({"MainMenu", "TutorialView", "ClubMenu", "RestartGameView", "SlamDraw"});
        // Needs the stores from withStores and has to come before startupComplete, which reads
        // them.
        c.given(*this);
        app->showSplash();
        app->startupComplete();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made.front()->screenClass, c.chosen);
        EXPECT_EQ(made.front()->prepared, 1);
        EXPECT_EQ(stores->currentMatchStore->retrieve().has_value(), c.savedAfter);
        EXPECT_EQ(app->wasMainMenuTheFirstScreen, c.chosen == "MainMenu");
        app.reset();
        stores.reset();
        TearDown();
        // The cases share one directory. Its files go once the stores are closed, or a tutorial
        // state stored by one case would steer the next; the directory itself is made again for
        // the stores to come.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
    }
}

// The stored state leads to the club, whose factory throws. The start-up must still end in a
// screen, and the saved row is given up so that it can't disturb the next start.
TEST_F(StartupTest, AnErrorWhileChoosingClearsWhatIsSavedAndOpensTheMainMenu) {
    data::AppConfig::platform = "ios";
    withStores();
    screensExist({"MainMenu"});
    // The return type has to be written out: a lambda that only throws would otherwise return void
    // and not fit the factory.
    app->setScreenFactory("ClubMenu", [](App&, const ScreenArgs&) -> std::shared_ptr<ViewContainer> {
        throw std::runtime_error("the club could not be built");
    });
    settings().storeString(data::Id::tutorialState, "CLUB_1");
    // A saved row that is neither a match nor a slam to play on.
    data::CurrentMatchData slam;
    slam.slamId = "au2014";
    ASSERT_TRUE(stores->currentMatchStore->storeSlam(slam));
    // Proves the row was there, so that its absence at the end shows it was cleared.
    ASSERT_TRUE(stores->currentMatchStore->retrieve());
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    app->showSplash();
    app->startupComplete();
    // The throwing factory adds no probe, so the main menu is the only one made.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front()->screenClass, "MainMenu");
    EXPECT_FALSE(sink->errors().empty());
    EXPECT_FALSE(stores->currentMatchStore->retrieve()) << "every saved row is cleared";
}

// The counterpart of the error that clears the rows: a draw that was read well is worth keeping
// when just its screen fails.
TEST_F(StartupTest, ASavedDrawWhoseScreenFailsIsLoggedAndKept) {
    data::AppConfig::platform = "ios";
    withStores();
    stores->playersStore = std::make_unique<data::PlayersStore>(
        stores->settingsStore.get(), std::filesystem::path(LOBWICK_BINARY_DIR) / "package");
    // Called once the players' store exists, so the match set-up works with the complete set of
    // stores.
    stores->matchConfigurator->setStoreManager(stores.get());
    screensExist({"MainMenu"});
    app->setScreenFactory("SlamDraw", [](App&, const ScreenArgs&) -> std::shared_ptr<ViewContainer> {
        throw std::runtime_error("the draw could not be built");
    });
    settings().store(data::Id::tutorialCompleted, 1);
    auto rows = stores->playersStore->retrieveSlamGender("fr2015", "male");
    // Guards the index 3 used below as well as the size of the draw.
    ASSERT_TRUE(rows && rows->size() == 16u);
    std::vector<std::shared_ptr<data::SeedConfig>> seeds;
    for (auto& row : *rows)
        seeds.push_back(std::make_shared<data::SeedConfig>(row));
    stores->matchConfigurator->storeSlam(*seeds[3], data::SlamStatus(1, seeds, *seeds[3]));
    const auto saved = stores->currentMatchStore->retrieve();
    // Makes sure a real draw was written; a row without one would take a different path.
    ASSERT_TRUE(saved && saved->slamStatus);
    auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped(sink);
    app->showSplash();
    app->startupComplete();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front()->screenClass, "MainMenu");
    EXPECT_FALSE(sink->errors().empty());
    // Compares the whole row with the one read before start-up, not just its presence.
    EXPECT_EQ(stores->currentMatchStore->retrieve(), saved) << "the saved draw stays";
}

// No factory is registered for the main menu, so the choice falls to firstScreenFallback, with a
// line in the log that names the missing screen.
TEST_F(StartupTest, AFirstScreenNotBuiltYetIsLoggedAndTheFallbackStandsIn) {
    data::AppConfig::platform = "ios";
    screensExist({"GameView"});
    app->firstScreenFallback = [this](App& a, const ScreenArgs& args) {
        auto screen = std::make_shared<ProbeScreen>(a, "GameView", args);
        made.push_back(screen);
        return screen;
    };
    // Starts before the splash is shown and ends after startupComplete, so the log line is caught
    // wherever in the start-up it is written.
    testing::internal::CaptureStderr();
    app->showSplash();
    app->startupComplete();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the screen MainMenu is not built yet"), std::string::npos) << log;
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front()->prepared, 1);
    // The main menu was chosen but never shown, so it doesn't count as the first screen.
    EXPECT_FALSE(app->wasMainMenuTheFirstScreen);
}

// --- the daily challenge's availability ---

TEST_F(StartupTest, TheDailyChallengeIsOfferedFromTheFirstOtherDayWhoseFirstScreenIsTheMainMenu) {
    // 2019-08-23 12:00 UTC.
    constexpr double install = 1566561600;
    constexpr double day = 86400;
    struct Case {
        const char* name;
        double now;
        bool mainMenuFirst;
        bool oldTutorial;
        bool storedBefore;
        bool available;
    };
    // The dates are compared by day and month without the year. Adding 31 days gives 23 September,
    // a different date; adding 366 days gives 23 August 2020, since a leap day lies between, and
    // counts as the install day again. A stored flag or an older tutorial makes the challenge
    // available without looking at the date or the first screen.
    const Case cases[] = {
        {"the install day", install + 3600, true, false, false, false},
        {"the next day", install + day, true, false, false, true},
        {"the same day of the next month", install + 31 * day, true, false, false, true},
        {"the same day and month of a later year", install + 366 * day, true, false, false, false},
        {"another day, another first screen", install + day, false, false, false, false},
        {"stored before", install, false, false, true, true},
        {"an older version's tutorial", install, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        withStores();
        // The clock stands at the case's time, and SetUp has fixed the time zone to UTC, so the
        // calendar day doesn't depend on the machine.
        platform::VirtualTimeSource clock(c.now);
        platform::ScopedTimeSource scope(clock);
        settings().store(data::Id::installDate, install);
        if (c.storedBefore) settings().store(data::Id::isDailyChallengeAvailable, 1);
        // The completed flag without the 2017 flag marks an older version's tutorial; the other
        // new installs get the 2017 flag alone.
        if (c.oldTutorial)
            settings().store(data::Id::tutorialCompleted, 1);
        else if (!c.storedBefore)
            settings().store(data::Id::tutorial2017Completed, 1);
        // Set by hand in place of a whole start-up, since the check reads just this result of it.
        app->wasMainMenuTheFirstScreen = c.mainMenuFirst;
        app->checkForFeaturesAvailability();
        EXPECT_EQ(app->isDailyChallengeAvailable, c.available);
        // Availability that comes from the older tutorial is worked out each time and not written
        // to the settings.
        EXPECT_EQ(settings().retrieve(data::Id::isDailyChallengeAvailable) == 1,
                  c.available && !c.oldTutorial);
        app.reset();
        stores.reset();
        TearDown();
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
    }
}

}  // namespace
}  // namespace lobwick::shell

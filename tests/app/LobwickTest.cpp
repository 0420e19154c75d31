/*
 * Drives the application frame by frame on a headless host and checks the order of its life:
 * start-up steps behind the splash, the first screen, the background and the exit. Most tests go
 * through start(), which puts a fake match screen where the real first screen would be; that
 * screen writes the calls it gets to a log owned by the fixture. Analytics events land in a
 * recording sink, so a test reads both the log and the events to tell what happened and in which
 * order. Nothing advances unless a test steps the host, which makes frame counts exact enough to
 * assert on.
 */
#include "app/Lobwick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LobwickFixture.h"
#include "data/config/AppConfig.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/vo/MatchConfig.h"
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "shell/ScreenRoles.h"
#include "shell/Splash.h"
#include "shell/ViewContainer.h"
#include "support/TempDir.h"

namespace lobwick {
namespace {

// A match screen that records what the lifecycle asks of it.
class FakeMatchScreen : public shell::ViewContainer, public shell::MatchScreen {
  public:
    // The log is the fixture's and is held by reference, so entries from the screen and from a
    // test's own listeners fall into one sequence.
    FakeMatchScreen(shell::App& app, bool isNew, std::vector<std::string>& log)
        : ViewContainer(&app.uiTick(), &app, app.storeManager()), _new(isNew), _log(log) {}
    void pauseGame() override {
        // Saving needs the stores still open.
        _log.push_back(app->storeManager() ? "pause, stores open" : "pause, no stores");
    }
    void resumeGame() override { _log.push_back("resume"); }
    std::string matchId() const override { return "club7"; }
    bool isNewMatch() const override { return _new; }

  private:
    bool _new;
    // The fixture's log is destroyed before the base class's `main`, so this reference relies on
    // TearDown letting go of the application first.
    std::vector<std::string>& _log;
};

class LobwickTest : public test::LobwickFixture {
  protected:
    void SetUp() override { LobwickFixture::SetUp(); }
    void TearDown() override { LobwickFixture::TearDown(); }

    // The application with a stand-in first screen: a new or a resumed match.
    void start(bool newMatch = true) {
        // Creating the application runs only its first step, so the factories set below are in
        // place well before a first screen is chosen.
        main = Lobwick::create(host, {});
        main->app().firstScreenFallback = [this, newMatch](shell::App& app, const shell::ScreenArgs&) {
            return std::make_shared<FakeMatchScreen>(app, newMatch, log);
        };
        // A fresh install's first screen is onboarding's.
        main->app().setScreenFactory("TutorialView", main->app().firstScreenFallback);
    }
    // Frames until the splash is no longer the current screen; -1 when it stays for `limit` frames.
    int framesUntilTheFirstScreen(int limit) {
        // A frame with no current view also ends the wait, since the cast of a null pointer is
        // null. The count starts at 1, so a caller can test for success with a value above 0.
        for (int n = 1; n <= limit; ++n) {
            host.step();
            if (!dynamic_cast<shell::Splash*>(main->app().currentView())) return n;
        }
        return -1;
    }

    std::shared_ptr<platform::RecordingAnalyticsSink> events =
        std::make_shared<platform::RecordingAnalyticsSink>();
    // Built from `events`, so it must be declared after it.
    platform::ScopedAnalyticsSink scoped{events};
    std::vector<std::string> log;
};

TEST_F(LobwickTest, StartUpTakesOneStepAFrameBehindTheSplash) {
    start();
    // The first step has run inside create, before the host has stepped at all; each host.step()
    // below adds one.
    EXPECT_EQ(main->step(), 1);
    EXPECT_EQ(main->app().viewClass(), "Splash");
    EXPECT_EQ(main->app().storeManager(), nullptr) << "the stores open on the next frame";
    EXPECT_EQ(main->parent(), &host.stage());

    host.step();
    EXPECT_EQ(main->step(), 2);
    ASSERT_NE(main->app().storeManager(), nullptr);
    EXPECT_TRUE(main->app().storeManager()->settingsStore);
    EXPECT_TRUE(main->app().tutorialManager && main->app().notifications && main->app().ratingPromptManager);
    EXPECT_FALSE(events->hasEvent("Screen resolution")) << "no event before the extensions' step";

    host.step();
    EXPECT_EQ(main->step(), 3);
    const auto resolution = events->events("Screen resolution");
    ASSERT_EQ(resolution.size(), 1u);
    EXPECT_EQ(resolution[0].params.at("size"), platform::AnalyticsValue("1334 x 750"));
    EXPECT_TRUE(events->hasEvent("OB_Lobwick_Loader_Shown")) << "a new user";

    host.step();
    EXPECT_EQ(main->step(), 4);
    // The splash's 1 s and 3 s, then the fade under.
    const int more = framesUntilTheFirstScreen(400);
    // One second and three seconds at 60 frames a second make 240. With the 4 added here, between
    // 236 and 238 further frames pass.
    EXPECT_GE(more + 4, 240);
    EXPECT_LE(more + 4, 242);
}

TEST_F(LobwickTest, TheExtensionsStepSignsInToTheUnlockOnlyServiceWhereTheDeviceHasIt) {
    using Answer = nativeExtensions::ScriptedPlayGames::Answer;
    struct Case {
        const char* name;
        bool available;
        Answer answer;
        std::vector<std::string> calls;
        bool signedIn;
    };
    // The service is called only where it is available, and only an accepting answer leaves it
    // signed in. A service that never answers must not hold up the start-up, which reaches step 3
    // all the same.
    const Case cases[] = {
        {"not on the device", false, Answer::yes, {}, false},
        {"accepted", true, Answer::yes, {"signIn"}, true},
        {"refused", true, Answer::no, {"signIn"}, false},
        {"never answered", true, Answer::none, {"signIn"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // start() assigns over `main`, so the previous application would still be held while the
        // next one is created. Shutting it down first keeps two of them from running on one host.
        if (main) main->shutdown();
        start();
        auto games = std::make_shared<nativeExtensions::ScriptedPlayGames>();
        games->available = c.available;
        games->signInAnswer = c.answer;
        // Set right after creation, because the sign-in comes on the second frame: the first opens
        // the stores, the second runs the extensions' step.
        main->app().setPlayGames(games);
        host.step();
        EXPECT_TRUE(games->calls.empty()) << "not before the extensions' step";
        host.step();
        ASSERT_EQ(main->step(), 3);
        EXPECT_EQ(games->calls, c.calls);
        EXPECT_EQ(games->signedIn, c.signedIn);
    }
}

TEST_F(LobwickTest, TimeInTheBackgroundDoesNotCountForTheSplash) {
    start();
    host.step(30);
    host.deactivate();
    host.step(300);
    host.activate();
    // The 300 frames away are not counted here. The tolerance below allows 209 to 215 more frames
    // after the first 30; had the time away counted, the splash would be over almost at once.
    const int more = framesUntilTheFirstScreen(600);
    ASSERT_GT(more, 0);
    // 240 frames of splash in all, whatever the 300 away.
    EXPECT_NEAR(30 + more, 240 + 2, 3);
    const auto away = events->events("Entered background");
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(away[0].params.at("view"), platform::AnalyticsValue("Splash"));
    // The splash is no match screen, so the event carries no match id.
    EXPECT_EQ(away[0].params.count("match"), 0u);
}

TEST_F(LobwickTest, GoingToTheBackgroundPausesTheMatchAndNamesOnlyANewOne) {
    for (const bool newMatch : {true, false}) {
        SCOPED_TRACE(newMatch ? "a new match" : "a resumed match");
        SetUp();
        // The log and the sink belong to the fixture and last through both passes; without
        // clearing them, the second pass would find two background events and four log entries.
        log.clear();
        events->clear();
        start(newMatch);
        ASSERT_GT(framesUntilTheFirstScreen(400), 0);
        host.step(10);
        host.deactivate();
        host.step();
        host.activate();
        host.step();
        // The whole log is compared, so a second pause or a resume ahead of the pause fails too.
        EXPECT_EQ(log, (std::vector<std::string>{"pause, stores open", "resume"}));
        const auto away = events->events("Entered background");
        ASSERT_EQ(away.size(), 1u);
        EXPECT_EQ(away[0].params.at("view"), platform::AnalyticsValue("FakeMatchScreen"));
        // Both screens return the same id, "club7"; only isNewMatch() decides whether the event
        // names it.
        if (newMatch)
            EXPECT_EQ(away[0].params.at("match"), platform::AnalyticsValue("club7"));
        else
            EXPECT_EQ(away[0].params.count("match"), 0u);
        TearDown();
    }
}

TEST_F(LobwickTest, QuittingPausesTheMatchBeforeTheExitAndTheStoresCloseAfter) {
    start();
    ASSERT_GT(framesUntilTheFirstScreen(400), 0);
    // Writes to the same log as the fake screen, which puts the pause and the host's exit in one
    // order that the last line can compare.
    auto exit = host.exiting.add([this] { log.push_back("exit"); });
    host.quit();
    host.step();
    EXPECT_TRUE(host.exited());
    EXPECT_EQ(log, (std::vector<std::string>{"pause, stores open", "exit"}));
}

TEST_F(LobwickTest, ALaunchPayloadIsDeliveredBeforeTheFirstScreenIsChosen) {
    const auto dc = [this](const char* payload) {
        Lobwick::Options options;
        options.launchPayload = payload;
        // The first screen that exists is a match view of the club's top match.
        options.matchConfig = [](data::StoreManager* stores) -> std::shared_ptr<engine::MatchConfig> {
            // Gives null, meaning no match, when the stores or the players' store are not there.
            return stores && stores->playersStore ? stores->playersStore->retrieveMatch("club20") : nullptr;
        };
        main = Lobwick::create(host, options);
        // Goes past the 240 or so frames of the splash, so the first screen has been chosen by the
        // time the checks run.
        host.step(250);
    };
    // A daily reminder opens the daily challenge in place of the normal first screen.
    dc(R"({"type":"dcLocalNotification"})");
    const auto clicked = events->events("Notification clicked");
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].params.at("type"), platform::AnalyticsValue("dcLocalNotification"));
    EXPECT_EQ(main->app().viewClass(), "DailyChallengeMenu");
}

}  // namespace
}  // namespace lobwick

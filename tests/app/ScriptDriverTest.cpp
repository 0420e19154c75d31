#include "app/ScriptDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "menus/adverts/RewardedVideoView.h"
#include "nativeExtensions/facebook/DesktopFacebook.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
#include "nativeExtensions/mopub/DesktopMoPub.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpClient.h"
#include "platform/signals/Signal.h"

namespace lobwick {
namespace {

using platform::Event;
using platform::MouseEvent;

std::shared_ptr<platform::Sprite> box(const char* name, double x, double y, double w, double h) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x3060A0);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// A two-screen application: "Menu" with a play button, and "Game", reached three frames after the
// tap as through a fade; Back in the game returns to the menu at once. The activity is logged.
struct FixtureApp {
    platform::HeadlessHost host;
    std::shared_ptr<platform::Sprite> root = box("app", 0, 0, 1334, 750);
    std::shared_ptr<platform::Sprite> menu = box("menu", 100, 100, 400, 300);
    std::shared_ptr<platform::Sprite> play = box("play", 50, 50, 100, 40);
    platform::Signal<std::string> screenChanged;
    std::string screen = "Menu";
    int fadeFrames = -1;
    std::vector<std::string> log;
    platform::ScopedConnection frames;

    FixtureApp() {
        host.stage().addChild(root);
        root->addChild(menu);
        menu->addChild(play);
        play->addEventListener(MouseEvent::click, [this](Event&) {
            platform::Analytics::main().logEvent("Play tapped", {{"from", "Menu"}, {"count", 1}});
            fadeFrames = 3;
        });
        frames = host.loop().frames().add([this](double) {
            if (fadeFrames > 0 && --fadeFrames == 0) show("Game");
        });
        host.stage().addEventListener(platform::KeyboardEvent::keyDown, [this](Event& e) {
            if (screen == "Game") show("Menu"), e.preventDefault();
        });
        host.activated.add([this] { log.push_back("activated"); });
        host.deactivated.add([this] { log.push_back("deactivated"); });
    }
    void show(const std::string& s) {
        screen = s;
        menu->setVisible(s == "Menu");
        screenChanged.dispatch(s);
    }
    ScriptDriver::Hooks hooks() {
        return {[this] { return screen; }, screenChanged.listenable(), {}, {}, {}, {}, {}};
    }
};

TEST(ScriptDriver, AScriptPlaysTheApplicationAndTracesItsScreensAndEvents) {
    FixtureApp app;
    std::ostringstream out;
    ScriptDriver driver(app.host, app.hooks(), out);
    driver.setTrace({true, true});
    const lobwick::test::TempDir dir("script-driver");
    const std::string shot = (dir / "menu.png").string();
    const auto failures = driver.run(
        "# the menu, then a game and back\n"
        "\n"
        "frames 2\n"
        "expect-screen Menu   # before anything\n"
        "screenshot " +
        shot +
        "\n"
        "tap app/menu/play\n"
        "expect-screen Menu\n"
        "wait-screen Game 5\n"
        "back\n"
        "expect-screen Menu\n"
        "deactivate\n"
        "activate\n"
        "tap 10 10\n"
        "drag 10 10 200 10 4\n");
    EXPECT_TRUE(failures.empty()) << failures.front().line << ": " << failures.front().message;
    // The tap lands in frame 3; the game shows two frames later; Back is frame 6.
    EXPECT_EQ(out.str(),
              "analytics 3 \"Play tapped\" {\"count\":1.0,\"from\":\"Menu\"}\n"
              "screen 5 Game\n"
              "screen 6 Menu\n");
    // A text that is not UTF-8 (a name from a server) still makes its line.
    out.str("");
    platform::Analytics::main().logEvent("Named \xE9", {{"name", "Ren\xE9"}});
    EXPECT_EQ(out.str().rfind("analytics 14 \"Named ", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("\" {\"name\":\"Ren"), std::string::npos) << out.str();
    EXPECT_EQ(app.log, (std::vector<std::string>{"deactivated", "activated"}));
    // The drag's press, its four moves and the release: five frames after 9.
    EXPECT_EQ(app.host.frameCount(), 14u);
    EXPECT_TRUE(platform::BitmapData::decodePng(shot));
}

TEST(ScriptDriver, BadLinesAreAllReportedWithTheirNumbersAndNothingRuns) {
    struct Case {
        const char* line;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"jump 3", "unknown step \"jump\""},
        {"frames", "expected frames N"},
        {"frames ten", "ten is not a number of frames"},
        {"frames -1", "-1 is not a number of frames"},
        {"frames 2.5", "2.5 is not a number of frames"},
        {"tap 1 2 3", "expected tap NAME or tap X Y"},
        {"tap 1 y", "expected tap X Y with X and Y numbers"},
        {"drag 1 2 3", "expected drag X1 Y1 X2 Y2 [FRAMES]"},
        {"drag 1 2 3 4 0", "0 is not a number of frames from 1"},
        {"drag 1 2 3 nan", "nan is not a number"},
        {"back now", "expected back"},
        {"screenshot", "expected screenshot FILE"},
        {"expect-screen", "expected expect-screen CLASS"},
        {"wait-screen Game 0", "0 is not a number of frames from 1"},
        {"wait-shown", "expected wait-shown NAME [MAX_FRAMES]"},
        {"wait-shown play x", "x is not a number of frames from 1"},
        {"wait-network-idle 5 6", "expected wait-network-idle [MAX_FRAMES]"},
        {"wait-network-idle 0", "0 is not a number of frames from 1"},
        {"rewarded-video", "expected rewarded-video available|unavailable [watched|closed]"},
        {"rewarded-video ready", "ready is not available or unavailable"},
        {"rewarded-video available seen", "seen is not watched or closed"},
        {"expect-shown", "expected expect-shown NAME"},
        {"expect-hidden a b", "expected expect-hidden NAME"},
        {"social-session", "expected social-session open|closed"},
        {"social-session opened", "expected social-session open|closed"},
        {"game-service signed", "expected game-service signed-in|signed-out"},
        {"play-until tutorialState", "expected play-until KEY VALUE [MAX_FRAMES]"},
        {"play-until a b 0", "0 is not a number of frames from 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FixtureApp app;
        std::ostringstream out;
        ScriptDriver driver(app.host, app.hooks(), out);
        // A good line before and after: the bad one is found first and the good ones never run.
        const auto failures = driver.run(std::string("frames 1\n# note\n") + c.line + "\nframes 1\n");
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].line, 3);
        EXPECT_NE(failures[0].message.find(c.message), std::string::npos) << failures[0].message;
        EXPECT_EQ(app.host.frameCount(), 0u);
    }
    FixtureApp app;
    std::ostringstream out;
    ScriptDriver driver(app.host, app.hooks(), out);
    const auto failures = driver.run("hop\nframes 1\n\nframes x\n");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].line, 1);
    EXPECT_EQ(failures[1].line, 4);
}

TEST(ScriptDriver, AFailedStepStopsTheRunWithItsLineAndWhy) {
    struct Case {
        const char* script;
        int line;
        std::string message;
        std::uint64_t frames;  // run before the failure; the steps after it do not run
    };
    const std::vector<Case> cases = {
        {"frames 1\ntap app/menu/quit\nframes 1\n", 2, "nothing shown to tap at app/menu/quit", 1},
        {"frames 1\nexpect-screen Game\nframes 1\n", 2, "expected screen Game, current screen is Menu", 1},
        // The fade ends two frames after the tap's.
        {"tap app/menu/play\nwait-screen Game 1\nframes 1\n", 2,
         "screen Game not shown within 1 frames, current screen is Menu", 2},
        {"screenshot /nonexistent/dir/x.png\nframes 1\n", 1,
         "cannot write the screenshot /nonexistent/dir/x.png", 0},
        {"wait-shown quit 3\nframes 1\n", 1, "nothing shown at quit within 3 frames, current screen is Menu",
         3},
        // The fixture has no rewarded videos to drive.
        {"rewarded-video available\n", 1, "rewarded-video: the program has no stand-in ad network", 0},
        // Shown now, not after frames: the game's screen comes two frames after the tap.
        {"tap app/menu/play\nexpect-shown app/menu/play\nexpect-hidden play\nframes 1\n", 3,
         "something shown at play, current screen is Menu", 1},
        {"tap play\nframes 2\nexpect-hidden play\nexpect-shown play\n", 4,
         "nothing shown at play, current screen is Game", 3},
        {"game-service signed-in\n", 1, "game-service: the program has no stand-in game service", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FixtureApp app;
        std::ostringstream out;
        ScriptDriver driver(app.host, app.hooks(), out);
        platform::LogCapture quiet;
        const auto failures = driver.run(c.script);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].line, c.line);
        EXPECT_EQ(failures[0].message, c.message);
        EXPECT_EQ(app.host.frameCount(), c.frames);
    }

    // Without a screen hook there is nothing to compare, which is a failure, not a pass.
    platform::HeadlessHost host;
    std::ostringstream out;
    ScriptDriver blind(host, {}, out);
    const auto failures = blind.run("expect-screen Menu\n");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].message.find("reports no current screen"), std::string::npos);

    // After the program exited, input cannot be delivered, and a screen it waited for never comes.
    FixtureApp app;
    ScriptDriver driver(app.host, app.hooks(), out);
    app.host.quit();
    app.host.step(1);
    ASSERT_TRUE(app.host.exited());
    auto tap = driver.tap("app/menu/play");
    ASSERT_TRUE(tap);
    EXPECT_NE(tap->message.find("the program has already exited"), std::string::npos);
    auto wait = driver.waitScreen("Game");
    ASSERT_TRUE(wait);
    EXPECT_NE(wait->message.find("before the program exited"), std::string::npos);
}

// A name found below unnamed containers: the front-most shown object whose names end so.
// A request the host's frames deliver is waited for; one that a server never answers (a socket that
// listens and never accepts) keeps the step waiting until its frames run out.
TEST(ScriptDriver, WaitNetworkIdleRunsFramesUntilNoRequestIsInFlight) {
    namespace net = platform::net;
    FixtureApp app;
    std::ostringstream out;
    ScriptDriver driver(app.host, app.hooks(), out);
    EXPECT_TRUE(driver.run("wait-network-idle 5\n").empty());
    EXPECT_EQ(app.host.frameCount(), 0u);

    // Refused (plain http) and delivered as failed at the next frame's pump.
    bool delivered = false;
    net::HttpRequest refused;
    refused.url = "http://example.com/";
    net::HttpClient::main().start(refused, [&](const net::HttpResponse&) { delivered = true; });
    EXPECT_TRUE(driver.run("wait-network-idle 5\n").empty());
    EXPECT_TRUE(delivered);
    EXPECT_EQ(app.host.frameCount(), 1u);

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&at), size), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size), 0);
    const bool loopback = net::HttpClient::allowLoopbackHttp;
    net::HttpClient::allowLoopbackHttp = true;
    net::HttpRequest silent;
    silent.url = "http://127.0.0.1:" + std::to_string(ntohs(at.sin_port)) + "/";
    const auto id = net::HttpClient::main().start(silent, [](const net::HttpResponse&) {});
    const auto failures = driver.run("wait-network-idle 5\nframes 1\n");
    net::HttpClient::main().cancel(id);
    net::HttpClient::allowLoopbackHttp = loopback;
    ::close(listener);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "1 network request(s) still in flight after 5 frames");
    EXPECT_EQ(app.host.frameCount(), 6u);
}

TEST(ScriptDriver, ATapByLastNamesFindsTheFrontMostShownObjectAndWaitsForIt) {
    FixtureApp app;
    auto layer = std::make_shared<platform::Sprite>();  // unnamed, as screens' layers are
    auto card = box("card", 600, 100, 400, 300);
    auto cardPlay = box("play", 50, 50, 100, 40);
    card->addChild(cardPlay);
    card->setVisible(false);
    layer->addChild(card);
    app.root->addChild(layer);
    int cardTaps = 0;
    cardPlay->addEventListener(MouseEvent::click, [&cardTaps](Event&) { ++cardTaps; });
    // The card shows with the game.
    platform::ScopedConnection reveal = app.screenChanged.add([&](const std::string& s) {
        if (s == "Game") card->setVisible(true);
    });
    std::ostringstream out;
    ScriptDriver driver(app.host, app.hooks(), out);
    driver.setTrace({false, true});
    auto menuTaps = [&out] {
        const std::string text = out.str();
        int n = 0;
        for (auto at = text.find("Play tapped"); at != std::string::npos;
             at = text.find("Play tapped", at + 1))
            ++n;
        return n;
    };

    // Only the menu's play is shown: it is the one tapped.
    ASSERT_FALSE(driver.tap("play"));
    EXPECT_EQ(menuTaps(), 1);
    EXPECT_TRUE(driver.waitShown("card/play", 1)) << "the game comes two frames after the tap";
    ASSERT_FALSE(driver.waitShown("card/play", 10));
    ASSERT_FALSE(driver.back());
    // Both are shown; the card's lies in front. A longer path still reaches the menu's.
    ASSERT_FALSE(driver.tap("play"));
    EXPECT_EQ(cardTaps, 1);
    EXPECT_EQ(menuTaps(), 1);
    ASSERT_FALSE(driver.tap("menu/play"));
    EXPECT_EQ(cardTaps, 1);
    EXPECT_EQ(menuTaps(), 2);

    // Something over it at its middle: the tap does not reach it, and says so.
    app.root->addChild(box("cover", 600, 100, 400, 300));
    auto covered = driver.tap("card/play");
    ASSERT_TRUE(covered);
    EXPECT_EQ(covered->message, "something lies on top of card/play: stage/app/cover");
    EXPECT_EQ(cardTaps, 1);
}

TEST(ScriptDriver, TheRewardedVideoStepSetsWhatTheAdNetworkAnswers) {
    using nativeExtensions::DesktopMoPub;
    using platform::native::NativeBridge;
    FixtureApp app;
    NativeBridge::main().reset();
    nativeExtensions::MoPub::reset();
    auto side = std::make_shared<DesktopMoPub>();
    NativeBridge::main().install(nativeExtensions::MoPub::extensionId, side);
    {
        menus::RewardedVideoView videos;
        videos.start();
        std::vector<bool> announced;
        platform::ScopedConnection heard =
            videos.rewardedVideoAvailable().add([&](bool a) { announced.push_back(a); });
        ScriptDriver::Hooks hooks = app.hooks();
        hooks.adNetwork = [&side] { return side.get(); };
        hooks.loadRewardedVideo = [&videos] {
            if (!videos.isAvailable()) videos.load();
        };
        std::ostringstream out;
        ScriptDriver driver(app.host, std::move(hooks), out);
        struct Case {
            const char* script;
            bool available;
            bool watched;  // what the video shown next reports
        };
        // A load takes its delay; a video plays for its time, a closed one ends at half of it.
        for (const Case& c : {Case{"rewarded-video available\nframes 90\n", true, true},
                              Case{"rewarded-video available closed\nframes 90\n", true, false},
                              Case{"rewarded-video unavailable\nframes 90\n", false, false}}) {
            SCOPED_TRACE(c.script);
            ASSERT_TRUE(driver.run(c.script).empty());
            EXPECT_EQ(videos.isAvailable(), c.available);
            if (!c.available) continue;
            std::optional<bool> watched;
            videos.show([&watched](bool w) { watched = w; });
            ASSERT_TRUE(driver.run("frames 240\n").empty());
            EXPECT_EQ(watched, c.watched);
        }
        // Each load that filled is announced: the step's, and the one each close asks for.
        EXPECT_EQ(announced, (std::vector<bool>{true, true, true}));
        videos.dispose();
    }
    NativeBridge::main().reset();
    nativeExtensions::MoPub::reset();
}

TEST(ScriptDriver, TheSessionStepsSetTheSocialAndGameServiceStandIns) {
    using nativeExtensions::Facebook;
    using platform::native::NativeBridge;
    struct Bridge {
        std::shared_ptr<nativeExtensions::DesktopFacebook> facebook =
            std::make_shared<nativeExtensions::DesktopFacebook>();
        Bridge() {
            NativeBridge::main().reset();
            NativeBridge::main().install(Facebook::extensionId, facebook);
            Facebook::reset();
        }
        ~Bridge() {
            Facebook::reset();
            NativeBridge::main().reset();
        }
    } bridge;
    FixtureApp app;
    nativeExtensions::ScriptedPlayGames games;
    int signals = 0;
    platform::ScopedConnection in = games.signInSucceeded.add([&signals] { ++signals; });
    platform::ScopedConnection out_ = games.signedOut.add([&signals] { ++signals; });
    ScriptDriver::Hooks hooks = app.hooks();
    hooks.playGames = [&games] { return &games; };
    std::ostringstream out;
    ScriptDriver driver(app.host, std::move(hooks), out);
    ASSERT_TRUE(driver.run("social-session open\ngame-service signed-in\n").empty());
    EXPECT_TRUE(bridge.facebook->session());
    EXPECT_TRUE(Facebook::isSessionOpen());
    EXPECT_TRUE(games.isSignedIn());
    ASSERT_TRUE(driver.run("social-session closed\ngame-service signed-out\n").empty());
    EXPECT_FALSE(bridge.facebook->session());
    // The wrapper holds its answer; the stand-in announces the change, delivered between frames.
    NativeBridge::main().deliver();
    EXPECT_FALSE(Facebook::isSessionOpen());
    EXPECT_FALSE(games.isSignedIn());
    // The state a screen reads, not a user's sign-in: nothing is announced or recorded as asked.
    EXPECT_EQ(signals, 0);
    EXPECT_TRUE(games.calls.empty());
    // With no stand-in serving the social network the step sets nothing and the script goes on.
    Facebook::reset();
    NativeBridge::main().reset();
    ASSERT_TRUE(driver.run("social-session open\n").empty());
    EXPECT_FALSE(Facebook::isSessionOpen());
}

// A user who plays on: a message card answered, then on a ladder the next open match (the
// highest shown, swiped to when it lies beyond the stage's edge, never a lower one), until a
// setting holds.
TEST(ScriptDriver, PlayUntilAnswersCardsAndTakesTheNextOpenMatchUntilTheSettingHolds) {
    FixtureApp app;
    std::map<std::string, std::string, std::less<>> settings{{"tutorialCompleted", "0"}};
    auto card = box("yesButton", 600, 500, 100, 50);
    app.root->addChild(card);
    auto ladder = box("ladder", 0, 0, 1334, 750);
    ladder->setVisible(false);
    app.root->addChild(ladder);
    // club3 lies beyond the stage's right edge, as the carousel's next tile does; a swipe moves
    // the ladder as far as the finger went.
    for (auto [name, x] :
         {std::pair{"club1", 100.0}, std::pair{"club2", 500.0}, std::pair{"club3", 1400.0}}) {
        auto half = box(name, x, 300, 200, 100);
        half->addEventListener(MouseEvent::click, [&app, &settings, name = std::string(name)](Event&) {
            app.log.push_back(name);
            if (name == "club3") settings["tutorialCompleted"] = "1";
        });
        ladder->addChild(half);
    }
    double pressedAt = 0;
    app.host.stage().addEventListener(MouseEvent::mouseDown,
                                      [&](Event& e) { pressedAt = static_cast<MouseEvent&>(e).stageX; });
    app.host.stage().addEventListener(MouseEvent::mouseUp, [&](Event& e) {
        const double moved = static_cast<MouseEvent&>(e).stageX - pressedAt;
        if (std::abs(moved) > 20) {
            app.log.push_back("swiped");
            ladder->setX(ladder->x() + moved);
        }
    });
    card->addEventListener(MouseEvent::click, [&](Event&) {
        app.log.push_back("yes");
        card->setVisible(false);
        ladder->setVisible(true);
        app.show("ClubMenu");
    });
    auto hooks = app.hooks();
    hooks.setting = [&settings](std::string_view key) -> std::optional<std::string> {
        auto it = settings.find(key);
        if (it == settings.end()) return std::nullopt;
        return it->second;
    };
    std::ostringstream out;
    ScriptDriver driver(app.host, hooks, out);
    const auto failures = driver.run("play-until tutorialCompleted 1.0 200\n");
    EXPECT_TRUE(failures.empty()) << failures.front().message;
    EXPECT_EQ(app.log, (std::vector<std::string>{"yes", "swiped", "club3"}));

    // A setting that never comes fails with what it holds.
    const auto never = driver.run("play-until tutorialState CASUAL_SETS_FINISHED 50\n");
    ASSERT_EQ(never.size(), 1u);
    EXPECT_EQ(never[0].message,
              "setting tutorialState not CASUAL_SETS_FINISHED within 50 frames (it is not stored), current "
              "screen is ClubMenu");
    ScriptDriver blind(app.host, app.hooks(), out);
    const auto noSettings = blind.run("play-until tutorialCompleted 1\n");
    ASSERT_EQ(noSettings.size(), 1u);
    EXPECT_EQ(noSettings[0].message, "play-until: the program reports no settings");
}

TEST(ScriptDriver, TraceKindsAreTheOnlyValuesTakenForTraces) {
    struct Case {
        const char* value;
        bool valid, screens, analytics;
    };
    for (const Case& c :
         {Case{"screens", true, true, false}, Case{"analytics", true, false, true},
          Case{"screens,analytics", true, true, true}, Case{"analytics,screens", true, true, true},
          Case{"screens,", false, false, false}, Case{"trace.jsonl", false, false, false},
          Case{"", false, false, false}, Case{"Screens", false, false, false}}) {
        SCOPED_TRACE(c.value);
        const auto t = ScriptDriver::parseTrace(c.value);
        ASSERT_EQ(t.has_value(), c.valid);
        if (!t) continue;
        EXPECT_EQ(t->screens, c.screens);
        EXPECT_EQ(t->analytics, c.analytics);
    }
}

// The command line's script: its file, its failures led by the file's name, and its exit codes.
TEST(ScriptDriver, RunsTheCommandLinesScriptFile) {
    const lobwick::test::TempDir dir("script-file");
    const std::string good = (dir / "good.txt").string(), bad = (dir / "bad.txt").string();
    std::ofstream(good) << "tap app/menu/play\nwait-screen Game\n";
    std::ofstream(bad) << "frames 1\nexpect-screen Game\n";
    struct Case {
        std::string script;
        int status;
        std::string stdoutText, stderrText;
    };
    for (const Case& c : {Case{good, 0, "screen 3 Game\n", ""},
                          Case{bad, 1, "", bad + ":2: expected screen Game, current screen is Menu\n"},
                          Case{(dir / "none.txt").string(), 2, "", "cannot read the script "}}) {
        SCOPED_TRACE(c.script);
        FixtureApp app;
        CommandLine cl;
        const std::string script = "--script=" + c.script;
        const char* argv[] = {"lobwick", "--headless", "--trace", "screens", script.c_str()};
        ASSERT_FALSE(cl.parse(5, argv));
        EXPECT_TRUE(cl.trace.empty()) << "the kinds are no file name";
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(runScript(app.host, cl, app.hooks()), c.status);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.stdoutText);
        EXPECT_EQ(testing::internal::GetCapturedStderr().substr(0, c.stderrText.size()), c.stderrText);
    }

    // "-" reads standard input, and its failures are led by <stdin>.
    FixtureApp app;
    CommandLine cl;
    const char* argv[] = {"lobwick", "--headless", "--script", "-"};
    ASSERT_FALSE(cl.parse(4, argv));
    std::istringstream steps("frames 1\nexpect-screen Game\n");
    std::streambuf* const stdinBuffer = std::cin.rdbuf(steps.rdbuf());
    testing::internal::CaptureStderr();
    EXPECT_EQ(runScript(app.host, cl, app.hooks()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<stdin>:2: expected screen Game, current screen is Menu\n");
    std::cin.rdbuf(stdinBuffer);
}

}  // namespace
}  // namespace lobwick

/*
 * Runs the SDL host in a real window on an Xvfb display and checks what reaches the program and
 * what reaches the screen. The suite starts one X server for its tests and points SDL at it
 * through environment variables; if the server cannot start, the tests are skipped. Input is
 * either a click made by xdotool or an event pushed into SDL's queue, and it takes effect while
 * host.frame() runs. Results are read back as window pixels, logged signals, frame times or the
 * current SDL cursor.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <SDL.h>

#include <vector>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Mouse.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/host/FramePacer.h"
#include "platform/host/SdlHost.h"
#include "platform/time/FrameTick.h"
#include "support/Xvfb.h"

namespace lobwick::platform {
namespace {

using test::Xvfb;

// Fills half of the 400 by 300 stage: at x 0 it covers 0 to 200, at x 200 it covers 200 to 400.
std::shared_ptr<Sprite> panel(const char* name, double x, std::uint32_t colour) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    auto fill = std::make_shared<Shape>();
    fill->graphics().beginFill(colour);
    fill->graphics().drawRect(0, 0, 200, 300);
    s->addChild(fill);
    s->setX(x);
    return s;
}

class SdlHostWindow : public ::testing::Test {
  protected:
    // An early return leaves started false, and SetUp then skips each test instead of failing it.
    // The variables must be set before a host opens its window, because SDL reads them when it
    // picks a video driver.
    static void SetUpTestSuite() {
        server = new Xvfb;
        if (!server->start()) return;
        setenv("DISPLAY", server->display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        started = true;
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        if (!started) GTEST_SKIP() << "Xvfb cannot start here";
    }
    static inline Xvfb* server = nullptr;
    static inline bool started = false;
};

TEST_F(SdlHostWindow, ShowsTheStageLetterboxedAndAClickReachesTheRightObject) {
    Xvfb& x = *server;

    SdlHost::Options o;
    o.screenWidth = 400;
    o.screenHeight = 300;
    o.windowWidth = 600;  // wider than the stage: 100-pixel bars left and right
    o.windowHeight = 300;
    o.vsync = false;
    o.title = "lobwick window test";
    SdlHost host(o);
    ASSERT_TRUE(host.open());
    auto left = panel("left", 0, 0xFF0000);
    auto right = panel("right", 200, 0x0000FF);
    host.stage().addChild(left);
    host.stage().addChild(right);
    int leftClicks = 0, rightClicks = 0;
    left->addEventListener(MouseEvent::click, [&](Event&) { ++leftClicks; });
    right->addEventListener(MouseEvent::click, [&](Event&) { ++rightClicks; });

    // The pause spreads the frames over real time, as the X server answers from another process.
    auto pump = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            host.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    pump(20);
    // The scale is the smaller of 600/400 and 300/300, which is 1, so the stage keeps its width of
    // 400 and (600 - 400) / 2 = 100 is left on each side.
    const Rectangle box = host.letterbox();
    EXPECT_DOUBLE_EQ(box.x, 100);
    EXPECT_DOUBLE_EQ(box.width, 400);

    const unsigned long id = host.x11Window();
    ASSERT_NE(id, 0u);
    // Window x 450 is stage x 350: the right panel.
    const std::string cmd =
        "xdotool mousemove --window " + std::to_string(id) + " 450 150 click 1 > /dev/null 2>&1";
    const std::string withDisplay = "DISPLAY=" + x.display() + " " + cmd;
    ASSERT_EQ(std::system(withDisplay.c_str()), 0) << "xdotool failed";
    // The click comes through the X server some time after xdotool returns. Frames must keep
    // running to receive it, and the deadline stops a lost click from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (rightClicks == 0 && std::chrono::steady_clock::now() < deadline)
        pump(1);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);

    auto shot = host.captureWindow();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 600);
    // The mask drops the alpha byte. Across the window the bar covers x 0 to 100, the left panel
    // 100 to 300, the right panel 300 to 500 and the second bar 500 to 600.
    EXPECT_EQ(shot->getPixel32(50, 150) & 0xFFFFFF, 0x000000u);   // bar
    EXPECT_EQ(shot->getPixel32(150, 150) & 0xFFFFFF, 0xFF0000u);  // left panel
    EXPECT_EQ(shot->getPixel32(450, 150) & 0xFFFFFF, 0x0000FFu);  // right panel
    EXPECT_EQ(shot->getPixel32(550, 150) & 0xFFFFFF, 0x000000u);  // bar
    if (const char* dir = std::getenv("LOBWICK_SCREENSHOT_DIR"))
        shot->encodePng(std::string(dir) + "/sdl_window.png");
}

TEST_F(SdlHostWindow, LifecycleAndKeysFromWindowEvents) {
    SdlHost::Options o;
    o.screenWidth = 200;
    o.screenHeight = 100;
    o.windowWidth = 200;
    o.windowHeight = 100;
    o.vsync = false;
    SdlHost host(o);
    ASSERT_TRUE(host.open());
    std::vector<std::string> log;
    host.deactivated.add([&] { log.push_back("deactivate"); });
    host.activated.add([&] { log.push_back("activate"); });
    host.exiting.add([&] { log.push_back("exit"); });
    host.stage().addEventListener(KeyboardEvent::keyDown, [&](Event& e) {
        log.push_back("key " + std::to_string(e.as<KeyboardEvent>()->keyCode));
    });
    // SDL_PushEvent copies the event into the queue, so a local one is enough. It is zeroed first,
    // and fill sets only the fields that the event type needs.
    auto push = [](Uint32 type, auto fill) {
        SDL_Event e{};
        e.type = type;
        fill(e);
        SDL_PushEvent(&e);
    };
    auto windowEvent = [&](Uint8 what) {
        push(SDL_WINDOWEVENT, [&](SDL_Event& e) {
            e.window.event = what;
            e.window.windowID = SDL_GetWindowID(host.window());
        });
    };
    auto key = [&](SDL_Keycode k) { push(SDL_KEYDOWN, [&](SDL_Event& e) { e.key.keysym.sym = k; }); };
    // Lets the events of opening the window pass, so that the log starts with the pushed ones.
    host.frame();
    log.clear();
    // Losing focus and being minimized both deactivate, but the signal comes only on a change, so
    // the two give one "deactivate".
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    // Escape and the Android back key arrive as the same key code, which is why back is expected
    // twice.
    key(SDLK_ESCAPE);
    key(SDLK_AC_BACK);
    key(SDLK_LEFT);
    host.frame();
    push(SDL_QUIT, [](SDL_Event&) {});
    host.frame();
    EXPECT_TRUE(host.exited());
    const std::string back = "key " + std::to_string(Keyboard::back);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", back, back,
                                             "key " + std::to_string(Keyboard::left), "deactivate", "exit"}));
}

TEST_F(SdlHostWindow, RunsSixtyEvenFramesASecondAndATickStartedInAFrameCountsWholeFrames) {
    SdlHost::Options o;
    o.screenWidth = 200;
    o.screenHeight = 100;
    o.windowWidth = 200;
    o.windowHeight = 100;
    SdlHost host(o);
    ASSERT_TRUE(host.open());
    constexpr int frames = 30;
    std::vector<double> times;
    std::vector<double> steps;
    FrameTick tick(0.05);
    auto ticks = tick.add([&](double step) { steps.push_back(step); });
    // Runs once a frame: the third frame starts the tick and the thirtieth ends host.run().
    auto each = frameSignal().add([&](double now) {
        times.push_back(now);
        if (times.size() == 3) tick.start();  // a match starting mid-run
        if (times.size() == frames) host.quit();
    });
    const auto started = std::chrono::steady_clock::now();
    host.run();
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(times.size(), static_cast<std::size_t>(frames));
    // Never faster than 60 a second; a slow machine may stall, which restarts the grid.
    EXPECT_GE(real, (frames - 1.25) / 60);
    const double interval = 1.0 / 60;
    // A step passes if it is one interval to within 1e-9 s, or longer than the burst limit, which
    // means a stall after which the grid starts anew. Anything between, such as two intervals
    // within the limit, is uneven.
    auto even = [&](double step) {
        return std::abs(step - interval) < 1e-9 || step > FramePacer::kMaxBurst * interval;
    };
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_TRUE(even(times[i] - times[i - 1])) << "frame " << i << ": " << times[i] - times[i - 1];
    ASSERT_FALSE(steps.empty());
    for (double step : steps)
        EXPECT_TRUE(even(step) || step == 0.05) << step;
}

TEST_F(SdlHostWindow, ShowsRegisteredNativeCursorsWhileOpen) {
    // The cursor registry is static and outlives a host, so it is cleared before and after the
    // test.
    Mouse::reset();
    {
        SdlHost::Options o;
        o.screenWidth = 200;
        o.screenHeight = 100;
        o.vsync = false;
        SdlHost host(o);
        EXPECT_FALSE(Mouse::supportsNativeCursor());
        ASSERT_TRUE(host.open());
        EXPECT_TRUE(Mouse::supportsNativeCursor());
        auto image = BitmapData::create(32, 32, 0xFFE03131);
        Mouse::registerCursor("rightRacquet", {image, {24, 8}});
        Mouse::setCursor("rightRacquet");
        EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
        Mouse::setCursor(Mouse::autoCursor);
        EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
        // Left set on purpose: when the block ends the host is destroyed, and the default cursor
        // must come back although a registered one was showing.
        Mouse::setCursor("rightRacquet");
    }
    EXPECT_FALSE(Mouse::supportsNativeCursor()) << "no window, no native cursors";
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    Mouse::reset();
}

// Xvfb runs no window manager: F11 still fills the display, the stage keeps its size and shows
// whole between bars, and F11 again gives the window back its size.
TEST_F(SdlHostWindow, F11WithoutAWindowManagerFillsTheDisplayWithoutCroppingTheStage) {
    SdlHost::Options o;
    o.screenWidth = 400;
    o.screenHeight = 200;
    o.windowWidth = 400;
    o.windowHeight = 200;
    o.vsync = false;
    SdlHost host(o);
    ASSERT_TRUE(host.open());
    auto stage = std::make_shared<Shape>();
    stage->graphics().beginFill(0x00FF00);
    stage->graphics().drawRect(0, 0, 400, 200);
    host.stage().addChild(stage);
    // The window changes size some time after the request, so frames run until the size matches or
    // 5 s pass. A timeout does not fail here; the checks after the call do. The five extra frames
    // draw the stage at the final size.
    auto settle = [&](int w, int h) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int ww = 0, wh = 0;
        do {
            host.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            SDL_GetWindowSize(host.window(), &ww, &wh);
        } while ((ww != w || wh != h) && std::chrono::steady_clock::now() < deadline);
        for (int i = 0; i < 5; ++i)
            host.frame();
    };
    auto f11 = [] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&e);
    };
    settle(400, 200);

    f11();
    settle(800, 600);  // the Xvfb screen
    EXPECT_TRUE(host.isFullscreen());
    // The stage is still 400 by 200 units. Shown at scale 2 it is 800 by 400 pixels, with bars of
    // 100 above and below.
    EXPECT_EQ(host.stage().stageWidth(), 400);
    EXPECT_EQ(host.stage().stageHeight(), 200);
    auto shot = host.captureWindow();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 800);
    ASSERT_EQ(shot->height(), 600);
    // A picture drawn for a window that kept its old size shows only a corner of the stage.
    struct Pixel {
        int x, y;
        std::uint32_t rgb;
    };
    // The first and last points lie in the bars. The other four sit about 3 pixels inside the
    // corners of the picture, which covers y 100 to 500, so a cropped or shifted stage misses at
    // least one.
    for (const Pixel& p : {Pixel{400, 50, 0x000000}, Pixel{3, 103, 0x00FF00}, Pixel{796, 103, 0x00FF00},
                           Pixel{3, 496, 0x00FF00}, Pixel{796, 496, 0x00FF00}, Pixel{400, 550, 0x000000}})
        EXPECT_EQ(shot->getPixel32(p.x, p.y) & 0xFFFFFF, p.rgb) << p.x << "," << p.y;

    f11();
    settle(400, 200);
    EXPECT_FALSE(host.isFullscreen());
    shot = host.captureWindow();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 400);
    // Near the bottom right corner, to show that the stage fills the window again at scale 1.
    EXPECT_EQ(shot->getPixel32(396, 196) & 0xFFFFFF, 0x00FF00u);
}

}  // namespace
}  // namespace lobwick::platform

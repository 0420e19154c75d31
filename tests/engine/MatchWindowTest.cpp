/*
 * Runs the game in an SDL window on a virtual X display and plays the user's serve with mouse
 * events from xdotool. The test drives the frames itself: every wait goes through one helper that
 * keeps calling the host, so game and input advance only while something is being waited for. It
 * follows the serve from toss to swing to hit, waiting for the game to expect each action before
 * pressing. At the end it saves a picture of the window.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Tennis.h"
#include "engine/components/ball/Ball.h"
#include "engine/components/player/HitUser.h"
#include "engine/components/player/Player.h"
#include "engine/core/SystemPriorities.h"
#include "engine/systems/HitUserSystem.h"
#include "engine/systems/PointRunner.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/host/SdlHost.h"
#include "support/Xvfb.h"

namespace lobwick::engine {
namespace {

using test::Xvfb;

// The user plays his serve in a real window with the mouse: a click tosses, a click swings.
TEST(MatchWindow, TheUserServesWithTheMouse) {
    Xvfb x;
    if (!x.start("1024x768x24")) GTEST_SKIP() << "Xvfb cannot start here";
    // Set before the host opens, because SDL reads these variables when it starts its video and
    // audio.
    setenv("DISPLAY", x.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::LogCapture quiet;

    platform::SdlHost::Options o;
    o.windowWidth = 667;
    o.windowHeight = 375;
    o.vsync = false;
    o.title = "lobwick match window test";
    {
        // The inner block closes the host before the X server, declared outside it, goes away.
        platform::SdlHost host(o);
        ASSERT_TRUE(host.open());
        platform::Stage& stage = host.stage();
        // Comes before the container is placed, which uses the stage centre.
        ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
        auto container = std::make_shared<platform::Sprite>();
        container->setX(ScreenSize::stageCentre.x);
        container->setY(ScreenSize::stageCentre.y);
        stage.addChild(container);
        auto world = std::make_shared<Tennis>(container);
        auto config = exampleMatchConfig(std::make_shared<VenueConfig>("park", "Hard", "Park1", "Park2"));
        config->seed = 3;
        world->initialise(config, false, false);
        ASSERT_TRUE(world->initialised());
        int hits = 0;
        world->messageBus().hitBall.add([&](bool) { ++hits; });
        world->gameEngine().addSystem(std::make_shared<PointRunner>(world->messageBus()),
                                      SystemPriorities::updateMatch);
        world->start();

        auto* user = world->gameEngine().getEntityByName("player");
        auto* ball = world->gameEngine().getEntityByName("ball")->get<Ball>();
        // Pumps frames until the condition holds or the time is up, and returns the condition's
        // last state. With a condition that is never true it is a plain delay with frames running:
        // 0.1 gives 100 ms.
        auto until = [&](const std::function<bool()>& done, double seconds = 10) {
            const auto deadline = std::chrono::steady_clock::now() +
                                  std::chrono::milliseconds(static_cast<int>(seconds * 1000));
            while (!done() && std::chrono::steady_clock::now() < deadline) {
                host.frame();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return done();
        };
        // A press lasts a few frames, as a finger or a mouse button does.
        const std::string xdotool = "DISPLAY=" + x.display() + " xdotool ";
        // Window coordinates: in a window of 667 by 375, 333 is the middle across and 250 is two
        // thirds of the way down.
        const std::string at = "mousemove --window " + std::to_string(host.x11Window()) + " 333 250 ";
        // Frames run between button down, move and button up, so that the game sees them as
        // separate steps; sent back to back they could all fall into one frame.
        auto press = [&](const std::string& swipeTo) {
            if (std::system((xdotool + at + "mousedown 1 > /dev/null 2>&1").c_str()) != 0) return false;
            until([] { return false; }, 0.1);
            if (!swipeTo.empty())
                std::system((xdotool + "mousemove --window " + std::to_string(host.x11Window()) + " " +
                             swipeTo + " > /dev/null 2>&1")
                                .c_str());
            until([] { return false; }, 0.05);
            return std::system((xdotool + "mouseup 1 > /dev/null 2>&1").c_str()) == 0;
        };
        // A press before the game expects the toss would not test the toss, so the state is
        // awaited first. The same holds for the swing below.
        ASSERT_TRUE(until([&] { return user->get<HitUser>()->nextAction == HitUserSystem::tossBall; }));
        ASSERT_TRUE(press("")) << "xdotool failed";
        ASSERT_TRUE(until([&] { return ball->active; })) << "the press tossed no ball";
        ASSERT_TRUE(until([&] { return user->get<HitUser>()->nextAction == HitUserSystem::swingAtServe; }));
        // From 333 250 to 433 200 is 100 pixels right and 50 up, as y grows downwards.
        ASSERT_TRUE(press("433 200"));  // swiped up and to the right
        ASSERT_TRUE(until([&] { return hits > 0; })) << "the press swung at nothing";
        EXPECT_GT(user->get<Player>()->serveSpeed, 0);
        // Lets play run on to a second hit or a dead ball before the picture is taken. The result
        // is not checked, so running out of time here fails nothing.
        until([&] { return hits > 1 || !ball->inPlay; });

        auto shot = host.captureWindow();
        ASSERT_TRUE(shot);
        const std::filesystem::path dir = std::filesystem::path(LOBWICK_BINARY_DIR) / "test-output";
        std::filesystem::create_directories(dir);
        shot->encodePng((dir / "match_window.png").string());
        world->dispose();
    }
}

}  // namespace
}  // namespace lobwick::engine

/*
 * Chooses the kind of run a parsed command line asks for, and carries out two of them itself: the
 * headline figures and the plain run of headless frames. The storage directory and the random seed
 * are set before any run begins, and an analytics sink is attached for as long as the run lasts. A
 * window match is handed over early; the other runs share one headless host and a sound system
 * started without a device. The status of the chosen run becomes the exit code.
 */
#include "Program.h"

#include "AutoPlay.h"
#include "DemoFinish.h"
#include "PlayMatch.h"
#include "SavedMatchRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "data/config/Venues.h"
#include "engine/Tennis.h"
#include "engine/systems/RenderSystem.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/random/RandomSource.h"
#include "platform/sound/SoundSystem.h"

namespace lobwick {

namespace {

// The wall clock: the headless host makes virtual time the program's time source.
using WallClock = std::chrono::steady_clock;

// A steady clock is not moved by changes to the system time, so the difference cannot be negative.
double msSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

void printFigure(const char* name, double ms) {
    std::printf("%s: %.3f ms\n", name, ms);
    // Flushed at once so that a figure is seen even when output is piped or a later step fails.
    std::fflush(stdout);
}

// The headline figures on the park match world, each printed as soon as it is measured.
int runBench(platform::HeadlessHost& host, const CommandLine& cl, WallClock::time_point entered) {
    platform::Stage& stage = host.stage();
    // The game draws at low quality; the art scale comes from the measured screen.
    stage.setQuality(platform::Quality::Low);
    // Has to run before stageCentre is read for the container below.
    engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
    // Counted from the top of runProgram, so it includes making the host and starting the sound.
    printFigure("start-up", msSince(entered));

    auto container = std::make_shared<platform::Sprite>();
    container->setX(engine::ScreenSize::stageCentre.x);
    container->setY(engine::ScreenSize::stageCentre.y);
    stage.addChild(container);
    auto config = engine::exampleMatchConfig(data::Venues::park);
    auto started = WallClock::now();
    // Driven here, not by the program's frames, so only the timed updates run.
    auto world = std::make_shared<engine::Tennis>(container, nullptr);
    world->initialise(std::move(config), false, true);
    // Read before the render system is looked up, and printed only once the world is known to be
    // built.
    const double matchStart = msSince(started);
    // The game engine is asked only of an initialised world; a failed build and an absent render
    // system both end as null.
    auto* render = world->initialised() ? world->gameEngine().getSystem<engine::RenderSystem>() : nullptr;
    if (!render) {
        std::fprintf(stderr, "bench: the match world was not built\n");
        return 1;
    }
    printFigure("match start", matchStart);
    // The save after every point runs inside the frame the point ends in.
    const SavedMatchFigures saved = benchSavedMatch(host, cl.benchSaves);
    // A negative time marks a measurement that failed.
    if (saved.write < 0 || saved.restore < 0) {
        std::fprintf(stderr, "bench: the saved match could not be written or restored\n");
        return 1;
    }
    printFigure("saved match write", saved.write);
    printFigure("saved match write cpu time", saved.writeCpu);
    printFigure("saved match restore", saved.restore);

    world->start();
    constexpr double dt = 1.0 / 60.0;
    // Every system of a match in play: serves, rallies, verdicts, scoring, games with their card.
    started = WallClock::now();
    for (int i = 0; i < cl.benchTicks && !world->disposed(); ++i)
        world->gameTick().dispatch(dt);
    // The max keeps a count of 0 from dividing by zero.
    printFigure("match tick", msSince(started) / std::max(1, cl.benchTicks));

    // Allocated before the clock starts, so only drawing is timed.
    platform::BitmapData frame(stage.stageWidth(), stage.stageHeight());
    started = WallClock::now();
    for (int i = 0; i < cl.benchFrames; ++i) {
        // No tick is dispatched here, so the figure holds the render pass and the rasterising
        // without the rest of the game.
        render->update(dt);
        stage.render(frame);
    }
    printFigure("frame render", msSince(started) / std::max(1, cl.benchFrames));

    // What one displayed frame of play costs: the tick (which places everything) and the picture.
    started = WallClock::now();
    for (int i = 0; i < cl.benchFrames && !world->disposed(); ++i) {
        world->gameTick().dispatch(dt);
        stage.render(frame);
    }
    printFigure("match tick and frame render", msSince(started) / std::max(1, cl.benchFrames));

    // The match measured next uses the same host, so this world and its container are taken away
    // first.
    world->dispose();
    stage.removeChild(container.get());

    const double match = benchAutoPlayMatch(host, cl);
    // Negative again means failure, and no figure is printed for it.
    if (match < 0) return 1;
    printFigure("auto-play match", match);
    return 0;
}

}  // namespace

int runProgram(const CommandLine& cl) {
    using namespace platform;
    const auto entered = WallClock::now();
    std::printf("%s\n", versionString().c_str());
    std::fflush(stdout);
    if (!cl.storageDir.empty()) paths::setStorageDir(cl.storageDir);
    // The optional is tested, not its value, so a seed of 0 counts as given.
    if (cl.seed) seedRandom(*cl.seed);

    int status = 0;
    // The number is kept because both ways out of the function have to remove this sink.
    int sink = Analytics::main().addSink(std::make_shared<JsonLinesAnalyticsSink>());
    // With --bench the headless path is taken even when --headless is not given.
    if (!cl.headless && !cl.bench) {
        status = runWindowMatch(cl);
        Analytics::main().removeSink(sink);
        return status;
    }
    {
        // The enclosing block ends the host's life before the sink is removed, and the sound
        // system is shut down while the host still exists.
        HeadlessHost::Options options;
        options.frameTime = cl.frameTime;
        options.tracePath = cl.trace;
        options.screenWidth = cl.screenWidth;
        options.screenHeight = cl.screenHeight;
        options.dpi = cl.dpi;
        HeadlessHost host(options);
        // Headless: no audio device is opened.
        SoundSystem::instance().start(true, cl.mute);
        // The first test that holds wins. With --autoplay --points 50, a wanted saved match run
        // comes before the run of points, and the run of points comes before a demo finish.
        if (cl.bench) {
            status = runBench(host, cl, entered);
        } else if (wantsSavedMatchRun(cl)) {
            status = runSavedMatch(host, cl);
        } else if (cl.autoplay && cl.points > 0) {
            status = runAutoPlay(host, cl);
        } else if (!cl.demoFinish.empty()) {
            status = runDemoFinish(host, cl);
        } else if (cl.autoplay) {
            // Reached only when no positive number of points was asked for.
            status = runAutoPlayMatch(host, cl);
        } else {
            nlohmann::json start{
                {"version", LOBWICK_VERSION}, {"frames", cl.frames}, {"frameTime", cl.frameTime}};
            // The trace has a seed entry only when one was given.
            if (cl.seed) start["seed"] = *cl.seed;
            host.trace("start", std::move(start));
            host.step(cl.frames);
            // A picture that cannot be written makes the exit code 1, but the end of the trace is
            // still written.
            if (!cl.screenshot.empty() && !host.screenshot(cl.screenshot)) status = 1;
            host.trace("end", {{"frames", host.frameCount()}});
        }
        SoundSystem::instance().shutdown();
    }
    Analytics::main().removeSink(sink);
    return status;
}

}  // namespace lobwick

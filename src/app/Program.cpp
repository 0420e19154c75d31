#include "app/Program.h"

#include "app/AutoPlay.h"
#include "app/DemoFinish.h"
#include "app/MatchMount.h"
#include "app/PlayMatch.h"
#include "app/SavedMatchRun.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <memory>

#include "data/config/Venues.h"
#include "engine/Tennis.h"
#include "engine/systems/RenderSystem.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/display/BitmapData.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/random/RandomSource.h"
#include "platform/sound/SoundSystem.h"

namespace lobwick {

namespace {

// The wall clock: the headless host makes virtual time the program's time source.
using WallClock = std::chrono::steady_clock;

double msSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

void printFigure(const char* name, double ms) {
    std::printf("%s: %.3f ms\n", name, ms);
    std::fflush(stdout);
}

// Set in the environment of the start-up probe: the program runs its first frame, shows it and
// prints when, on the monotonic clock every process shares.
constexpr const char* kFirstFrameProbe = "LOBWICK_BENCH_FIRST_FRAME";

std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// From spawning a fresh process of this program to its first presented frame: loading, start-up
// and one frame drawn as a window would show it. Negative when the probe could not run.
double measureStartUp(const CommandLine& cl) {
    std::error_code ec;
    const std::string exe = cl.benchProgram.empty()
                                ? std::filesystem::read_symlink("/proc/self/exe", ec).string()
                                : cl.benchProgram;
    int out[2];
    if (ec || pipe(out) != 0) return -1;
    const std::string screen = std::to_string(cl.screenWidth) + "x" + std::to_string(cl.screenHeight);
    const std::string dpi = std::to_string(cl.dpi);
    std::vector<std::string> args = {exe,        "--headless", "--mute", "--frames", "1",
                                     "--screen", screen,       "--dpi",  dpi};
    if (!cl.storageDir.empty()) args.insert(args.end(), {"--storage-dir", cl.storageDir});
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e)
        envText.emplace_back(*e);
    envText.push_back(std::string(kFirstFrameProbe) + "=1");
    std::vector<char*> envp;
    for (auto& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const std::int64_t spawned = monotonicNs();
    const int failed = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; !failed && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (!failed) waitpid(pid, &status, 0);
    const auto at = text.find("first frame: ");
    if (failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return -1;
    return static_cast<double>(std::stoll(text.substr(at + 13)) - spawned) / 1e6;
}

double peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The headline figures on the park match world, each printed as soon as it is measured.
int runBench(platform::HeadlessHost& host, const CommandLine& cl) {
    platform::Stage& stage = host.stage();
    // The game draws at low quality; the art scale comes from the measured screen.
    stage.setQuality(platform::Quality::Low);
    engine::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage, stage.dpi());
    if (const double startUp = measureStartUp(cl); startUp >= 0)
        printFigure("start-up", startUp);
    else
        std::fprintf(stderr, "bench: the start-up probe did not run\n");

    MatchMount mount(stage);
    auto config = engine::exampleMatchConfig(data::Venues::park);
    config->seed = cl.seed;
    auto started = WallClock::now();
    // Driven here, not by the program's frames, so only the timed updates run.
    auto world = mount.build(std::move(config), true, MatchMount::Ticks::byHand, nullptr);
    const double matchStart = msSince(started);
    auto* render = world ? world->gameEngine().getSystem<engine::RenderSystem>() : nullptr;
    if (!render) {
        std::fprintf(stderr, "bench: the match world was not built\n");
        return 1;
    }
    printFigure("match start", matchStart);
    const engine::Tennis::StartPhases& phases = world->startPhases();
    printFigure("  courts and clips queued", phases.queued);
    printFigure("  systems", phases.systems);
    printFigure("  court pictures waited for", phases.courts);
    printFigure("  entities, players' clips waited for", phases.entities);

    world->start();
    constexpr double dt = 1.0 / 60.0;
    // Every system of a match in play: serves, rallies, verdicts, scoring, games with their card.
    started = WallClock::now();
    for (int i = 0; i < cl.benchTicks && !world->disposed(); ++i)
        world->gameTick().dispatch(dt);
    printFigure("match tick", msSince(started) / std::max(1, cl.benchTicks));

    platform::BitmapData frame(stage.stageWidth(), stage.stageHeight());
    started = WallClock::now();
    for (int i = 0; i < cl.benchFrames; ++i) {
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

    // Taken here, with one match in play: the figures below build worlds of their own.
    const double matchPeakMb = peakMemoryMb();
    mount.unmount();

    // The save after every point runs inside the frame the point ends in.
    const SavedMatchFigures saved = benchSavedMatch(host, cl.benchSaves);
    if (saved.write < 0 || saved.restore < 0) {
        std::fprintf(stderr, "bench: the saved match could not be written or restored\n");
        return 1;
    }
    printFigure("saved match write", saved.write);
    printFigure("saved match write cpu time", saved.writeCpu);
    printFigure("saved match restore", saved.restore);

    const double match = benchAutoPlayMatch(host, cl);
    if (match < 0) return 1;
    printFigure("auto-play match", match);
    std::printf("peak memory: %.1f MB\n", matchPeakMb);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int runProgram(const CommandLine& cl) {
    using namespace platform;
    std::printf("%s\n", versionString().c_str());
    std::fflush(stdout);
    if (!cl.storageDir.empty()) paths::setStorageDir(cl.storageDir);
    if (cl.seed) seedRandom(*cl.seed);

    int status = 0;
    int sink = Analytics::main().addSink(std::make_shared<JsonLinesAnalyticsSink>());
    if (!cl.headless && !cl.bench) {
        status = runWindowMatch(cl);
        Analytics::main().removeSink(sink);
        return status;
    }
    {
        HeadlessHost::Options options;
        options.frameTime = cl.frameTime;
        options.tracePath = cl.trace;
        options.screenWidth = cl.screenWidth;
        options.screenHeight = cl.screenHeight;
        options.dpi = cl.dpi;
        HeadlessHost host(options);
        // Headless: no audio device is opened.
        SoundSystem::instance().start(true, cl.mute);
        if (cl.bench) {
            status = runBench(host, cl);
        } else if (std::getenv(kFirstFrameProbe)) {
            // The first frame, drawn as the window would present it.
            host.step(1);
            host.snapshot();
            std::printf("first frame: %lld\n", static_cast<long long>(monotonicNs()));
            std::fflush(stdout);
        } else if (wantsSavedMatchRun(cl)) {
            status = runSavedMatch(host, cl);
        } else if (cl.autoplay && cl.points > 0) {
            status = runAutoPlay(host, cl);
        } else if (!cl.demoFinish.empty()) {
            status = runDemoFinish(host, cl);
        } else if (cl.autoplay) {
            status = runAutoPlayMatch(host, cl);
        } else {
            nlohmann::json start{
                {"version", LOBWICK_VERSION}, {"frames", cl.frames}, {"frameTime", cl.frameTime}};
            if (cl.seed) start["seed"] = *cl.seed;
            host.trace("start", std::move(start));
            host.step(cl.frames);
            if (!cl.screenshot.empty() && !host.screenshot(cl.screenshot)) status = 1;
            host.trace("end", {{"frames", host.frameCount()}});
        }
        SoundSystem::instance().shutdown();
    }
    Analytics::main().removeSink(sink);
    return status;
}

}  // namespace lobwick

#include "Program.h"

#include <cstdio>
#include <memory>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/random/RandomSource.h"
#include "platform/sound/SoundSystem.h"

namespace lobwick {

int runProgram(const CommandLine& cl) {
    using namespace platform;
    std::printf("%s\n", versionString().c_str());
    std::fflush(stdout);
    if (!cl.storageDir.empty()) paths::setStorageDir(cl.storageDir);
    if (cl.seed) seedRandom(*cl.seed);

    int status = 0;
    int sink = Analytics::main().addSink(std::make_shared<JsonLinesAnalyticsSink>());
    {
        HeadlessHost::Options options;
        options.frameTime = cl.frameTime;
        options.tracePath = cl.trace;
        options.screenWidth = cl.screenWidth;
        options.screenHeight = cl.screenHeight;
        options.dpi = cl.dpi;
        HeadlessHost host(options);
        // Every run is headless until the window exists: no audio device is opened.
        SoundSystem::instance().start(true, cl.mute);
        nlohmann::json start{
            {"version", LOBWICK_VERSION}, {"frames", cl.frames}, {"frameTime", cl.frameTime}};
        if (cl.seed) start["seed"] = *cl.seed;
        host.trace("start", std::move(start));
        host.step(cl.frames);
        if (!cl.screenshot.empty() && !host.screenshot(cl.screenshot)) status = 1;
        host.trace("end", {{"frames", host.frameCount()}});
        SoundSystem::instance().shutdown();
    }
    Analytics::main().removeSink(sink);
    return status;
}

}  // namespace lobwick

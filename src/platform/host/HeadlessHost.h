#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/BitmapData.h"
#include "platform/host/Host.h"
#include "platform/math/Point.h"
#include "platform/time/TimeSource.h"

namespace lobwick::platform {

namespace detail {
// Installs the virtual clock before Host builds the loop, whose UI clock starts on it.
struct HeadlessClock {
    explicit HeadlessClock(double wallStart) : clock(wallStart), scope(clock) {}
    VirtualTimeSource clock;
    ScopedTimeSource scope;
};
}  // namespace detail

// A host without a window or devices, on virtual time that moves by a fixed step per frame.
// For its life it is the program's time source and its trace sees every analytics record, every
// native call ("native") and every native status message delivered ("nativeStatus").
// Scripted input and lifecycle changes are queued and delivered at the input step of the next
// frame, as a real platform delivers them.
class HeadlessHost : private detail::HeadlessClock, public Host {
  public:
    struct Options {
        double frameTime = 1.0 / 60.0;
        std::filesystem::path tracePath;  // empty: the trace stays in memory only
        double wallStart = 1.7e9;         // Unix seconds at virtual time 0
        // The simulated device.
        int screenWidth = 1334;
        int screenHeight = 750;
        int dpi = 326;
    };

    HeadlessHost();
    explicit HeadlessHost(Options options, TimerQueue& timers = TimerQueue::main(),
                          MainThreadQueue& tasks = MainThreadQueue::main(),
                          Signal<double>& frames = frameSignal());
    ~HeadlessHost() override;

    // Advances the clock by the frame time and runs a frame, `frames` times (fewer when the
    // program quits on the way).
    void step(int frames = 1);

    VirtualTimeSource& clock() { return HeadlessClock::clock; }
    double frameTimeStep() const { return _options.frameTime; }
    std::uint64_t frameCount() const { return _frameCount; }

    // Queued for the next frame's input step.
    void post(std::function<void()> input);
    void deactivate();
    void activate();

    // Scripted pointer and key input in stage pixels, like a user's (what lies on top takes it).
    // A tap presses and releases in the next frame.
    void tap(double x, double y);
    // Taps the middle of the object at a path of names from the stage ("menu/play"); false (and a
    // warning) when there is no such shown object or something else lies on top of its middle,
    // a native overlay (NativeLayer) included.
    bool tap(std::string_view path);
    // Presses at `from` in the next frame, moves in `frames` equal steps over the following
    // frames and releases at `to` with the last step.
    void drag(Point from, Point to, int frames = 10);
    void pressBack();
    void keyDown(int keyCode);

    // The stage as it looks now (rendered on demand: a headless frame draws nothing).
    std::shared_ptr<BitmapData> snapshot() const;
    bool screenshot(const std::filesystem::path& png) const;

    // Adds an entry to the trace, stamped with the frame number and the virtual time.
    void trace(std::string_view type, nlohmann::json fields = nlohmann::json::object());
    const std::vector<nlohmann::json>& traceEntries() const { return _trace; }

  protected:
    void processEvents() override;

  private:
    Options _options;
    std::deque<std::function<void()>> _input;
    // Input for the coming frames, one entry per frame.
    std::deque<std::vector<std::function<void()>>> _script;
    std::vector<nlohmann::json> _trace;
    std::ofstream _traceFile;
    std::uint64_t _frameCount = 0;
    int _analyticsSink = 0;
    ConnectionSet _native;
};

}  // namespace lobwick::platform

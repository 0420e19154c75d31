/*
 * Runs the program frame by frame on a virtual clock and records what happens as JSON entries.
 * step() moves the clock and the frame counter and then runs a frame, in which processEvents()
 * delivers input. That input comes from two stores: post() fills a queue that is emptied in one
 * go, while drag() fills a script that gives up one entry per frame. Analytics, native calls,
 * lifecycle signals and the input itself all report through trace(), which keeps each entry in
 * memory and also writes it to the trace file if one is open. Queued input has no effect until the
 * caller steps.
 */
#include "platform/host/HeadlessHost.h"

#include <memory>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/TraceAnalyticsSink.h"
#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/NativeLayer.h"
#include "platform/native/NativeBridge.h"

namespace lobwick::platform {

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

// The base classes are built before the members, so wallStart is read before options is moved
// from.
HeadlessHost::HeadlessHost(Options options, TimerQueue& timers, MainThreadQueue& tasks,
                           Signal<double>& frames)
    : HeadlessClock(options.wallStart), Host(timers, tasks, frames), _options(std::move(options)) {
    if (!_options.tracePath.empty()) {
        _traceFile.open(_options.tracePath, std::ios::trunc);
        if (!_traceFile)
            log::warning("HeadlessHost", "cannot write the trace to " + _options.tracePath.string());
    }
    _analyticsSink =
        Analytics::main().addSink(std::make_shared<TraceAnalyticsSink>([this](const AnalyticsRecord& r) {
            // The type must leave the record's fields, because trace() copies fields over its own
            // keys and the bare type would replace the prefixed one.
            nlohmann::json j = r.toJson();
            std::string type = j["type"];
            j.erase("type");
            j.erase("time");
            trace("analytics." + type, std::move(j));
        }));
    toLandscape(_options.screenWidth, _options.screenHeight);
    stage().setSize(_options.screenWidth, _options.screenHeight);
    stage().setDpi(_options.dpi);
    auto& bridge = native::NativeBridge::main();
    _native.add(bridge.called.add([this](const native::NativeBridge::Call& call) {
        trace("native", {{"method", call.method}, {"call", call.describe()}});
    }));
    _native.add(
        bridge.delivered.add([this](const native::ExtensionContext& from, const native::StatusEvent& e) {
            trace("nativeStatus", {{"id", from.extensionId()}, {"level", e.level}, {"code", e.code}});
        }));
    activated.add([this] { trace("activate"); });
    deactivated.add([this] { trace("deactivate"); });
    exiting.add([this] { trace("exit"); });
}

HeadlessHost::~HeadlessHost() {
    // The sink's callback captures this host, so it is removed before the trace members it writes
    // to are destroyed.
    Analytics::main().removeSink(_analyticsSink);
}

void HeadlessHost::step(int frames) {
    for (int i = 0; i < frames && !exited(); ++i) {
        // Clock and counter move before the frame runs, so the first frame's entries carry number
        // 1, and 0 marks what was traced before any step.
        clock().advance(_options.frameTime);
        ++_frameCount;
        frame();
    }
}

void HeadlessHost::post(std::function<void()> input) {
    _input.push_back(std::move(input));
}
void HeadlessHost::deactivate() {
    post([this] { setActive(false); });
}
void HeadlessHost::activate() {
    post([this] { setActive(true); });
}

void HeadlessHost::processEvents() {
    // Only what was queued before this frame; input posted by a handler waits for the next one.
    auto batch = std::exchange(_input, {});
    for (auto& input : batch)
        loop().guard("input", input);
    if (!_script.empty()) {
        // The entry is taken off before its handlers run, so a drag started by one of them begins
        // with the next frame.
        auto now = std::move(_script.front());
        _script.pop_front();
        for (auto& input : now)
            loop().guard("input", input);
    }
}

void HeadlessHost::tap(double x, double y) {
    // Uses the route functions directly, since Host::pointer would hold back a release that
    // follows a press in the same step.
    post([this, x, y] {
        trace("tap", {{"x", x}, {"y", y}});
        routePointerDown(x, y);
        routePointerUp(x, y);
    });
}

// The checks look at the stage as it is now, but the press is only queued; a true result means the
// tap was sent, and the stage may still change before the next frame.
bool HeadlessHost::tap(std::string_view path) {
    auto target = stage().getChildByPath(path);
    bool shown = target != nullptr;
    // One hidden ancestor is enough to hide the target, so the whole parent chain is checked.
    for (const DisplayObject* o = target.get(); o && shown; o = o->parent())
        shown = o->visible();
    if (!shown) {
        log::warning("HeadlessHost", "nothing shown to tap at " + std::string(path));
        trace("tapMissed", {{"path", path}});
        return false;
    }
    const Rectangle b = target->getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    const DisplayObject* hit = stage().hitTest(x, y);
    // A null inner object gives false, so a point that hits nothing counts as not reaching the
    // target.
    auto within = [](const DisplayObject* inner, const DisplayObject* outer) {
        for (const DisplayObject* o = inner; o; o = o->parent())
            if (o == outer) return true;
        return false;
    };
    // A shape or picture passes its press to the container holding it.
    const bool reaches =
        within(hit, target.get()) ||
        (!target->isInteractive() && within(target.get(), hit) && target->hitTestPoint(x, y));
    // A native overlay over that point (an advert's card or strip) takes the press first.
    if (reaches && NativeLayer::main().overlayAt(x, y)) {
        log::warning("HeadlessHost", "a native overlay lies on top of " + std::string(path));
        trace("tapMissed", {{"path", path}, {"x", x}, {"y", y}, {"native", true}});
        return false;
    }
    if (!reaches) {
        log::warning("HeadlessHost", "something lies on top of " + std::string(path));
        trace("tapMissed", {{"path", path}, {"x", x}, {"y", y}});
        return false;
    }
    post([this, x, y, p = std::string(path)] {
        trace("tap", {{"path", p}, {"x", x}, {"y", y}});
        routePointerDown(x, y);
        routePointerUp(x, y);
    });
    return true;
}

void HeadlessHost::drag(Point from, Point to, int frames) {
    // Keeps the division below valid and stops a negative count from turning into a huge script
    // index.
    frames = std::max(1, frames);
    // Index 0 is the next frame. Entries are extended, not replaced, so drags requested together
    // run side by side in the same frames.
    auto at = [this](std::size_t i) -> std::vector<std::function<void()>>& {
        while (_script.size() <= i)
            _script.emplace_back();
        return _script[i];
    };
    at(0).push_back([this, from] {
        trace("drag", {{"x", from.x}, {"y", from.y}});
        routePointerDown(from.x, from.y);
    });
    // Dragging x from 0 to 100 in 4 frames presses in entry 0 and moves to 25, 50, 75 and 100 in
    // entries 1 to 4.
    for (int i = 1; i <= frames; ++i) {
        const double t = static_cast<double>(i) / frames;
        const Point p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        at(static_cast<std::size_t>(i)).push_back([this, p] { routePointerMove(p.x, p.y); });
    }
    // Appended after the last move, so the release comes second within that frame.
    at(static_cast<std::size_t>(frames)).push_back([this, to] {
        trace("dragEnd", {{"x", to.x}, {"y", to.y}});
        routePointerUp(to.x, to.y);
    });
}

void HeadlessHost::pressBack() {
    post([this] {
        const bool unhandled = stage().keyDown(Keyboard::back);
        trace("back", {{"handled", !unhandled}});
    });
}

void HeadlessHost::keyDown(int keyCode) {
    post([this, keyCode] { stage().keyDown(keyCode); });
}

std::shared_ptr<BitmapData> HeadlessHost::snapshot() const {
    return stage().snapshot();
}

bool HeadlessHost::screenshot(const std::filesystem::path& png) const {
    return snapshot()->encodePng(png.string());
}

void HeadlessHost::trace(std::string_view type, nlohmann::json fields) {
    nlohmann::json entry = nlohmann::json::object();
    entry["type"] = type;
    entry["frame"] = _frameCount;
    entry["t"] = clock().monotonicSeconds();
    for (auto& [key, value] : fields.items())
        entry[key] = value;
    if (_traceFile.is_open()) {
        // Each entry takes one line, and invalid UTF-8 is replaced because dump would otherwise
        // throw on it.
        _traceFile << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        _traceFile.flush();
    }
    // The entry is moved from here, so this has to follow the write to the file.
    _trace.push_back(std::move(entry));
}

}  // namespace lobwick::platform

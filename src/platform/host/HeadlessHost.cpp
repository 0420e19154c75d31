#include "platform/host/HeadlessHost.h"

#include <memory>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/TraceAnalyticsSink.h"
#include "platform/core/Log.h"

namespace lobwick::platform {

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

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
            nlohmann::json j = r.toJson();
            std::string type = j["type"];
            j.erase("type");
            j.erase("time");
            trace("analytics." + type, std::move(j));
        }));
    activated.add([this] { trace("activate"); });
    deactivated.add([this] { trace("deactivate"); });
    exiting.add([this] { trace("exit"); });
}

HeadlessHost::~HeadlessHost() {
    Analytics::main().removeSink(_analyticsSink);
}

void HeadlessHost::step(int frames) {
    for (int i = 0; i < frames && !exited(); ++i) {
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
}

void HeadlessHost::trace(std::string_view type, nlohmann::json fields) {
    nlohmann::json entry = nlohmann::json::object();
    entry["type"] = type;
    entry["frame"] = _frameCount;
    entry["t"] = clock().monotonicSeconds();
    for (auto& [key, value] : fields.items())
        entry[key] = value;
    if (_traceFile.is_open()) {
        _traceFile << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        _traceFile.flush();
    }
    _trace.push_back(std::move(entry));
}

}  // namespace lobwick::platform

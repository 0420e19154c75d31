#include "app/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "platform/analytics/TraceAnalyticsSink.h"
#include "platform/core/Log.h"

namespace lobwick {

namespace {

// As many frames as a single step may run: the command line's own cap on --frames.
constexpr long long kMaxFrames = 10000000;

std::vector<std::string> tokens(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string t; in >> t;) {
        if (t[0] == '#') break;
        out.push_back(std::move(t));
    }
    return out;
}

std::optional<int> wholeNumber(const std::string& text, long long lo) {
    long long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < lo || n > kMaxFrames)
        return std::nullopt;
    return static_cast<int>(n);
}

std::optional<double> realNumber(const std::string& text) {
    double n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(n)) return std::nullopt;
    return n;
}

std::string shown(const std::string& screen) {
    return screen.empty() ? "(none)" : screen;
}

using Step = std::function<ScriptDriver::Outcome()>;

// A step of a script line, or why the line is not one.
std::variant<Step, std::string> parseStep(ScriptDriver& d, const std::vector<std::string>& t) {
    const std::string& word = t[0];
    const std::size_t args = t.size() - 1;
    auto usage = [](const char* form) { return std::string("expected ") + form; };
    if (word == "frames") {
        if (args != 1) return usage("frames N");
        auto n = wholeNumber(t[1], 0);
        if (!n) return t[1] + " is not a number of frames from 0 to " + std::to_string(kMaxFrames);
        return Step([&d, n = *n] { return d.frames(n); });
    }
    if (word == "tap") {
        if (args == 1) return Step([&d, path = t[1]] { return d.tap(path); });
        if (args != 2) return usage("tap NAME or tap X Y");
        auto x = realNumber(t[1]), y = realNumber(t[2]);
        if (!x || !y) return usage("tap X Y with X and Y numbers");
        return Step([&d, x = *x, y = *y] { return d.tap(x, y); });
    }
    if (word == "drag") {
        if (args != 4 && args != 5) return usage("drag X1 Y1 X2 Y2 [FRAMES]");
        std::optional<double> c[4];
        for (int i = 0; i < 4; ++i)
            if (!(c[i] = realNumber(t[1 + i]))) return t[1 + i] + " is not a number";
        int frames = ScriptDriver::kDefaultDragFrames;
        if (args == 5) {
            auto n = wholeNumber(t[5], 1);
            if (!n) return t[5] + " is not a number of frames from 1 to " + std::to_string(kMaxFrames);
            frames = *n;
        }
        return Step([&d, from = platform::Point{*c[0], *c[1]}, to = platform::Point{*c[2], *c[3]}, frames] {
            return d.drag(from, to, frames);
        });
    }
    if (word == "back" || word == "deactivate" || word == "activate") {
        if (args != 0) return usage(word.c_str());
        if (word == "back") return Step([&d] { return d.back(); });
        if (word == "deactivate") return Step([&d] { return d.deactivate(); });
        return Step([&d] { return d.activate(); });
    }
    if (word == "screenshot") {
        if (args != 1) return usage("screenshot FILE");
        return Step([&d, file = t[1]] { return d.screenshot(file); });
    }
    if (word == "expect-screen") {
        if (args != 1) return usage("expect-screen CLASS");
        return Step([&d, cls = t[1]] { return d.expectScreen(cls); });
    }
    if (word == "wait-screen") {
        if (args != 1 && args != 2) return usage("wait-screen CLASS [MAX_FRAMES]");
        int frames = ScriptDriver::kDefaultWaitFrames;
        if (args == 2) {
            auto n = wholeNumber(t[2], 1);
            if (!n) return t[2] + " is not a number of frames from 1 to " + std::to_string(kMaxFrames);
            frames = *n;
        }
        return Step([&d, cls = t[1], frames] { return d.waitScreen(cls, frames); });
    }
    return "unknown step \"" + word + "\"";
}

ScriptDriver::Outcome fail(std::string message) {
    return ScriptDriver::Failure{0, std::move(message)};
}

}  // namespace

ScriptDriver::ScriptDriver(platform::HeadlessHost& host, Hooks hooks, std::ostream& out)
    : _host(host), _hooks(std::move(hooks)), _out(out) {}

ScriptDriver::~ScriptDriver() = default;

std::optional<ScriptDriver::Trace> ScriptDriver::parseTrace(std::string_view kinds) {
    Trace trace;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = kinds.find(',', start);
        const std::string_view kind =
            kinds.substr(start, comma == std::string_view::npos ? kinds.npos : comma - start);
        if (kind == "screens")
            trace.screens = true;
        else if (kind == "analytics")
            trace.analytics = true;
        else
            return std::nullopt;
        if (comma == std::string_view::npos) return trace;
        start = comma + 1;
    }
}

void ScriptDriver::setTrace(Trace trace) {
    _screens.disconnect();
    if (trace.screens && !_hooks.screenChanged)
        platform::log::warning("ScriptDriver", "the program reports no screen changes to trace");
    if (trace.screens && _hooks.screenChanged) {
        _screens = _hooks.screenChanged->add([this](const std::string& screen) {
            _out << "screen " << _host.frameCount() << ' ' << screen << '\n' << std::flush;
        });
    }
    _analytics.reset();
    if (trace.analytics) {
        auto sink =
            std::make_shared<platform::TraceAnalyticsSink>([this](const platform::AnalyticsRecord& r) {
                if (r.kind != platform::AnalyticsRecord::Kind::Event) return;
                // Names and texts from outside may not be UTF-8: the trace line is written all the same.
                auto text = [](const nlohmann::json& j) {
                    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                };
                _out << "analytics " << _host.frameCount() << ' ' << text(r.name) << ' '
                     << text(r.toJson()["params"]) << '\n'
                     << std::flush;
            });
        _analytics = std::make_unique<platform::ScopedAnalyticsSink>(std::move(sink));
    }
}

std::string ScriptDriver::currentScreen() const {
    return _hooks.currentScreen ? _hooks.currentScreen() : std::string();
}

ScriptDriver::Outcome ScriptDriver::needsRunningProgram(std::string_view step) const {
    if (_host.exited()) return fail(std::string(step) + ": the program has already exited");
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::frames(int n) {
    _host.step(n);
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::tap(std::string_view path) {
    if (auto f = needsRunningProgram("tap")) return f;
    if (!_host.tap(path)) return fail("nothing shown to tap at " + std::string(path));
    _host.step(1);
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::tap(double x, double y) {
    if (auto f = needsRunningProgram("tap")) return f;
    _host.tap(x, y);
    _host.step(1);
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::drag(platform::Point from, platform::Point to, int frames) {
    if (auto f = needsRunningProgram("drag")) return f;
    frames = std::max(1, frames);
    _host.drag(from, to, frames);
    // The press's frame, then one per step of the move, the release with the last.
    _host.step(frames + 1);
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::back() {
    if (auto f = needsRunningProgram("back")) return f;
    _host.pressBack();
    _host.step(1);
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::deactivate() {
    if (auto f = needsRunningProgram("deactivate")) return f;
    _host.deactivate();
    _host.step(1);
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::activate() {
    if (auto f = needsRunningProgram("activate")) return f;
    _host.activate();
    _host.step(1);
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::screenshot(const std::string& png) {
    if (!_host.screenshot(png)) return fail("cannot write the screenshot " + png);
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::expectScreen(std::string_view screenClass) {
    if (!_hooks.currentScreen) return fail("expect-screen: the program reports no current screen");
    const std::string current = currentScreen();
    if (current != screenClass)
        return fail("expected screen " + std::string(screenClass) + ", current screen is " + shown(current));
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::waitScreen(std::string_view screenClass, int maxFrames) {
    if (!_hooks.currentScreen) return fail("wait-screen: the program reports no current screen");
    for (int waited = 0;; ++waited) {
        if (currentScreen() == screenClass) return std::nullopt;
        if (waited == maxFrames || _host.exited()) {
            const std::string why = _host.exited() ? " before the program exited"
                                                   : " within " + std::to_string(maxFrames) + " frames";
            return fail("screen " + std::string(screenClass) + " not shown" + why + ", current screen is " +
                        shown(currentScreen()));
        }
        _host.step(1);
    }
}

std::vector<ScriptDriver::Failure> ScriptDriver::run(std::istream& script) {
    std::vector<std::pair<int, Step>> steps;
    std::vector<Failure> bad;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        const auto t = tokens(line);
        if (t.empty()) continue;
        auto step = parseStep(*this, t);
        if (auto* why = std::get_if<std::string>(&step))
            bad.push_back({number, std::move(*why)});
        else
            steps.emplace_back(number, std::move(std::get<Step>(step)));
    }
    if (!bad.empty()) return bad;
    for (auto& [line, step] : steps) {
        if (auto failure = step()) {
            failure->line = line;
            return {std::move(*failure)};
        }
    }
    return {};
}

std::vector<ScriptDriver::Failure> ScriptDriver::run(std::string_view script) {
    std::istringstream in{std::string(script)};
    return run(in);
}

int runScript(platform::HeadlessHost& host, const CommandLine& cl, ScriptDriver::Hooks hooks) {
    ScriptDriver driver(host, std::move(hooks), std::cout);
    driver.setTrace({cl.traceScreens, cl.traceAnalytics});
    const bool fromStdin = cl.script == "-";
    const std::string name = fromStdin ? "<stdin>" : cl.script;
    std::ifstream file;
    if (!fromStdin) {
        file.open(cl.script);
        if (!file) {
            std::cerr << "cannot read the script " << cl.script << '\n';
            return 2;
        }
    }
    std::istream& in = fromStdin ? std::cin : file;
    std::vector<ScriptDriver::Failure> failures = driver.run(in);
    for (const auto& f : failures)
        std::cerr << name << ':' << f.line << ": " << f.message << '\n';
    std::cerr << std::flush;
    return failures.empty() ? 0 : 1;
}

}  // namespace lobwick

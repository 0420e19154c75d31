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
#include "nativeExtensions/facebook/DesktopFacebook.h"
#include "nativeExtensions/facebook/Facebook.h"
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
#include "nativeExtensions/mopub/DesktopMoPub.h"
#include "platform/analytics/TraceAnalyticsSink.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpClient.h"

namespace lobwick {

namespace {

// As many frames as a single step may run: the command line's own cap on --frames.
constexpr long long kMaxFrames = 10000000;

// Splits at white space; a word that starts with # ends the line, while a # inside a word is kept.
// "tap playBtn # go" gives tap and playBtn, and a blank or comment line gives nothing, which run()
// skips. There is no quoting, so an argument cannot hold a space.
std::vector<std::string> tokens(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string t; in >> t;) {
        if (t[0] == '#') break;
        out.push_back(std::move(t));
    }
    return out;
}

// Accepts the text only when all of it is a number from lo to kMaxFrames: "12x", "+5" and an empty
// text are refused. Parsing as long long lets 5000000000 be read and then refused by range, and
// the upper bound makes the cast to int lossless.
std::optional<int> wholeNumber(const std::string& text, long long lo) {
    long long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < lo || n > kMaxFrames)
        return std::nullopt;
    return static_cast<int>(n);
}

// The finite check is needed because from_chars also reads "inf" and "nan". Exponents are
// accepted, so "1e3" is 1000. settingHolds uses this as well, to tell numbers from text.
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
    // The caller must pass at least one token. The closures below hold the driver by reference and
    // their arguments by value, since the tokens are gone by the time the step runs.
    const std::string& word = t[0];
    const std::size_t args = t.size() - 1;
    auto usage = [](const char* form) { return std::string("expected ") + form; };
    if (word == "frames") {
        if (args != 1) return usage("frames N");
        // Zero is allowed here, whereas the waits and the drag need at least one frame.
        auto n = wholeNumber(t[1], 0);
        if (!n) return t[1] + " is not a number of frames from 0 to " + std::to_string(kMaxFrames);
        return Step([&d, n = *n] { return d.frames(n); });
    }
    if (word == "tap") {
        // The number of arguments alone decides: one is a name, even if it looks like a number,
        // and two are coordinates.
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
    if (word == "wait-shown") {
        if (args != 1 && args != 2) return usage("wait-shown NAME [MAX_FRAMES]");
        int frames = ScriptDriver::kDefaultWaitFrames;
        if (args == 2) {
            auto n = wholeNumber(t[2], 1);
            if (!n) return t[2] + " is not a number of frames from 1 to " + std::to_string(kMaxFrames);
            frames = *n;
        }
        return Step([&d, path = t[1], frames] { return d.waitShown(path, frames); });
    }
    if (word == "wait-network-idle") {
        if (args > 1) return usage("wait-network-idle [MAX_FRAMES]");
        int frames = ScriptDriver::kDefaultNetworkFrames;
        if (args == 1) {
            auto n = wholeNumber(t[1], 1);
            if (!n) return t[1] + " is not a number of frames from 1 to " + std::to_string(kMaxFrames);
            frames = *n;
        }
        return Step([&d, frames] { return d.waitNetworkIdle(frames); });
    }
    if (word == "expect-shown" || word == "expect-hidden") {
        if (args != 1) return usage((word + " NAME").c_str());
        return Step([&d, path = t[1], shown = word == "expect-shown"] { return d.expectShown(path, shown); });
    }
    if (word == "social-session") {
        if (args != 1 || (t[1] != "open" && t[1] != "closed")) return usage("social-session open|closed");
        return Step([&d, open = t[1] == "open"] { return d.socialSession(open); });
    }
    if (word == "game-service") {
        if (args != 1 || (t[1] != "signed-in" && t[1] != "signed-out"))
            return usage("game-service signed-in|signed-out");
        return Step([&d, in = t[1] == "signed-in"] { return d.gameService(in); });
    }
    if (word == "rewarded-video") {
        if (args != 1 && args != 2) return usage("rewarded-video available|unavailable [watched|closed]");
        if (t[1] != "available" && t[1] != "unavailable") return t[1] + " is not available or unavailable";
        // Left empty when the second word is missing, so that rewardedVideo keeps whatever ending
        // was set before.
        std::optional<bool> watched;
        if (args == 2) {
            if (t[2] != "watched" && t[2] != "closed") return t[2] + " is not watched or closed";
            watched = t[2] == "watched";
        }
        return Step(
            [&d, available = t[1] == "available", watched] { return d.rewardedVideo(available, watched); });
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
    if (word == "play-until") {
        if (args != 2 && args != 3) return usage("play-until KEY VALUE [MAX_FRAMES]");
        int frames = ScriptDriver::kDefaultPlayFrames;
        if (args == 3) {
            auto n = wholeNumber(t[3], 1);
            if (!n) return t[3] + " is not a number of frames from 1 to " + std::to_string(kMaxFrames);
            frames = *n;
        }
        // The value stays text here; settingHolds decides at each check whether it is compared as
        // a number.
        return Step([&d, key = t[1], value = t[2], frames] { return d.playUntil(key, value, frames); });
    }
    return "unknown step \"" + word + "\"";
}

// Steps don't know where they stand in the script, so the line is 0 until run() puts the real one
// in.
ScriptDriver::Outcome fail(std::string message) {
    return ScriptDriver::Failure{0, std::move(message)};
}

// Empty parts are skipped, so "/card//playBtn/" gives card and playBtn. The names are views into
// the path, whose text must outlive them.
std::vector<std::string_view> namesOf(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const auto slash = path.find('/');
        if (slash != 0) names.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return names;
}

// An object's own flag is not enough, since a hidden parent hides what it holds; the walk goes up
// to the root.
bool shownWithItsParents(const platform::DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

// The object and its parents carry the last names of the path, in order.
bool namedSo(const platform::DisplayObject* o, const std::vector<std::string_view>& names) {
    // Walks from the last name upwards, one parent per name: "card/playBtn" fits a playBtn
    // directly inside a card, wherever that card lies, but not one with another container between
    // them. An empty list would fit any object, so findShownObject turns it away first.
    for (auto it = names.rbegin(); it != names.rend(); ++it, o = o->parent())
        if (!o || o->name() != *it) return false;
    return true;
}

// Front to back: a later child lies over an earlier one, and a container's children over it.
platform::DisplayObject* frontMostNamed(const platform::DisplayObjectContainer& in,
                                        const std::vector<std::string_view>& names) {
    const auto& children = in.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        platform::DisplayObject* child = it->get();
        // Skipping a hidden child skips its whole subtree, so what is found here needs no further
        // look at its parents, given a shown container to start from.
        if (!child->visible()) continue;
        // The children are searched before the container's own name is tested, because they lie in
        // front of it.
        if (auto* box = dynamic_cast<const platform::DisplayObjectContainer*>(child))
            if (auto* found = frontMostNamed(*box, names)) return found;
        if (namedSo(child, names)) return child;
    }
    return nullptr;
}

// An object counts as within itself, and a null inner object, as when a hit test finds nothing,
// gives false.
bool within(const platform::DisplayObject* inner, const platform::DisplayObject* outer) {
    for (const platform::DisplayObject* o = inner; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

}  // namespace

// The output stream is held by reference and has to outlive the driver, because the trace
// listeners write to it.
ScriptDriver::ScriptDriver(platform::HeadlessHost& host, Hooks hooks, std::ostream& out)
    : _host(host), _hooks(std::move(hooks)), _out(out) {}

ScriptDriver::~ScriptDriver() = default;

// Each part between commas must be a known kind, with no blanks trimmed: "screens,analytics" sets
// both, while an empty text, "screens," and "screens, analytics" give nullopt. Naming a kind twice
// changes nothing.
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

// Replaces the earlier trace: the old listener is dropped before a new one is added, so a second
// call doesn't print the lines twice.
void ScriptDriver::setTrace(Trace trace) {
    _screens.disconnect();
    if (trace.screens && !_hooks.screenChanged)
        platform::log::warning("ScriptDriver", "the program reports no screen changes to trace");
    if (trace.screens && _hooks.screenChanged) {
        _screens = _hooks.screenChanged->add([this](const std::string& screen) {
            // A line reads like "screen 120 MainMenu", with the frame count in the middle. It is
            // flushed at once so that it is out even if the process ends abruptly.
            _out << "screen " << _host.frameCount() << ' ' << screen << '\n' << std::flush;
        });
    }
    // The old scope has to end before a new one begins; assigning over it would build the new one
    // first and destroy the old one afterwards.
    _analytics.reset();
    if (trace.analytics) {
        auto sink =
            std::make_shared<platform::TraceAnalyticsSink>([this](const platform::AnalyticsRecord& r) {
                if (r.kind != platform::AnalyticsRecord::Kind::Event) return;
                // Names and texts from outside may not be UTF-8: the trace line is written all the same.
                auto text = [](const nlohmann::json& j) {
                    // The default handler throws on invalid UTF-8, whereas this one writes a
                    // replacement character. With indent -1 the JSON stays on one line, and line
                    // breaks inside texts come out escaped, so an event takes exactly one line.
                    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                };
                _out << "analytics " << _host.frameCount() << ' ' << text(r.name) << ' '
                     << text(r.toJson()["params"]) << '\n'
                     << std::flush;
            });
        _analytics = std::make_unique<platform::ScopedAnalyticsSink>(std::move(sink));
    }
}

// Without the hook this is empty, which the failure messages show as (none). The steps that
// compare screens test the hook first, so that an unset one is reported as such.
std::string ScriptDriver::currentScreen() const {
    return _hooks.currentScreen ? _hooks.currentScreen() : std::string();
}

// The input steps call this first, since a press after the program has exited would be lost
// without a word. Frames, screenshots and the service settings do without it.
ScriptDriver::Outcome ScriptDriver::needsRunningProgram(std::string_view step) const {
    if (_host.exited()) return fail(std::string(step) + ": the program has already exited");
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::frames(int n) {
    _host.step(n);
    return std::nullopt;
}

// The full path from the stage is tried first. If nothing is there, or it is hidden, the path is
// taken as the last names of some object and the front-most shown match wins. The pointer is
// borrowed from the display tree, so look it up again after stepping frames.
platform::DisplayObject* findShownObject(platform::Stage& stage, std::string_view path) {
    if (auto exact = stage.getChildByPath(path); exact && shownWithItsParents(exact.get()))
        return exact.get();
    const auto names = namesOf(path);
    return names.empty() ? nullptr : frontMostNamed(stage, names);
}

ScriptDriver::Outcome ScriptDriver::tap(std::string_view path) {
    if (auto f = needsRunningProgram("tap")) return f;
    platform::DisplayObject* target = findShown(path);
    if (!target) return fail("nothing shown to tap at " + std::string(path));
    // When the full path leads to the target, the host is given the path and does the tapping
    // itself. The target may instead come from the search by last names, and then the path would
    // not lead the host to it.
    if (auto exact = _host.stage().getChildByPath(path); exact.get() == target) {
        if (!_host.tap(path)) return fail("nothing shown to tap at " + std::string(path));
    } else {
        // Found by its last names: tapped at its middle, when nothing lies over it there.
        if (!tapIfReachable(target)) {
            const platform::Rectangle b = target->getBounds(nullptr);
            // Names what is in the way from the outermost named parent down to the object hit,
            // leaving out unnamed ones, as in "overlay/panel".
            std::string over;
            for (const platform::DisplayObject* o =
                     _host.stage().hitTest(b.x + b.width / 2, b.y + b.height / 2);
                 o; o = o->parent())
                if (!o->name().empty()) over = o->name() + (over.empty() ? "" : "/" + over);
            return fail("something lies on top of " + std::string(path) + (over.empty() ? "" : ": " + over));
        }
    }
    // The tap gets one frame, so that the next step of the script meets a program that has had a
    // chance to act on it.
    _host.step(1);
    return std::nullopt;
}

// Taps the middle of the target's bounds if the hit test there leads to it: bounds at 100, 40 of
// size 60 by 20 are tapped at 130, 50. It steps no frame, which is left to the caller, and false
// means that no tap was made.
bool ScriptDriver::tapIfReachable(platform::DisplayObject* target) {
    const platform::Rectangle b = target->getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    const platform::DisplayObject* hit = _host.stage().hitTest(x, y);
    // Two cases reach the target: the hit object is the target or lies inside it, like a label on
    // a button; or the target takes no input itself and the hit is one of its parents, like a
    // picture in a button. In the second case the point must also lie on the target, as the parent
    // may be hit beside it.
    const bool reaches = within(hit, target) ||
                         (!target->isInteractive() && within(target, hit) && target->hitTestPoint(x, y));
    if (reaches) _host.tap(x, y);
    return reaches;
}

// Taps whatever is at the point and succeeds even if nothing is there, unlike the tap by name.
ScriptDriver::Outcome ScriptDriver::tap(double x, double y) {
    if (auto f = needsRunningProgram("tap")) return f;
    _host.tap(x, y);
    _host.step(1);
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::drag(platform::Point from, platform::Point to, int frames) {
    if (auto f = needsRunningProgram("drag")) return f;
    // A script line can't give less than one frame, but a direct caller can.
    frames = std::max(1, frames);
    _host.drag(from, to, frames);
    // The press's frame, then one per step of the move, the release with the last.
    _host.step(frames + 1);
    return std::nullopt;
}

// The press gets one frame to be acted on, just as a tap does; deactivate and activate follow the
// same pattern.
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

// Steps no frame and doesn't need a running program, so the picture shows the state the step
// before left behind.
ScriptDriver::Outcome ScriptDriver::screenshot(const std::string& png) {
    if (!_host.screenshot(png)) return fail("cannot write the screenshot " + png);
    return std::nullopt;
}

// Compares once, without stepping and to the letter; a screen still on its way needs wait-screen.
ScriptDriver::Outcome ScriptDriver::expectScreen(std::string_view screenClass) {
    if (!_hooks.currentScreen) return fail("expect-screen: the program reports no current screen");
    const std::string current = currentScreen();
    if (current != screenClass)
        return fail("expected screen " + std::string(screenClass) + ", current screen is " + shown(current));
    return std::nullopt;
}

// Looks before it steps, so a screen that is already up costs no frame. A limit of 2 gives three
// looks and two steps. The count is tested for equality, so maxFrames must not be negative.
ScriptDriver::Outcome ScriptDriver::waitScreen(std::string_view screenClass, int maxFrames) {
    if (!_hooks.currentScreen) return fail("wait-screen: the program reports no current screen");
    for (int waited = 0;; ++waited) {
        // A screen can be current before it has started, so both are asked for where the program
        // reports starts. This comes before the test for an exit, so a screen still current when
        // the program exits counts as shown.
        if (currentScreen() == screenClass && (!_hooks.currentScreenStarted || _hooks.currentScreenStarted()))
            return std::nullopt;
        if (waited == maxFrames || _host.exited()) {
            const std::string why = _host.exited() ? " before the program exited"
                                                   : " within " + std::to_string(maxFrames) + " frames";
            return fail("screen " + std::string(screenClass) + " not shown" + why + ", current screen is " +
                        shown(currentScreen()));
        }
        _host.step(1);
    }
}

// Waits for visibility alone: an object that is shown but covered ends the wait, and a tap on it
// can still fail.
ScriptDriver::Outcome ScriptDriver::waitShown(std::string_view path, int maxFrames) {
    for (int waited = 0;; ++waited) {
        if (findShown(path)) return std::nullopt;
        if (waited == maxFrames || _host.exited()) {
            const std::string why = _host.exited() ? " before the program exited"
                                                   : " within " + std::to_string(maxFrames) + " frames";
            return fail("nothing shown at " + std::string(path) + why + ", current screen is " +
                        shown(currentScreen()));
        }
        _host.step(1);
    }
}

// Ends at the first look that finds no request, even at the very start. A step that sets off
// requests must have had the frames to send them before this one runs.
ScriptDriver::Outcome ScriptDriver::waitNetworkIdle(int maxFrames) {
    for (int waited = 0;; ++waited) {
        // Read once a round, so the number in the message is the one that was tested.
        const std::size_t active = platform::net::HttpClient::main().active();
        if (active == 0) return std::nullopt;
        if (waited == maxFrames || _host.exited()) {
            const std::string why = _host.exited() ? " when the program exited"
                                                   : " after " + std::to_string(maxFrames) + " frames";
            return fail(std::to_string(active) + " network request(s) still in flight" + why);
        }
        _host.step(1);
    }
}

// Looks once, in the current frame; a match that exists but is hidden counts as not shown.
ScriptDriver::Outcome ScriptDriver::expectShown(std::string_view path, bool wanted) {
    if (static_cast<bool>(findShown(path)) == wanted) return std::nullopt;
    return fail((wanted ? "nothing shown at " : "something shown at ") + std::string(path) +
                ", current screen is " + shown(currentScreen()));
}

ScriptDriver::Outcome ScriptDriver::socialSession(bool open) {
    auto* side = platform::native::NativeBridge::main().sideAs<nativeExtensions::DesktopFacebook>(
        nativeExtensions::Facebook::extensionId);
    if (!side) {
        platform::log::warning("ScriptDriver",
                               "social-session: no stand-in serves the social network; nothing set");
        return std::nullopt;
    }
    side->setSession(open);
    return std::nullopt;
}

// Sets a flag and steps no frame, so a script has to add frames for the program to respond. The
// hook is asked anew each time and may itself return null.
ScriptDriver::Outcome ScriptDriver::gameService(bool signedIn) {
    nativeExtensions::ScriptedPlayGames* games = _hooks.playGames ? _hooks.playGames() : nullptr;
    if (!games) return fail("game-service: the program has no stand-in game service");
    games->signedIn = signedIn;
    return std::nullopt;
}

ScriptDriver::Outcome ScriptDriver::rewardedVideo(bool available, std::optional<bool> watched) {
    nativeExtensions::DesktopMoPub* ads = _hooks.adNetwork ? _hooks.adNetwork() : nullptr;
    if (!ads) return fail("rewarded-video: the program has no stand-in ad network");
    using Side = nativeExtensions::DesktopMoPub;
    Side::VideoScenario& video = ads->scenario.rewardedVideo;
    // The ending is set whether or not videos are available, so it is in place for a later step
    // that makes them so.
    if (watched) video.end = *watched ? Side::VideoEnd::complete : Side::VideoEnd::closedEarly;
    if (!available) {
        // Set before the videos are dropped, so that a load asked for in response already meets
        // the new answer.
        video.load = Side::Load::fail;
        ads->dropVideos();
        return std::nullopt;
    }
    // Has to precede the request below, which would otherwise meet the answer of an earlier
    // "unavailable".
    video.load = Side::Load::fill;
    // A video is asked for now, as a match's start would.
    if (_hooks.loadRewardedVideo) _hooks.loadRewardedVideo();
    return std::nullopt;
}

// Compares by value when both sides are numbers, so a stored "3.0" holds for 3, and otherwise as
// exact text. A setting that isn't stored never holds.
bool ScriptDriver::settingHolds(std::string_view key, std::string_view value) const {
    const auto stored = _hooks.setting ? _hooks.setting(key) : std::nullopt;
    if (!stored) return false;
    const auto a = realNumber(*stored), b = realNumber(std::string(value));
    return a && b ? *a == *b : *stored == value;
}

// Plays through the screens a frame at a time until the setting holds. Each round checks the
// setting, then the limit, then either sits out a pause or looks for one thing to tap, and steps
// one frame. Pauses count towards maxFrames as well.
ScriptDriver::Outcome ScriptDriver::playUntil(std::string_view key, std::string_view value, int maxFrames) {
    if (!_hooks.setting) return fail("play-until: the program reports no settings");
    // Frames left to an answered tap before the next: a card fades before it takes taps, and a
    // tapped one fades out before it goes.
    constexpr int kAfterTap = 30;
    // Tried in this order: Play comes after the racquet step, which comes after its message; a
    // restored match waits behind its card's continue.
    static constexpr std::string_view kButtons[] = {"yesButton", "playBtn", "equipBtn", "changeBtn",
                                                    "continueBtn"};
    // The club's matches are named by id; more than any ladder holds.
    constexpr int kClubMatches = 100;
    constexpr int kSwipeFrames = 30;
    const double width = _host.stage().stageWidth(), height = _host.stage().stageHeight();
    int wait = 0;
    for (int frame = 0;; ++frame) {
        if (settingHolds(key, value)) return std::nullopt;
        if (frame >= maxFrames || _host.exited()) {
            const std::string why = _host.exited() ? " before the program exited"
                                                   : " within " + std::to_string(maxFrames) + " frames";
            // Read again for the message, so the failure tells how far the setting got.
            const auto stored = _hooks.setting(key);
            return fail("setting " + std::string(key) + " not " + std::string(value) + why + " (it is " +
                        stored.value_or("not stored") + "), current screen is " + shown(currentScreen()));
        }
        bool tapped = false;
        if (wait > 0) {
            --wait;
        } else {
            // The first button that is both shown and reachable is taken. One that is covered is
            // passed over, so the Play button under an open kit bag doesn't keep the bag's own
            // button from being tapped.
            for (std::string_view name : kButtons)
                if (auto* button = findShown(name); button && tapIfReachable(button)) {
                    tapped = true;
                    break;
                }
            // Club matches are looked for on the ladder alone, and not before it has started,
            // where the program reports starts.
            const bool onTheLadder = currentScreen() == "ClubMenu" &&
                                     (!_hooks.currentScreenStarted || _hooks.currentScreenStarted());
            // Counts down and stops at the highest number shown, tapped or not: with club7 and
            // club6 shown and club7 covered, nothing is tapped this round and club7 is tried again
            // in the next.
            for (int n = kClubMatches; !tapped && onTheLadder && n > 0; --n) {
                auto* half = findShown("club" + std::to_string(n));
                if (!half) continue;
                // The next open match only: a lower one is never played in its place.
                const platform::Rectangle b = half->getBounds(nullptr);
                const double x = b.x + b.width / 2, y = b.y + b.height / 2;
                // The right and bottom edges are excluded, so a middle exactly at the stage's
                // width counts as outside.
                if (x >= 0 && x < width && y >= 0 && y < height) {
                    tapped = tapIfReachable(half);
                } else {
                    // Beyond the stage's edge, on the carousel's next tile: swiped to the middle.
                    const platform::Point from{width / 2, height / 2};
                    // Swipes by the distance between the match's middle and the stage's. On a
                    // stage 1000 wide, a middle at 1300 is 800 too far right, so the swipe runs
                    // from 500 to -300 at constant height. The match is tapped in a later round,
                    // once it has come onto the stage.
                    _host.drag(from, {from.x - (x - width / 2), from.y}, kSwipeFrames);
                    // The swipe is carried out by the frames stepped below, so its length is added
                    // to the pause; a look in the middle of it would find the match still moving.
                    wait = kSwipeFrames;
                    tapped = true;
                }
                break;
            }
            // The pause is 30 rounds after a tap and 60 after a swipe. As this round steps a frame
            // too, the next look comes 31 or 61 frames later.
            if (tapped) wait += kAfterTap;
        }
        _host.step(1);
    }
}

// Parses the whole script before running any of it, so a typo in the last line shows up before the
// program has been touched. Malformed lines are reported together, but of the steps that run just
// the first failure is, since later steps build on the state it should have reached. An empty
// result means success.
std::vector<ScriptDriver::Failure> ScriptDriver::run(std::istream& script) {
    std::vector<std::pair<int, Step>> steps;
    std::vector<Failure> bad;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counts blank and comment lines too, so the numbers match those an editor shows.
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

// Copies the text into a stream of its own, so the view need only last for the call.
std::vector<ScriptDriver::Failure> ScriptDriver::run(std::string_view script) {
    std::istringstream in{std::string(script)};
    return run(in);
}

// Returns 0 when the script passed, 1 when a line was malformed or a step failed, and 2 when the
// script could not be opened. Traces go to standard output and failures to standard error, so they
// can be captured apart.
int runScript(platform::HeadlessHost& host, const CommandLine& cl, ScriptDriver::Hooks hooks) {
    ScriptDriver driver(host, std::move(hooks), std::cout);
    // Set before the script is read, so that the first step is already traced.
    driver.setTrace({cl.traceScreens, cl.traceAnalytics});
    const bool fromStdin = cl.script == "-";
    const std::string name = fromStdin ? "<stdin>" : cl.script;
    // Declared outside the branch because the stream reference below may refer to it until the run
    // is over.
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
    // Gives the name, the line and the message, as in "menu.txt:12: nothing shown to tap at
    // playBtn".
    for (const auto& f : failures)
        std::cerr << name << ':' << f.line << ": " << f.message << '\n';
    std::cerr << std::flush;
    return failures.empty() ? 0 : 1;
}

}  // namespace lobwick

#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/host/HeadlessHost.h"
#include "platform/signals/Listenable.h"

namespace lobwick::nativeExtensions {
class DesktopMoPub;
class ScriptedPlayGames;
}  // namespace lobwick::nativeExtensions

namespace lobwick {

struct CommandLine;

// The shown object at that path of names: from the stage, else the front-most shown object whose
// names end so (see `tap NAME`); null when none is shown.
platform::DisplayObject* findShownObject(platform::Stage& stage, std::string_view path);

// Plays the application on a headless host as a user would, from C++ or from a script of steps,
// one a line (blank lines and `#` comments ignored):
//   frames N                      run N frames
//   tap NAME                      tap the middle of the shown object at that path of names: from
//                                 the stage, else the front-most shown object whose names end so
//                                 ("playBtn", "kitBag/closeBtn")
//   tap X Y                       tap a stage point
//   drag X1 Y1 X2 Y2 [FRAMES]     press, move over FRAMES frames (10) and release
//   back | deactivate | activate
//   screenshot FILE               the stage as it looks now, to a PNG
//   expect-screen CLASS           the current screen must be that class
//   wait-screen CLASS [FRAMES]    run frames until that class is current and has started (its
//                                 fade-in over, so taps reach it), at most FRAMES (600)
//   wait-shown NAME [FRAMES]      run frames until an object of that path is shown, at most FRAMES
//                                 (600)
//   wait-network-idle [FRAMES]    run frames until the program has no network request in flight,
//                                 at most FRAMES (60000): the network runs in real time while the
//                                 frames do not, so an answer that changes a screen (a fetch that
//                                 rebuilds a carousel) is in before the next step
//   expect-shown NAME             an object of that path must be shown now
//   expect-hidden NAME            no object of that path may be shown now
//   rewarded-video available|unavailable [watched|closed]
//                                 the rewarded-video stand-in has a video ready or not, and a video
//                                 shown is watched to its end or closed before it
//   social-session open|closed    the social network's stand-in session is open or not
//   game-service signed-in|signed-out
//                                 the game service's stand-in has the player signed in or not
//   play-until KEY VALUE [FRAMES] play on as a user until the setting KEY holds VALUE (a number
//                                 or a text), at most FRAMES (1000000): answer every message card
//                                 (yesButton), take the pre-match card's racquet step and Play
//                                 (changeBtn, equipBtn, playBtn), close a restored match's card
//                                 (continueBtn), and on the club ladder tap its
//                                 highest open match (swiped to the middle when it lies beyond the
//                                 stage's edge); so it goes on from wherever it starts and copes
//                                 with a lost match, which opens nothing new
// Every input step runs the frames that deliver it, so the next step sees its effect.
class ScriptDriver {
  public:
    // What the driver reads of the application it plays.
    struct Hooks {
        // The class name of the current screen; empty when there is none.
        std::function<std::string()> currentScreen;
        // Dispatched with the class name of each newly shown screen.
        std::optional<platform::Listenable<std::string>> screenChanged;
        // Whether the current screen has started; none: a current screen counts as started.
        std::function<bool()> currentScreenStarted;
        // The ad network's desktop side; null when the program has none.
        std::function<nativeExtensions::DesktopMoPub*()> adNetwork;
        // Asks the application's rewarded-video controller for a video (when it has none ready).
        std::function<void()> loadRewardedVideo;
        // The game-service stand-in the application asks; null when it has none.
        std::function<nativeExtensions::ScriptedPlayGames*()> playGames;
        // The stored setting of that key as a text (a number in its shortest form); none when it
        // is not stored.
        std::function<std::optional<std::string>(std::string_view)> setting;
    };
    // What the driver prints to its output while it runs.
    struct Trace {
        bool screens = false;    // "screen <frame> <Class>"
        bool analytics = false;  // "analytics <frame> "<name>" <parameters as JSON>"
    };
    // A step that did not hold: its line (0 outside a script) and why.
    struct Failure {
        int line = 0;
        std::string message;
    };
    using Outcome = std::optional<Failure>;

    static constexpr int kDefaultDragFrames = 10;
    static constexpr int kDefaultWaitFrames = 600;
    static constexpr int kDefaultPlayFrames = 1000000;
    static constexpr int kDefaultNetworkFrames = 60000;

    ScriptDriver(platform::HeadlessHost& host, Hooks hooks, std::ostream& out);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    void setTrace(Trace trace);
    // "screens", "analytics" or both, comma-separated; none for anything else.
    static std::optional<Trace> parseTrace(std::string_view kinds);

    platform::HeadlessHost& host() { return _host; }
    std::string currentScreen() const;

    // The steps, each answering its failure or none.
    Outcome frames(int n);
    Outcome tap(std::string_view path);
    Outcome tap(double x, double y);
    Outcome drag(platform::Point from, platform::Point to, int frames = kDefaultDragFrames);
    Outcome back();
    Outcome deactivate();
    Outcome activate();
    Outcome screenshot(const std::string& png);
    Outcome expectScreen(std::string_view screenClass);
    Outcome waitScreen(std::string_view screenClass, int maxFrames = kDefaultWaitFrames);
    Outcome waitShown(std::string_view path, int maxFrames = kDefaultWaitFrames);
    Outcome waitNetworkIdle(int maxFrames = kDefaultNetworkFrames);
    // `wanted`: false expects nothing shown there.
    Outcome expectShown(std::string_view path, bool wanted = true);
    // `watched`: none keeps what the stand-in does with a video shown.
    Outcome rewardedVideo(bool available, std::optional<bool> watched);
    Outcome socialSession(bool open);
    Outcome gameService(bool signedIn);
    Outcome playUntil(std::string_view key, std::string_view value, int maxFrames = kDefaultPlayFrames);
    // Whether the setting KEY holds VALUE: equal numbers, else equal texts.
    bool settingHolds(std::string_view key, std::string_view value) const;

    platform::DisplayObject* findShown(std::string_view path) const {
        return findShownObject(_host.stage(), path);
    }

    // Checks every line first and runs nothing when one is bad; then runs the steps in order and
    // stops at the first that fails. Failures carry their line numbers.
    std::vector<Failure> run(std::istream& script);
    std::vector<Failure> run(std::string_view script);

  private:
    Outcome needsRunningProgram(std::string_view step) const;
    // Taps the middle of a shown object when nothing lies over it there; false otherwise.
    bool tapIfReachable(platform::DisplayObject* target);

    platform::HeadlessHost& _host;
    Hooks _hooks;
    std::ostream& _out;
    platform::ScopedConnection _screens;
    std::unique_ptr<platform::ScopedAnalyticsSink> _analytics;
};

// The script of the command line (a file, or "-" for standard input) on `host`, traced as the
// command line asks; failures go to standard error, each led by the script's name and the line.
// The exit code: 0 when every step held, 1 when a line is bad or a step failed, 2 when the script
// cannot be read.
int runScript(platform::HeadlessHost& host, const CommandLine& commandLine, ScriptDriver::Hooks hooks);

}  // namespace lobwick

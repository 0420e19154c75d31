#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {
class HeadlessHost;
}

namespace lobwick::shell {
class App;
class ViewContainer;
}  // namespace lobwick::shell

namespace lobwick::menus {
class GameViewBase;
}

namespace lobwick {

// Prints, a line each, what happens to the matches an application run plays: "new match: MODE ID"
// when a new match's world is built, "restored: SCORE" and "board: BOARD" for a saved match
// resumed behind its scorecard, "play: ID" (the play its result is recorded under), "saved: SCORE"
// after each point's save ("not saved: SCORE" on standard error when the write did not hold),
// "match finished: SCORE", "end card: HEADLINE | MESSAGE" and, at the end of the run, "match over"
// or "stopped: SCORE" with the board. The computer plays the user's end, so it leaves the end
// sequence once that has had its time; with automatic play it also presses Play on the pre-match
// card (during onboarding's racquet step after the hostess's answer, the change button and the
// kit bag's equip button) and closes a resumed match's scorecard, as the user would. With a hard exit at N
// points the process ends at once after the N-th point's save, as a kill would.
class MatchRunReport {
  public:
    struct Options {
        bool autoPlay = false;
        // Points after whose save the process ends at once; 0: never.
        int hardExitAt = 0;
        // Pictures of the end sequence go here when set.
        std::string screenshotDir;
    };

    MatchRunReport(shell::App& app, platform::HeadlessHost& host, Options options);
    ~MatchRunReport();
    MatchRunReport(const MatchRunReport&) = delete;
    MatchRunReport& operator=(const MatchRunReport&) = delete;

    // A match's end sequence has exited.
    bool over() const { return _over; }
    // False when a picture could not be written.
    bool ok() const { return _ok; }
    // "match over", or where the match stands when it is not.
    void printEnd();

  private:
    void attach(shell::ViewContainer* screen);
    void pressThroughTheCard();
    // `started`: the world has (re)started already.
    void hookWorld(bool started);
    void onScoreChanged();
    void onFrame();
    std::string savedState() const;

    shell::App& _app;
    platform::HeadlessHost& _host;
    Options _options;
    menus::GameViewBase* _view = nullptr;
    bool _pressedPlay = false;
    std::uint64_t _nextPress = 0;
    bool _restored = false;
    bool _closedCard = false;
    bool _over = false;
    bool _ok = true;
    bool _left = false;
    double _finishedAt = -1;
    // When a resumed match's card is closed by hand if it is still up (match time).
    double _cardDeadline = -1;
    std::size_t _moment = 0;
    std::string _lastState;
    platform::ConnectionSet _appListeners;
    platform::ConnectionSet _viewListeners;
};

// --headless --autoplay --hard-exit: the application started as on a device, in --storage-dir,
// its match played by the computer on both ends: the saved match resumed in its restart view, or
// a new club match whose card's Play it presses. A finished match found at the start gets its
// result recorded first ("finished match completed"). The match is played to its end, or to the
// save of its --points-th point, where the process ends at once. Returns 1 when no match was
// played.
int runApplicationMatch(platform::HeadlessHost& host, const CommandLine& cl);

// Wall-clock milliseconds of the saved match of a club match six points in, each the mean of
// `repeats` runs in a scratch storage directory: `write` is the save after a point (the world
// as JSON and the rows committed), `restore` the saved state laid over a freshly built world
// (checked, read, scoreboard and card baked again). -1 on failure.
struct SavedMatchFigures {
    double write = -1;
    double writeCpu =
        -1;  // the write's processor time on this thread: the part the machine's load does not add
    double restore = -1;
};
SavedMatchFigures benchSavedMatch(platform::HeadlessHost& host, int repeats);

}  // namespace lobwick

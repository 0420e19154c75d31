#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace lobwick::platform {
class HeadlessHost;
class Host;
}  // namespace lobwick::platform

namespace lobwick::engine {
struct MatchConfig;
}

namespace lobwick::data {
class StoreManager;
}

namespace lobwick {

class Lobwick;

// The match the program plays, from the command line; it stores nothing and ends `finishWait`
// seconds of match time after its last point. Null (with the reason printed) for an unknown venue.
std::shared_ptr<engine::MatchConfig> programMatchConfig(const CommandLine& cl, double finishWait);

// The players database's club match `id` as the club menu starts it: the club's finish component
// and system, and its result handler recording into `stores`. Null when the match is not there.
std::shared_ptr<engine::MatchConfig> newClubMatch(data::StoreManager& stores, const std::string& id);

// The application's match, until the menus start one: the top club match, with the command
// line's venue, sets, games and short sets where given, and its seed. Null (with the reason
// printed) for an unknown venue or without the stores.
std::shared_ptr<engine::MatchConfig> applicationMatch(const CommandLine& cl, data::StoreManager* stores);

// --headless --autoplay without --points: the computer plays both ends of a whole seeded match
// (--sets, --games, --short-sets, --venue); prints the set scores and the statistics card, and
// with --screenshots DIR writes pictures of a few moments. Returns 1 when the world was not built
// or the match did not end.
int runAutoPlayMatch(platform::HeadlessHost& host, const CommandLine& cl);

// Wall-clock milliseconds of a whole match of the --bench figures: seed 42, 3 sets at the park, from
// its start to its end, on frames of virtual time with nothing rasterised. -1 on failure.
double benchAutoPlayMatch(platform::HeadlessHost& host, const CommandLine& cl);

// The window's first frame without a window: the match built and started as in a window, one
// frame run and its picture taken, then `shown` called. Returns 1 when the world was not built.
int showFirstMatchFrame(platform::HeadlessHost& host, const CommandLine& cl,
                        const std::function<void()>& shown);

// The application on `host`: start-up behind the splash, then the first screen: the hub, or the
// application's match for the command line's developer entries (CommandLine::opensOnTheMatch);
// the match views play on their own with `autoPlay`. `stores`, when given, are the ones it uses (opened
// already, outliving it). The caller runs the host's frames and calls Lobwick::shutdown when done.
std::shared_ptr<Lobwick> startApplication(platform::Host& host, const CommandLine& cl, bool autoPlay,
                                          data::StoreManager* stores = nullptr);

// --headless without a mode (or with a --script): the application for --frames frames or the
// script's steps, with the screens in the trace, its matches reported a line each
// (MatchRunReport; with --autoplay and no script the program presses Play for the user) and --screenshot of
// the last frame. Returns 1 when the screenshot cannot be written.
int runHeadlessApplication(platform::HeadlessHost& host, const CommandLine& cl);

// Without --headless: the application in a window, its match played with the mouse, with sound.
// Closing the window deactivates the application (the match pauses) before it exits; the stores
// close after. Returns 1 when no window can be opened.
int runWindowApplication(const CommandLine& cl);

}  // namespace lobwick

#pragma once

#include <functional>
#include <memory>

#include "app/CommandLine.h"

namespace lobwick::platform {
class HeadlessHost;
}

namespace lobwick::engine {
struct MatchConfig;
}

namespace lobwick {

// The match the program plays, from the command line; it stores nothing and ends `finishWait`
// seconds of match time after its last point. Null (with the reason printed) for an unknown venue.
std::shared_ptr<engine::MatchConfig> programMatchConfig(const CommandLine& cl, double finishWait);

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

// Without --headless: a match against the computer in a window, played with the mouse, with sound.
// Prints the final score when the match ends. Returns 1 when no window can be opened.
int runWindowMatch(const CommandLine& cl);

}  // namespace lobwick

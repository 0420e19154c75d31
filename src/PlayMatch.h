#pragma once

#include "CommandLine.h"

namespace lobwick::platform {
class HeadlessHost;
}

namespace lobwick {

// --headless --autoplay without --points: the computer plays both ends of a whole seeded match
// (--sets, --games, --short-sets, --venue); prints the set scores and the statistics card, and
// with --screenshots DIR writes pictures of a few moments. Returns 1 when the world was not built
// or the match did not end.
int runAutoPlayMatch(platform::HeadlessHost& host, const CommandLine& cl);

// Without --headless: a match against the computer in a window, played with the mouse, with sound.
// Prints the final score when the match ends. Returns 1 when no window can be opened.
int runWindowMatch(const CommandLine& cl);

}  // namespace lobwick

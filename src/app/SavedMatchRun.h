#pragma once

#include "app/CommandLine.h"

namespace lobwick::platform {
class HeadlessHost;
}

namespace lobwick {

// Whether the headless run plays the saved match of the storage directory: with --hard-exit, or
// when a match is saved there.
bool wantsSavedMatchRun(const CommandLine& cl);

// The saved match of --storage-dir, headless: the stored match is rebuilt, laid over a fresh
// world and started again behind its scorecard; without one, --autoplay --hard-exit starts a new
// club match. The world is saved as the match view saves it (start, every point, backups) and
// played for --frames frames (the computer plays the user's end with --autoplay). With
// --hard-exit the program stops at once after the save of the match's --points-th point, as a
// kill would. Prints what it restored, each saved score and the texts of the end card; with
// --screenshots DIR writes pictures of the end sequence there. Returns 1 when no match could be
// played.
int runSavedMatch(platform::HeadlessHost& host, const CommandLine& cl);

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

#pragma once

#include "CommandLine.h"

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
// kill would. Prints what it restored and each saved score. Returns 1 when no match could be
// played.
int runSavedMatch(platform::HeadlessHost& host, const CommandLine& cl);

}  // namespace lobwick

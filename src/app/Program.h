#pragma once

#include "app/CommandLine.h"

namespace lobwick {

// Runs the program for a parsed command line and returns its exit code. Without --headless (or
// --bench) it plays a match against the computer in a window. Headless runs print the version,
// then the frames on virtual time, or an automatic match (--autoplay), or with --bench the
// headline figures in wall-clock milliseconds.
int runProgram(const CommandLine& commandLine);

}  // namespace lobwick

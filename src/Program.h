#pragma once

#include "CommandLine.h"

namespace lobwick {

// Runs the program for a parsed command line and returns its exit code. Until the window
// exists every run is the headless loop: the version, then the frames on virtual time, or with
// --bench the headline figures in wall-clock milliseconds instead of the frames.
int runProgram(const CommandLine& commandLine);

}  // namespace lobwick

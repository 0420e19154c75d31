#pragma once

#include "CommandLine.h"

namespace lobwick {

// Runs the program for a parsed command line and returns its exit code. Until the window
// exists every run is the headless loop: the version, then the frames on virtual time.
int runProgram(const CommandLine& commandLine);

}  // namespace lobwick

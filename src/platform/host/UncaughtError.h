#pragma once

#include <exception>
#include <string>

namespace lobwick::platform {

// An exception that escaped a callback of the main loop.
struct UncaughtError {
    std::string where;    // the step of the frame: "input", "timer", "task", "uiClock", "frame", ...
    std::string message;  // what() of a std::exception, else "Unknown Error"
    std::exception_ptr error;
};

}  // namespace lobwick::platform

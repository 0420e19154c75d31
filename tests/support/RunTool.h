#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>

namespace lobwick::test {

// What a program run by a test left behind.
struct ToolRun {
    int status = -1;     // its exit status; -1 when it did not exit (killed by a signal, or not started)
    int signal = 0;      // the signal that ended it, if one did
    std::string output;  // what it wrote to stdout and stderr, interleaved
};

// The exit status in what std::system or pclose returned.
inline ToolRun decodeWaitStatus(int waitStatus) {
    ToolRun r;
    if (waitStatus != -1 && WIFEXITED(waitStatus))
        r.status = WEXITSTATUS(waitStatus);
    else if (waitStatus != -1 && WIFSIGNALED(waitStatus))
        r.signal = WTERMSIG(waitStatus);
    return r;
}

// A word quoted for the shell.
inline std::string shellQuoted(const std::string& word) {
    std::string q = "'";
    for (char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs `program args` through the shell (args are shell words, quoted as need be) and gathers its output.
inline ToolRun runTool(const std::string& program, const std::string& args = "") {
    const std::string cmd = shellQuoted(program) + " " + args + " 2>&1";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    ToolRun r = decodeWaitStatus(::pclose(pipe));
    r.output = std::move(output);
    return r;
}

}  // namespace lobwick::test

/*
 * Starts an Xvfb child process, learns through a pipe which display it took, and stops it when the
 * object goes. display() is empty until start has returned true. The destructor ends the child
 * even when start gave up waiting for a number.
 */
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace lobwick::test {

// A private X server for one test; it picks a free display number itself.
class Xvfb {
  public:
    // screen is Xvfb's WxHxD.
    bool start(const std::string& screen = "800x600x24") {
        int fds[2];
        if (pipe(fds) != 0) return false;
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            const int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        // With the parent's write end closed, a child that exits early ends the pipe, so read
        // returns 0 and the loop stops at once.
        close(fds[1]);
        if (_pid < 0) {
            close(fds[0]);
            return false;
        }
        pollfd p{fds[0], POLLIN, 0};
        std::string number;
        // Each byte may take up to 5000 ms; "99" and a newline give ":99".
        while (poll(&p, 1, 5000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) return false;
        _display = ":" + number;
        return true;
    }
    const std::string& display() const { return _display; }
    ~Xvfb() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }

  private:
    pid_t _pid = -1;
    std::string _display;
};

}  // namespace lobwick::test

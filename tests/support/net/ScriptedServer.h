#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lobwick::test {

// A TCP server on 127.0.0.1 and a free port that answers every connection with exactly the bytes a
// test scripts, for replies an HTTP server library will not send (no headers, a cut-off body, a
// long silence). Connections are served one after another: read the request's head, run the
// steps, then close, or hold the connection open without a word until the server stops.
class ScriptedServer {
  public:
    struct Step {
        std::string send;
        // Silence after the bytes went out.
        std::chrono::milliseconds pause{0};
    };

    explicit ScriptedServer(std::vector<Step> steps, bool holdOpen = false);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    int port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path) const;
    // The heads of the requests received so far (request line and headers, as sent).
    std::vector<std::string> requests() const;
    void stop();

  private:
    void serve();
    void answer(int connection);
    // Sleeps up to `duration`, waking early when the server stops.
    void pause(std::chrono::milliseconds duration) const;

    std::vector<Step> _steps;
    bool _holdOpen;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
};

}  // namespace lobwick::test

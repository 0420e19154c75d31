#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lobwick::test {

// An HTTP server inside the test process on 127.0.0.1 and a free port, serving the handlers a
// test sets. It records every request it receives and stops when it dies.
class LoopbackServer {
  public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    struct Received {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> headers;  // names as the client sent them
        bool has(const std::string& name) const;
        std::string header(const std::string& name) const;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path) const;

    // Serves GET requests of that path.
    void get(const std::string& path, Handler handler);
    // Serves requests of that method ("GET", "POST", "PUT") and path.
    void handle(const std::string& method, const std::string& path, Handler handler);

    std::vector<Received> requests() const;

    // Stops serving and waits for the handlers that are running; the destructor does it too. A
    // test whose handlers use its own locals stops the server before they go.
    void stop();

    // Sleeps up to `duration`, waking early when the server stops, so a slow handler never holds
    // up the end of a test.
    void stall(std::chrono::milliseconds duration) const;

  private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::vector<Received> _requests;
};

}  // namespace lobwick::test

/*
 * Runs an HTTP server from the cpp-httplib library on a thread of its own for as long as the
 * object lives. The constructor binds the port, starts the accept loop and waits for it to run.
 * Requests go into a list under a mutex, because library threads add to it while a test reads it.
 * stop() raises a flag that stall() polls, then ends the loop and joins the thread.
 */
#include "support/net/LoopbackServer.h"

#include <stdexcept>

namespace lobwick::test {

bool LoopbackServer::Received::has(const std::string& name) const {
    return headers.count(name) > 0;
}

std::string LoopbackServer::Received::header(const std::string& name) const {
    auto it = headers.find(name);
    // An absent header and an empty one look the same here; has() tells them apart.
    return it == headers.end() ? std::string() : it->second;
}

LoopbackServer::LoopbackServer() {
    // Recorded before routing, so a stalled or cut-off reply is recorded all the same.
    _server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        Received r{req.method, req.path, {}};
        // The library adds these four entries to the request's headers itself; the client never
        // sent them.
        for (const auto& [k, v] : req.headers)
            if (k != "REMOTE_ADDR" && k != "REMOTE_PORT" && k != "LOCAL_ADDR" && k != "LOCAL_PORT")
                r.headers.emplace(k, v);
        std::lock_guard lock(_mutex);
        _requests.push_back(std::move(r));
        // Unhandled lets the request go on to the handler registered for its path.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // One request per connection: an idle kept-alive connection would hold up the stop.
    _server.set_keep_alive_max_count(1);
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("loopback server: no free port on 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A stop before the accept loop runs would be lost, so wait for it (5 s at most).
    for (int i = 0; i < 5000 && !_server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    stop();
}

void LoopbackServer::stop() {
    // The flag goes up first: a handler inside stall() would otherwise sleep out its full time
    // while the join waits for it.
    _stopping = true;
    _server.stop();
    // After a first stop the thread is no longer joinable, so the destructor may call this again.
    if (_thread.joinable()) _thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackServer::get(const std::string& path, Handler handler) {
    _server.Get(path, std::move(handler));
}

void LoopbackServer::handle(const std::string& method, const std::string& path, Handler handler) {
    // Any method other than POST and PUT is registered as GET.
    if (method == "POST")
        _server.Post(path, std::move(handler));
    else if (method == "PUT")
        _server.Put(path, std::move(handler));
    else
        _server.Get(path, std::move(handler));
}

std::vector<LoopbackServer::Received> LoopbackServer::requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackServer::stall(std::chrono::milliseconds duration) const {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!_stopping && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace lobwick::test

/*
 * Plays a fixed list of byte strings and pauses to each client over plain sockets. One thread does
 * all the serving: serve() accepts a connection, answer() reads the head, stores it and runs the
 * steps, and only then is the next client accepted. Waits for input and scripted pauses look at
 * the stop flag every few milliseconds, so stop() can join the thread. The list of heads is shared
 * with the test's thread under a mutex.
 */
#include "support/net/ScriptedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace lobwick::test {

using namespace std::chrono_literals;

ScriptedServer::ScriptedServer(std::vector<Step> steps, bool holdOpen)
    : _steps(std::move(steps)), _holdOpen(holdOpen) {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0 from the zeroed struct, so the kernel picks a free one and getsockname
    // reads it back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(_listener, 8) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (_listener >= 0) ::close(_listener);
        throw std::runtime_error("scripted server: no free port on 127.0.0.1");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { serve(); });
}

ScriptedServer::~ScriptedServer() {
    stop();
}

std::string ScriptedServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> ScriptedServer::requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void ScriptedServer::stop() {
    _stopping = true;
    // The thread still polls and accepts on the listener until it is joined, so the descriptor is
    // closed only afterwards.
    if (_thread.joinable()) _thread.join();
    if (_listener >= 0) ::close(_listener);
    _listener = -1;
}

void ScriptedServer::pause(std::chrono::milliseconds duration) const {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!_stopping && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
}

void ScriptedServer::serve() {
    while (!_stopping) {
        pollfd wait{_listener, POLLIN, 0};
        // Gives up after 5 ms without a client so that the loop condition sees a stop.
        if (::poll(&wait, 1, 5) <= 0) continue;
        const int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        answer(connection);
        ::close(connection);
    }
}

void ScriptedServer::answer(int connection) {
    std::string head;
    char buffer[4096];
    // The head may arrive in several pieces, so the search covers all that was gathered, not just
    // the last read.
    while (!_stopping && head.find("\r\n\r\n") == std::string::npos) {
        pollfd wait{connection, POLLIN, 0};
        if (::poll(&wait, 1, 5) <= 0) continue;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        // A client that leaves before its head is complete is neither recorded nor answered.
        if (n <= 0) return;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    {
        std::lock_guard lock(_mutex);
        // Cuts off the blank line and any body bytes that came with it. If a stop ended the
        // reading early, the partial head is kept whole.
        _requests.push_back(head.substr(0, head.find("\r\n\r\n")));
    }
    for (const auto& step : _steps) {
        if (_stopping) return;
        std::size_t sent = 0;
        while (sent < step.send.size()) {
            // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a
            // closed connection an error return instead of a SIGPIPE that would end the test
            // process.
            const ssize_t n =
                ::send(connection, step.send.data() + sent, step.send.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
        pause(step.pause);
    }
    // Silent until the client gives up or the server stops.
    while (_holdOpen && !_stopping) {
        pollfd wait{connection, POLLIN, 0};
        if (::poll(&wait, 1, 5) <= 0) continue;
        // Further bytes from the client are read and thrown away; 0 means it closed its end.
        if (::recv(connection, buffer, sizeof buffer, 0) <= 0) return;
    }
}

}  // namespace lobwick::test

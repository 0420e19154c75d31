/*
 * Fills the accept queue of a listening socket with its own connections and never accepts them.
 * The constructor does all the work: it listens, learns its port, connects the fillers and gives
 * them a moment to settle. The state lasts only while the listener and fillers stay open, so the
 * destructor alone closes them.
 */
#include "support/net/UnansweredListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace lobwick::test {

UnansweredListener::UnansweredListener() {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // On Linux a backlog of 0 still admits a connection, which is why fillers are needed. After
    // getsockname, address holds the real port they connect to.
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(_listener, 0) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (_listener >= 0) ::close(_listener);
        throw std::runtime_error("unanswered listener: no free port on 127.0.0.1");
    }
    _port = ntohs(address.sin_port);
    // Connections nobody accepts fill the queue; the kernel then drops new attempts.
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, since a connect that finds the queue full would otherwise hang here.
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (filler < 0) continue;
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Kept whatever connect returned: an attempt still in progress is expected.
        _fillers.push_back(filler);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

UnansweredListener::~UnansweredListener() {
    for (int filler : _fillers)
        ::close(filler);
    if (_listener >= 0) ::close(_listener);
}

std::string UnansweredListener::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

}  // namespace lobwick::test

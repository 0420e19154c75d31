/*
 * Finds the network interfaces through the native extension or the machine's own listing, and
 * derives from them whether there is a connection. The choice between the two, the native context
 * and the running watch live in one shared State. The watch is a timer that runs check, which
 * compares a new answer with the remembered one and signals a difference.
 */
#include "nativeExtensions/network/NetworkStatus.h"

#include <memory>

#include "nativeExtensions/network/TempNetworkInterface.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/NativeBridge.h"
#include "platform/time/Timer.h"

namespace lobwick::nativeExtensions {

namespace native = platform::native;
using platform::net::InterfaceAddress;
using platform::net::NetworkInterface;

NetworkSignal1<bool> NetworkStatus::networkStatusChanged;

namespace {

struct State {
    bool chosen = false;
    bool hasNative = false;
    std::shared_ptr<native::ExtensionContext> context;
    std::unique_ptr<platform::Timer> timer;
    bool hadConnection = false;
};

State& state() {
    static State s;
    return s;
}

// The bridge is asked once and the answer is kept, so a native side installed or removed later
// goes unnoticed until reset.
bool useNative() {
    State& s = state();
    if (!s.chosen) {
        s.chosen = true;
        s.hasNative = native::NativeBridge::main().side(NetworkStatus::extensionId) != nullptr;
    }
    return s.hasNative;
}

NetworkInterface copy(const TempNetworkInterface& t) {
    NetworkInterface i;
    i.name = t.name();
    i.displayName = t.displayName();
    i.mtu = t.mtu();
    i.hardwareAddress = t.hardwareAddress();
    i.active = t.active();
    for (const auto& a : t.addresses())
        i.addresses.push_back(InterfaceAddress{a.address(), a.broadcast(), a.prefixLength(), a.ipVersion()});
    return i;
}

void check() {
    State& s = state();
    const bool now = NetworkStatus::hasConnection();
    if (now == s.hadConnection) return;
    // Remembered before the dispatch, so a listener that restarts the watch does not have its new
    // starting answer overwritten afterwards. The answers true, true, false after a start at true
    // send one signal, false.
    s.hadConnection = now;
    NetworkStatus::networkStatusChanged.dispatch(now);
}

}  // namespace

bool NetworkStatus::isSupported() {
    return useNative() || platform::net::NetworkInterfaces::isSupported();
}

std::vector<NetworkInterface> NetworkStatus::findInterfaces() {
    if (!useNative()) {
        if (!platform::net::NetworkInterfaces::isSupported()) return {};
        return platform::net::NetworkInterfaces::connectable();
    }
    State& s = state();
    // Created at first need and kept for later calls; if creation fails, the list is empty and the
    // next call tries again.
    if (!s.context) s.context = native::ExtensionContext::create(extensionId);
    if (!s.context) return {};
    native::NativeValue answer = s.context->call("findInterfaces");
    std::vector<NetworkInterface> out;
    if (const auto* list = answer.asList())
        for (const native::NativeValue& v : *list)
            if (auto t = TempNetworkInterface::fromNative(v)) out.push_back(copy(*t));
    return out;
}

bool NetworkStatus::hasConnection() {
    return hasConnection(findInterfaces());
}

bool NetworkStatus::hasConnection(const std::vector<NetworkInterface>& interfaces) {
    for (const auto& i : interfaces) {
        if (i.active) return true;
        if (!i.subInterfaces.empty() && hasConnection(i.subInterfaces)) return true;
    }
    return false;
}

void NetworkStatus::startCheckingForConnection(int interval) {
    stopCheckingForConnection();
    State& s = state();
    // The starting answer is taken before the timer runs, so the state at the start is not itself
    // signalled.
    s.hadConnection = hasConnection();
    // Seconds become milliseconds in floating point: 5 gives 5000.0.
    s.timer = std::make_unique<platform::Timer>(interval * 1000.0);
    s.timer->timer.add(&check);
    s.timer->start();
}

void NetworkStatus::stopCheckingForConnection() {
    State& s = state();
    if (!s.timer) return;
    s.timer->timer.removeAll();
    s.timer->stop();
    s.timer.reset();
}

void NetworkStatus::reset() {
    stopCheckingForConnection();
    networkStatusChanged.removeAll();
    State& s = state();
    // Disposed while State still holds the context; the assignment below then drops it together
    // with the cached choice of variant.
    if (s.context) s.context->dispose();
    s = State{};
}

}  // namespace lobwick::nativeExtensions

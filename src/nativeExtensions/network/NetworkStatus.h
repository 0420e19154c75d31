#pragma once

#include <vector>

#include "nativeExtensions/network/signals/NetworkSignal1.h"
#include "platform/net/NetworkInterfaces.h"

namespace lobwick::nativeExtensions {

// Whether the device has a network connection (some interface is active), and a watch that polls
// for that answer to change. Reads the interfaces through the native side where one is installed,
// else from the machine.
class NetworkStatus {
  public:
    static constexpr const char* extensionId = "com.quillmoor.nativeExtensions.Network";

    // Always true over the native side; else whether the machine lists its interfaces.
    static bool isSupported();
    // Asked anew at every call. Over the native side an answer that is no list is an empty list,
    // and the interfaces have no sub-interfaces.
    static std::vector<platform::net::NetworkInterface> findInterfaces();
    // Some interface, or a sub-interface of an inactive one, is active.
    static bool hasConnection();
    static bool hasConnection(const std::vector<platform::net::NetworkInterface>& interfaces);

    // Remembers the answer of now and tests it every `interval` seconds on the program's timer
    // queue, the first test one period from now; a different answer is remembered and sent on
    // networkStatusChanged. Starting again replaces the running watch.
    static void startCheckingForConnection(int interval);
    static void stopCheckingForConnection();

    // true = connected.
    static NetworkSignal1<bool> networkStatusChanged;

    // Back to the state at start: no watch, no listeners, no context, and the variant chosen
    // again at the next use (tests, a new run).
    static void reset();
};

}  // namespace lobwick::nativeExtensions

#pragma once

#include <functional>

#include "platform/core/MainThreadQueue.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {

// The application's activation notification for code that has no host at hand (the extension
// wrappers), and the way a native side that takes the user out of the game asks the host to go to
// the background and back.
class AppActivation {
  public:
    AppActivation() = delete;

    // Each return to the foreground, after the host's own `activated` listeners: the application's
    // own return-from-background handling runs first.
    static Signal<>& activated() {
        static Signal<> signal;
        return signal;
    }

    // The application leaves the foreground (false) or comes back (true), as the running host
    // does it, between frames (never inside the caller's call); nothing when no host runs then.
    static void setActive(bool active) {
        MainThreadQueue::main().post([active] {
            if (hook()) hook()(active);
        });
    }

    // Set by the running host; cleared by it when it goes.
    static std::function<void(bool active)>& hook() {
        static std::function<void(bool)> h;
        return h;
    }
    static const void*& hookOwner() {
        static const void* owner = nullptr;
        return owner;
    }
};

}  // namespace lobwick::platform

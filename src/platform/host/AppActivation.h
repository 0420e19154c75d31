#pragma once

#include <cstdint>
#include <functional>
#include <utility>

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
    // does it, between frames on that host's queue (never inside the caller's call). Nothing when
    // no host runs now, or when the host has gone by the time the queue is drained.
    static void setActive(bool active) {
        Running& r = running();
        if (!r.owner || !r.tasks) return;
        r.tasks->post([active, serial = r.serial] {
            Running& now = running();
            if (now.owner && now.serial == serial && now.hook) now.hook(active);
        });
    }

    // The running host: the queue its loop drains and what it does on a request. A newer host
    // takes over; only the host that attached last can detach.
    static void attach(const void* owner, MainThreadQueue& tasks, std::function<void(bool active)> hook) {
        Running& r = running();
        r.owner = owner;
        r.tasks = &tasks;
        r.hook = std::move(hook);
        ++r.serial;
    }
    static void detach(const void* owner) {
        Running& r = running();
        if (r.owner != owner) return;
        r.owner = nullptr;
        r.tasks = nullptr;
        r.hook = nullptr;
        // A request still queued belongs to the host that went.
        ++r.serial;
    }
    static bool hostRunning() { return running().owner != nullptr; }

  private:
    struct Running {
        const void* owner = nullptr;
        MainThreadQueue* tasks = nullptr;
        std::function<void(bool)> hook;
        std::uint64_t serial = 0;
    };
    static Running& running() {
        static Running r;
        return r;
    }
};

}  // namespace lobwick::platform

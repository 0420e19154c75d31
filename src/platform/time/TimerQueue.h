#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <utility>

namespace lobwick::platform {

class Timer;

// The running timers of a main loop, by due time. The loop calls runDue once per frame.
//
// Timers fire in due order (equal due times in the order they were scheduled). A repeating
// timer is rescheduled a whole period after its previous due time, not after the frame, so a
// timer that fell several periods behind in one long frame fires once per period it missed,
// in order with the other timers, and keeps its rhythm afterwards.
class TimerQueue {
  public:
    TimerQueue() = default;
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;
    // Timers still attached are detached; they stop and can no longer start.
    ~TimerQueue();

    // Runs one firing; the main loop passes one that catches what a handler throws.
    using Runner = std::function<void(const std::function<void()>&)>;

    // Fires every timer due at or before `nowMs` (monotonic milliseconds), each through the
    // runner when given. Timers started by a handler are due a full delay later, so this always
    // ends. Returns how many fired.
    std::size_t runDue(double nowMs, const Runner& runner = {});

    // Monotonic milliseconds of the earliest due timer; false when none runs.
    bool nextDue(double& dueMs) const;
    std::size_t scheduled() const { return _due.size(); }

    // The queue served by the program's main loop.
    static TimerQueue& main();

  private:
    friend class Timer;
    using Key = std::pair<double, std::uint64_t>;  // due time, scheduling order

    Key schedule(Timer* t, double dueMs);
    void unschedule(const Key& key);
    void attach(Timer* t) { _timers.insert(t); }
    void detach(Timer* t) { _timers.erase(t); }

    struct Entry {
        Key key;
        Timer* timer;
        bool operator<(const Entry& o) const { return key < o.key; }
    };
    std::set<Entry> _due;
    std::set<Timer*> _timers;
    std::uint64_t _nextOrder = 0;
};

}  // namespace lobwick::platform

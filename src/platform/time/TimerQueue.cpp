#include "platform/time/TimerQueue.h"

#include "platform/time/TickTime.h"
#include "platform/time/Timer.h"

namespace lobwick::platform {

TimerQueue::~TimerQueue() {
    auto timers = _timers;
    for (Timer* t : timers) {
        t->stop();
        t->_queue = nullptr;
    }
}

TimerQueue& TimerQueue::main() {
    static TimerQueue q;
    return q;
}

TimerQueue::Key TimerQueue::schedule(Timer* t, double dueMs) {
    Key key{dueMs, _nextOrder++};
    _due.insert(Entry{key, t});
    return key;
}

void TimerQueue::unschedule(const Key& key) {
    _due.erase(Entry{key, nullptr});
}

bool TimerQueue::nextDue(double& dueMs) const {
    if (_due.empty()) return false;
    dueMs = _due.begin()->key.first;
    return true;
}

std::size_t TimerQueue::runDue(double nowMs, const Runner& runner) {
    // Frame times summed from fractions (1/60 s) carry rounding error; a timer due at 100 ms
    // still fires in the frame at 99.99999999999999 ms.
    const double limit = nowMs + ticks::kEpsilon * 1000.0;
    std::size_t fired = 0;
    while (!_due.empty() && _due.begin()->key.first <= limit) {
        Entry e = *_due.begin();
        _due.erase(_due.begin());
        e.timer->_scheduled = false;
        // The entry is gone and the timer already rescheduled when a handler throws.
        if (runner)
            runner([&] { e.timer->fire(e.key.first); });
        else
            e.timer->fire(e.key.first);
        ++fired;
    }
    return fired;
}

}  // namespace lobwick::platform

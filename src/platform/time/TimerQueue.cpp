#include "platform/time/TimerQueue.h"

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

std::size_t TimerQueue::runDue(double nowMs) {
    std::size_t fired = 0;
    while (!_due.empty() && _due.begin()->key.first <= nowMs) {
        Entry e = *_due.begin();
        _due.erase(_due.begin());
        e.timer->_scheduled = false;
        e.timer->fire(e.key.first);
        ++fired;
    }
    return fired;
}

}  // namespace lobwick::platform

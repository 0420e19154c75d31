/*
 * Runs a timer as a chain of single queue entries: start() books one, the queue removes it and
 * calls fire(), which counts and books the next before telling the handlers. stop() drops the
 * booked entry and bumps the generation, by which fire() sees what a handler did.
 */
#include "platform/time/Timer.h"

#include <algorithm>
#include <cmath>

#include "platform/time/TimeSource.h"

namespace lobwick::platform {

namespace {
constexpr double kMinDelayMs = 1.0;
double sane(double delayMs) {
    // std::max(NaN, 1.0) would return the NaN, because its comparison is false.
    return std::isnan(delayMs) ? kMinDelayMs : std::max(delayMs, kMinDelayMs);
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount, TimerQueue& queue)
    : _queue(&queue), _delay(sane(delayMs)), _repeatCount(repeatCount) {
    _queue->attach(this);
}

Timer::~Timer() {
    *_alive = false;
    unschedule();
    if (_queue) _queue->detach(this);
}

void Timer::setDelay(double delayMs) {
    _delay = sane(delayMs);
}

void Timer::start() {
    if (_running || !_queue) return;
    _running = true;
    ++_generation;
    scheduleAt(monotonicMs() + _delay);
}

void Timer::stop() {
    if (!_running) return;
    _running = false;
    ++_generation;
    unschedule();
}

void Timer::reset() {
    if (!_running && _count == 0) return;
    stop();
    _count = 0;
    ++_generation;
}

void Timer::scheduleAt(double dueMs) {
    _key = _queue->schedule(this, dueMs);
    _scheduled = true;
}

void Timer::unschedule() {
    if (_scheduled && _queue) _queue->unschedule(_key);
    _scheduled = false;
}

void Timer::fire(double dueMs) {
    ++_count;
    bool last = _repeatCount > 0 && _count >= _repeatCount;
    if (last)
        _running = false;
    else
        scheduleAt(dueMs + _delay);  // keeps the rhythm, however late this frame is
    // Read after the rescheduling and before the dispatch, so a difference afterwards comes from a
    // handler. The copied flag outlives a timer that its handler destroys, and must be tested
    // before any member.
    unsigned generation = _generation;
    std::shared_ptr<bool> alive = _alive;
    timer.dispatch();
    if (!*alive || !last || _generation != generation) return;
    timerComplete.dispatch();
}

}  // namespace lobwick::platform

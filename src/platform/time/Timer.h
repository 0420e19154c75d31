#pragma once

#include <memory>

#include "platform/signals/Signal.h"
#include "platform/time/TimerQueue.h"

namespace lobwick::platform {

// A one-shot or repeating timer on a main loop's timer queue, on the program's time source.
//
// - `timer` is dispatched each time the delay has passed; currentCount counts them.
// - With a repeat count n > 0 the timer stops by itself after the n-th `timer`, then
//   `timerComplete` follows, unless a `timer` handler started or reset it again.
//   A repeat count of 0 repeats until stopped.
// - start() on a running timer changes nothing; stop() keeps the count; reset() stops and zeroes
//   it. Starting a timer whose count has reached its repeat count fires once more and completes.
// - Any of these may be called from the timer's own handlers, and a handler may destroy it.
// - A new delay or repeat count applies from the next scheduling.
// - Delays under 1 ms count as 1 ms, so a timer cannot fire endlessly within one frame.
class Timer {
  public:
    explicit Timer(double delayMs, int repeatCount = 0, TimerQueue& queue = TimerQueue::main());
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    Signal<> timer;
    Signal<> timerComplete;

    void start();
    void stop();
    void reset();
    bool running() const { return _running; }
    int currentCount() const { return _count; }

    double delay() const { return _delay; }
    void setDelay(double delayMs);
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count; }

  private:
    friend class TimerQueue;
    void fire(double dueMs);
    void scheduleAt(double dueMs);
    void unschedule();

    TimerQueue* _queue;
    double _delay;
    int _repeatCount;
    int _count = 0;
    bool _running = false;
    bool _scheduled = false;
    TimerQueue::Key _key{};
    // Bumped by every change of state a handler can make, so fire() can tell.
    unsigned _generation = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lobwick::platform

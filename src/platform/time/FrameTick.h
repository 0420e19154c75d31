#pragma once

#include <limits>

#include "platform/signals/Signal.h"

namespace lobwick::platform {

// The program's displayed frames, dispatched once per frame by the main loop with the frame's
// time in monotonic seconds.
Signal<double>& frameSignal();

// A signal of seconds since the previous frame, dispatched on every frame while started.
// The UI clock is one without a cap; a match tick caps the step (a longer frame counts as the
// cap, so play slows down instead of jumping). It stays attached to its frame source for its
// whole life so that frame order is creation order, and ignores frames while stopped.
class FrameTick : public Signal<double> {
  public:
    static constexpr double kUncapped = std::numeric_limits<double>::infinity();

    // On the program's frames.
    explicit FrameTick(double maxStep = kUncapped);
    // On the given frames; nullptr leaves the tick to be driven by frame() alone.
    FrameTick(Signal<double>* frames, double maxStep);
    FrameTick(const FrameTick&) = delete;
    FrameTick& operator=(const FrameTick&) = delete;
    FrameTick(FrameTick&&) = delete;
    FrameTick& operator=(FrameTick&&) = delete;
    ~FrameTick() = default;

    // Takes the present moment (the time source) as the previous frame, so time spent stopped
    // is never counted. Starting a running tick changes nothing.
    void start();
    void stop();
    bool running() const { return _running; }
    double maxStep() const { return _maxStep; }

    // One frame at `now` (monotonic seconds): dispatches min(now - previous, maxStep), never
    // negative, when running.
    void frame(double now);

  private:
    ScopedConnection _frames;
    double _maxStep;
    double _previous = 0;
    bool _running = false;
};

}  // namespace lobwick::platform

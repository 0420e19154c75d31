#pragma once

#include <cstdint>

namespace lobwick::platform {

// Decides which frames of a fixed rate are due at a moment of real time, so that the program runs
// the same frames a second whatever the display refreshes at: a faster display waits between
// frames, a slower one runs two in one refresh. Frame times lie on a grid from the start, so every
// step between them is one interval and play neither speeds up nor takes smaller steps.
class FramePacer {
  public:
    static constexpr double kRate = 60;
    // Further behind than this many frames (the program stalled) the lost time is not replayed.
    static constexpr int kMaxBurst = 4;

    explicit FramePacer(double rate = kRate);

    // The grid starts at `now`; its first frame is due at once.
    void start(double now);
    bool started() const { return _started; }
    // The number of frames due at `now` (starting the grid on the first call): 0 when the next
    // one is still ahead, more than one to catch up. When more than kMaxBurst are due the grid
    // restarts at `now` with one frame, which the clocks then see as one long frame.
    int due(double now);
    // The time of the next frame (take it once it is due).
    double nextFrame() const { return timeOf(_next); }
    // The next frame's time, counted as run.
    double takeFrame() { return timeOf(_next++); }
    // When the next frame becomes due, for a wait until then.
    double nextDueAt() const { return nextFrame() - _early; }
    double interval() const { return _interval; }

  private:
    double timeOf(std::int64_t frame) const { return _origin + static_cast<double>(frame) * _interval; }

    double _interval;
    // A frame counts as due this much before its time, so a display refreshing at the same rate
    // with a little jitter runs one frame per refresh instead of none, then two.
    double _early;
    double _origin = 0;
    std::int64_t _next = 0;
    bool _started = false;
};

}  // namespace lobwick::platform

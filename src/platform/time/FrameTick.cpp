#include "platform/time/FrameTick.h"

#include <algorithm>

#include "platform/time/TimeSource.h"

namespace lobwick::platform {

Signal<double>& frameSignal() {
    static Signal<double> frames;
    return frames;
}

FrameTick::FrameTick(double maxStep) : FrameTick(&frameSignal(), maxStep) {}

FrameTick::FrameTick(Signal<double>* frames, double maxStep) : _maxStep(maxStep) {
    if (frames) _frames = frames->add([this](double now) { frame(now); });
}

void FrameTick::start() {
    if (_running) return;
    _running = true;
    _previous = timeSource().monotonicSeconds();
}

void FrameTick::stop() {
    _running = false;
}

void FrameTick::frame(double now) {
    if (!_running) return;
    // The system clock read at start() may be a little later than the frame's own time.
    double step = std::clamp(now - _previous, 0.0, _maxStep);
    _previous = std::max(_previous, now);
    dispatch(step);
}

}  // namespace lobwick::platform

/*
 * Counts due frames by comparing the last grid point reached with the next frame untaken.
 */
#include "platform/host/FramePacer.h"

#include <cmath>

namespace lobwick::platform {

FramePacer::FramePacer(double rate) : _interval(1.0 / rate), _early(0.25 / rate) {}

void FramePacer::start(double now) {
    _origin = now;
    _next = 0;
    _started = true;
}

int FramePacer::due(double now) {
    if (!_started) start(now);
    // With _next at 3 and now 4.8 intervals past the origin, floor(5.05) is 5, so three are due.
    const double last = std::floor((now + _early - _origin) / _interval);
    const double count = last - static_cast<double>(_next) + 1;
    if (count <= 0) return 0;
    if (count > kMaxBurst) {
        start(now);
        return 1;
    }
    return static_cast<int>(count);
}

}  // namespace lobwick::platform

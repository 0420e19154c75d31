/*
 * Keeps the state of one playing and works out its position from the clock, without asking the
 * backend. Volume changes and stops go through SoundSystem, and only while playing; once ended,
 * position() returns the value SoundSystem stored.
 */
#include "platform/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/SoundSystem.h"
#include "platform/time/TimeSource.h"

namespace lobwick::platform {

namespace {
SoundTransform clamped(SoundTransform t) {
    // Tested first because std::clamp would let NaN through; infinities become silence too.
    t.volume = std::isfinite(t.volume) ? std::clamp(t.volume, 0.0, 1.0) : 0.0;
    return t;
}
}  // namespace

SoundChannel::SoundChannel(Key, std::string className, double lengthMs, double startMs, int plays,
                           SoundTransform transform, double startedAt)
    : _className(std::move(className)),
      _lengthMs(lengthMs),
      _startMs(std::isfinite(startMs) ? std::clamp(startMs, 0.0, lengthMs) : 0.0),
      _plays(std::max(1, plays)),
      _transform(clamped(transform)),
      _startedAt(startedAt) {}

// With length 1000, start 200 and 2 plays, a pass is 800 ms: after 1 s the position is 200 + 200 =
// 400, and from 1.6 s on it stays at 1000.
double SoundChannel::positionAt(double now) const {
    double pass = _lengthMs - _startMs;
    double elapsed = std::max(0.0, now - _startedAt) * 1000.0;
    if (pass <= 0 || elapsed >= pass * _plays) return _lengthMs;
    return _startMs + std::fmod(elapsed, pass);
}

double SoundChannel::position() const {
    return _state == State::Playing ? positionAt(timeSource().monotonicSeconds()) : _endPosition;
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    _transform = clamped(transform);
    if (_state == State::Playing) SoundSystem::instance().applyVolume(*this);
}

void SoundChannel::stop() {
    if (_state == State::Playing) SoundSystem::instance().stop(*this);
}

}  // namespace lobwick::platform

/*
 * Keeps one process-wide pointer to a replaceable clock and reads time through it; while the
 * pointer is null, reads fall back to the machine's steady and system clocks. The helpers look the
 * pointer up on each call, so a newly installed source takes effect at once.
 */
#include "platform/time/TimeSource.h"

#include <chrono>
#include <cmath>

namespace lobwick::platform {

namespace {
double steadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
SystemTimeSource& systemSource() {
    static SystemTimeSource s;
    return s;
}
TimeSource* g_source = nullptr;
}  // namespace

SystemTimeSource::SystemTimeSource() : _start(steadyNow()) {}
double SystemTimeSource::monotonicSeconds() const {
    return steadyNow() - _start;
}
double SystemTimeSource::wallSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

TimeSource& timeSource() {
    return g_source ? *g_source : systemSource();
}
void setTimeSource(TimeSource* source) {
    g_source = source;
}

double monotonicMs() {
    return timeSource().monotonicSeconds() * 1000.0;
}
long long timestamp() {
    // Floor before the cast, which alone would round toward zero: -0.5 gives -1 here, not 0.
    return static_cast<long long>(std::floor(timeSource().wallSeconds()));
}

// Remembers what was installed, null included, so nested scopes must end in reverse order.
ScopedTimeSource::ScopedTimeSource(TimeSource& s) : _previous(g_source) {
    g_source = &s;
}
ScopedTimeSource::~ScopedTimeSource() {
    g_source = _previous;
}

}  // namespace lobwick::platform

#pragma once

#include <memory>

namespace lobwick::platform {

// The one source every clock of the program reads, so headless runs and tests are exact.
class TimeSource {
  public:
    virtual ~TimeSource() = default;
    // Seconds since an arbitrary start, never going backwards.
    virtual double monotonicSeconds() const = 0;
    // Seconds since the Unix epoch.
    virtual double wallSeconds() const = 0;
};

// The real clocks of the machine.
class SystemTimeSource final : public TimeSource {
  public:
    SystemTimeSource();
    double monotonicSeconds() const override;
    double wallSeconds() const override;

  private:
    double _start;
};

// Time that moves only when told to: headless runs and tests.
class VirtualTimeSource final : public TimeSource {
  public:
    explicit VirtualTimeSource(double wallStart = 1.7e9) : _wallStart(wallStart) {}
    double monotonicSeconds() const override { return _now; }
    double wallSeconds() const override { return _wallStart + _now; }
    void advance(double seconds) { _now += seconds; }
    void set(double seconds) { _now = seconds; }

  private:
    double _now = 0;
    double _wallStart;
};

// The process-wide source; the system clocks unless a host or test installs another.
TimeSource& timeSource();
// Installs a source (or restores the system clocks with nullptr). The caller keeps it alive.
void setTimeSource(TimeSource* source);

// Milliseconds since the program started, on the current source.
double monotonicMs();
// Whole seconds of Unix time, on the current source.
long long timestamp();

// Installs a source for one scope (tests).
class ScopedTimeSource {
  public:
    explicit ScopedTimeSource(TimeSource& s);
    ~ScopedTimeSource();
    ScopedTimeSource(const ScopedTimeSource&) = delete;
    ScopedTimeSource& operator=(const ScopedTimeSource&) = delete;

  private:
    TimeSource* _previous;
};

}  // namespace lobwick::platform

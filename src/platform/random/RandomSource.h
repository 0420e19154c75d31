#pragma once

#include <cstdint>
#include <random>

namespace lobwick::platform {

// A uniform source. A match world holds its own; random() is the process's, for draws outside a
// match.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

// A 64-bit Mersenne Twister turned into doubles by hand, so a seed gives the same sequence on
// every standard library (std::uniform_real_distribution is not portable).
class SeededRandomSource final : public RandomSource {
  public:
    // Where a sequence stands: its seed and the draws taken from it since.
    struct State {
        std::uint64_t seed = 0;
        std::uint64_t draws = 0;
        bool operator==(const State&) const = default;
    };

    explicit SeededRandomSource(std::uint64_t seed) : _engine(seed), _state{seed, 0} {}
    double next() override;
    void reseed(std::uint64_t seed);
    const State& state() const { return _state; }
    // Continues the sequence of another source at `state`: the next draw is the one it would make.
    void restore(const State& state);

  private:
    std::mt19937_64 _engine;
    State _state;
};

// 64 bits from the device's entropy, for a source nobody seeded.
std::uint64_t entropySeed();

// The process-wide source, for the draws outside a match (the data layer's file names and picks);
// a match draws only from its world's own source.
// The installed source: the process engine (unseeded unless seedRandom was called) unless a
// test installed another.
RandomSource& randomSource();
// Installs a source (or the process engine again with nullptr). The caller keeps it alive.
void setRandomSource(RandomSource* source);
// Reseeds the process engine (--seed).
void seedRandom(std::uint64_t seed);
// A seed for a match world whose configuration names none, drawn from the installed source: a run
// seeded with --seed then seeds every world it builds, and an unseeded one stays unpredictable.
std::uint64_t drawSeed();

// A uniform number in [0, 1) from the installed source. Call it qualified (platform::random):
// POSIX declares a ::random() too.
double random();

// Installs a source for one scope (tests).
class ScopedRandomSource {
  public:
    explicit ScopedRandomSource(RandomSource& s);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

  private:
    RandomSource* _previous;
};

}  // namespace lobwick::platform

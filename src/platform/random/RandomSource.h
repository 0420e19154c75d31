#pragma once

#include <cstdint>
#include <random>

namespace lobwick::platform {

// Where random() draws from; tests and seeded runs install their own.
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
    explicit SeededRandomSource(std::uint64_t seed) : _engine(seed) {}
    double next() override;
    void reseed(std::uint64_t seed) { _engine.seed(seed); }

  private:
    std::mt19937_64 _engine;
};

// The installed source: the process engine (unseeded unless seedRandom was called) unless a
// test installed another.
RandomSource& randomSource();
// Installs a source (or the process engine again with nullptr). The caller keeps it alive.
void setRandomSource(RandomSource* source);
// Reseeds the process engine (--seed).
void seedRandom(std::uint64_t seed);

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

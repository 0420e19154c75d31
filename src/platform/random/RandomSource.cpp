/*
 * Turns 64-bit engine output into doubles and routes process-wide draws through a replaceable
 * pointer. While that pointer is null, draws come from an engine built on first use from device
 * entropy. A sequence's position is its seed plus a draw count, which is enough to rebuild it.
 */
#include "platform/random/RandomSource.h"

namespace lobwick::platform {

namespace {
SeededRandomSource& processEngine() {
    static SeededRandomSource engine{entropySeed()};
    return engine;
}
RandomSource* g_source = nullptr;
}  // namespace

double SeededRandomSource::next() {
    ++_state.draws;
    // The top 53 bits fill a double's mantissa exactly, so 1.0 is never reached.
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

void SeededRandomSource::reseed(std::uint64_t seed) {
    _engine.seed(seed);
    _state = {seed, 0};
}

void SeededRandomSource::restore(const State& state) {
    reseed(state.seed);
    // One engine step per draw.
    _engine.discard(state.draws);
    // discard() moves the engine without touching the count, which reseed() has just set to zero.
    _state.draws = state.draws;
}

std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

RandomSource& randomSource() {
    return g_source ? *g_source : processEngine();
}
void setRandomSource(RandomSource* source) {
    g_source = source;
}
// This reaches the process engine even while another source is installed, whose draws are
// unaffected.
void seedRandom(std::uint64_t seed) {
    processEngine().reseed(seed);
}

std::uint64_t drawSeed() {
    // 32 bits a draw: each double holds 53 exact ones.
    const auto half = [] { return static_cast<std::uint64_t>(randomSource().next() * 0x1.0p32); };
    // The named variable fixes the first draw as the high half; two calls in one expression could
    // run in either order and make the seed differ between compilers.
    const std::uint64_t high = half();
    return (high << 32) | half();
}

double random() {
    return randomSource().next();
}

ScopedRandomSource::ScopedRandomSource(RandomSource& s) : _previous(g_source) {
    g_source = &s;
}
ScopedRandomSource::~ScopedRandomSource() {
    g_source = _previous;
}

}  // namespace lobwick::platform

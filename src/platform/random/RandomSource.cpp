#include "platform/random/RandomSource.h"

namespace lobwick::platform {

namespace {
SeededRandomSource& processEngine() {
    static SeededRandomSource engine{std::random_device{}()};
    return engine;
}
RandomSource* g_source = nullptr;
}  // namespace

double SeededRandomSource::next() {
    // The top 53 bits fill a double's mantissa exactly, so 1.0 is never reached.
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

RandomSource& randomSource() {
    return g_source ? *g_source : processEngine();
}
void setRandomSource(RandomSource* source) {
    g_source = source;
}
void seedRandom(std::uint64_t seed) {
    processEngine().reseed(seed);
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

/*
 * Tests the random number source, both as a seeded object and through the free functions that read
 * whichever source is installed. The seeded object must repeat its sequence for a seed, match the
 * standard 64-bit Mersenne Twister, and resume from a saved state. Scope objects install a source
 * for a block and put the previous one back, so they have to end in reverse order.
 */
#include "platform/random/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lobwick::platform;
namespace platform = lobwick::platform;

namespace {
std::vector<double> draw(RandomSource& s, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(s.next());
    return v;
}

// A constant source shows which source a call has read.
struct Fixed final : RandomSource {
    double value;
    explicit Fixed(double v) : value(v) {}
    double next() override { return value; }
};
}  // namespace

TEST(RandomSource, SameSeedSameSequenceOtherSeedOtherSequence) {
    // For the largest seed, seed + 1 wraps round to 0, which is still a different seed.
    for (std::uint64_t seed : {0ull, 1ull, 42ull, 0xFFFFFFFFFFFFFFFFull}) {
        SCOPED_TRACE(seed);
        SeededRandomSource a(seed), b(seed), c(seed + 1);
        auto first = draw(a, 100);
        EXPECT_EQ(first, draw(b, 100));
        EXPECT_NE(first, draw(c, 100));
        a.reseed(seed);
        EXPECT_EQ(first, draw(a, 100));
    }
}

TEST(RandomSource, FollowsTheStandardEngineSoRunsMatchAcrossBuilds) {
    // The standard fixes the 10000th output of a default-seeded mt19937_64.
    SeededRandomSource s(5489);
    for (int i = 0; i < 9999; ++i)
        s.next();
    // The shift keeps the top 53 of 64 bits, as many as a double holds exactly, and the factor
    // 2^-53 scales them into [0, 1).
    EXPECT_EQ(s.next(), static_cast<double>(9981545732273789042ull >> 11) * 0x1.0p-53);
}

TEST(RandomSource, StaysInsideTheHalfOpenUnitInterval) {
    SeededRandomSource s(7);
    // lo and hi start at the opposite ends, so the first draw replaces them.
    double lo = 1, hi = 0, sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        double v = s.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    EXPECT_LT(lo, 0.001);
    EXPECT_GT(hi, 0.999);
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(RandomSource, FreeFunctionReadsTheInstalledSourceAndSeedingRepeats) {
    {
        Fixed fixed(0.25);
        ScopedRandomSource scope(fixed);
        EXPECT_EQ(platform::random(), 0.25);
        {
            Fixed inner(0.75);
            ScopedRandomSource nested(inner);
            EXPECT_EQ(platform::random(), 0.75);
        }
        EXPECT_EQ(platform::random(), 0.25);
    }
    // Both scopes have ended, so this seeds the default source. Its draws must equal those of a
    // separate source with seed 99.
    seedRandom(99);
    std::vector<double> first{platform::random(), platform::random(), platform::random()};
    seedRandom(99);
    std::vector<double> again{platform::random(), platform::random(), platform::random()};
    EXPECT_EQ(first, again);
    SeededRandomSource reference(99);
    EXPECT_EQ(first, draw(reference, 3));
}

TEST(RandomSource, AWorldSeedIsDrawnFromTheInstalledSourceAndRepeatsUnderTheSameSeed) {
    {
        // Both halves of the seed come from the source.
        Fixed fixed(0.5);
        ScopedRandomSource scope(fixed);
        // 0.5 of 2^32 is 0x80000000, which appears once in the upper and once in the lower 32
        // bits.
        EXPECT_EQ(drawSeed(), 0x8000000080000000ull);
    }
    seedRandom(3);
    const std::uint64_t first = drawSeed(), second = drawSeed();
    seedRandom(3);
    EXPECT_EQ(drawSeed(), first);
    EXPECT_EQ(drawSeed(), second);
    EXPECT_NE(first, second);
    seedRandom(4);
    EXPECT_NE(drawSeed(), first);
}

TEST(RandomSource, ARestoredStateContinuesTheSequenceWhereItStood) {
    for (std::uint64_t taken : {0ull, 1ull, 313ull, 5000ull}) {
        SCOPED_TRACE(taken);
        SeededRandomSource original(2024);
        draw(original, static_cast<int>(taken));
        const SeededRandomSource::State at = original.state();
        // The state is the seed and the number of draws since seeding, so 313 draws from seed 2024
        // give {2024, 313}.
        EXPECT_EQ(at, (SeededRandomSource::State{2024, taken}));
        // Restored over a source of another seed that had drawn already.
        SeededRandomSource copy(9);
        draw(copy, 17);
        copy.restore(at);
        EXPECT_EQ(copy.state(), at);
        EXPECT_EQ(draw(copy, 50), draw(original, 50));
    }
    SeededRandomSource s(3);
    draw(s, 4);
    // Reseeding also sets the draw count back, from 4 to 0.
    s.reseed(8);
    EXPECT_EQ(s.state(), (SeededRandomSource::State{8, 0}));
}

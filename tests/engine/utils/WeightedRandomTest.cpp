/*
 * Checks weightedRandom, which averages a given number of draws from a random source. A source
 * with fixed draws makes the mean and the number of draws taken exact, and a repeated draw just
 * below 1 tests the upper bound. A seeded source then checks range, mean and variance over many
 * samples.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/utils/weightedRandom.h"
#include "platform/random/RandomSource.h"

namespace lobwick::engine {
namespace {

// Answers a fixed list of draws, round and round.
class ListSource : public platform::RandomSource {
  public:
    // The list must not be empty, because next() takes its index modulo the list's size.
    explicit ListSource(std::vector<double> values) : _values(std::move(values)) {}
    double next() override { return _values[_i++ % _values.size()]; }
    std::size_t draws() const { return _i; }

  private:
    std::vector<double> _values;
    // Counts calls and is never wrapped itself, so draws() stays right after the list has started
    // again.
    std::size_t _i = 0;
};

TEST(WeightedRandom, IsTheMeanOfCountDraws) {
    struct Case {
        int count;
        std::vector<double> draws;
        double expected;
        std::size_t drawsTaken;
    };
    const Case cases[] = {
        {1, {0.25}, 0.25, 1}, {2, {0.2, 0.6}, 0.4, 2}, {5, {0.0, 0.1, 0.2, 0.3, 0.4}, 0.2, 5},
        {0, {0.7}, 0.7, 1},  // below 1 counts as 1 instead of dividing by zero
        {-3, {0.3}, 0.3, 1},
    };
    for (const Case& c : cases) {
        ListSource source(c.draws);
        EXPECT_DOUBLE_EQ(weightedRandom(source, c.count), c.expected) << c.count;
        EXPECT_EQ(source.draws(), c.drawsTaken) << c.count;
    }
}

TEST(WeightedRandom, NeverReachesOneWhenTheSumRoundsUp) {
    // The largest double below 1, repeated for each draw.
    ListSource source({std::nextafter(1.0, 0.0)});
    for (int n : {1, 3, 5, 7, 11}) {
        const double r = weightedRandom(source, n);
        EXPECT_LT(r, 1.0) << n;
        EXPECT_GT(r, 0.999) << n;
    }
}

TEST(WeightedRandom, SeededDrawsStayInRangeAroundAHalfWithANarrowerSpread) {
    platform::SeededRandomSource source(12345);
    auto stats = [&source](int n) {
        const int samples = 20000;
        double sum = 0, sumSq = 0;
        for (int i = 0; i < samples; ++i) {
            // The source is captured by reference, so the second batch continues the sequence
            // instead of repeating it.
            const double r = weightedRandom(source, n);
            EXPECT_GE(r, 0.0);
            EXPECT_LT(r, 1.0);
            sum += r;
            sumSq += r * r;
        }
        const double mean = sum / samples;
        return std::pair{mean, sumSq / samples - mean * mean};
    };
    const auto [mean1, var1] = stats(1);
    const auto [mean5, var5] = stats(5);
    EXPECT_NEAR(mean1, 0.5, 0.01);
    EXPECT_NEAR(mean5, 0.5, 0.01);
    // A uniform draw has variance 1/12, and the mean of n independent draws has 1/(12n), which
    // gives 1/60 for five.
    EXPECT_NEAR(var1, 1.0 / 12, 0.004);
    EXPECT_NEAR(var5, 1.0 / 60, 0.002);
}

}  // namespace
}  // namespace lobwick::engine

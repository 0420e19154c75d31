#pragma once

namespace lobwick::platform {
class RandomSource;
}

namespace lobwick::engine {

// The mean of `count` uniform draws in [0, 1): the mean stays 0.5 and the spread narrows as the
// count grows. A count below 1 counts as 1.
double weightedRandom(platform::RandomSource& random, int count);

}  // namespace lobwick::engine

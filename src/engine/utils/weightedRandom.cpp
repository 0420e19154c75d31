#include "engine/utils/weightedRandom.h"

#include <algorithm>
#include <cmath>

#include "platform/random/RandomSource.h"

namespace lobwick::engine {

double weightedRandom(platform::RandomSource& random, int count) {
    const int n = std::max(count, 1);  // a zero count would divide by zero
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += random.next();
    const double mean = sum / n;
    // Rounding of the sum must not reach 1.
    return mean < 1 ? mean : std::nextafter(1.0, 0.0);
}

}  // namespace lobwick::engine

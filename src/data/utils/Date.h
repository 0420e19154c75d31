#pragma once

namespace lobwick::data {

// A moment as milliseconds of Unix time (a 64-bit real, like every Number).
struct Date {
    double time = 0;

    // The current wall time of the injectable time source.
    static Date now();
    static Date fromSeconds(double seconds) { return Date{seconds * 1000.0}; }

    friend bool operator==(const Date&, const Date&) = default;
};

}  // namespace lobwick::data

#pragma once

#include <functional>

namespace lobwick::match {

// One step of a match-end sequence: from `time` seconds on the sequence's timer, `func` is called
// with the node and the seconds since `time`; a continuous step is called again on every later
// tick until the next step starts.
template <class N>
struct SequenceState {
    double time = 0;
    std::function<void(N&, double)> func;
    bool continuous = false;
};

}  // namespace lobwick::match

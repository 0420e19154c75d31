#pragma once

#include <string>

namespace lobwick::engine {

// Short-lived: raises a PlayerEvents flag once its time runs out. Recycled through the component
// pool, so its creator sets both fields.
struct Reaction {
    static constexpr const char* setRunTargetHitting = "setRunTargetHitting";
    static constexpr const char* setRunTargetWaiting = "setRunTargetWaiting";

    double timeRemaining = 0;
    std::string eventName;
};

}  // namespace lobwick::engine

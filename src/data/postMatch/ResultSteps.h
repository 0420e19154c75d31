#pragma once

#include <functional>
#include <string_view>

namespace lobwick::data {

// The instants of a match's end where a kill changes what the next start finds: "start" before
// the first write of the result, then after each database's committed part ("settings",
// "progress", "daily"), and "clear" just before the saved match is deleted. Tests and the kill
// tool end the process there; nothing else sets the hook.
struct ResultSteps {
    static inline std::function<void(std::string_view)> hook;
    static void reached(std::string_view step) {
        if (hook) hook(step);
    }
};

}  // namespace lobwick::data

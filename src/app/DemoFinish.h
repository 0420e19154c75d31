#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace lobwick::platform {
class HeadlessHost;
}

namespace lobwick {

// --demo-finish MODE:won|lost[:N]: a match of the mode ends with that result and its match-end
// sequence plays headless; screenshots of its moments are written and the result card's texts
// printed. N is the stars of a world-domination win, the round of a slam match, or for the
// tutorial 1 for its final level.
struct FinishDemo {
    std::string mode;
    bool won = true;
    int n = 0;
    static std::optional<FinishDemo> parse(const std::string& text);
};

int runDemoFinish(platform::HeadlessHost& host, const CommandLine& cl);

}  // namespace lobwick

#pragma once

#include <functional>
#include <memory>

namespace lobwick::data {
class StoreManager;
}

namespace lobwick::engine {
struct MatchConfig;
}

namespace lobwick::platform {
class Stage;
}

namespace lobwick::shell {
class App;
}

namespace lobwick {

// The program's own match, read when a screen is made (after the stores opened); null when there
// is none.
using MatchConfigSource = std::function<std::shared_ptr<engine::MatchConfig>(data::StoreManager*)>;

// Tells the App how to make each screen class that exists, and which one stands in for a first
// screen that is not built yet: a match view of the program's match.
void registerScreens(shell::App& app, platform::Stage& stage, MatchConfigSource matchConfig, bool autoPlay);

}  // namespace lobwick

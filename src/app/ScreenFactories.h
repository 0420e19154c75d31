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
// screen that is not built yet: the hub. With `matchFirst` (the developer's match entries) the
// program's match is the first screen instead, unless a saved match is resumed, and the menus
// are registered once it has been chosen. The match views play on their own with `autoPlay`.
void registerScreens(shell::App& app, platform::Stage& stage, MatchConfigSource matchConfig, bool autoPlay,
                     bool matchFirst = false);

}  // namespace lobwick

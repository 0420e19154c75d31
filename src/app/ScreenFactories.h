#pragma once

#include "app/DemoMatchView.h"

namespace lobwick::shell {
class App;
}

namespace lobwick {

// Tells the App how to make each screen class that exists, and which one stands in for a first
// screen that is not built yet.
void registerScreens(shell::App& app, platform::Stage& stage, DemoMatchView::ConfigSource matchConfig,
                     bool autoPlay);

}  // namespace lobwick

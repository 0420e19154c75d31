#include "app/ScreenFactories.h"

#include <memory>

#include "shell/App.h"

namespace lobwick {

void registerScreens(shell::App& app, platform::Stage& stage, DemoMatchView::ConfigSource matchConfig,
                     bool autoPlay) {
    shell::ScreenFactory match = [&stage, matchConfig, autoPlay](shell::App& a,
                                                                 const shell::ScreenArgs& args) {
        // startMatch hands its configuration; otherwise the program's match is played.
        DemoMatchView::ConfigSource source = matchConfig;
        if (args.config) source = [config = args.config] { return config; };
        return std::make_shared<DemoMatchView>(&a.uiTick(), &a, a.storeManager(), stage, std::move(source),
                                               autoPlay);
    };
    app.setScreenFactory("GameView", match);
    app.firstScreenFallback = match;
}

}  // namespace lobwick

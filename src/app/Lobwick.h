#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/ScreenFactories.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {
class Host;
}

namespace lobwick::data {
class StoreManager;
}

namespace lobwick::shell {
class App;
}

namespace lobwick {

class Stats;

// The application's root display object. Start-up runs one step a frame: the stage, the
// lifecycle listeners, the App and the splash at once; then the stores and managers, the
// extensions and start-up's completion on the three frames that follow.
class Lobwick : public platform::Sprite {
  public:
    struct Options {
        // The program's match: the first screen when no other exists, and the match view's default.
        MatchConfigSource matchConfig;
        bool autoPlay = false;
        // The program's match, not the hub, is the first screen (the developer's match entries).
        bool matchFirst = false;
        // A cold start's notification payload, delivered before the first screen is chosen.
        std::optional<std::string> launchPayload;
        // Whether the stores App::init opens refresh their content from the servers.
        bool refreshContent = true;
        // Opened already (tests); made by App::init when null.
        data::StoreManager* storeManager = nullptr;
    };

    // Made on the host's stage, with step 1 run.
    static std::shared_ptr<Lobwick> create(platform::Host& host, Options options);
    ~Lobwick() override;

    // Takes the application down (the stores close); the App holds the root, so this breaks
    // the link for the object to go.
    void shutdown();

    shell::App& app() const { return *_app; }
    // The start-up steps run so far (1 to 4).
    int step() const { return _step; }
    const std::shared_ptr<Stats>& stats() const { return _stats; }

  private:
    Lobwick(platform::Host& host, Options options);
    void init();
    void initApp();
    void initExtensions();
    void startupComplete();
    void reactivate();
    void deactivate();
    void next(void (Lobwick::*step)());

    platform::Host& _host;
    Options _options;
    std::unique_ptr<shell::App> _app;
    std::shared_ptr<Stats> _stats;
    platform::ScopedConnection _nextStep;
    platform::ConnectionSet _lifecycle;
    int _step = 0;
};

}  // namespace lobwick

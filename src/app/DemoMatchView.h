#pragma once

#include <functional>
#include <memory>

#include "app/MatchMount.h"
#include "shell/ScreenRoles.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
struct MatchConfig;
class Tennis;
}  // namespace lobwick::engine

namespace lobwick {

// Stands in for the match view until it is built: plays the program's match, and hands its end
// to the App like the match view does.
class DemoMatchView : public shell::ViewContainer, public shell::MatchScreen {
  public:
    using ConfigSource = std::function<std::shared_ptr<engine::MatchConfig>()>;

    DemoMatchView(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
                  platform::Stage& stage, ConfigSource config, bool autoPlay);
    ~DemoMatchView() override;

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;

    void pauseGame() override;
    void resumeGame() override;
    std::string matchId() const override;
    bool isNewMatch() const override { return true; }

    const std::shared_ptr<engine::Tennis>& world() const { return _world; }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    platform::Stage& _stage;
    ConfigSource _source;
    bool _autoPlay;
    std::shared_ptr<engine::MatchConfig> _config;
    std::unique_ptr<MatchMount> _mount;
    std::shared_ptr<engine::Tennis> _world;
    bool _playing = false;
};

}  // namespace lobwick

#pragma once

#include <memory>

#include "platform/signals/Signal.h"
#include "shell/ScreenRoles.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
struct MatchConfig;
class Tutorial;
}  // namespace lobwick::engine

namespace lobwick::platform {
class Bitmap;
class BitmapData;
class Sprite;
}  // namespace lobwick::platform

namespace lobwick::shell {
class FadeOutTransition;
}

namespace lobwick::menus {

// The swipe tutorial's screen: the hostess welcomes the user over a blurred court, then the
// tutorial world plays its scripted rally; at its end onboarding goes on (App::endTutorial).
class TutorialView : public shell::ViewContainer, public shell::PausableScreen {
  public:
    TutorialView(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~TutorialView() override;

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;
    void pauseGame() override;
    void resumeGame() override;

    // The world, null until the view starts (and without a tutorial match).
    engine::Tutorial* game() const { return _game.get(); }
    const std::shared_ptr<engine::MatchConfig>& match() const { return _match; }
    // The backdrop's holder while it is shown.
    platform::Sprite* tipContainer() const { return _tipContainer.get(); }

  private:
    void onWelcomeClosed();
    void onBackdropFaded();
    void onMatchComplete();

    std::shared_ptr<engine::Tutorial> _game;
    std::shared_ptr<engine::MatchConfig> _match;
    std::unique_ptr<shell::FadeOutTransition> _transition;
    std::shared_ptr<platform::Sprite> _tipContainer;
    std::shared_ptr<platform::Bitmap> _overlay;
    std::shared_ptr<platform::BitmapData> _overlayData;
    // Under the backdrop: the world's display.
    std::shared_ptr<platform::Sprite> _worldLayer;
    platform::ScopedConnection _matchComplete;
    platform::ConnectionSet _fade;
};

}  // namespace lobwick::menus

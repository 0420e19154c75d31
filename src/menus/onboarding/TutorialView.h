#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/core/WorkerPool.h"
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

    // The backdrop, then the world's pieces (its court pictures drawn on workers meanwhile); what
    // is left of the world is built behind the backdrop on the frames of the fade in.
    bool prepareAhead() override;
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

    // The backdrop's picture is drawn on a worker where it can be. takeBackdrop shows it, waiting
    // for it (`wait`) or until `deadline` (false while it is not drawn).
    std::string courtClass() const;
    void startBackdrop();
    bool takeBackdrop(bool wait, std::chrono::steady_clock::time_point deadline = {});
    // One piece of what the fade to black left; false once nothing is.
    bool finishBehind();
    // One piece of the next world, waiting no later than `deadline`; false once only its first
    // tick is left.
    bool buildWorld(std::chrono::steady_clock::time_point deadline);
    void dropWorld(std::shared_ptr<engine::Tutorial>& world);

    std::shared_ptr<engine::Tutorial> _game;
    // Built from the fade to black for the next start, which finishes and takes it.
    std::shared_ptr<engine::Tutorial> _nextGame;
    platform::ScopedConnection _buildBehind;
    std::unique_ptr<platform::WorkerPool> _backdropPool;
    std::future<std::shared_ptr<platform::BitmapData>> _backdrop;
    std::string _backdropClass;
    bool _backdropStarted = false;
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

#include "menus/matchView/RestartGameView.h"

#include <utility>

#include "data/services/MatchConfigurator.h"
#include "data/services/StoreManager.h"
#include "engine/Tennis.h"
#include "platform/core/Log.h"
#include "shell/App.h"

namespace lobwick::menus {

RestartGameView::RestartGameView(platform::Signal<double>* tick_, shell::App* app_,
                                 data::StoreManager* storeManager_, data::RestoredMatchData restored,
                                 std::any extra)
    : GameViewBase(tick_, app_, storeManager_, restored.match, extra),
      _restoredConfig(std::move(restored)),
      _restoredAdditionalData(std::move(extra)) {}

void RestartGameView::prepare() {
    // The world begun on the fade's frames is finished here.
    disposeKeepingAhead();
    if (!createWorld(true)) return;
    auto* configurator = storeManager ? storeManager->matchConfigurator.get() : nullptr;
    if (!configurator || !configurator->overlayRestoredState(*_game))
        platform::log::warning("RestartGameView",
                               "no saved state was laid over the match; it plays from its start");
    addListeners();
    // Sends matchStarted: the match is saved again here.
    _game->restart();
}

void RestartGameView::start() {
    GameViewBase::start();
    if (!app) return;
    if (!_restoredConfig.oldView.empty()) {
        shell::ScreenArgs args;
        if (_restoredConfig.slamDraw) args.slamDraw = *_restoredConfig.slamDraw;
        if (auto back = app->makeScreen(_restoredConfig.oldView, args)) app->setOldView(std::move(back));
    }
    // A saved match that builds no world would leave an empty screen: its return screen follows.
    if (!_game) {
        platform::log::warning("RestartGameView", "the saved match could not be built; leaving it");
        app->cancelMatch();
    }
}

void RestartGameView::dispose() {
    GameViewBase::dispose();
}

}  // namespace lobwick::menus

#include "menus/onboarding/TutorialView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "engine/Tutorial.h"
#include "engine/core/UserControlOptions.h"
#include "engine/utils/StringsStore.h"
#include "engine/vo/MatchConfig.h"
#include "match/utils/blurredCourt.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "shell/App.h"
#include "shell/transitions/FadeOutTransition.h"

namespace lobwick::menus {

namespace {

constexpr const char* kLog = "TutorialView";
constexpr const char* tutorialMatchId = "tutorial";

}  // namespace

TutorialView::TutorialView(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager)
    : ViewContainer(tick, app, storeManager) {
    if (!storeManager || !storeManager->playersStore) {
        platform::log::error(kLog, "no players database: the swipe tutorial has no match");
        return;
    }
    _match = storeManager->playersStore->retrieveMatch(tutorialMatchId);
    if (!_match) {
        platform::log::error(kLog, "the players database holds no match \"tutorial\"");
        return;
    }
    _match->celebrationLevel = 0;
    _match->userControlMethod = engine::UserControlOptions::touch;
    std::shared_ptr<engine::Racquet> standard;
    if (storeManager->configStore)
        standard = storeManager->configStore->retrieveRacquet(std::string(data::Id::racquetStandard));
    if (!standard) {
        platform::log::error(kLog, "the configuration holds no racquet \"standard\"");
        _match.reset();
        return;
    }
    _match->setPlayerRacquet(standard);
    _match->opponentRacquet = standard;
}

TutorialView::~TutorialView() {
    if (_game && !_game->disposed()) _game->dispose();
}

void TutorialView::prepare() {
    std::string courtClass;
    if (_match && _match->venue && !_match->venue->display1.empty())
        courtClass = _match->venue->display1;
    else
        platform::log::warning(kLog, "no venue: the backdrop shows no court");
    _overlayData = match::blurredCourt(courtClass);
    const double width = _overlayData->width();
    const double height = _overlayData->height();
    _overlay = std::make_shared<platform::Bitmap>(_overlayData, platform::PixelSnapping::Always, false);
    _overlay->setName("overlay");
    _overlay->setX(-width / 2.0);
    _overlay->setY(-height / 2.0);

    _worldLayer = std::make_shared<platform::Sprite>();
    _worldLayer->setName("world");
    addChild(_worldLayer);
    _tipContainer = std::make_shared<platform::Sprite>();
    _tipContainer->setName("tipContainer");
    _tipContainer->addChild(_overlay);
    addChild(_tipContainer);
}

void TutorialView::start() {
    ViewContainer::start();
    if (!app) return;
    // Started again without a dispose: the old world goes first.
    if (_game && !_game->disposed()) _game->dispose();
    _game.reset();
    if (_match && _worldLayer) {
        auto world = std::make_shared<engine::Tutorial>(_worldLayer);
        world->initialise(_match);
        if (world->initialised())
            _game = std::move(world);
        else
            platform::log::error(kLog, "the swipe tutorial's world was not built");
    }
    if (!_game) {
        // Onboarding goes on as if the tutorial had been played, after this screen change.
        platform::log::error(kLog, "no swipe tutorial to play: onboarding goes on without it");
        whileStarted += tick->addOnce([this](double) {
            if (started() && app) app->endTutorial();
        });
        return;
    }
    _matchComplete = _game->messenger.matchComplete.add(
        [this](engine::Messenger::ScorePtr, engine::Messenger::ScorePtr) { onMatchComplete(); });
    whileStarted += app->showHostessOverlay(engine::StringsStore::get("HostessWelcomeMessageTitle"),
                                            engine::StringsStore::get("HostessWelcomeMessageDescription"),
                                            [this] { onWelcomeClosed(); });
    platform::Analytics::main().logEvent("Tutorial - started");
    platform::Analytics::main().logEvent("OB_Initial_Welcome_Prompt_Shown");
}

void TutorialView::onWelcomeClosed() {
    if (!started()) return;
    platform::Analytics::main().logEvent("OB_Welcome_Prompt_Continue_Button_Pressed");
    if (!_tipContainer) {
        onBackdropFaded();
        return;
    }
    _transition = std::make_unique<shell::FadeOutTransition>(_tipContainer, *tick);
    _fade.clear();
    _fade += _transition->complete().addOnce([this] { onBackdropFaded(); });
    _transition->start();
}

void TutorialView::onBackdropFaded() {
    _fade.clear();
    _transition.reset();
    if (_tipContainer && _tipContainer->parent() == this) removeChild(_tipContainer.get());
    _tipContainer.reset();
    if (_game && started()) _game->start();
}

void TutorialView::onMatchComplete() {
    _matchComplete.disconnect();
    if (app) app->endTutorial();
    platform::Analytics::main().logEvent("Tutorial - finished");
}

void TutorialView::stop() {
    _matchComplete.disconnect();
    _fade.clear();
    _transition.reset();
    if (_game && !_game->disposed()) _game->prepareToHide();
    ViewContainer::stop();
}

void TutorialView::dispose() {
    if (_game && !_game->disposed()) _game->dispose();
    _game.reset();
    if (_overlayData) _overlayData->dispose();
    _overlayData.reset();
    _overlay.reset();
    _tipContainer.reset();
    _worldLayer.reset();
    removeChildren();
}

void TutorialView::pauseGame() {
    if (_game && !_game->disposed()) _game->pause();
}

void TutorialView::resumeGame() {
    if (_game && !_game->disposed()) _game->resume();
}

}  // namespace lobwick::menus

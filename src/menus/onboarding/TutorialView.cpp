#include "menus/onboarding/TutorialView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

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
// How long a frame of the fade waits, in all, for the workers drawing the backdrop and the world's
// court pictures: two waits of their own in one frame made it twice as long.
constexpr std::chrono::milliseconds kPatience{8};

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
    _buildBehind.disconnect();
    _backdrop = {};
    _backdropPool.reset();
    dropWorld(_nextGame);
    if (_game && !_game->disposed()) _game->dispose();
}

std::string TutorialView::courtClass() const {
    if (_match && _match->venue && !_match->venue->display1.empty()) return _match->venue->display1;
    platform::log::warning(kLog, "no venue: the backdrop shows no court");
    return {};
}

void TutorialView::startBackdrop() {
    _backdropStarted = true;
    const std::string court = courtClass();
    if (auto job = match::blurredCourtJob(court)) {
        _backdropPool = std::make_unique<platform::WorkerPool>(1);
        _backdrop = _backdropPool->submit(std::move(job));
        _backdropClass = court;
    } else {
        _overlayData = match::blurredCourt(court);
    }
}

bool TutorialView::takeBackdrop(bool wait, std::chrono::steady_clock::time_point deadline) {
    if (!_backdropStarted) startBackdrop();
    if (_backdrop.valid()) {
        if (!wait && _backdrop.wait_until(deadline) != std::future_status::ready) return false;
        _overlayData = _backdrop.get();
        _backdropPool.reset();
        // A damaged cached court: drawn here from its art after all.
        if (!_overlayData) _overlayData = match::blurredCourt(_backdropClass);
    }
    if (_overlay && _overlayData && !_overlay->bitmapData()) {
        _overlay->setBitmapData(_overlayData);
        _overlay->setX(-_overlayData->width() / 2.0);
        _overlay->setY(-_overlayData->height() / 2.0);
    }
    return true;
}

bool TutorialView::finishBehind() {
    // The backdrop's art is read on a frame of its own, ahead of the world's pieces.
    if (!_backdropStarted) {
        startBackdrop();
        return true;
    }
    // The world's piece first: one that only works leaves the backdrop what is left of the wait.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    const bool world = buildWorld(deadline);
    return !takeBackdrop(false, deadline) || world;
}

bool TutorialView::buildWorld(std::chrono::steady_clock::time_point deadline) {
    if (!_match) return false;
    if (!_worldLayer) {
        _worldLayer = std::make_shared<platform::Sprite>();
        _worldLayer->setName("world");
    }
    if (!_nextGame) _nextGame = std::make_shared<engine::Tutorial>(_worldLayer);
    // Within a frame's idle time: the court pictures' workers go on between frames.
    return _nextGame->initialisePiece(_match, deadline);
}

void TutorialView::dropWorld(std::shared_ptr<engine::Tutorial>& world) {
    if (!world) return;
    // A world left half built is finished first, so that its dispose lets go of all it holds.
    if (!world->initialised() && world->matchConfig()) world->initialise(nullptr);
    if (!world->disposed()) world->dispose();
    world.reset();
}

bool TutorialView::prepareAhead() {
    if (!_backdropStarted) {
        startBackdrop();
        return true;
    }
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    if (buildWorld(deadline)) return true;
    return _backdrop.valid() && _backdrop.wait_until(deadline) != std::future_status::ready;
}

void TutorialView::prepare() {
    _overlay = std::make_shared<platform::Bitmap>(nullptr, platform::PixelSnapping::Always, false);
    _overlay->setName("overlay");
    // Shown through a fade, the backdrop is needed now; prepared behind the splash, it is finished
    // on the splash's frames with the world, and start takes what is left.
    const bool throughFade = app && app->isChangingScreen();
    if (throughFade) takeBackdrop(true);

    if (!_worldLayer) {
        _worldLayer = std::make_shared<platform::Sprite>();
        _worldLayer->setName("world");
    }
    addChild(_worldLayer);
    _tipContainer = std::make_shared<platform::Sprite>();
    _tipContainer->setName("tipContainer");
    _tipContainer->addChild(_overlay);
    addChild(_tipContainer);
    // Nothing of the world is built in this frame: through the fade it is the midpoint, which had
    // its wait in prepareAhead already. The next frames, the splash's or the fade's, take a step each.
    if (tick)
        _buildBehind = tick->add([this](double) {
            if (!finishBehind()) _buildBehind.disconnect();
        });
}

void TutorialView::start() {
    ViewContainer::start();
    if (!app) return;
    // Started again without a dispose: the old world goes first.
    if (_game && !_game->disposed()) _game->dispose();
    _game.reset();
    _buildBehind.disconnect();
    takeBackdrop(true);
    // Started again without a dispose: the next world is built here, at once.
    if (!_nextGame) buildWorld(std::chrono::steady_clock::now() + kPatience);
    if (auto world = std::exchange(_nextGame, nullptr)) {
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
    _buildBehind.disconnect();
    _backdrop = {};
    _backdropPool.reset();
    _backdropStarted = false;
    dropWorld(_nextGame);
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

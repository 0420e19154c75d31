#include "shell/RatingPromptManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "data/config/Id.h"
#include "data/services/StoreManager.h"
#include "engine/utils/ScreenSize.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"
#include "shell/transitions/BlackFadeTransition.h"

namespace lobwick::shell {

namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// A setting as a number: NaN when it has none (or there is no settings store).
double setting(const App& app, std::string_view key) {
    const data::StoreManager* stores = app.storeManager();
    return stores && stores->settingsStore ? stores->settingsStore->retrieve(key) : kMissing;
}

// A configuration value: NaN when missing, so a missing flag is off and a missing threshold is
// never reached.
double configuration(const App& app, std::string_view key) {
    const data::StoreManager* stores = app.storeManager();
    return stores && stores->configStore ? stores->configStore->retrieve(key) : kMissing;
}

// How often the prompt was decided; a missing counter starts at 0, so the count goes on from a
// real number and the maximum still applies.
double timesShown(const App& app) {
    const double times = setting(app, data::Id::timesRatingShown);
    return std::isnan(times) ? 0 : times;
}

void store(const App& app, std::string_view key, double value) {
    data::StoreManager* stores = app.storeManager();
    if (stores && stores->settingsStore) stores->settingsStore->store(key, value);
}

// The parameters every report carries.
platform::AnalyticsParams common(const App& app) {
    return {{"times", timesShown(app)}, {"view", app.viewClass().value_or("null")}, {"nativePrompt", false}};
}

}  // namespace

RatingPromptManager::RatingPromptManager(App& app) : _app(app) {
    _instance = this;
}

RatingPromptManager::~RatingPromptManager() {
    if (_instance == this) _instance = nullptr;
}

void RatingPromptManager::onLaunch() {
    _isRatingPromptEnabled = true;
}

bool RatingPromptManager::shouldShowRatingAfterMatch(bool won) {
    if (!_isRatingPromptEnabled) return false;
    if (configuration(_app, data::Id::ratingDisabled) == 1) {
        // For the rest of this run, whatever the configuration says later.
        _isRatingPromptEnabled = false;
        return false;
    }
    if (setting(_app, data::Id::ratingComplete) == 1 || setting(_app, data::Id::ratingNeverShowAgain) == 1)
        return false;
    const bool blocked = _app.isOverlayVisible();
    const double shown = timesShown(_app);
    if (shown == 0) return won && !blocked;
    if (shown >= configuration(_app, data::Id::ratingMaxTimesToAsk)) return false;
    // Every match end counts, won or not. A countdown left without a value (its interval was
    // missing) stays so and never comes due.
    const double requestIn = setting(_app, data::Id::requestRatingIn) - 1;
    store(_app, data::Id::requestRatingIn, requestIn);
    return won && !blocked && requestIn <= 0;
}

void RatingPromptManager::showRating() {
    // Without a change under way the next, unrelated one would get the dialog.
    if (_app.isChangingScreen())
        _viewPrepared = _app.menuTransition().newViewPrepared().addOnce(
            [this](const std::shared_ptr<platform::DisplayObject>& screen) {
                onViewReadyToShowRating(screen);
            });
    else
        platform::log::warning("RatingPromptManager", "no screen change under way; no rate dialog");
    store(_app, data::Id::timesRatingShown, timesShown(_app) + 1);
    store(_app, data::Id::requestRatingIn, configuration(_app, data::Id::ratingMatchesInterval));
    auto params = common(_app);
    params.emplace("confirmed", false);
    platform::Analytics::main().logEvent("Rating showed", std::move(params));
}

void RatingPromptManager::onViewReadyToShowRating(const std::shared_ptr<platform::DisplayObject>& screen) {
    _viewPrepared.disconnect();
    platform::DisplayObjectContainer& root = _app.root();
    if (!screen || screen->parent() != &root) {
        platform::log::info("RatingPromptManager", "the incoming screen is not on the root; no rate dialog");
        return;
    }
    Dialog dialog = _dialogs ? _dialogs(_app) : Dialog{};
    if (!dialog.view || !dialog.face) {
        platform::log::warning("RatingPromptManager", "no rate dialog to show");
        return;
    }
    dialog.view->prepare();
    dialog.view->setX(engine::ScreenSize::stageCentre.x);
    dialog.view->setY(engine::ScreenSize::stageCentre.y);
    // Just above the screen, so it fades in with it under the black cover.
    root.addChildAt(dialog.view, root.getChildIndex(screen.get()) + 1);
    rateView = std::move(dialog.face);
}

void RatingPromptManager::onPromptDisplayed() {
    auto params = common(_app);
    params.emplace("confirmed", true);
    platform::Analytics::main().logEvent("Rating showed", std::move(params));
}

void RatingPromptManager::onPromptUnavailable() {
    platform::Analytics::main().logEvent("Rating unavailable", common(_app));
}

void RatingPromptManager::onPromptAccepted() {
    store(_app, data::Id::ratingComplete, 1);
    auto params = common(_app);
    params.emplace("accepted", true);
    platform::Analytics::main().logEvent("Rating closed", std::move(params));
}

void RatingPromptManager::onPromptDenied(bool neverShowAgain) {
    auto params = common(_app);
    params.emplace("accepted", false);
    params.emplace("neverShowAgain", neverShowAgain);
    platform::Analytics::main().logEvent("Rating closed", std::move(params));
    if (neverShowAgain) store(_app, data::Id::ratingNeverShowAgain, 1);
}

}  // namespace lobwick::shell
